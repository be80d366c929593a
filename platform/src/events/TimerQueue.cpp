#include "events/TimerQueue.h"

#include <algorithm>
#include <limits>

namespace events {

namespace {

// Firings in a row without the clock moving before the queue is taken to run away (a timer that
// keeps installing timers due now), so a test fails instead of hanging.
constexpr int kMaxFiringsAtOneInstant = 10000;
constexpr std::size_t kStaleEntriesKept = 64;

// The first anchor + k * interval (k >= 1) after now; nothing past the clock's range.
std::optional<uint64_t> NextPeriod(uint64_t anchor, uint64_t interval, uint64_t now) {
  const uint64_t periods = now < anchor ? 1 : (now - anchor) / interval + 1;
  if (periods > (std::numeric_limits<uint64_t>::max() - anchor) / interval) return std::nullopt;
  return anchor + periods * interval;
}

}  // namespace

// A min-heap on (due, id): the heap algorithms keep the largest first, so the order is reversed.
bool TimerQueue::Later(const Entry& a, const Entry& b) {
  return a.due != b.due ? a.due > b.due : a.id > b.id;
}

TimerQueue::Id TimerQueue::Install(std::optional<uint64_t> due, uint64_t interval,
                                   std::function<void()> fire) {
  const Id id = ++lastId_;
  Timer& timer = timers_[id];
  timer.interval = interval;
  timer.fire = std::make_shared<const std::function<void()>>(std::move(fire));
  Schedule(id, timer, due);
  return id;
}

void TimerQueue::Remove(Id id) {
  timers_.erase(id);  // its heap entry turns stale
}

void TimerQueue::Reschedule(Id id, std::optional<uint64_t> due) {
  const auto found = timers_.find(id);
  if (found != timers_.end()) Schedule(id, found->second, due);
}

std::optional<uint64_t> TimerQueue::NextDue(Id id) const {
  const auto found = timers_.find(id);
  return found == timers_.end() ? std::nullopt : found->second.due;
}

std::optional<uint64_t> TimerQueue::NextDue() {
  DropStale();
  return heap_.empty() ? std::nullopt : std::optional<uint64_t>(heap_.front().due);
}

void TimerQueue::Schedule(Id id, Timer& timer, std::optional<uint64_t> due) {
  ++timer.schedules;
  timer.due = due;
  if (!due) return;
  timer.anchor = *due;
  Push({*due, id, timer.schedules});
}

void TimerQueue::Push(const Entry& entry) {
  if (heap_.size() > kStaleEntriesKept + 2 * timers_.size()) Compact();
  heap_.push_back(entry);
  std::push_heap(heap_.begin(), heap_.end(), Later);
}

bool TimerQueue::IsLive(const Entry& entry) const {
  const auto found = timers_.find(entry.id);
  return found != timers_.end() && found->second.schedules == entry.schedules &&
         found->second.due == entry.due;
}

void TimerQueue::DropStale() {
  while (!heap_.empty() && !IsLive(heap_.front())) {
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    heap_.pop_back();
  }
}

void TimerQueue::Compact() {
  std::erase_if(heap_, [this](const Entry& entry) { return !IsLive(entry); });
  std::make_heap(heap_.begin(), heap_.end(), Later);
}

bool TimerQueue::FireNext(Clock& clock) {
  DropStale();
  if (heap_.empty()) return false;
  const Entry entry = heap_.front();
  clock.MoveTo(entry.due);
  firingsAtOneInstant_ = clock.Now() == lastFiringAt_ ? firingsAtOneInstant_ + 1 : 0;
  lastFiringAt_ = clock.Now();
  if (firingsAtOneInstant_ > kMaxFiringsAtOneInstant) return false;
  std::pop_heap(heap_.begin(), heap_.end(), Later);
  heap_.pop_back();
  Timer& timer = timers_.at(entry.id);
  timer.due.reset();
  const uint64_t schedules = timer.schedules;
  const auto fire = timer.fire;  // the timer may be removed while it fires
  (*fire)();
  const auto after = timers_.find(entry.id);
  if (after == timers_.end() || after->second.schedules != schedules) return true;
  Timer& fired = after->second;
  if (fired.interval > 0) {
    const uint64_t anchor = fired.anchor;
    Schedule(entry.id, fired, NextPeriod(anchor, fired.interval, clock.Now()));
    fired.anchor = anchor;
  }
  return true;
}

}  // namespace events
