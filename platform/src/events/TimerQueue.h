// The one queue of timers, ordered by (due, installation). Event-loop timers use it now; run-loop
// timers and the loop's waits will share it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "events/Clock.h"

namespace events {

class TimerQueue {
 public:
  using Id = uint64_t;  // in installation order

  // A timer due at due (never, until rescheduled, when absent) that repeats every interval
  // microseconds after that, or fires once with interval 0.
  Id Install(std::optional<uint64_t> due, uint64_t interval, std::function<void()> fire);
  void Remove(Id id);
  // The next firing; the interval counts from there. Rescheduling a timer while it fires
  // replaces its own next period.
  void Reschedule(Id id, std::optional<uint64_t> due);
  std::optional<uint64_t> NextDue(Id id) const;

  // Fires each timer due up to `until` in order, with the clock moved to its due time, then
  // moves the clock to `until`. A repeating timer's next firing is the first of its periods
  // after the clock once it has fired, so periods it missed are skipped.
  void RunUntil(Clock& clock, uint64_t until);

 private:
  struct Timer {
    std::optional<uint64_t> due;
    uint64_t anchor = 0;  // the first firing; periods count from it
    uint64_t interval = 0;
    uint64_t schedules = 0;  // counts reschedules, so one made while firing is seen
    std::function<void()> fire;
  };

  void Schedule(Id id, Timer& timer, std::optional<uint64_t> due);

  std::map<Id, Timer> timers_;
  std::set<std::pair<uint64_t, Id>> order_;  // (due, id) of every timer that has a due time
  Id lastId_ = 0;
};

}  // namespace events
