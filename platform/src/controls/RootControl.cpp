// Root controls: one per window, made by CreateRootControl.
#include "controls/RootControl.h"

#include <memory>

#include "core/Arguments.h"
#include "core/Records.h"
#include "mac/MacErrors.h"
#include "window/WindowRecord.h"

namespace {

constexpr OSStatus errNoRootControl = -30586;
constexpr OSStatus errRootAlreadyExists = -30587;

}  // namespace

OSStatus CreateRootControl(WindowRef inWindow, ControlRef* outControl) {
  constexpr const char* kApi = "CreateRootControl";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  if (!core::Given(outControl, kApi)) return paramErr;
  if (window->rootControl != nullptr) return errRootAlreadyExists;
  window->rootControl = core::AddRecord(std::make_unique<OpaqueControlRef>(inWindow));
  *outControl = window->rootControl;
  return noErr;
}

OSStatus GetRootControl(WindowRef inWindow, ControlRef* outControl) {
  constexpr const char* kApi = "GetRootControl";
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  if (!core::Given(outControl, kApi)) return paramErr;
  if (window->rootControl == nullptr) return errNoRootControl;
  *outControl = window->rootControl;
  return noErr;
}

// No control asks for idle time yet: the root embeds nothing.
void IdleControls(WindowRef inWindow) {
  window::VerifyWindow(inWindow, "IdleControls");
}
