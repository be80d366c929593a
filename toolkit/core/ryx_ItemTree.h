#pragma once

#include <cstddef>
#include <deque>

namespace RYX {

class Item;

// The descendants of one item (the item itself excluded) in level order: all children of the
// root first, then the children of its first child that has children, and so on.
class ItemTree {
 public:
  class Iterator {
   public:
    Item* operator*() const;
    Iterator& operator++();
    // Two iterators at the end are equal; otherwise equal when queue, head and position agree.
    bool operator!=(const Iterator& other) const;

   private:
    friend class ItemTree;
    Iterator() = default;  // at the end
    explicit Iterator(Item* root);

    std::deque<Item*> queue_;   // items whose children are being visited, the head first
    std::size_t position_ = 0;  // among the head's children
    bool atEnd_ = true;
  };

  explicit ItemTree(Item* root) : root_(root) {}

  Iterator begin() const { return Iterator(root_); }
  Iterator end() const { return Iterator(); }

 private:
  Item* root_;
};

}  // namespace RYX
