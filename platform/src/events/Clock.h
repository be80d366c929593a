// The virtual clock: integer microseconds that only move forward, in steps the world takes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace events {

class Clock {
 public:
  explicit Clock(uint64_t start = 0) : now_(start) {}

  uint64_t Now() const { return now_; }
  void MoveTo(uint64_t micros) { now_ = std::max(now_, micros); }
  void Advance(uint64_t micros) { now_ = micros > kEnd - now_ ? kEnd : now_ + micros; }

  // floor(us * 60 / 10^6) = floor(us * 3 / 50000), without overflow.
  uint64_t Ticks() const {
    return now_ / kMicrosPer3Ticks * 3 + now_ % kMicrosPer3Ticks * 3 / kMicrosPer3Ticks;
  }
  // To the first microsecond of the next tick, so each step is exactly one tick.
  void AdvanceOneTick() {
    const uint64_t next = Ticks() + 1;
    MoveTo(next / 3 * kMicrosPer3Ticks + (next % 3 * kMicrosPer3Ticks + 2) / 3);
  }

 private:
  static constexpr uint64_t kMicrosPer3Ticks = 50000;
  static constexpr uint64_t kEnd = std::numeric_limits<uint64_t>::max();
  uint64_t now_;
};

}  // namespace events
