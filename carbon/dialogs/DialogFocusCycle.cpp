#include "carbon/dialogs/DialogFocusCycle.h"

#include <algorithm>
#include <vector>

#include "carbon/dialogs/MacDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"

namespace {

// A dialog's focus item as a cycle left it. Both are compared by their handles, so a dialog or
// item that has gone (and any object later made at its address) is never taken for it.
struct LeftFocus {
  ZEKDialog* dialog;
  const ZEKSpace::CallbackTarget* dialogHandle;
  ZEKItem* item;
  const ZEKSpace::CallbackTarget* itemHandle;
};

std::vector<LeftFocus>& LeftFocusItems() {
  static std::vector<LeftFocus> items;
  return items;
}

// Looked at only while the list holds it.
bool IsLive(ZEKDialog* dialog, const ZEKSpace::CallbackTarget* handle) {
  return ZEKDialogList::Global().Contains(dialog) && dialog->GetRef() == handle &&
         !dialog->IsDestroying();
}

bool TakesCycle(const ZEKDialog& dialog) {
  const int32_t style = dialog.GetDialogStyle();
  return style != ZEKDialog::kPopupStyle && style != ZEKDialog::kPopupModalStyle &&
         style != ZEKDialog::kHostWindowStyle && dialog.GetWindowRef() != nullptr &&
         dialog.IsVisible() && dialog.IsEnabled() && !dialog.IsDestroying();
}

// The dialog after the active one in the dialog list that takes the cycle, wrapping around; the
// first one that does without an active dialog.
MacDialog* NextDialog(ZEKDialog* active) {
  const ZEKDialogList& dialogs = ZEKDialogList::Global();
  int32_t start = 0;
  for (int32_t i = 0; active != nullptr && i < dialogs.Count(); ++i) {
    if (dialogs.Nth(i) == active) start = i + 1;
  }
  for (int32_t step = 0; step < dialogs.Count(); ++step) {
    ZEKDialog* dialog = dialogs.Nth((start + step) % dialogs.Count());
    if (dialog != nullptr && TakesCycle(*dialog)) return dynamic_cast<MacDialog*>(dialog);
  }
  return nullptr;
}

void ForgetGone() {
  std::erase_if(LeftFocusItems(), [](const LeftFocus& left) {
    return !IsLive(left.dialog, left.dialogHandle) || !ZEKItem::IsAlive(left.item, left.itemHandle);
  });
}

void Remember(ZEKDialog& dialog) {
  std::erase_if(LeftFocusItems(),
                [&dialog](const LeftFocus& left) { return left.dialog == &dialog; });
  ZEKItem* focus = dialog.GetFocusItem();
  if (focus == nullptr || focus->GetParentDialog() != &dialog) return;
  LeftFocusItems().push_back({&dialog, dialog.GetRef(), focus, focus->GetRef()});
}

// The item the dialog had the focus on when a cycle left it, while it can take the focus again.
const LeftFocus* Recall(ZEKDialog& dialog) {
  for (const LeftFocus& left : LeftFocusItems()) {
    if (left.dialog != &dialog) continue;
    ZEKItem* item = left.item;
    const bool usable = dialog.ContainsItem(item) && item->IsVisible() && item->IsEnabled();
    return usable ? &left : nullptr;
  }
  return nullptr;
}

}  // namespace

bool CycleKeyFocusThroughDialogs() {
  ForgetGone();
  ZEKDialog* active = ZEKDialog::GetActiveDialog();
  MacDialog* next = active != nullptr && active->IsModal() ? dynamic_cast<MacDialog*>(active)
                                                           : NextDialog(active);
  if (next == nullptr) return false;
  if (next == active) return next->AdvanceKeyFocus(true);

  if (active != nullptr) Remember(*active);
  const LeftFocus* left = Recall(*next);
  ZEKItem* item = left != nullptr ? left->item : nullptr;
  const ZEKSpace::CallbackTarget* itemHandle = left != nullptr ? left->itemHandle : nullptr;
  const ZEKSpace::CallbackTarget* handle = next->GetRef();
  // Activations tell plug-ins, which may destroy the dialog or the item, or refuse.
  next->Activate(true);
  if (!IsLive(next, handle) || !next->IsActive()) return false;
  if (!ZEKItem::IsAlive(item, itemHandle) || !next->ContainsItem(item)) {
    return next->AdvanceKeyFocus(true);
  }
  item->Activate(true);
  if (!ZEKItem::IsAlive(item, itemHandle) || !item->IsActive()) return false;
  item->SelectAll();
  return true;
}

void ForgetCycledFocusItems() {
  LeftFocusItems().clear();
}
