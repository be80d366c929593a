// The polling calls: each applies the script's due steps, answers from the input state, then lets
// one tick pass (which counts as idle time once the script is empty).
#include <array>
#include <cstring>

#include "core/Arguments.h"
#include "core/World.h"
#include "events/EventParameters.h"
#include "events/EventState.h"
#include "events/Waits.h"
#include "mac/Events.h"

namespace {

template <class Answer>
auto Poll(const char* api, Answer answer) {
  events::BeginPoll();
  const auto result = answer(events::State());
  events::EndPoll(api);
  return result;
}

// The button is down from the press the caller saw: no click is queued after it.
bool StillPressed(const events::EventState& events) {
  const events::EventQueue& queue = events.queue;
  return events.input.button && queue.Find(kEventClassMouse, kEventMouseDown) == queue.Size() &&
         queue.Find(kEventClassMouse, kEventMouseUp) == queue.Size();
}

// False once the release was seen; the release's event is then taken off the queue, and the mouse
// is where the release was: a step applied with it, the next press, may have moved it on.
bool StillPressedOrRelease(events::EventState& events, Point& mouse) {
  const bool still = StillPressed(events);
  const std::size_t up = events.queue.Find(kEventClassMouse, kEventMouseUp);
  if (!still && up < events.queue.Size()) {
    EventRef release = events::PullEvent(up);
    mouse = events::ParameterOr(release, kEventParamMouseLocation, typeQDPoint, mouse);
    ReleaseEvent(release);
  }
  return still;
}

}  // namespace

bool events::WaitMouseUpAt(Point& global) {
  return Poll("WaitMouseUp", [&global](EventState& events) {
    global = events.input.mouse;
    return StillPressedOrRelease(events, global);
  });
}

Boolean Button() {
  return Poll("Button", [](const events::EventState& events) { return events.input.button; });
}

Boolean StillDown() {
  return Poll("StillDown", StillPressed);
}

Boolean WaitMouseUp() {
  Point unused{};
  return events::WaitMouseUpAt(unused);
}

void GetMouse(Point* mouseLoc) {
  if (!core::Given(mouseLoc, "GetMouse")) return;
  *mouseLoc = Poll("GetMouse", [](const events::EventState& events) { return events.input.mouse; });
  GlobalToLocal(mouseLoc);
}

void GetGlobalMouse(Point* globalMouse) {
  if (!core::Given(globalMouse, "GetGlobalMouse")) return;
  *globalMouse =
      Poll("GetGlobalMouse", [](const events::EventState& events) { return events.input.mouse; });
}

void GetKeys(KeyMap theKeys) {
  if (!core::Given(theKeys, "GetKeys")) return;
  events::BeginPoll();
  const events::EventState& events = events::State();
  std::array<UInt8, events::kVirtualKeys / 8> bytes{};
  for (std::size_t key = 0; key < events::kVirtualKeys; ++key) {
    if (events.keys.test(key)) bytes[key >> 3] |= static_cast<UInt8>(1u << (key & 7));
  }
  std::memcpy(theKeys, bytes.data(), bytes.size());
  events::EndPoll("GetKeys");
}

UInt32 GetCurrentKeyModifiers() {
  return Poll("GetCurrentKeyModifiers",
              [](const events::EventState& events) { return events.modifiers; });
}

UInt32 GetDblTime() {
  return core::TheWorld().Config().doubleClickTicks;
}
