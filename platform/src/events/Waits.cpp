// The wait step and the starvation guard. Idle time counts only while the script is empty; a wait
// or poll that would take it past config.starvationGrace reports, poisons the world and throws.
#include "events/Waits.h"

#include <algorithm>
#include <memory>
#include <string>

#include "cf/CFString.h"
#include "core/MisuseLog.h"
#include "core/Records.h"
#include "core/World.h"
#include "events/CarbonEvent.h"
#include "events/EventState.h"
#include "qd/Region.h"
#include "window/WindowRecord.h"
#include "window/WindowState.h"
#include "world/LoopStarved.h"

namespace events {

namespace {

// "1.25": seconds since the clock's start, to the microsecond, without trailing zeros.
std::string SecondsText(uint64_t micros) {
  // A time before the start counts as zero, which keeps the unsigned subtraction from wrapping.
  const uint64_t start = core::TheWorld().Config().startMicros;
  const uint64_t since = micros > start ? micros - start : 0;
  // Adding 1000000 and dropping the first digit keeps leading zeros. For 1250000 the remainder
  // 250000 becomes "1250000", then "250000", then "25" once the zeros are trimmed, giving "1.25";
  // a remainder of 5 gives "000005".
  std::string fraction = std::to_string(since % 1000000 + 1000000).substr(1);
  while (!fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
  return std::to_string(since / 1000000) + (fraction.empty() ? "" : "." + fraction);
}

std::string WindowText(const OpaqueWindowPtr& window) {
  std::string text = "window " + std::to_string(window.header.serial);
  if (window.title != nullptr && window.title->payload) {
    text += " '" + cf::UTF8Of(*window.title->payload) + "'";
  }
  return text;
}

// The flag and the message are stored before the throw, so that even if a caller swallows the
// exception, the next wait or poll throws again with the same text through ThrowIfPoisoned.
[[noreturn]] void Poison(const char* api, const std::string& message) {
  EventState& events = State();
  events.poisoned = true;
  events.starvation = message;
  core::Report({api, kStarvation, {}, 0, message});
  throw sim::LoopStarved(message);
}

[[noreturn]] void Starve(const LoopLabel& label, const char* reason) {
  EventState& events = State();
  std::string message = label.api;
  // The window may have been disposed of while its loop ran, so it is named only while it is still
  // live.
  if (label.window != nullptr && window::IsLive(label.window)) {
    message += "(" + WindowText(*label.window) + ")";
  }
  message += " starved at t=" + SecondsText(events.clock.Now()) + " s, loop depth " +
             std::to_string(events.loops.size()) + ": script empty, " + reason + "; last step: ";
  message += events.script.lastStep.empty()
                 ? std::string("none")
                 : events.script.lastStep + " at t=" + SecondsText(events.script.lastStepAt) + " s";
  Poison(label.api, message);
}

// Counts the time up to target as idle while the script is empty; starves past the grace.
void Idle(const LoopLabel& label, bool starves, uint64_t target) {
  EventState& events = State();
  if (!starves || !events.script.steps.empty()) return;
  const uint64_t now = events.clock.Now();
  const uint64_t span = target > now ? target - now : 0;
  // Runs before the clock moves, so a starved loop reports the time it was stuck at. Reaching the
  // grace exactly is allowed: with a grace of 1000000 and 900000 already idle, a span of 100000
  // passes and one of 200000 starves.
  if (events.idleMicros + span > core::TheWorld().Config().starvationGrace) {
    Starve(label,
           events.timers.NextDue() ? "the timers did not end the loop" : "no timer ends the loop");
  }
  events.idleMicros += span;
}

bool QuitNow(const Wait& wait) {
  EventState& events = State();
  // The loop's own flag wins and leaves a pending QuitEventLoop request alone. The request is
  // cleared when it is answered, so it ends one wait; a wait that does not answer it leaves it
  // pending for another that does.
  if (wait.quit != nullptr && *wait.quit) return true;
  if (!wait.endsOnQuitEventLoop || !events.quitRequested) return false;
  events.quitRequested = false;
  return true;
}

bool NeedsUpdate(const OpaqueWindowPtr& window) {
  return window.visible && !window.serving && !qd::IsEmptyRegion(window.update);
}

// Posts the update of the front-most window with a pending update region that has none queued
// and had none generated at this instant.
bool GenerateUpdate(const EventFilter& filter) {
  EventState& events = State();
  if (!filter.TakesUpdates()) return false;
  // The serials in updatedNow belong to a single instant and are forgotten once the clock has
  // moved. Without them, a window whose update region stays pending after its event was handled
  // would get another update in every round, and the wait would never reach the timers or its
  // deadline.
  if (events.updatedAt != events.clock.Now()) {
    events.updatedNow.clear();
    events.updatedAt = events.clock.Now();
  }
  for (OpaqueWindowPtr* window : window::State().order) {
    if (!NeedsUpdate(*window) || events.queue.HoldsUpdateFor(window) ||
        std::find(events.updatedNow.begin(), events.updatedNow.end(), window->header.serial) !=
            events.updatedNow.end()) {
      continue;
    }
    EventRef event = core::AddRecord(std::make_unique<OpaqueEventRef>(
        kEventClassWindow, kEventWindowUpdate, GetCurrentEventTime(), 0));
    const WindowRef ref = window;
    SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof(ref), &ref);
    // The entry records the modifiers and button as they are now; PullEvent later makes these the
    // current ones, even if the input has changed since.
    events.queue.Post({event, events.modifiers, events.input.button ? 1u : 0u, window});
    events.updatedNow.push_back(window->header.serial);
    return true;
  }
  return false;
}

}  // namespace

bool TypeFilter::Takes(UInt32 eventClass, UInt32 kind) const {
  return types_.empty() || std::any_of(types_.begin(), types_.end(), [&](const EventTypeSpec& t) {
           return t.eventClass == eventClass && t.eventKind == kind;
         });
}

// Reads the size again on each step and answers it when nothing matches, which WaitForEvent takes
// as no event. The index holds only until the queue changes.
std::size_t TypeFilter::Find() {
  const EventQueue& queue = State().queue;
  std::size_t index = 0;
  while (index < queue.Size() &&
         !Takes(queue.At(index).event->eventClass, queue.At(index).event->kind)) {
    ++index;
  }
  return index;
}

// Each round either returns or brings about one change (an update posted, a timer fired or the
// clock moved) and then starts again from the top, so the steps, the quit flags and the queue are
// checked anew after each change.
WaitResult WaitForEvent(const Wait& wait, EventFilter& filter) {
  EventState& events = State();
  for (;;) {
    ThrowIfPoisoned();
    ApplyDueSteps();
    if (QuitNow(wait)) return {WaitEnd::kQuit};
    const std::size_t found = filter.Find();
    // The size is read after Find, because a filter may dispatch events and so shrink or grow the
    // queue.
    if (found < events.queue.Size()) return {WaitEnd::kEvent, found};
    // The posted update is not returned directly; the next round finds it through the filter like
    // any other queued event.
    if (GenerateUpdate(filter)) continue;
    const uint64_t now = events.clock.Now();
    // Tested after the queue, so a wait whose deadline has already come still gets an event that
    // is waiting.
    if (wait.deadline && now >= *wait.deadline) return {WaitEnd::kTimedOut};
    std::optional<uint64_t> target = wait.deadline;
    if (const auto step = NextStepDue(); step && (!target || *step < *target)) target = step;
    // On a tie the timer goes first. With a timer and the deadline both at 500, the timer fires
    // with the clock at 500, and the next round still takes an event it posted before timing out.
    if (const auto timer = events.timers.NextDue(); timer && (!target || *timer <= *target)) {
      Idle(wait.label, wait.starves, *timer);
      // NextDue has just found a live entry, so a false answer here can only mean runaway timers,
      // not an empty queue.
      if (events.timers.FireNext(events.clock)) continue;
      core::Report(
          {wait.label.api, "runaway timers", {}, 0, "timers keep firing without time passing"});
      return {WaitEnd::kTimedOut};
    }
    // No deadline, step or timer is left, so nothing can move the clock. The loop starves at once,
    // whatever remains of the grace.
    if (!target) {
      if (!wait.starves) return {WaitEnd::kTimedOut};
      Starve(wait.label, "no timer ends the loop");
    }
    Idle(wait.label, wait.starves, *target);
    events.clock.MoveTo(*target);
  }
}

EventRef PullEvent(std::size_t index) {
  EventState& events = State();
  // Taking the entry shifts the queue, so an index from WaitForEvent is good for one pull only.
  const QueuedEvent entry = events.queue.Take(index);
  events.currentModifiers = entry.modifiers;
  events.currentButtons = entry.buttons;
  return entry.event;
}

void BeginPoll() {
  ThrowIfPoisoned();
  ApplyDueSteps();
}

void EndPoll(const char* api) {
  EventState& events = State();
  // Charges the time up to the next tick as idle before advancing, so a loop that only polls
  // starves as well once the script is empty.
  Idle({api}, true, Clock::StartOfTick(events.clock.Ticks() + 1));
  events.clock.AdvanceOneTick();
}

void StarveForAnswer(const char* api, const char* answer) {
  Poison(api, std::string(api) + " starved at t=" + SecondsText(State().clock.Now()) + " s: no " +
                  answer + " scripted");
}

void ThrowIfPoisoned() {
  if (State().poisoned) throw sim::LoopStarved(State().starvation);
}

uint64_t TicksFromNow(uint64_t ticks) {
  // Counts from the start of the current tick, not from this moment. Midway through tick 10, one
  // tick from now is the start of tick 11, less than a full tick away.
  return Clock::StartOfTick(State().clock.Ticks() + ticks);
}

}  // namespace events
