/*
 * Keeps the process-wide list of dialogs and answers lookups by window, name or position with a
 * linear walk in list order, so the first match wins. Every walk goes through Nth, which turns a
 * missing slot into null, and the searches skip null entries. The free functions at the end
 * forward to the one global list, whose destructor deletes the dialogs still in it.
 */
#include "model/dialogs/ZEKDialogList.h"

#include <cstring>

#include "frame/Lasting.h"
#include "model/dialogs/ZEKDialog.h"

namespace {

// A dialog without a name matches the empty string; name itself must not be null, which FindByName
// checks first.
bool HasName(const ZEKDialog& dialog, const char* name) {
  const char* own = dialog.GetName();
  return std::strcmp(own != nullptr ? own : "", name) == 0;
}

}  // namespace

ZEKDialogList& ZEKDialogList::Global() {
  static Tessel::Lasting<ZEKDialogList> list(Tessel::TeardownRank::Dialogs);
  return *list;
}

ZEKDialogList::~ZEKDialogList() {
  DeleteAll();
}

ZEKDialog* ZEKDialogList::Nth(int32_t index) const {
  void** slot = ElementAddress(index);
  return slot != nullptr ? static_cast<ZEKDialog*>(*slot) : nullptr;
}

ZEKDialog* ZEKDialogList::Next(const ZEKDialog* dialog) {
  if (dialog == nullptr) return First();
  const int32_t index = IndexOf(const_cast<ZEKDialog*>(dialog));
  // The negative case needs its own test: -1 + 1 would be index 0 and restart the caller's walk at
  // the first dialog.
  return index < 0 ? nullptr : Nth(index + 1);
}

ZEKDialog* ZEKDialogList::FindByWindow(const OpaqueWindowPtr* window) {
  if (window == nullptr) return nullptr;
  for (int32_t i = 0; i < Count(); ++i) {
    if (ZEKDialog* dialog = Nth(i); dialog != nullptr && dialog->GetWindowRef() == window) {
      return dialog;
    }
  }
  return nullptr;
}

ZEKDialog* ZEKDialogList::FindByName(const char* name) {
  if (name == nullptr) return nullptr;
  for (int32_t i = 0; i < Count(); ++i) {
    if (ZEKDialog* dialog = Nth(i); dialog != nullptr && HasName(*dialog, name)) return dialog;
  }
  return nullptr;
}

bool ZEKDialogList::Contains(const ZEKDialog* dialog) {
  return dialog != nullptr && IndexOf(const_cast<ZEKDialog*>(dialog)) >= 0;
}

void ZEKDialogList::DeleteAll() {
  while (Count() > 0) {
    // The destructor's own removal finds the dialog gone already.
    delete RemoveFirst();
  }
}

ZEKDialog* FindDialogOfWindow(const OpaqueWindowPtr* window) {
  return ZEKDialogList::Global().FindByWindow(window);
}

bool PlaceDialogOfWindow(const OpaqueWindowPtr* window) {
  ZEKDialog* dialog = FindDialogOfWindow(window);
  return dialog != nullptr && dialog->PlaceOnScreen(false);
}

ZEKDialog* FindDialogByName(const char* name) {
  return ZEKDialogList::Global().FindByName(name);
}
