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
// 1000, with the structure port current.
void DrawCustomFrame(OpaqueWindowPtr& window);

}  // namespace window
