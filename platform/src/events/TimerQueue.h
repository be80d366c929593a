// The one queue of timers, ordered by (due, installation), kept as a min-heap. Event-loop timers
// use it, and the loop's waits fire them one at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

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
  // The earliest due time of any timer.
  std::optional<uint64_t> NextDue();

  // Fires the earliest timer with the clock moved to its due time. A repeating timer's next
  // firing is the first of its periods after the clock once it has fired, so periods it missed
  // are skipped. False when no timer is due at all, or when timers run away: more than 10000
  // firings in a row without the clock moving (a timer that keeps making itself due now).
  bool FireNext(Clock& clock);

 private:
  struct Timer {
    std::optional<uint64_t> due;
    uint64_t anchor = 0;  // the first firing; periods count from it
    uint64_t interval = 0;
    uint64_t schedules = 0;  // counts schedulings, so a heap entry or a firing can tell it is stale
    // Shared, so a firing holds it without copying while the timer may be removed.
    std::shared_ptr<const std::function<void()>> fire;
  };
  struct Entry {
    uint64_t due;
    Id id;
    uint64_t schedules;
  };

  static bool Later(const Entry& a, const Entry& b);
  void Schedule(Id id, Timer& timer, std::optional<uint64_t> due);
  void Push(const Entry& entry);
  // Drops stale entries from the top; the live earliest entry, if any, is then at the front.
  void DropStale();
  bool IsLive(const Entry& entry) const;
  // Rebuilds the heap from its live entries once stale ones outnumber the timers.
  void Compact();

  std::map<Id, Timer> timers_;
  std::vector<Entry> heap_;  // entries of replaced schedules stay until they reach the top
  Id lastId_ = 0;
  uint64_t lastFiringAt_ = 0;
  int firingsAtOneInstant_ = 0;
};

}  // namespace events
