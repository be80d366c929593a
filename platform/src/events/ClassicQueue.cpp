// Classic event records over the one queue: WaitNextEvent and GetNextEvent take the first queued
// event the mask allows, dispatching on the way the events that have no record; PostEvent queues
// the Carbon event of a record with the input state of now.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "events/CarbonEvent.h"
#include "events/Dispatch.h"
#include "events/EventParameters.h"
#include "events/EventState.h"
#include "events/Routing.h"
#include "events/Waits.h"
#include "mac/Events.h"
#include "mac/MacErrors.h"
#include "mac/MacWindows.h"

namespace events {

namespace {

// Turns queued Carbon events into classic records, and posted classic events back into Carbon
// ones. WaitNextEvent and GetNextEvent differ in their deadline and share TakeRecord, which lets
// WaitForEvent search the queue through a RecordFilter. The filter keeps the converted record, so
// TakeRecord can pull and release the event before it hands the record out. RecordOf alone decides
// which events have a classic form, and ConvertEventRefToEventRecord uses it without touching the
// queue.
constexpr OSErr evtNotEnb = 1;
constexpr OSType kEventClassEPPC = FourCC("eppc");
constexpr UInt32 kEventHighLevelEvent = 1;
// The subtype of an osEvt sits in the top byte of a 32-bit message and the resume flag in bit 0:
// activation gives 0x01000001, deactivation 0x01000000.
constexpr uintptr_t kSuspendResumeMessage = uintptr_t{1} << 24;
constexpr uintptr_t kResumeFlag = 1;

UInt16 ModifiersNow() {
  const EventState& events = State();
  return static_cast<UInt16>(events.modifiers | (events.input.button ? btnState : 0));
}

// Ticks of an event time, from its whole microseconds, as TickCount counts them.
UInt32 TicksOf(EventTime when) {
  // Rounded because a product just below a whole microsecond would otherwise lose a tick:
  // microsecond 16667 is the first of tick 1, while 16666 still belongs to tick 0.
  const double micros = std::round(when * 1e6);
  // The negated test also catches NaN, and the upper bound stays below 2^64 so the cast is
  // defined.
  if (!(micros >= 0) || micros >= 1.8e19) return 0;
  return static_cast<UInt32>(Clock::TicksAt(static_cast<uint64_t>(micros)));
}

// Both the answer of a wait that took nothing and the starting point of Base, so fields a
// conversion leaves alone hold the present input state and a message of 0.
EventRecord NullRecord() {
  return {nullEvent, 0, static_cast<UInt32>(State().clock.Ticks()), State().input.mouse,
          ModifiersNow()};
}

// A record of the event's time, where the mouse is now.
EventRecord Base(EventRef event) {
  EventRecord record = NullRecord();
  record.when = TicksOf(event->when);
  return record;
}

UInt16 KeyModifiers(EventRef event, UInt16 button) {
  // Modifiers stored in the event come before the current ones, which are only the fallback.
  return static_cast<UInt16>(
      ParameterOr<UInt32>(event, kEventParamKeyModifiers, typeUInt32, State().modifiers) | button);
}

std::optional<EventRecord> MouseRecord(EventRef event, UInt32 kind) {
  if (kind != kEventMouseDown && kind != kEventMouseUp) return std::nullopt;
  EventRecord record = Base(event);
  record.what = kind == kEventMouseDown ? mouseDown : mouseUp;
  record.where = ParameterOr(event, kEventParamMouseLocation, typeQDPoint, record.where);
  record.modifiers = KeyModifiers(event, kind == kEventMouseDown ? btnState : 0);
  return record;
}

std::optional<EventRecord> KeyRecord(EventRef event, UInt32 kind) {
  // Indexed by distance from kEventRawKeyDown, so the order must stay down, repeat, up. The range
  // check below keeps other keyboard kinds, such as a change of modifiers, out of the table.
  constexpr EventKind kWhat[] = {keyDown, autoKey, keyUp};
  if (kind < kEventRawKeyDown || kind > kEventRawKeyUp) return std::nullopt;
  EventRecord record = Base(event);
  record.what = kWhat[kind - kEventRawKeyDown];
  const auto character = ParameterOr<UInt8>(event, kEventParamKeyMacCharCodes, typeChar, 0);
  const UInt32 code = ParameterOr<UInt32>(event, kEventParamKeyCode, typeUInt32, 0);
  // The character fills the low byte and the key code the next one: character 0x73 with code 1
  // gives 0x0173. PostEvent unpacks the same layout.
  record.message = character | uintptr_t{code & 0xFF} << 8;
  record.modifiers = KeyModifiers(event, State().input.button ? btnState : 0);
  return record;
}

std::optional<EventRecord> WindowRecord(EventRef event, UInt32 kind) {
  // Other window events have no classic form, so RecordFilter dispatches them instead of returning
  // them.
  if (kind != kEventWindowUpdate && kind != kEventWindowActivated &&
      kind != kEventWindowDeactivated) {
    return std::nullopt;
  }
  EventRecord record = Base(event);
  record.what = kind == kEventWindowUpdate ? updateEvt : activateEvt;
  const auto window =
      ParameterOr<WindowRef>(event, kEventParamDirectObject, typeWindowRef, nullptr);
  record.message = reinterpret_cast<uintptr_t>(window);
  // Activation and deactivation share activateEvt; this flag is what tells them apart.
  if (kind == kEventWindowActivated) record.modifiers |= activeFlag;
  return record;
}

std::optional<EventRecord> RecordOf(EventRef event) {
  const UInt32 kind = event->kind;
  switch (event->eventClass) {
    case kEventClassMouse:
      return MouseRecord(event, kind);
    case kEventClassKeyboard:
      return KeyRecord(event, kind);
    case kEventClassWindow:
      return WindowRecord(event, kind);
    case kEventClassApplication: {
      if (kind != kEventAppActivated && kind != kEventAppDeactivated) return std::nullopt;
      EventRecord record = Base(event);
      record.what = osEvt;
      record.message = kSuspendResumeMessage | (kind == kEventAppActivated ? kResumeFlag : 0);
      return record;
    }
    case kEventClassEPPC: {
      if (kind != kEventHighLevelEvent) return std::nullopt;
      EventRecord record = Base(event);
      record.what = kHighLevelEvent;
      return record;
    }
    default:
      return std::nullopt;
  }
}

bool Allows(EventMask mask, EventKind what) {
  // Most kinds use the mask bit of their own number, so keyDown, 3, is tested against 0x0008.
  // kHighLevelEvent is 23, beyond a 16-bit mask, and therefore has a separate bit.
  return what == kHighLevelEvent ? (mask & highLevelEventMask) != 0 : (mask & (1u << what)) != 0;
}

// Takes the first queued event with a record the mask allows; events without a record are taken
// off and dispatched on the way.
class RecordFilter final : public EventFilter {
 public:
  explicit RecordFilter(EventMask mask) : mask_(mask) {}

  // Returns the index of the match, or the queue's size when nothing matches. The size is read
  // afresh on each pass because dispatching can change the queue.
  std::size_t Find() override {
    const EventQueue& queue = State().queue;
    std::size_t index = 0;
    while (index < queue.Size()) {
      const std::optional<EventRecord> record = RecordOf(queue.At(index).event);
      if (!record) {
        // Taken off before it is sent, so a handler that itself waits for events does not meet it
        // again. The pulled reference is released here once the dispatch is over.
        EventRef skipped = PullEvent(index);
        Send(skipped, DispatcherTarget());
        ReleaseEvent(skipped);
        index = 0;  // the handlers may have changed the queue
        continue;
      }
      if (Allows(mask_, record->what)) {
        found_ = *record;
        return index;
      }
      // An event with a record the mask refuses stays queued for a later call.
      ++index;
    }
    return index;
  }
  bool TakesUpdates() const override { return (mask_ & updateMask) != 0; }
  const EventRecord& Found() const { return found_; }

 private:
  EventMask mask_;
  EventRecord found_{};
};

// One round of a classic wait: the record of the event taken, or a null record and false.
Boolean TakeRecord(const Wait& wait, EventMask mask, EventRecord* theEvent) {
  RecordFilter filter(mask);
  const WaitResult result = WaitForEvent(wait, filter);
  // The null record is built after the wait, so its time and mouse position are those at the end
  // of it.
  if (result.end != WaitEnd::kEvent) {
    *theEvent = NullRecord();
    return false;
  }
  ReleaseEvent(PullEvent(result.index));
  *theEvent = filter.Found();
  return true;
}

}  // namespace

}  // namespace events

Boolean WaitNextEvent(EventMask eventMask, EventRecord* theEvent, UInt32 sleep,
                      RgnHandle /*mouseRgn*/) {
  constexpr const char* kApi = "WaitNextEvent";
  if (!core::Given(theEvent, kApi)) return false;
  // A sleep of 0 still lets a tick pass, so a loop of them reaches the script's next step.
  const events::Wait wait{{kApi}, events::TicksFromNow(std::max<UInt32>(sleep, 1))};
  return events::TakeRecord(wait, eventMask, theEvent);
}

Boolean GetNextEvent(EventMask eventMask, EventRecord* theEvent) {
  constexpr const char* kApi = "GetNextEvent";
  if (!core::Given(theEvent, kApi)) return false;
  events::EventState& events = events::State();
  // The deadline is the present moment, which makes this a poll rather than a sleep.
  const events::Wait wait{{kApi}, events.clock.Now()};
  if (events::TakeRecord(wait, eventMask, theEvent)) return true;
  // Once the input has run out, every key is released.
  if (events.script.steps.empty() && events.queue.Size() == 0) {
    events.keys.reset();
    // TakeRecord filled the null record before this reset, so it is built again to show the
    // cleared modifiers.
    events.modifiers = 0;
    *theEvent = events::NullRecord();
  }
  events::EndPoll(kApi);
  return false;
}

OSErr PostEvent(EventKind eventNum, uintptr_t eventMsg) {
  // Tested before anything is queued, so an injected failure leaves both the queue and the posted
  // list as they were.
  if (const auto failure = core::InjectedFailure(sim::Api::PostEvent, events::evtNotEnb)) {
    return static_cast<OSErr>(*failure);
  }
  switch (eventNum) {
    case mouseDown:
      events::PostMouseEvent(kEventMouseDown);
      break;
    case mouseUp:
      events::PostMouseEvent(kEventMouseUp);
      break;
    case keyDown:
    case autoKey:
    case keyUp: {
      // The classic numbers run keyDown, keyUp, autoKey, unlike the raw key kinds, so this table
      // has a different order from kWhat in KeyRecord.
      constexpr UInt32 kKinds[] = {kEventRawKeyDown, kEventRawKeyUp, kEventRawKeyRepeat};
      const char character = static_cast<char>(eventMsg & 0xFF);
      events::PostKeyEvent(kKinds[eventNum - keyDown], static_cast<UInt16>((eventMsg >> 8) & 0xFF),
                           std::string_view(&character, 1));
      break;
    }
    default:
      // Leaves before the posted list is extended; that list holds only events of the kinds
      // handled above.
      return events::evtNotEnb;
  }
  events::State().posted.push_back({eventNum, eventMsg, events::State().input.mouse});
  return noErr;
}

Boolean ConvertEventRefToEventRecord(EventRef inEvent, EventRecord* outEvent) {
  constexpr const char* kApi = "ConvertEventRefToEventRecord";
  if (events::VerifyEvent(inEvent, kApi) == nullptr || !core::Given(outEvent, kApi)) return false;
  const std::optional<EventRecord> record = events::RecordOf(inEvent);
  *outEvent = record.value_or(events::NullRecord());
  // The caller's record is written either way: an event with no classic form gives a null record
  // and false.
  return record.has_value();
}
