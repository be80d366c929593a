// Whether the host may handle typed keys, which the focus item of the active dialog may keep.
#include <algorithm>
#include <iterator>

#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"

namespace {

// Item kinds that take typed keys themselves while they hold the focus.
constexpr const char* kKeyTakingTypes[] = {
    "ZEK Spin Edit Type",
    "ZEK Spin Edit Popup Type",
    "ZEK Spin Edit Scrolling Popup Type",
    "ZEK Text Edit Type",
    "ZEK Text Edit Popup Type",
    "ZEK Text Edit Scrolling Popup Type",
    "ZEK Password Text Edit Type",
    "ZEK Popup Control Type",
    "ZEK Popup Spin Edit Control Type",
    "ZEK Text Edit Multi Line Type",
};

}  // namespace

// The focus item is asked to give the focus up and take it back: a refusal (a text it cannot
// commit) keeps the keys with it.
bool ZEKDialog::CanHostHandleKeys() {
  ZEKDialog* dialog = GetActiveDialog();
  ZEKItem* focus = dialog != nullptr ? dialog->GetFocusItem() : nullptr;
  if (focus == nullptr) return true;
  const bool takesKeys = std::any_of(std::begin(kKeyTakingTypes), std::end(kKeyTakingTypes),
                                     [focus](const char* type) { return focus->IsItemType(type); });
  if (!takesKeys) return true;
  if (focus->Activate(false) != 0) return false;
  return focus->Activate(true) == 0;
}
