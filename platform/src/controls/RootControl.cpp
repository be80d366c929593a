/*
 * Gives a window its tree of controls: one root, and the other controls as its children. RootOf
 * makes the root on first need and stores it in the window, so MakeControl works on a window that
 * has none yet, while CreateRootControl and GetRootControl answer an existing or a missing root
 * with an error. Each control is made together with an event target, and the targets nest as the
 * controls do, from control to root to window.
 */
#include "controls/RootControl.h"

#include <memory>

#include "core/Arguments.h"
#include "core/Records.h"
#include "mac/MacErrors.h"

namespace controls {

namespace {

constexpr OSStatus errNoRootControl = -30586;
constexpr OSStatus errRootAlreadyExists = -30587;

// Links the control and its target both ways. Only the target's container is set here; super and
// the parent's children are left to the caller, as a root has neither a super nor a parent to
// join.
OpaqueControlRef& Make(OpaqueWindowPtr& window, OSType kind, const Rect& bounds,
                       OpaqueEventTargetRef* container) {
  OpaqueControlRef* control =
      core::AddRecord(std::make_unique<OpaqueControlRef>(window, kind, bounds));
  OpaqueEventTargetRef* target = core::AddRecord(std::make_unique<OpaqueEventTargetRef>());
  target->container = container;
  target->standardInstalled = true;
  target->standard = StandardControlBehaviour;
  target->owner = control;
  control->target = target;
  return *control;
}

}  // namespace

OpaqueControlRef& RootOf(OpaqueWindowPtr& window) {
  if (window.rootControl == nullptr) {
    // The full 16-bit coordinate range, so the root's bounds never have to follow the window's
    // size.
    constexpr Rect kEverything{-32768, -32768, 32767, 32767};
    window.rootControl = &Make(window, kControlKindRoot, kEverything, window.target);
  }
  return *window.rootControl;
}

bool IsRoot(const OpaqueControlRef& control) {
  return control.kind == kControlKindRoot;
}

OpaqueControlRef& MakeControl(OpaqueWindowPtr& window, OSType kind, const Rect& bounds) {
  OpaqueControlRef& root = RootOf(window);
  OpaqueControlRef& control = Make(window, kind, bounds, root.target);
  control.super = &root;
  root.children.Add(control);
  return control;
}

}  // namespace controls

OSStatus CreateRootControl(WindowRef inWindow, ControlRef* outControl) {
  constexpr const char* kApi = "CreateRootControl";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  if (!core::Given(outControl, kApi)) return paramErr;
  // Also the answer once MakeControl has run on the window, since that makes the root by itself.
  if (window->rootControl != nullptr) return controls::errRootAlreadyExists;
  *outControl = &controls::RootOf(*window);
  return noErr;
}

OSStatus GetRootControl(WindowRef inWindow, ControlRef* outControl) {
  constexpr const char* kApi = "GetRootControl";
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  if (!core::Given(outControl, kApi)) return paramErr;
  if (window->rootControl == nullptr) return controls::errNoRootControl;
  *outControl = window->rootControl;
  return noErr;
}
