// Showing, hiding, hilite and activation. ShowWindow puts a newly shown window at the front of its
// rank; ShowHide changes visibility only, without order or activation.
#include "window/WindowVisibility.h"

#include "mac/MacErrors.h"
#include "window/WindowFrames.h"
#include "window/WindowOrder.h"
#include "window/WindowPorts.h"
#include "window/WindowState.h"

namespace window {

namespace {

// The window class alone decides; the attributes play no part.
bool HidesWhileInactive(const OpaqueWindowPtr& window) {
  return window.windowClass == kFloatingWindowClass;
}

// Shows or hides; answers whether the visibility changed. While the application is inactive a
// floating window that is shown only becomes latent. The caller draws the frame of a window shown,
// once it is in its place.
bool ChangeVisibility(OpaqueWindowPtr& window, bool show) {
  // An explicit hide also drops the latent flag, or a floating window hidden while the application
  // is inactive would come back on activation.
  if (!show) window.latent = 0;
  // Answers false although the request was taken, so the callers skip ordering and drawing;
  // SetApplicationActive shows the window later.
  if (show && State().applicationInactive && HidesWhileInactive(window)) {
    window.latent |= kLatentFloater;
    return false;
  }
  // A window already in the wanted state counts as unchanged, so ShowWindow on a visible window
  // does not bring it to the front.
  if (window.visible == show) return false;
  window.visible = show;
  return true;
}

}  // namespace

void SetApplicationActive(bool active) {
  WindowState& state = State();
  // The state holds the inverse of the argument: with applicationInactive false, a call with true
  // changes nothing and returns here.
  if (state.applicationInactive == !active) return;
  state.applicationInactive = !active;
  for (OpaqueWindowPtr* window : state.order) {
    if (!HidesWhileInactive(*window)) continue;
    // Only floating windows that were visible get the flag, so one the application had hidden
    // stays hidden when it becomes active again.
    if (!active && window->visible) {
      window->visible = false;
      window->latent |= kLatentFloater;
    } else if (active && (window->latent & kLatentFloater) != 0) {
      window->latent &= ~kLatentFloater;
      window->visible = true;
      DrawFrame(*window);
    }
  }
  // Once for the whole list, after each floating window has its new visibility.
  Restack();
}

}  // namespace window

void ShowWindow(WindowRef inWindow) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "ShowWindow");
  if (window == nullptr || !window::ChangeVisibility(*window, true)) return;
  // The window takes its place before its frame is drawn, as the frame depends on what lies in
  // front of it.
  window::MoveToFrontOfRank(*window);
  window::DrawFrame(*window);
  // Drawing may run a custom definition's handler, which can dispose the window; the address is
  // only compared here, not read.
  if (window::IsLive(window)) window::Restack();
}

void HideWindow(WindowRef inWindow) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "HideWindow");
  if (window == nullptr || !window::ChangeVisibility(*window, false)) return;
  window::Restack();
}

void ShowHide(WindowRef inWindow, Boolean showFlag) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "ShowHide");
  if (window == nullptr || !window::ChangeVisibility(*window, showFlag != 0)) return;
  window::DrawFrame(*window);
  // UpdateVisibility instead of Restack, which the other calls use: order and activation stay as
  // they are.
  if (window::IsLive(window)) window::UpdateVisibility();
}

Boolean IsWindowVisible(WindowRef inWindow) {
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "IsWindowVisible");
  return window != nullptr && window->visible;
}

Boolean IsWindowLatentVisible(WindowRef inWindow, WindowLatentVisibility* outLatentVisible) {
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "IsWindowLatentVisible");
  if (window == nullptr) return false;
  // The out parameter is optional; the result says whether any latent flag is set, the parameter
  // gives the flags themselves.
  if (outLatentVisible != nullptr) *outLatentVisible = window->latent;
  return window->latent != 0;
}

void HiliteWindow(WindowRef inWindow, Boolean fHilite) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "HiliteWindow");
  if (window == nullptr) return;
  // Changes the hilite only; the active flag belongs to SetActive. The frame is redrawn even if
  // the value is the same.
  window->hilited = fHilite != 0;
  window::DrawFrame(*window);
}

Boolean IsWindowHilited(WindowRef inWindow) {
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "IsWindowHilited");
  return window != nullptr && window->hilited;
}

OSStatus ActivateWindow(WindowRef inWindow, Boolean inActivate) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "ActivateWindow");
  if (window == nullptr) return errInvalidWindowRef;
  window::SetActive(*window, inActivate != 0);
  return noErr;
}

Boolean IsWindowActive(WindowRef inWindow) {
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "IsWindowActive");
  return window != nullptr && window->active;
}
