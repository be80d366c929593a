#pragma once

#include <cstdint>

#include "frame/List.h"

class ZEKDialog;
struct OpaqueWindowPtr;

// Every object-model dialog that exists, in creation order: dialogs join when created and leave
// when destroyed. At shutdown the dialogs still open are deleted directly, so none activates
// another or redraws a window. Lookups keep the caller's walk over the list.
class ZEKDialogList : public List<ZEKDialog*> {
 public:
  // The process's list, never destroyed; the teardown at exit or unload deletes the dialogs still
  // in it.
  static ZEKDialogList& Global();

  ZEKDialogList() = default;
  // Deletes the dialogs still in it.
  ~ZEKDialogList() override;

  // Null for an index outside 0..Count() - 1.
  ZEKDialog* Nth(int32_t index) const;
  // The action on every dialog, first to last, by index: a dialog that goes during the walk
  // leaves no stale node behind, and the list's own cursor is not touched.
  template <typename Action>
  void ForEach(Action action) const {
    for (int32_t i = 0; i < Count(); ++i) {
      if (ZEKDialog* dialog = Nth(i)) action(*dialog);
    }
  }
  // The first dialog for null; null after the last dialog and for a dialog not in the list.
  ZEKDialog* Next(const ZEKDialog* dialog);
  // Null for a null window or when no dialog has it.
  ZEKDialog* FindByWindow(const OpaqueWindowPtr* window);
  // The first dialog whose name equals the name byte for byte.
  ZEKDialog* FindByName(const char* name);
  bool Contains(const ZEKDialog* dialog);
  // Takes the first dialog out and deletes it until the list is empty.
  void DeleteAll();
};

ZEKDialog* FindDialogOfWindow(const OpaqueWindowPtr* window);
// Places the window's dialog back on the screen; false when there is none or it did not move.
bool PlaceDialogOfWindow(const OpaqueWindowPtr* window);
ZEKDialog* FindDialogByName(const char* name);
