#pragma once

#include <functional>

#include <mac/QuickDraw.h>

class ZEKItem;
class ZEKTracker;

// A frame click that an item tracks (the palette menu button, the resize item): the current
// tracker records the click on the item in the item's coordinates, unless it tracks the item
// already, track runs with the tracker, and the tracking ends. Nothing without a tracker.
void TrackItemClick(ZEKItem& item, Point globalPoint,
                    const std::function<void(ZEKTracker&)>& track);
