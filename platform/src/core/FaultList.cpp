/*
 * Holds the armed faults and decides at each counted call whether one of them fires.
 */
#include "core/FaultList.h"

#include "core/World.h"

namespace core {

// The index stays good because faults are never removed, while a later Arm may move the faults
// themselves in memory.
std::size_t FaultList::Arm(sim::Api api) {
  ArmedFault fault{};
  fault.api = api;
  faults_.push_back(fault);
  return faults_.size() - 1;
}

std::optional<int32_t> FaultList::Check(sim::Api api, int32_t ownStatus) {
  std::optional<int32_t> failure;
  for (ArmedFault& fault : faults_) {
    if (fault.api != api) continue;
    ++fault.calls;
    const bool due =
        fault.calls >= fault.onCall && (fault.times == kEveryCall || fault.fired < fault.times);
    // The loop goes on after a hit so that every fault of the api counts the call. Only the first
    // due one fires; another that is due waits for the next call.
    if (due && !failure) {
      ++fault.fired;
      failure = fault.status.value_or(ownStatus);
    }
  }
  return failure;
}

std::vector<const ArmedFault*> FaultList::NeverFired() const {
  std::vector<const ArmedFault*> unfired;
  for (const ArmedFault& fault : faults_) {
    if (fault.fired == 0 && !fault.optional) unfired.push_back(&fault);
  }
  return unfired;
}

std::optional<int32_t> InjectedFailure(sim::Api api, int32_t ownStatus) {
  return TheWorld().Faults().Check(api, ownStatus);
}

}  // namespace core
