// Order. BringToFront, SelectWindow and showing go just behind the last window of a higher rank;
// SendBehind does exactly what it says, without rank checks.
#include "window/WindowOrder.h"

#include <algorithm>

#include "window/WindowEvents.h"
#include "window/WindowFrames.h"
#include "window/WindowGeometry.h"
#include "window/WindowPorts.h"
#include "window/WindowState.h"

namespace window {

namespace {

// The order runs from front to back, so the first match is the front-most. Null means that no
// window qualifies.
OpaqueWindowPtr* FrontVisible(bool floatingToo) {
  for (OpaqueWindowPtr* window : State().order) {
    if (window->visible && (floatingToo || !IsFloating(*window))) return window;
  }
  return nullptr;
}

// The first window of the class (any class for kAllWindowClasses) in [first, last).
template <class Iterator>
OpaqueWindowPtr* FirstOfClass(Iterator first, Iterator last, WindowClass windowClass,
                              bool mustBeVisible) {
  for (; first != last; ++first) {
    OpaqueWindowPtr* window = *first;
    if ((windowClass == kAllWindowClasses || window->windowClass == windowClass) &&
        (window->visible || !mustBeVisible)) {
      return window;
    }
  }
  return nullptr;
}

// The window behind a reference, or null: a null reference gets null without a report.
OpaqueWindowPtr* VerifyOptional(WindowRef window, const char* api) {
  // Null has two meanings here, so a caller that must tell a rejected reference from an absent one
  // has to look at the reference again, as SendBehind does.
  return window == nullptr ? nullptr : VerifyWindow(window, api);
}

void Raise(WindowRef inWindow, const char* api) {
  OpaqueWindowPtr* window = VerifyWindow(inWindow, api);
  if (window == nullptr) return;
  MoveToFrontOfRank(*window);
  Restack();
}

}  // namespace

void MoveToFrontOfRank(OpaqueWindowPtr& window) {
  // The window leaves the list first, so that it cannot appear twice and no iterator taken below
  // is spoilt by the erasure.
  RemoveFromOrder(window);
  auto& order = State().order;
  const int rank = Rank(window.windowClass);
  auto position = order.begin();
  // The scan goes through the whole list instead of stopping at the first lower rank, because
  // SendBehind can leave the ranks mixed. With ranks 3, 1, 2, 1 a window of rank 1 goes in after
  // the 2, and one of rank 2 right after the 3.
  for (auto it = order.begin(); it != order.end(); ++it) {
    if (Rank((*it)->windowClass) > rank) position = it + 1;
  }
  order.insert(position, &window);
}

void RemoveFromOrder(OpaqueWindowPtr& window) {
  std::erase(State().order, &window);
}

void Restack() {
  // Visible regions come first, so that the handlers run by activation find the ports matching the
  // new order.
  UpdateVisibility();
  UpdateActivation();
}

void UpdateActivation() {
  WindowState& state = State();
  // Null when no non-floating window is visible; the previous window is then deactivated and
  // nothing takes its place.
  OpaqueWindowPtr* front = FrontVisible(false);
  if (front == state.activeWindow) return;
  OpaqueWindowPtr* previous = state.activeWindow;
  // The new choice is recorded before any event goes out, so a handler that restacks compares
  // against it, and the test after the deactivation can tell whether it still holds.
  state.activeWindow = front;
  if (previous != nullptr && IsLive(previous)) SetActive(*previous, false);
  // A deactivation handler may have changed the order; the newest decision stands.
  if (front != nullptr && state.activeWindow == front && IsLive(front)) SetActive(*front, true);
}

void SetActive(OpaqueWindowPtr& window, bool active) {
  // Stops repeated events: a window already in the wanted state is neither redrawn nor notified.
  if (window.active == active) return;
  // Both flags change before the frame is drawn and the event sent, so drawing code and handlers
  // see the new state.
  window.active = active;
  window.hilited = active;
  DrawFrame(window);
  SendWindowEvent(window, active ? kEventWindowActivated : kEventWindowDeactivated);
}

}  // namespace window

WindowRef GetWindowList() {
  const auto& order = window::State().order;
  return order.empty() ? nullptr : order.front();
}

WindowRef GetNextWindow(WindowRef inWindow) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "GetNextWindow");
  if (window == nullptr) return nullptr;
  const auto& order = window::State().order;
  auto next = std::find(order.begin(), order.end(), window);
  // The increment happens only when the window was found; the last window in the list has no next.
  if (next == order.end() || ++next == order.end()) return nullptr;
  return *next;
}

WindowRef FrontWindow() {
  return window::FrontVisible(true);
}

WindowRef FrontNonFloatingWindow() {
  return window::FrontVisible(false);
}

WindowRef GetFrontWindowOfClass(WindowClass inWindowClass, Boolean mustBeVisible) {
  const auto& order = window::State().order;
  return window::FirstOfClass(order.begin(), order.end(), inWindowClass, mustBeVisible != 0);
}

WindowRef GetNextWindowOfClass(WindowRef inWindow, WindowClass inWindowClass,
                               Boolean mustBeVisible) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "GetNextWindowOfClass");
  if (window == nullptr) return nullptr;
  const auto& order = window::State().order;
  auto behind = std::find(order.begin(), order.end(), window);
  if (behind == order.end()) return nullptr;
  // The search starts one past the window, so it never returns the window it was asked about.
  return window::FirstOfClass(behind + 1, order.end(), inWindowClass, mustBeVisible != 0);
}

void BringToFront(WindowRef inWindow) {
  window::Raise(inWindow, "BringToFront");
}

void SendBehind(WindowRef inWindow, WindowRef behindWindow) {
  constexpr const char* kApi = "SendBehind";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return;
  OpaqueWindowPtr* behind = window::VerifyOptional(behindWindow, kApi);
  // A null reference means the very back, but a reference that fails verification must not be
  // taken for it; the order then stays untouched.
  if (behindWindow != nullptr && behind == nullptr) return;
  // A window cannot go behind itself: once removed below, it could not be found as its own anchor.
  if (behind == window) return;
  window::RemoveFromOrder(*window);
  auto& order = window::State().order;
  // The place is looked up after the removal, since erasing shifts the entries. In A, B, C,
  // sending A behind B leaves B, C, finds B and inserts between them: B, A, C.
  const auto after =
      behind == nullptr ? order.end() : std::find(order.begin(), order.end(), behind) + 1;
  order.insert(after, window);
  window::Restack();
}

// Activation follows from the order: the window deactivated gets 6 before the selected one gets 5.
void SelectWindow(WindowRef inWindow) {
  window::Raise(inWindow, "SelectWindow");
}
