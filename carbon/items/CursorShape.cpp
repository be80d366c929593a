/*
 * Finds the platform cursor record behind an id and measures how far its mask reaches from the hot
 * spot by scanning the sixteen mask rows.
 */
#include "carbon/items/CursorShape.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/PluginResourceScope.h"

namespace {

struct PlatformCursor {
  int32_t id;
  short resourceID;
};
constexpr PlatformCursor kPlatformCursors[] = {{-1, 1}, {-2, 2}, {-3, 4}};

}  // namespace

CursHandle FindCursorShape(KXPluginRef plugin, int32_t id) {
  if (id > 0) {
    // Resource ids have 16 bits; a larger id would wrap in the cast below and could fetch some
    // other cursor.
    if (plugin == nullptr || id > std::numeric_limits<short>::max()) return nullptr;
    PluginResourceScope scope(plugin);
    return GetCursor(static_cast<short>(id));
  }
  for (const PlatformCursor& cursor : kPlatformCursors) {
    if (cursor.id == id) return GetCursor(cursor.resourceID);
  }
  return nullptr;
}

CursorExtent MeasureCursor(CursHandle cursor) {
  if (cursor == nullptr || *cursor == nullptr) throw Tessel::KXErrException(kErrParameter);
  const Cursor& record = **cursor;
  int32_t first = -1;
  int32_t last = -1;
  int32_t leftmost = 16;
  for (int32_t row = 0; row < 16; ++row) {
    const uint16_t bits = record.mask[row];
    if (bits == 0) continue;
    if (first < 0) first = row;
    last = row;
    // Bit 15 is column 0.
    leftmost = std::min(leftmost, std::countl_zero(bits));
  }
  if (first < 0) return {0, 0, 0};
  // With mask rows 2 to 13, leftmost column 4 and the hot spot at row 8, column 7, this gives top
  // -6, bottom 5 and left -3.
  return {first - record.hotSpot.v, last - record.hotSpot.v, leftmost - record.hotSpot.h};
}
