// The user focus. SetUserFocusWindow chooses a window, or with null or -1 (automatic) gives the
// choice back to the window order; a change of the focus sends 'wind' 201 to the window that loses
// it, then 200 to the one that gains it.
#include "window/UserFocus.h"

#include <cstdint>

#include "mac/MacErrors.h"
#include "window/WindowEvents.h"
#include "window/WindowState.h"

namespace window {

namespace {

const WindowRef kUserFocusAuto = reinterpret_cast<WindowRef>(static_cast<intptr_t>(-1));

OpaqueWindowPtr* Chosen() {
  const WindowState& state = State();
  OpaqueWindowPtr* window = state.userFocus;
  if (window == nullptr || !IsLive(window) || window->header.serial != state.userFocusSerial) {
    return nullptr;
  }
  return window->visible ? window : nullptr;
}

}  // namespace

OpaqueWindowPtr* UserFocusWindow() {
  if (OpaqueWindowPtr* chosen = Chosen()) return chosen;
  return FrontNonFloatingWindow();
}

}  // namespace window

OSStatus SetUserFocusWindow(WindowRef inWindow) {
  OpaqueWindowPtr* chosen = nullptr;
  if (inWindow != nullptr && inWindow != window::kUserFocusAuto) {
    chosen = window::VerifyWindow(inWindow, "SetUserFocusWindow");
    if (chosen == nullptr) return errInvalidWindowRef;
  }
  OpaqueWindowPtr* previous = window::UserFocusWindow();
  window::WindowState& state = window::State();
  state.userFocus = chosen;
  state.userFocusSerial = chosen == nullptr ? 0 : chosen->header.serial;
  OpaqueWindowPtr* now = window::UserFocusWindow();
  if (now == previous) return noErr;
  if (previous != nullptr) window::SendWindowEvent(*previous, kEventWindowFocusRelinquish);
  if (now != nullptr && window::IsLive(now)) {
    window::SendWindowEvent(*now, kEventWindowFocusAcquired);
  }
  return noErr;
}

WindowRef GetUserFocusWindow() {
  return window::UserFocusWindow();
}
