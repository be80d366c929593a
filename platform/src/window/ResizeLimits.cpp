// Resize limits: sizes from 0 to 32767 in each direction; a size outside that (or not a number) is
// refused with paramErr and changes nothing.
#include "window/ResizeLimits.h"

#include <cmath>

#include "mac/MacErrors.h"

namespace window {

namespace {

constexpr CGFloat kLargest = 32767;

bool IsSize(const HISize* size) {
  const auto fits = [](CGFloat length) { return length >= 0 && length <= kLargest; };
  return size == nullptr || (fits(size->width) && fits(size->height));
}

SInt16 Pixels(CGFloat length) {
  return static_cast<SInt16>(std::lround(length));
}

}  // namespace

Rect ResizeLimitsOf(const OpaqueWindowPtr& window) {
  return {Pixels(window.minimumSize.height), Pixels(window.minimumSize.width),
          Pixels(window.maximumSize.height), Pixels(window.maximumSize.width)};
}

}  // namespace window

OSStatus SetWindowResizeLimits(WindowRef inWindow, const HISize* inMinLimits,
                               const HISize* inMaxLimits) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "SetWindowResizeLimits");
  if (window == nullptr) return errInvalidWindowRef;
  if (!window::IsSize(inMinLimits) || !window::IsSize(inMaxLimits)) return paramErr;
  if (inMinLimits != nullptr) window->minimumSize = *inMinLimits;
  if (inMaxLimits != nullptr) window->maximumSize = *inMaxLimits;
  return noErr;
}

// Either output may be null.
OSStatus GetWindowResizeLimits(WindowRef inWindow, HISize* outMinLimits, HISize* outMaxLimits) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "GetWindowResizeLimits");
  if (window == nullptr) return errInvalidWindowRef;
  if (outMinLimits != nullptr) *outMinLimits = window->minimumSize;
  if (outMaxLimits != nullptr) *outMaxLimits = window->maximumSize;
  return noErr;
}
