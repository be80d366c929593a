// The cursor of edge items and the tool-tip placement beside it.
#include <cstdint>

#include "carbon/items/CursorShape.h"
#include "carbon/items/ZEKEdgeItem.h"
#include "carbon/windows/CursorUtilities.h"
#include "carbon/windows/MacPlatform.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/ScreenBounds.h"
#include "frame/Geometry.h"

namespace {

KXPluginRef AsPlugin(uintptr_t plugin) {
  return reinterpret_cast<KXPluginRef>(plugin);
}

// Without a cursor of its own the tip goes below an arrow-sized shape.
constexpr CursorExtent kDefaultExtent{-1, 15, -1};

}  // namespace

void ZEKEdgeItem::UpdateCursor() {
  // A process in the background leaves the cursor to the one in front.
  if (!IsFrontProcess()) return;
  ZEKItem::UpdateCursor();
}

void ZEKEdgeItem::ApplyCursor(uintptr_t plugin, int32_t id) {
  SetCursorByID(AsPlugin(plugin), id);
}

bool ZEKEdgeItem::SetCursorID(uintptr_t plugin, int32_t id) {
  if (id > 0 && FindCursorShape(AsPlugin(plugin), id) == nullptr) return false;
  return ZEKItem::SetCursorID(id == 0 ? 0 : plugin, id);
}

void ZEKEdgeItem::PlaceToolTip(ZEKPoint& where, ZEKPoint size) {
  uintptr_t plugin = 0;
  int32_t id = 0;
  GetCursorID(plugin, id);
  const CursHandle shape = FindCursorShape(AsPlugin(plugin), id);
  const CursorExtent extent = shape != nullptr ? MeasureCursor(shape) : kDefaultExtent;
  Rect screen;
  if (!GetScreenBoundsAtPoint(ToMacPoint(where), screen)) return;

  const int32_t h = int32_t{where.h} + extent.left;
  int32_t placedH = h;
  if (h + size.h > screen.right) {
    placedH = int32_t{screen.right} - size.h - 4;
  } else if (h < screen.left) {
    placedH = screen.left;
  }
  // Below the shape when the box fits there, else above it.
  const int32_t placedV = int32_t{where.v} + size.v + extent.bottom > screen.bottom
                              ? int32_t{where.v} + extent.top - size.v
                              : int32_t{where.v} + extent.bottom;
  where = ZEKGeometry::MakePoint(placedH, placedV);
}
