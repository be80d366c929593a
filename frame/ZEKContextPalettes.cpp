// Palette and floating-window coordination with the host, and the saved screen rectangle.
#include <limits>

#include "frame/ZEKContext.h"
#include "frame/ZEKPlatformServices.h"

void ZEKContext::TogglePalettes(bool) {
  // Before the host has started there are no palettes on screen: only the wish is remembered.
  if (!IsStarted()) palettesShown_ = !palettesShown_;
}

void ZEKContext::TogglePalettesFromKey() {
  TogglePalettes(ZEKPlatformServices::Get().IsShiftKeyDown());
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
  ZEKRect bounds;
  if (ZEKPlatformServices::Get().GetMainScreenAvailableBounds(bounds)) savedScreenRect_ = bounds;
}

bool ZEKContext::HasScreenChanged() const {
  ZEKRect bounds;
  if (!ZEKPlatformServices::Get().GetMainScreenAvailableBounds(bounds)) return false;
  return bounds.top != savedScreenRect_.top || bounds.left != savedScreenRect_.left ||
         bounds.bottom != savedScreenRect_.bottom || bounds.right != savedScreenRect_.right;
}
