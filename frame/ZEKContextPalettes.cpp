// Palette and floating-window coordination with the host, and the saved screen rectangle.
#include <limits>

#include "frame/ErrorBoundary.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKPlatformServices.h"

void ZEKContext::TogglePalettes(bool variant) {
  // Before the host has started there are no palettes on screen: only the wish is remembered.
  if (!IsStarted()) {
    palettesShown_ = !palettesShown_;
    return;
  }
  ZEKPlatformServices& services = ZEKPlatformServices::Get();
  if (!services.ShowPalettesHiddenByHost(variant)) services.HidePalettesByHost(variant);
}

void ZEKContext::TogglePalettesFromKey() {
  TogglePalettes(ZEKPlatformServices::Get().IsShiftKeyDown());
}

void ZEKContext::HidePalettesForSuspend() {
  // Nested suspensions hide once.
  if (paletteSuspension_ == 0) ZEKPlatformServices::Get().HidePalettesForSuspension();
  if (paletteSuspension_ < std::numeric_limits<int32_t>::max()) ++paletteSuspension_;
}

void ZEKContext::DecreasePaletteSuspension() {
  if (paletteSuspension_ > 0) --paletteSuspension_;
}

namespace {

// The hilite only shows the suspension, and the context is told from destructors: a platform
// failure on the way leaves the count as it is and reaches no caller.
void HiliteFloatingWindowsQuietly(bool hilite) noexcept {
  static_cast<void>(Tessel::ReturnErrorCode(
      [hilite] { ZEKPlatformServices::Get().HiliteFloatingWindows(hilite); }));
}

}  // namespace

void ZEKContext::SuspendFloatingWindows(bool activate) noexcept {
  if (!activate) {
    if (floatingSuspension_ > std::numeric_limits<int16_t>::min()) --floatingSuspension_;
    HiliteFloatingWindowsQuietly(false);
    return;
  }
  if (floatingSuspension_ == 0) return;
  ++floatingSuspension_;
  if (floatingSuspension_ >= 0) HiliteFloatingWindowsQuietly(true);
}

void ZEKContext::SaveScreenRect() {
  ZEKRect bounds;
  if (ZEKPlatformServices::Get().GetMainScreenAvailableBounds(bounds)) savedScreenRect_ = bounds;
}

bool ZEKContext::HasScreenChanged() const {
  ZEKRect bounds;
  if (!ZEKPlatformServices::Get().GetMainScreenAvailableBounds(bounds)) return false;
  return bounds.top != savedScreenRect_.top || bounds.left != savedScreenRect_.left ||
         bounds.bottom != savedScreenRect_.bottom || bounds.right != savedScreenRect_.right;
}
