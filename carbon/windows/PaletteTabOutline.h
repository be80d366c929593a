#pragma once

#include <cstdint>
#include <vector>

#include <mac/QuickDraw.h>

#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/NoCopy.h"

// What a tab's outline depends on, in the tab row's coordinates.
struct TabOutlineShape {
  Rect tab;          // the record's tabRect
  int32_t start;     // the record's tabStart: where the slanted left side begins
  TabOrder order;    // against the front tab
  bool hasNext;      // a tab follows in the group
  int16_t nextLeft;  // that tab's left edge
};

// The outline's corners in drawing order (the polygon is closed back to the first). A tab
// passing the row's right end is first cut to rowWidth - 1.
std::vector<Point> TabOutlinePoints(TabOutlineShape& shape, int16_t rowWidth);

// The corners moved by (dh, dv), as from the tab row's coordinates to another origin's.
void OffsetCorners(std::vector<Point>& corners, int32_t dh, int32_t dv);

// A tab's outline as a polygon and the region it frames, both released with the object.
class TabOutline : public Tessel::NoCopy {
 public:
  TabOutline() = default;
  ~TabOutline();

  // Replaces the outline with the polygon through these corners and its framed region.
  void Build(const std::vector<Point>& corners);
  PolyHandle Polygon() const { return polygon_; }
  RgnHandle Region() const { return region_.Get(); }

 private:
  PolyHandle polygon_ = nullptr;
  RegionHolder region_;
};

// The corners of record's tab outline against next, the following tab of its group (or null); a
// tab passing the row's right end is cut to it in the record's tabRect.
std::vector<Point> CutTabOutline(PaletteWindowData& record, const PaletteWindowData* next,
                                 int16_t rowWidth);

// The outline of a record's tab in tab row coordinates; a tab passing the row's right end is cut
// to it, and the record's tabRect keeps the cut.
void BuildTabOutline(PaletteWindowData& record, int16_t rowWidth, TabOutline& outline);
