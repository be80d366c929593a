// What the Drag Manager logs of each tracked drag; shared by the stand-in and its test-driving
// face.
#pragma once

#include <vector>

#include "mac/Drag.h"

namespace sim {

// One tracking message as a handler was told it.
struct DragTrackingStep {
  DragTrackingMessage message;
  WindowRef window;
  Point pinnedMouse;
  DragAttributes attributes;
};

struct DragRecord {
  Rect outlineBounds;                   // of the region given to TrackDrag, global
  std::vector<Rect> outline;            // the region's rows as rectangles, top to bottom
  std::vector<DragItemRef> items;       // in the order they were added
  std::vector<DragTrackingStep> steps;  // every message sent, in order
  Point dropMouse;                      // pinned, where the drag ended
  OSErr result = noErr;
};

}  // namespace sim
