#include "toolkit/core/ryx_ItemTree.h"

#include "toolkit/core/ryx_Item.h"

namespace RYX {

// Walks a tree breadth first with a queue of parents instead of recursion. A root without children
// starts at the end, so a queued item always has a child at position 0.
ItemTree::Iterator::Iterator(Item* root) {
  if (root == nullptr || root->CountChildren() == 0) return;
  queue_.push_back(root);
  atEnd_ = false;
}

Item* ItemTree::Iterator::operator*() const {
  return atEnd_ ? nullptr : queue_.front()->BeginChildren()[static_cast<long>(position_)];
}

ItemTree::Iterator& ItemTree::Iterator::operator++() {
  if (atEnd_) return *this;
  // Reads the current item, so it must still exist when the iterator advances. With children A and
  // B under the root and C under A, A is queued here, B follows, then the root is popped and C
  // comes up.
  Item* current = **this;
  if (current->CountChildren() != 0) queue_.push_back(current);
  if (++position_ < queue_.front()->CountChildren()) return *this;
  queue_.pop_front();
  position_ = 0;
  atEnd_ = queue_.empty();
  return *this;
}

bool ItemTree::Iterator::operator!=(const Iterator& other) const {
  if (atEnd_ || other.atEnd_) return atEnd_ != other.atEnd_;
  return queue_.size() != other.queue_.size() || queue_.front() != other.queue_.front() ||
         position_ != other.position_;
}

}  // namespace RYX
