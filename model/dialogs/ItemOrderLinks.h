#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

// A pending keyboard order of items of one back end: links "this item is followed by that one"
// and the first item, stated one link at a time and applied to a dialog at once by the back
// end's registry. A destroyed item drops every link it is part of.
template <typename Item>
class ItemOrderLinks {
 public:
  // Records that next follows item, replacing item's earlier link; the first link of a chain
  // also makes item its first item. Throws 'PARM' for a null item or next, or next == item,
  // and then records nothing.
  void Add(Item* item, Item* next) {
    if (item == nullptr || next == nullptr || item == next) {
      throw Tessel::KXErrException(kErrToolkitParameter);
    }
    // The record of where the link comes from first: it goes again when the link cannot be had.
    const auto from = linkedFrom_.emplace(next, item);
    try {
      const auto [link, added] = links_.try_emplace(item, next);
      if (!added) {
        DropLinkedFrom(item, link->second);
        link->second = next;
      }
    } catch (...) {
      linkedFrom_.erase(from);
      throw;
    }
    if (first_ == nullptr) first_ = item;
  }

  void SetFirst(Item* item) noexcept { first_ = item; }
  Item* GetFirst() const noexcept { return first_; }

  // The item linked after item; null when there is none.
  Item* GetNext(const Item* item) const {
    const auto found = links_.find(item);
    return found != links_.end() ? found->second : nullptr;
  }
  std::size_t LinkCount() const noexcept { return links_.size(); }

  void Clear() noexcept {
    first_ = nullptr;
    links_.clear();
    linkedFrom_.clear();
  }

  // Drops the item as first item and every link from or to it.
  void Forget(const Item* item) {
    if (item == nullptr) return;
    if (first_ == item) first_ = nullptr;
    if (const auto link = links_.find(item); link != links_.end()) {
      DropLinkedFrom(item, link->second);
      links_.erase(link);
    }
    const auto [begin, end] = linkedFrom_.equal_range(item);
    for (auto from = begin; from != end; ++from)
      links_.erase(from->second);
    linkedFrom_.erase(begin, end);
  }

 private:
  // Drops the record that item links to next.
  void DropLinkedFrom(const Item* item, const Item* next) {
    const auto [begin, end] = linkedFrom_.equal_range(next);
    const auto from =
        std::find_if(begin, end, [item](const auto& entry) { return entry.second == item; });
    if (from != end) linkedFrom_.erase(from);
  }

  Item* first_ = nullptr;
  std::unordered_map<const Item*, Item*> links_;
  // Each next item to the items linked to it, so that forgetting an item searches no other links.
  std::unordered_multimap<const Item*, const Item*> linkedFrom_;
};
