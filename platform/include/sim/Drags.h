// The log of the Drag Manager's tracked drags. Their moves come from the input script; faults
// arm with sim::Fail (NewDrag, AddDragItemFlavor, InstallTrackingHandler, TrackDrag), and
// sim::SetAvailable(Api::ChangeDragBehaviors, false) makes ChangeDragBehaviors absent.
#pragma once

#include <vector>

#include "world/DragLog.h"

namespace sim {

// Every drag TrackDrag ran in this world, in order.
const std::vector<DragRecord>& Drags();

}  // namespace sim
