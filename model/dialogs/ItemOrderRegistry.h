#pragma once

#include "frame/Lasting.h"
#include "frame/NoCopy.h"
#include "model/dialogs/ItemOrderLinks.h"

class ZEKItem;
class ZEKDialog;

// The object model's pending keyboard order of items, applied to a dialog's item list.
// Process-wide, so links stated for one dialog and applied to another reorder that other one;
// items of other dialogs are skipped.
class ItemOrderRegistry : public ItemOrderLinks<ZEKItem>, public Tessel::NoCopy {
 public:
  static ItemOrderRegistry& Instance();

  // Moves the first item to position 0 of the dialog's item list and each linked item to the
  // following position, at most links + 1 moves (so a cycle ends), stopping at an item without
  // a link. Items the list does not hold are not moved but take up their position. Clears the
  // registry in every case.
  void Apply(ZEKDialog& dialog);

 private:
  friend class Tessel::NeverDestroyed<ItemOrderRegistry>;
  ItemOrderRegistry() = default;
};
