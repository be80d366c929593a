// Palette and floating-window coordination with the host, and the saved screen rectangle.
#include <algorithm>
#include <iterator>
#include <limits>

#include <mac/CarbonEvents.h>
#include <mac/Events.h>

#include "carbon/windows/ScreenBounds.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"

void ZEKContext::TogglePalettes(bool) {
  // Before the host has started there are no palettes on screen: only the wish is remembered.
  if (!IsStarted()) palettesShown_ = !palettesShown_;
}

void ZEKContext::TogglePalettesFromKey() {
  TogglePalettes((GetCurrentKeyModifiers() & shiftKey) != 0);
}

void ZEKContext::HidePalettesForSuspend() {
  if (paletteSuspension_ < std::numeric_limits<int32_t>::max()) ++paletteSuspension_;
}

void ZEKContext::DecreasePaletteSuspension() {
  if (paletteSuspension_ > 0) --paletteSuspension_;
}

void ZEKContext::SuspendFloatingWindows(bool activate) {
  if (!activate) {
    if (floatingSuspension_ > std::numeric_limits<int16_t>::min()) --floatingSuspension_;
    return;
  }
  if (floatingSuspension_ == 0) return;
  ++floatingSuspension_;
}

void ZEKContext::SaveScreenRect() {
  Rect bounds;
  if (!GetMainScreenAvailableBounds(bounds)) return;
  savedScreenRect_ = {bounds.top, bounds.left, bounds.bottom, bounds.right};
}

bool ZEKContext::HasScreenChanged() const {
  Rect bounds;
  if (!GetMainScreenAvailableBounds(bounds)) return false;
  return bounds.top != savedScreenRect_.top || bounds.left != savedScreenRect_.left ||
         bounds.bottom != savedScreenRect_.bottom || bounds.right != savedScreenRect_.right;
}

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
bool ZEKContext::CanHostHandleKeys() {
  ZEKDialog* dialog = ZEKDialog::GetActiveDialog();
  ZEKItem* focus = dialog != nullptr ? dialog->GetFocusItem() : nullptr;
  if (focus == nullptr) return true;
  const bool takesKeys = std::any_of(std::begin(kKeyTakingTypes), std::end(kKeyTakingTypes),
                                     [focus](const char* type) { return focus->IsItemType(type); });
  if (!takesKeys) return true;
  if (focus->Activate(false) != 0) return false;
  return focus->Activate(true) == 0;
}
