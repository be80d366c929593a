// Keyboard focus, kept by the window's root: the old focus is told 0, then the new control is asked
// for the part; an answer of 0 in 'cprt' (or none) is a refusal and leaves no focus.
#include <vector>

#include "controls/RootControl.h"
#include "core/Arguments.h"
#include "mac/MacErrors.h"

namespace controls {

namespace {

ControlPartCode AskFocus(OpaqueControlRef& control, ControlFocusPart part) {
  ControlEvent event(control, kEventControlSetFocusPart);
  event.Set(kEventParamControlPart, typeControlPartCode, ControlPartCode{part});
  event.Send();
  return event.Get(kEventParamControlPart, typeControlPartCode, kControlFocusNoPart);
}

void Release(OpaqueControlRef& root) {
  OpaqueControlRef* old = root.focus;
  if (old == nullptr) return;
  root.focus = nullptr;
  root.focusPart = kControlFocusNoPart;
  AskFocus(*old, kControlFocusNoPart);
}

OSStatus Focus(OpaqueWindowPtr& window, OpaqueControlRef& control, ControlFocusPart part) {
  OpaqueControlRef& root = RootOf(window);
  if (part != kControlFocusNoPart && (!IsShown(control) || !IsEnabled(control))) {
    return errCouldntSetFocus;
  }
  Release(root);
  if (part == kControlFocusNoPart || !IsLive(&control)) return noErr;
  const ControlPartCode answer = AskFocus(control, part);
  if (answer == kControlFocusNoPart || !IsLive(&control) || !IsLive(window.rootControl)) {
    return errCouldntSetFocus;
  }
  root.focus = &control;
  root.focusPart = answer;
  return noErr;
}

void Flatten(OpaqueControlRef& control, std::vector<OpaqueControlRef*>& out) {
  for (OpaqueControlRef* child : control.children) {
    out.push_back(child);
    Flatten(*child, out);
  }
}

}  // namespace

}  // namespace controls

// A control of another window is refused as unknown to this one.
OSStatus SetKeyboardFocus(WindowRef inWindow, ControlRef inControl, ControlFocusPart inPart) {
  constexpr const char* kApi = "SetKeyboardFocus";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  OpaqueControlRef* control = controls::VerifyControl(inControl, kApi);
  if (control == nullptr || control->window != window) return errUnknownControl;
  return controls::Focus(*window, *control, inPart);
}

OSStatus GetKeyboardFocus(WindowRef inWindow, ControlRef* outControl) {
  constexpr const char* kApi = "GetKeyboardFocus";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  if (!core::Given(outControl, kApi)) return paramErr;
  *outControl = window->rootControl == nullptr ? nullptr : window->rootControl->focus;
  return noErr;
}

OSStatus ClearKeyboardFocus(WindowRef inWindow) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "ClearKeyboardFocus");
  if (window == nullptr) return errInvalidWindowRef;
  if (window->rootControl != nullptr) controls::Release(*window->rootControl);
  return noErr;
}

// Asks the controls after the focus, in embedding order and round to it again, for their next
// part; the first that takes it has the focus.
OSStatus AdvanceKeyboardFocus(WindowRef inWindow) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "AdvanceKeyboardFocus");
  if (window == nullptr) return errInvalidWindowRef;
  std::vector<OpaqueControlRef*> order;
  controls::Flatten(controls::RootOf(*window), order);
  std::size_t first = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == window->rootControl->focus) first = i + 1;
  }
  for (std::size_t n = 0; n < order.size(); ++n) {
    OpaqueControlRef* candidate = order[(first + n) % order.size()];
    if (!controls::IsLive(candidate)) continue;
    if (controls::Focus(*window, *candidate, kControlFocusNextPart) == noErr) return noErr;
    if (!window::IsLive(window)) return errInvalidWindowRef;
  }
  return errCouldntSetFocus;
}
