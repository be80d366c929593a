#pragma once

#include "carbon/drawing/MacDrawer.h"

class ZEKItem;

// A drawer over the whole port of the item's window, in the item's font: measuring and mouse
// reading in window coordinates. Without a window it works in no port.
MacDrawer MakeWindowPortDrawer(const ZEKItem& item);
