// Custom window definitions: the requests the window manager sends through the window's target,
// so instance handlers come first, then the toolbox class, then the standard handler.
#pragma once

#include <optional>

#include "window/WindowRecord.h"

namespace window {

// 1004: the features ('wftr') come back; an answer other than noErr or eventNotHandledErr fails.
OSStatus InitDefinition(OpaqueWindowPtr& window);
// 1005.
void DisposeDefinition(OpaqueWindowPtr& window);
// 1002, cached: the region ('rgnh', global) for a code ('wshp'); nothing when the definition has
// none. Without an answer the structure is the content.
std::optional<MacRegion> CustomRegion(OpaqueWindowPtr& window, WindowRegionCode code);
// 1003: the definition's part ('wdpc') at a global point ('mloc'), or nothing unanswered.
std::optional<SInt16> CustomHitTest(OpaqueWindowPtr& window, Point global);
// 1000 and 1001 (the part given): with the structure port current, in global coordinates, its
// visible region the part of the structure that shows (and, for 1000, within the limit, global);
// what 1000 was drawn in is kept as the window's framed part.
void DrawCustomFrame(OpaqueWindowPtr& window, const MacRegion* limit = nullptr);
void DrawCustomPart(OpaqueWindowPtr& window, SInt16 part);

}  // namespace window
