/*
 * Keeps posted events in order, each with the input state of its moment, and gives Carbon callers
 * their way in and out. PostEventToQueue checks and retains an event before queuing it.
 * ReceiveNextEvent turns its timeout into a clock deadline, waits for an entry that matches its
 * list, then pulls it or only shows it. QuitEventLoop just raises a flag that such a wait ends on.
 * An index into the queue holds only until an entry before it is added or removed.
 */
#include "events/EventQueue.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Arguments.h"
#include "core/MisuseLog.h"
#include "core/Verify.h"
#include "events/CarbonEvent.h"
#include "events/EventRecords.h"
#include "events/EventState.h"
#include "events/Waits.h"
#include "mac/MacErrors.h"

namespace events {

void EventQueue::Post(QueuedEvent entry, bool first) {
  entries_.insert(first ? entries_.begin() : entries_.end(), entry);
}

QueuedEvent EventQueue::Take(std::size_t index) {
  const QueuedEvent entry = entries_[index];
  // Later entries move down by one, so an index the caller kept from before may now name another
  // event.
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  return entry;
}

std::size_t EventQueue::Find(UInt32 eventClass, UInt32 kind) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const QueuedEvent& e) {
    return e.event->eventClass == eventClass && e.event->kind == kind;
  });
  // With no match, found is the end, and the distance comes out as Size().
  return static_cast<std::size_t>(found - entries_.begin());
}

bool EventQueue::HoldsUpdateFor(const OpaqueWindowPtr* window) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const QueuedEvent& e) { return e.update == window; });
}

}  // namespace events

namespace {

constexpr SInt16 kEventPriorityHigh = 2;

// The clock's microsecond a timeout ends at; none for forever. NaN waits not at all.
std::optional<uint64_t> DeadlineAfter(EventTimeout timeout) {
  constexpr double kLongestMicros = 4.0e18;  // longer counts as forever: no test runs that long
  const uint64_t now = events::State().clock.Now();
  if (timeout < 0) return std::nullopt;
  const double micros = timeout * 1e6;
  // Negated because every ordered comparison with NaN is false: a plain micros < 0 would let NaN
  // through to llround.
  if (!(micros >= 0)) return now;
  if (micros > kLongestMicros) return std::nullopt;
  // At clock 1000000, a timeout of 0.5 gives 500000 microseconds and a deadline of 1500000.
  return now + static_cast<uint64_t>(std::llround(micros));
}

}  // namespace

OSStatus ReceiveNextEvent(ItemCount inNumTypes, const EventTypeSpec* inList, EventTimeout inTimeout,
                          Boolean inPullEvent, EventRef* outEvent) {
  constexpr const char* kApi = "ReceiveNextEvent";
  if (!core::Given(outEvent, kApi)) return paramErr;
  *outEvent = nullptr;
  if (inNumTypes > 0 && !core::Given(inList, kApi)) return paramErr;
  events::TypeFilter filter({inList, inNumTypes});
  events::Wait wait{{kApi}, DeadlineAfter(inTimeout)};
  wait.endsOnQuitEventLoop = true;
  const events::WaitResult result = events::WaitForEvent(wait, filter);
  // A pulled event brings the queue's reference, which the caller must release; one only shown
  // stays queued, and the queue keeps its reference.
  switch (result.end) {
    case events::WaitEnd::kEvent:
      *outEvent = inPullEvent ? events::PullEvent(result.index)
                              : events::State().queue.At(result.index).event;
      return noErr;
    case events::WaitEnd::kTimedOut:
      return eventLoopTimedOutErr;
    case events::WaitEnd::kQuit:
      break;
  }
  return eventLoopQuitErr;
}

void* GetMainEventQueue() {
  return &events::State().queue;
}

OSStatus PostEventToQueue(void* inQueue, EventRef inEvent, SInt16 inPriority) {
  constexpr const char* kApi = "PostEventToQueue";
  events::EventState& events = events::State();
  if (inQueue != &events.queue) {
    core::Report({kApi, core::kUnknownReference, {}, 0, "not the main event queue"});
    return paramErr;
  }
  if (events::VerifyEvent(inEvent, kApi) == nullptr) return paramErr;
  // The queue takes over one reference, so this adds one for it and the caller keeps its own.
  RetainEvent(inEvent);
  events.queue.Post({inEvent, events.modifiers, events.input.button ? 1u : 0u, nullptr},
                    inPriority == kEventPriorityHigh);
  return noErr;
}

OSStatus QuitEventLoop(EventLoopRef inEventLoop) {
  if (core::VerifyAs<OpaqueEventLoopRef>(inEventLoop, "QuitEventLoop") == nullptr) return paramErr;
  events::State().quitRequested = true;
  return noErr;
}

UInt32 GetCurrentEventKeyModifiers() {
  return events::State().currentModifiers;
}

UInt32 GetCurrentEventButtonState() {
  return events::State().currentButtons;
}
