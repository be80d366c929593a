/*
 * Tests a row's rectangle against what is visible of a window, and invalidates just the frame of a
 * list item.
 */
#include "carbon/items/ListDrawing.h"

#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/MacRect.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/Geometry.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"

namespace ListDrawing {

bool MeetsVisibleRegion(OpaqueWindowPtr* window, const ZEKRect& rect) {
  if (window == nullptr) return false;
  RegionHolder visible;
  GetPortVisibleRegion(GetWindowPort(window), visible.Get());
  const Rect platformRect = ToMacRect(rect);
  return RectInRgn(&platformRect, visible.Get());
}

void InvalidateItemEdges(const ZEKItem& item) {
  ZEKDialog* dialog = item.GetParentDialog();
  if (dialog == nullptr) return;
  const ZEKRect b = item.GetBoundsRect();
  // Coordinates are 16-bit, so an edge at the limit is clamped instead of wrapping to the other
  // side.
  const auto one = [](int16_t edge, int delta) { return ZEKGeometry::ClampToShort(edge + delta); };
  // Bounds with top 10, left 20, bottom 50 and right 120 give a top strip of rows 10 to 11 and a
  // right strip of columns 119 to 120; the rows between are not redrawn.
  for (const ZEKRect& edge : {ZEKRect{b.top, b.left, one(b.top, 1), b.right},
                              ZEKRect{b.top, b.left, b.bottom, one(b.left, 1)},
                              ZEKRect{b.top, one(b.right, -1), b.bottom, b.right},
                              ZEKRect{one(b.bottom, -1), b.left, b.bottom, b.right}}) {
    dialog->InvalidateRect(edge);
  }
}

}  // namespace ListDrawing
