#include "carbon/windows/PaletteTabHitTest.h"

#include <functional>

#include <mac/QuickDraw.h>

#include "carbon/windows/LayerSettings.h"
#include "carbon/windows/PaletteTabOutline.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/TemporaryTabRecord.h"
#include "frame/Geometry.h"

namespace {

using ZEKGeometry::ClampToShort;

// Context option: the menu button answers in a window that is not hilited.
constexpr uint32_t kOptionInactiveMenuButton = 0x200;

// Tells whether the tab at index, with its region in row coordinates, is the one looked for.
using TabMatch = std::function<bool(int32_t index, RgnHandle region)>;

// The next tab of the group; a temporary record (no callbacks) is alone.
PaletteGroupLink* NextTab(const PaletteWindowData& record, PaletteGroupLink* link) {
  return record.callbacks == nullptr ? nullptr : PaletteGroupNext(link);
}

// What a walk over the tabs' regions found: the tab's index (-1 for none) and the tabs walked.
struct TabSearch {
  int32_t found;
  int32_t walked;
};

// The record of a tab link: the walk's own record for its own window (it may be a temporary one,
// attached to no block), else the link window's.
PaletteWindowData* TabRecordOf(PaletteWindowData& record, PaletteGroupLink* link) {
  return link == &record.tabLink ? &record : GetPaletteData(link->window);
}

// Walks the tabs' regions until one matches and stores it (global) in its record; the tabs
// before lose their regions.
TabSearch FindTabRegion(PaletteWindowData& record, const Rect& row, const TabMatch& matches) {
  const int16_t rowWidth = ClampToShort(row.right - row.left);
  RegionHolder before;
  RegionHolder remaining;
  const int32_t bound = CountLivePaletteRecords() + 1;
  int32_t index = 0;
  for (PaletteGroupLink* link = record.tabHead; link != nullptr && index < bound;
       link = NextTab(record, link), ++index) {
    PaletteWindowData* tab = TabRecordOf(record, link);
    if (tab == nullptr) continue;
    TabOutline outline;
    BuildTabOutline(*tab, rowWidth, outline);
    DiffRgn(outline.Region(), before.Get(), remaining.Get());
    if (matches(index, remaining.Get())) {
      tab->tabRegion.emplace();
      CopyRgn(remaining.Get(), tab->tabRegion->Get());
      OffsetRgn(tab->tabRegion->Get(), row.left, row.top);
      return {index, index + 1};
    }
    tab->tabRegion.reset();
    UnionRgn(before.Get(), outline.Region(), before.Get());
  }
  return {-1, index};
}

Rect TabRowOf(WindowRef window) {
  Rect row{};
  GetPaletteTabRowRect(GetWindowVariationCode(window), window, row);
  return row;
}

}  // namespace

int16_t HitTestPaletteTabRow(WindowRef window, const Rect& row, Point point) {
  const bool hilited = IsWindowHilited(window);
  if (point.h >= row.right - kPaletteMenuButtonWidth &&
      (hilited || (LayerOptions() & kOptionInactiveMenuButton) != 0)) {
    return kPaletteMenuButtonPart;
  }
  if (!hilited) return kPaletteDragPart;

  TemporaryTabRecord own(window, row);
  const Point inRow{ClampToShort(point.v - row.top), ClampToShort(point.h - row.left)};
  const TabSearch search = FindTabRegion(
      own.Get(), row, [&](int32_t, RgnHandle region) { return PtInRgn(inRow, region) != 0; });
  return ClampToShort(search.found >= 0 ? kPaletteFirstTabPart + search.found
                                        : kPaletteMenuButtonPart + search.walked);
}

bool StorePaletteTabRegion(WindowRef window, int32_t index) {
  PaletteWindowData* record = GetPaletteData(window);
  if (record == nullptr || index < 0) return false;
  return FindTabRegion(*record, TabRowOf(window), [&](int32_t at, RgnHandle) {
           return at == index;
         }).found == index;
}
