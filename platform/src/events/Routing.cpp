// Routing through the dispatcher target. While an app-modal state is open, clicks in windows
// other than its window and the floating ones are dropped, logged and beeped. A mouse move over a
// visible window's content first asks that window for the cursor ('wind' 40).
#include "events/Routing.h"

#include <memory>
#include <string>

#include "core/OpLog.h"
#include "core/Records.h"
#include "events/CarbonEvent.h"
#include "events/Dispatch.h"
#include "events/EventParameters.h"
#include "events/EventState.h"
#include "mac/MacWindows.h"
#include "mac/Sound.h"
#include "window/UserFocus.h"
#include "window/WindowEvents.h"
#include "window/WindowGeometry.h"

namespace events {

namespace {

OSStatus SendToWindow(EventRef event, OpaqueWindowPtr* window) {
  if (window == nullptr || !window::IsLive(window)) {
    return Send(event, *State().applicationTarget);
  }
  return Send(event, *window->target);
}

// A live window named by the event's direct object, else null (a stale one is only compared).
OpaqueWindowPtr* DirectWindow(EventRef event) {
  WindowRef window = nullptr;
  if (GetEventParameter(event, kEventParamDirectObject, typeWindowRef, nullptr, sizeof(window),
                        nullptr, &window) != noErr) {
    return nullptr;
  }
  return window::IsLive(window) ? window : nullptr;
}

bool BlockedByAppModal(const OpaqueWindowPtr& window) {
  const auto& states = State().appModal;
  return !states.empty() && states.back() != &window && !window::IsFloating(window);
}

// 'wind' 40: the window under a mouse move over its content chooses the cursor.
void AskForCursor(OpaqueWindowPtr& window, EventRef moved, Point where) {
  window::WindowEvent ask(window, kEventWindowCursorChange);
  ask.Set(kEventParamMouseLocation, typeQDPoint, where);
  ask.Set(kEventParamKeyModifiers, typeUInt32,
          ParameterOr<UInt32>(moved, kEventParamKeyModifiers, typeUInt32, 0));
  ask.Send();
}

OSStatus RouteMouse(EventRef event) {
  Point where = State().input.mouse;
  GetEventParameter(event, kEventParamMouseLocation, typeQDPoint, nullptr, sizeof(where), nullptr,
                    &where);
  WindowRef found = nullptr;
  const WindowPartCode part = FindWindow(where, &found);
  const UInt32 kind = GetEventKind(event);
  if (kind == kEventMouseMoved && part == inContent && found->visible) {
    AskForCursor(*found, event, where);
  }
  const bool click = kind == kEventMouseDown || kind == kEventMouseUp;
  if (found != nullptr && click && BlockedByAppModal(*found)) {
    core::LogOp([&] {
      return "click dropped in window " + std::to_string(found->header.serial) +
             ": app-modal window " + std::to_string(State().appModal.back()->header.serial);
    });
    if (kind == kEventMouseDown) SysBeep(1);
    return noErr;
  }
  return SendToWindow(event, found);
}

OSStatus RouteBehaviour(void* /*owner*/, EventHandlerCallRef /*call*/, EventRef event) {
  switch (GetEventClass(event)) {
    case kEventClassMouse:
      return RouteMouse(event);
    case kEventClassKeyboard:
    case kEventClassTextInput:
    case kEventClassCommand:
      return SendToUserFocus(event);
    case kEventClassWindow:
      return SendToWindow(event, DirectWindow(event));
    default:
      return Send(event, *State().applicationTarget);
  }
}

}  // namespace

OpaqueEventTargetRef& DispatcherTarget() {
  EventState& events = State();
  if (events.dispatcherTarget == nullptr) {
    events.dispatcherTarget = core::AddRecord(std::make_unique<OpaqueEventTargetRef>());
    events.dispatcherTarget->standardInstalled = true;
    events.dispatcherTarget->standard = RouteBehaviour;
  }
  return *events.dispatcherTarget;
}

OSStatus SendToUserFocus(EventRef event) {
  return SendToWindow(event, window::UserFocusWindow());
}

}  // namespace events

EventTargetRef GetEventDispatcherTarget() {
  return &events::DispatcherTarget();
}
