// Making platform calls fail the way the platform fails them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "world/Api.h"

namespace sim {

inline constexpr int kAlways = -1;

// An armed fault, refined in place: sim::Fail(sim::Api::X).With(memFullErr).OnCall(2).Times(3).
// Without refinement it fails the next call once, with the call's own failure status.
class Fault {
 public:
  // The status the failing call answers (or sets, for calls that answer a pointer).
  Fault& With(int32_t status);
  // Fires on the n-th call counted from arming (1 is the next call).
  Fault& OnCall(int n);
  // Fires k times in a row, or on every call from then on with kAlways.
  Fault& Times(int k);
  // Not reported by CheckClean when it never fired.
  Fault& Optional();

 private:
  friend Fault Fail(Api api);
  Fault(std::uint64_t world, std::size_t index) : world_(world), index_(index) {}

  std::uint64_t world_;  // a fault armed in an earlier world ignores refinement
  std::size_t index_;
};

Fault Fail(Api api);

}  // namespace sim
