#pragma once

#include <zek/zek_types.h>

class ZEKItem;
struct OpaqueWindowPtr;

// What the flat and the tree lists' platform sides share when they draw and invalidate rows.
namespace ListDrawing {

// Whether the rectangle (window coordinates) meets the window port's visible region.
bool MeetsVisibleRegion(OpaqueWindowPtr* window, const ZEKRect& rect);
// Invalidates the four one-pixel edges of the item's bounds in its dialog, where the list area
// frames itself while it has the focus.
void InvalidateItemEdges(const ZEKItem& item);

}  // namespace ListDrawing
