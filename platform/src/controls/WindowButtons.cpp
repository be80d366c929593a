// The default and cancel buttons. The default push button carries the default tag, so it draws its
// ring; the standard window handler presses the buttons for their keys.
#include "controls/WindowButtons.h"

#include <utility>

#include "controls/ControlTracking.h"
#include "core/Arguments.h"
#include "events/EventParameters.h"
#include "mac/MacErrors.h"

namespace controls {

namespace {

constexpr char kEnter = 0x03;
constexpr char kReturn = 0x0D;
constexpr char kEscape = 0x1B;

using Slot = OpaqueControlRef* OpaqueWindowPtr::*;

// A default button can be a control of any kind, and the previous one may have been disposed since
// it was set, so only a live push button is sent the tag. The null test must come first, as the
// other two look at the control.
void MarkDefault(OpaqueControlRef* control, bool isDefault) {
  if (control == nullptr || !IsLive(control) || control->kind != kControlKindPushButton) return;
  const Boolean flag = isDefault;
  SetControlData(control, kControlNoPart, kControlPushButtonDefaultTag, sizeof flag, &flag);
}

// A control of another window is unknown to this one; null clears.
OSStatus SetButton(WindowRef inWindow, ControlRef inControl, Slot slot, const char* api) {
  // Everything is checked before the slot is written, so a failing call leaves the window's button
  // as it was.
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, api);
  if (window == nullptr) return errInvalidWindowRef;
  OpaqueControlRef* control = nullptr;
  if (inControl != nullptr) {
    control = VerifyControl(inControl, api);
    if (control == nullptr || control->window != window) return errUnknownControl;
  }
  // The slot is a pointer to member, which lets the default and cancel buttons share this code.
  // The exchange stores the new control and keeps the old one at hand for unmarking.
  OpaqueControlRef* previous = std::exchange(window->*slot, control);
  // Cancel buttons carry no mark. Setting the same default again sends nothing; otherwise the old
  // button loses its mark before the new one gains it, and either may be null.
  if (slot == &OpaqueWindowPtr::defaultButton && previous != control) {
    MarkDefault(previous, false);
    MarkDefault(control, true);
  }
  return noErr;
}

// A window without such a button gives null and noErr, so a caller has to test the control as well
// as the status.
OSStatus GetButton(WindowRef inWindow, ControlRef* outControl, Slot slot, const char* api) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, api);
  if (window == nullptr) return errInvalidWindowRef;
  if (!core::Given(outControl, api)) return paramErr;
  *outControl = window->*slot;
  return noErr;
}

// A period counts only with the Command bit set, whatever other modifiers are down; Return, Enter
// and Escape count with any modifiers. The answer is null both for other keys and for an empty
// slot.
OpaqueControlRef* ButtonForKey(const OpaqueWindowPtr& window, char character, UInt32 modifiers) {
  if (character == kReturn || character == kEnter) return window.defaultButton;
  if (character == kEscape || (character == '.' && (modifiers & cmdKey) != 0)) {
    return window.cancelButton;
  }
  return nullptr;
}

}  // namespace

// Works on the keyboard event carried inside the text event, because the character code and the
// modifiers are read from there. Every way out but a press answers eventNotHandledErr, which
// leaves the event to other handlers.
OSStatus PressButtonForKey(OpaqueWindowPtr& window, EventRef text) {
  const auto key = events::ParameterOr(text, kEventParamTextInputSendKeyboardEvent, typeEventRef,
                                       EventRef{nullptr});
  if (key == nullptr) return eventNotHandledErr;
  char character = 0;
  UInt32 size = 0;
  // Exactly one byte has to arrive: a failed read or any other size is not taken for a key.
  if (GetEventParameter(key, kEventParamKeyMacCharCodes, typeChar, nullptr, sizeof character, &size,
                        &character) != noErr ||
      size != sizeof character) {
    return eventNotHandledErr;
  }
  // Missing modifiers count as none, so a period without them presses nothing.
  const auto modifiers = events::ParameterOr<UInt32>(key, kEventParamKeyModifiers, typeUInt32, 0);
  OpaqueControlRef* button = ButtonForKey(window, character, modifiers);
  if (button == nullptr || !IsShown(*button) || !IsEnabled(*button)) return eventNotHandledErr;
  Press(*button, modifiers);
  return noErr;
}

}  // namespace controls

OSStatus SetWindowDefaultButton(WindowRef inWindow, ControlRef inControl) {
  return controls::SetButton(inWindow, inControl, &OpaqueWindowPtr::defaultButton,
                             "SetWindowDefaultButton");
}

OSStatus SetWindowCancelButton(WindowRef inWindow, ControlRef inControl) {
  return controls::SetButton(inWindow, inControl, &OpaqueWindowPtr::cancelButton,
                             "SetWindowCancelButton");
}

OSStatus GetWindowDefaultButton(WindowRef inWindow, ControlRef* outControl) {
  return controls::GetButton(inWindow, outControl, &OpaqueWindowPtr::defaultButton,
                             "GetWindowDefaultButton");
}

OSStatus GetWindowCancelButton(WindowRef inWindow, ControlRef* outControl) {
  return controls::GetButton(inWindow, outControl, &OpaqueWindowPtr::cancelButton,
                             "GetWindowCancelButton");
}
