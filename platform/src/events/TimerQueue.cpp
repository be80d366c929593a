#include "events/TimerQueue.h"

#include <limits>

#include "core/MisuseLog.h"

namespace events {

namespace {

// Firings in a row without the clock moving before the queue is taken to run away (a timer that
// keeps installing timers due now), so a test fails instead of hanging.
constexpr int kMaxFiringsAtOneInstant = 10000;

// The first anchor + k * interval (k >= 1) after now; nothing past the clock's range.
std::optional<uint64_t> NextPeriod(uint64_t anchor, uint64_t interval, uint64_t now) {
  const uint64_t periods = now < anchor ? 1 : (now - anchor) / interval + 1;
  if (periods > (std::numeric_limits<uint64_t>::max() - anchor) / interval) return std::nullopt;
  return anchor + periods * interval;
}

}  // namespace

TimerQueue::Id TimerQueue::Install(std::optional<uint64_t> due, uint64_t interval,
                                   std::function<void()> fire) {
  const Id id = ++lastId_;
  Timer& timer = timers_[id];
  timer.interval = interval;
  timer.fire = std::move(fire);
  Schedule(id, timer, due);
  return id;
}

void TimerQueue::Remove(Id id) {
  const auto found = timers_.find(id);
  if (found == timers_.end()) return;
  if (found->second.due) order_.erase({*found->second.due, id});
  timers_.erase(found);
}

void TimerQueue::Reschedule(Id id, std::optional<uint64_t> due) {
  const auto found = timers_.find(id);
  if (found == timers_.end()) return;
  ++found->second.schedules;
  Schedule(id, found->second, due);
}

std::optional<uint64_t> TimerQueue::NextDue(Id id) const {
  const auto found = timers_.find(id);
  return found == timers_.end() ? std::nullopt : found->second.due;
}

void TimerQueue::Schedule(Id id, Timer& timer, std::optional<uint64_t> due) {
  if (timer.due) order_.erase({*timer.due, id});
  timer.due = due;
  if (!due) return;
  timer.anchor = *due;
  order_.emplace(*due, id);
}

void TimerQueue::RunUntil(Clock& clock, uint64_t until) {
  int firingsAtThisInstant = 0;
  while (!order_.empty() && order_.begin()->first <= until) {
    const auto [due, id] = *order_.begin();
    order_.erase(order_.begin());
    Timer& timer = timers_.at(id);
    timer.due.reset();
    const uint64_t before = clock.Now();
    clock.MoveTo(due);
    firingsAtThisInstant = clock.Now() == before ? firingsAtThisInstant + 1 : 0;
    if (firingsAtThisInstant > kMaxFiringsAtOneInstant) {
      core::Report(
          {"sim::Run", "runaway timers", {}, 0, "timers keep firing without time passing"});
      break;
    }
    const uint64_t schedules = timer.schedules;
    const std::function<void()> fire = timer.fire;  // the timer may be removed while it fires
    fire();
    const auto after = timers_.find(id);
    if (after == timers_.end() || after->second.schedules != schedules) continue;
    Timer& fired = after->second;
    if (fired.interval > 0) {
      const uint64_t anchor = fired.anchor;
      Schedule(id, fired, NextPeriod(anchor, fired.interval, clock.Now()));
      fired.anchor = anchor;
    }
  }
  clock.MoveTo(until);
}

}  // namespace events
