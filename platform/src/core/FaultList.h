// The faults armed in a world, and the one check every call that can fail starts with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "world/Api.h"

namespace core {

inline constexpr int kEveryCall = -1;

struct ArmedFault {
  sim::Api api;
  std::optional<int32_t> status;  // the call's own failure status when not given
  int onCall = 1;
  int times = 1;  // or kEveryCall
  bool optional = false;
  int calls = 0;  // calls of the api since arming
  int fired = 0;
};

class FaultList {
 public:
  std::size_t Arm(sim::Api api);
  ArmedFault& At(std::size_t index) { return faults_[index]; }

  // Counts a call; answers the status to fail it with when an armed fault fires.
  std::optional<int32_t> Check(sim::Api api, int32_t ownStatus);

  // Faults that never fired and were not optional, in arming order.
  std::vector<const ArmedFault*> NeverFired() const;

 private:
  std::vector<ArmedFault> faults_;
};

// The check at the top of every call that can fail: answers the status to fail with (ownStatus
// unless the test gave one), or nothing when the call goes ahead.
std::optional<int32_t> InjectedFailure(sim::Api api, int32_t ownStatus = 0);

}  // namespace core
