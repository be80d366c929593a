/*
 * The constructor stops when the window has a palette record; otherwise it fills temporary_, whose
 * list heads point at its own links, and attaches it. The destructor undoes only the second case,
 * told by owned_.
 */
#include "carbon/windows/TemporaryTabRecord.h"

#include <algorithm>

#include "carbon/windows/PaletteTabLayout.h"
#include "frame/Geometry.h"

namespace {

// The lone tab: top 2, left 5, bottom 17, as wide as its title allows within the row.
constexpr int16_t kTabTop = 2;
constexpr int16_t kTabLeft = 5;
constexpr int16_t kTabBottom = 17;

}  // namespace

TemporaryTabRecord::TemporaryTabRecord(WindowRef window, const Rect& row)
    : window_(window), record_(GetPaletteData(window)) {
  if (record_ != nullptr) return;
  owned_ = true;
  const int32_t rowHeight = int32_t{row.bottom} - row.top;
  const int32_t rowWidth = int32_t{row.right} - row.left;
  // A row 20 high and 300 wide with a title of 50 gives a right edge of 17 + min(82, 293) = 99.
  const int32_t title = MeasurePaletteTabTitle(window);
  temporary_.tabLink = {nullptr, window};
  temporary_.dockLink = {nullptr, window};
  temporary_.tabHead = &temporary_.tabLink;
  temporary_.dockHead = &temporary_.dockLink;
  temporary_.tabRect = {
      kTabTop, kTabLeft, kTabBottom,
      ZEKGeometry::ClampToShort(kTabBottom + std::min(rowHeight - 2 + title + 14, rowWidth - 7))};
  temporary_.tabStart = kTabLeft;
  temporary_.isFrontTab = 1;
  temporary_.titleBarShown = 1;
  temporary_.previousTitleBarState = 1;
  AttachPaletteRecord(window, &temporary_);
}

TemporaryTabRecord::~TemporaryTabRecord() {
  if (!owned_) return;
  // Detached first, so the window keeps no pointer to a record about to go.
  AttachPaletteRecord(window_, nullptr);
  temporary_.tabRegion.reset();
}
