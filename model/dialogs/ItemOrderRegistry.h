#pragma once

#include <cstddef>
#include <unordered_map>

#include "frame/Lasting.h"
#include "frame/NoCopy.h"

class ZEKItem;
class ZEKDialog;

// The pending keyboard order of items: a chain of links "this item is followed by that one" and
// its first item, stated one link at a time and applied to a dialog's item list at once.
// Process-wide, so links stated for one dialog and applied to another reorder that other one;
// items of other dialogs are skipped. A destroyed item drops every link it is part of.
class ItemOrderRegistry : public Tessel::NoCopy {
 public:
  static ItemOrderRegistry& Instance();

  // Records that next follows item, replacing item's earlier link; the first link of a chain
  // also makes item its first item. Throws 'PARM' for a null item or next, or next == item,
  // and then records nothing.
  void Add(ZEKItem* item, ZEKItem* next);
  void SetFirst(ZEKItem* item) { first_ = item; }
  // Moves the first item to position 0 of the dialog's item list and each linked item to the
  // following position, at most links + 1 moves (so a cycle ends), stopping at an item without
  // a link. Items the list does not hold are not moved but take up their position. Clears the
  // registry in every case.
  void Apply(ZEKDialog& dialog);
  void Clear();
  // Drops the item as first item and every link from or to it.
  void Forget(const ZEKItem* item);

  ZEKItem* GetFirst() const { return first_; }
  // The item linked after item; null when there is none.
  ZEKItem* GetNext(const ZEKItem* item) const;
  std::size_t LinkCount() const { return links_.size(); }

 private:
  friend class Tessel::NeverDestroyed<ItemOrderRegistry>;
  ItemOrderRegistry() = default;

  // Drops the record that item links to next.
  void DropLinkedFrom(const ZEKItem* item, const ZEKItem* next);

  ZEKItem* first_ = nullptr;
  std::unordered_map<const ZEKItem*, ZEKItem*> links_;
  // Each next item to the items linked to it, so that forgetting an item searches no other links.
  std::unordered_multimap<const ZEKItem*, const ZEKItem*> linkedFrom_;
};
