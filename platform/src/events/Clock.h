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

  uint64_t Ticks() const { return TicksAt(now_); }
  // floor(us * 60 / 10^6) = floor(us * 3 / 50000), without overflow.
  static uint64_t TicksAt(uint64_t micros) {
    return micros / kMicrosPer3Ticks * 3 + micros % kMicrosPer3Ticks * 3 / kMicrosPer3Ticks;
  }
  // The first microsecond of a tick.
  static uint64_t StartOfTick(uint64_t tick) {
    return tick / 3 * kMicrosPer3Ticks + (tick % 3 * kMicrosPer3Ticks + 2) / 3;
  }
  // To the first microsecond of the next tick, so each step is exactly one tick.
  void AdvanceOneTick() { MoveTo(StartOfTick(Ticks() + 1)); }

 private:
  static constexpr uint64_t kMicrosPer3Ticks = 50000;
  static constexpr uint64_t kEnd = std::numeric_limits<uint64_t>::max();
  uint64_t now_;
};

}  // namespace events
