// Whether a window's controls track drags by themselves: a flag the stand-in keeps per window.
#include "controls/ControlRecord.h"
#include "core/Arguments.h"
#include "mac/MacErrors.h"

OSStatus SetAutomaticControlDragTrackingEnabledForWindow(WindowRef inWindow, Boolean inTracks) {
  OpaqueWindowPtr* window =
      window::VerifyWindow(inWindow, "SetAutomaticControlDragTrackingEnabledForWindow");
  if (window == nullptr) return errInvalidWindowRef;
  // This only stores the flag and starts no tracking. Any nonzero value counts as on.
  window->automaticDragTracking = inTracks != 0;
  return noErr;
}

OSStatus IsAutomaticControlDragTrackingEnabledForWindow(WindowRef inWindow, Boolean* outTracks) {
  constexpr const char* kApi = "IsAutomaticControlDragTrackingEnabledForWindow";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  // The window is checked first, so a call with both arguments wrong gets errInvalidWindowRef;
  // outTracks is written only on success.
  if (!core::Given(outTracks, kApi)) return paramErr;
  *outTracks = window->automaticDragTracking;
  return noErr;
}
