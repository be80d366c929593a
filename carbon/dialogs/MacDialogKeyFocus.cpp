// Tab and Shift-Tab: the keyboard focus moves to the next item that takes it, across the dialogs
// of a palette group.
#include <algorithm>
#include <array>

#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/PaletteWindowData.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKItem.h"

namespace {

constexpr uint32_t kTakesKeyboardFocus = 0x80000000;

// Kinds that take the focus by themselves; any other kind takes it when its focus flag is set.
constexpr std::array<const char*, 8> kFocusKinds = {
    "ZEK Spin Edit Type",
    "ZEK Spin Edit Popup Type",
    "ZEK Spin Edit Scrolling Popup Type",
    "ZEK Text Edit Type",
    ZEKItemType::kPasswordTextEdit,
    ZEKItemType::kListBox,
    ZEKItemType::kHierarchyListBox,
    "ZEK Text Edit Multi Line Type",
};

bool IsFocusCandidate(const ZEKItem& item) {
  return (item.GetMask() & kTakesKeyboardFocus) != 0 && item.IsInsideDialog();
}

bool Qualifies(const ZEKItem& item) {
  if (!IsFocusCandidate(item) || !item.IsVisible()) return false;
  return item.GetEditFlag() ||
         std::any_of(kFocusKinds.begin(), kFocusKinds.end(),
                     [&item](const char* type) { return item.IsItemType(type); });
}

// The item after (before) the given one, going on in the next (previous) dialog of the palette
// group at the end of a dialog's list; null when no dialog follows.
ZEKItem* Step(ZEKItem& item, bool forward) {
  ZEKDialog* dialog = item.GetParentDialog();
  ZEKItem* next = forward ? dialog->GetItemAfter(&item) : dialog->GetItemBefore(&item);
  // The walk from a hidden tab never meets its own dialog again: it ends after every group.
  for (int32_t groups = CountLivePaletteRecords() + 1; next == nullptr; --groups) {
    dialog = dialog->GetNextInGroup(forward);
    if (dialog == nullptr || groups <= 0) return nullptr;
    next = forward ? dialog->GetItemAfter(nullptr) : dialog->GetItemBefore(nullptr);
    if (dialog == item.GetParentDialog() && next == nullptr) return nullptr;
  }
  return next;
}

}  // namespace

bool MacDialog::AdvanceKeyFocus(bool forward) {
  ZEKItem* focus = GetFocusItem();
  if (focus != nullptr && focus->IsActive()) {
    const ZEKSpace::CallbackTarget* handle = focus->GetRef();
    focus->Activate(false);
    // A focus item that refuses to give the focus up keeps it.
    if (!ZEKItem::IsAlive(focus, handle)) focus = nullptr;
    if (focus != nullptr && focus->IsActive()) return true;
  }
  ZEKItem* start = focus != nullptr ? focus : GetItem(kFirstItemID);
  if (start == nullptr) return false;
  const ZEKSpace::CallbackTarget* startHandle = start->GetRef();

  for (ZEKItem* candidate = Step(*start, forward); candidate != nullptr && candidate != start;) {
    if (Qualifies(*candidate)) {
      const ZEKSpace::CallbackTarget* handle = candidate->GetRef();
      const int32_t refused = candidate->Activate(true);
      // The activation runs plug-in code: the walk ends when it ended either item.
      if (!ZEKItem::IsAlive(candidate, handle) || !ZEKItem::IsAlive(start, startHandle) ||
          !ContainsItem(start)) {
        return false;
      }
      if (refused != 0 || (candidate->IsActive() && !start->IsActive())) {
        candidate->SelectAll();
        return true;
      }
    }
    candidate = Step(*candidate, forward);
  }
  if (!IsFocusCandidate(*start)) return false;
  start->Activate(true);
  if (ZEKItem::IsAlive(start, startHandle) && start->IsActive()) start->SelectAll();
  return true;
}
