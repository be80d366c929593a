/*
 * Arms a simulated failure for an API and lets the caller refine it through chained setters. A
 * Fault holds only a world generation and an index, so each setter looks the armed record up again
 * and does nothing once that world has been replaced.
 */
#include "sim/Faults.h"

#include <algorithm>

#include "core/World.h"

namespace sim {

namespace {

// Null when the fault belongs to an earlier world.
core::ArmedFault* Armed(std::uint64_t world, std::size_t index) {
  core::World& current = core::TheWorld();
  return current.Generation() == world ? &current.Faults().At(index) : nullptr;
}

}  // namespace

Fault Fail(Api api) {
  core::World& world = core::TheWorld();
  return Fault(world.Generation(), world.Faults().Arm(api));
}

Fault& Fault::With(int32_t status) {
  if (core::ArmedFault* fault = Armed(world_, index_)) fault->status = status;
  return *this;
}

Fault& Fault::OnCall(int n) {
  if (core::ArmedFault* fault = Armed(world_, index_)) fault->onCall = std::max(n, 1);
  return *this;
}

Fault& Fault::Times(int k) {
  if (core::ArmedFault* fault = Armed(world_, index_)) {
    // kAlways is tested before the clamp so that it maps to kEveryCall whatever its number;
    // otherwise Times(0) stores 1.
    fault->times = k == kAlways ? core::kEveryCall : std::max(k, 1);
  }
  return *this;
}

Fault& Fault::Optional() {
  if (core::ArmedFault* fault = Armed(world_, index_)) fault->optional = true;
  return *this;
}

}  // namespace sim
