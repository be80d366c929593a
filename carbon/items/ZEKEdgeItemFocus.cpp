// Keyboard-focus activation of edge items.
#include <algorithm>
#include <iterator>

#include "carbon/items/ZEKEdgeItem.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/RunEventLoopScope.h"
#include "model/dialogs/ZEKDialog.h"

namespace {

// Kinds that take the focus from the item holding it; other items leave it there.
constexpr const char* kFocusTakingTypes[] = {
    ZEKItemType::kListBox,
    ZEKItemType::kHierarchyListBox,
    "ZEK Popup Control Type",
    "ZEK Popup Spin Edit Control Type",
    "ZEK Spin Edit Type",
    "ZEK Spin Edit Popup Type",
    "ZEK Spin Edit Scrolling Popup Type",
    "ZEK Text Edit Type",
    "ZEK Text Edit Multi Line Type",
    "ZEK Text Edit Popup Type",
    "ZEK Text Edit Scrolling Popup Type",
};

bool TakesFocusFromHolder(ZEKItem& item, ZEKDialog& dialog) {
  if (dialog.GetItem(ZEKDialog::kDefaultItemID) == &item) return true;
  return std::any_of(std::begin(kFocusTakingTypes), std::end(kFocusTakingTypes),
                     [&item](const char* type) { return item.IsItemType(type); });
}

}  // namespace

int32_t ZEKEdgeItem::Activate(bool on) {
  ZEKDialog* dialog = GetParentDialog();
  if (dialog == nullptr) return 0;
  if (!on) {
    if (dialog->IsActive() && dialog->GetFocusItem() == this) dialog->SetFocusItem(nullptr);
    return 0;
  }
  if (!IsVisible() || !IsEnabled() || IsActive() || RunEventLoopScope::IsInRunEventLoop()) return 0;
  if (!dialog->IsActive()) {
    dialog->SetFocusItem(this);
    dialog->Activate(true);
    return 0;
  }
  return TakeFocusInActiveDialog(*dialog);
}

int32_t ZEKEdgeItem::TakeFocusInActiveDialog(ZEKDialog& dialog) {
  int32_t kept = 0;
  // The holder is asked to give the focus up and take it back, which runs plug-in code: this
  // item, and with it its dialog, may be gone afterwards.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  if (dialog.GetFocusItem() != nullptr) {
    if (ZEKContext::Get() != nullptr && !ZEKDialog::CanHostHandleKeys()) kept = 1;
    if (!IsAlive(this, handle)) return kept;
    ZEKItem* holder = dialog.GetFocusItem();
    if (holder != nullptr && TakesFocusFromHolder(*this, dialog)) {
      holder->Activate(false);
      if (!IsAlive(this, handle)) return kept;
    }
  }
  if (dialog.GetFocusItem() != nullptr) return 1;
  dialog.SetFocusItem(this);
  return kept;
}
