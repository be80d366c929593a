// The peak resident memory of one workload, measured in a forked child so that neither side's
// earlier allocations count: the child makes its side, warms it up, resets its high-water mark and
// reads VmHWM after the workload minus VmRSS just before it.
#pragma once

#include <functional>
#include <memory>

#include "PeerSide.h"

namespace peers {

// MiB above the child's baseline, or a negative number when the child failed.
double PeakMiB(const std::function<std::unique_ptr<PeerSide>()>& makeSide,
               const std::function<void(PeerSide&)>& warmUp,
               const std::function<void(PeerSide&)>& workload);

}  // namespace peers
