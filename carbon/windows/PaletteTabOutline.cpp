/*
 * Computes the slanted polygon of one tab and turns it into a QuickDraw polygon and region.
 * CutTabOutline gathers a record's edges, its order against the front tab and its successor's left
 * edge, and TabOutlinePoints makes corners from them. TabOutline::Build then records those
 * corners. Callers may shift the corners in between to get another origin.
 */
#include "carbon/windows/PaletteTabOutline.h"

#include <algorithm>

#include "frame/Geometry.h"

namespace {

using ZEKGeometry::ClampToShort;

// QuickDraw's Point stores v before h, hence the swapped order.
Point At(int32_t h, int32_t v) {
  return {ClampToShort(v), ClampToShort(h)};
}

}  // namespace

std::vector<Point> TabOutlinePoints(TabOutlineShape& shape, int16_t rowWidth) {
  Rect& tab = shape.tab;
  // Cut to the row, but never inverted: a row too narrow leaves a tab without width.
  if (tab.right > rowWidth - 1) tab.right = ClampToShort(std::max<int32_t>(tab.left, rowWidth - 1));
  // The right side slants at 45 degrees. For left 5, top 2, right 80, bottom 18, d is 15 and y is
  // 16, so it runs from (65, 2) to (79, 16).
  const int32_t t = tab.top;
  const int32_t l = tab.left;
  const int32_t b = tab.bottom;
  const int32_t r = tab.right;
  const int32_t s = shape.start;
  const int32_t d = b - t - 1;
  const int32_t y = b - 2;
  const bool cutUnderNext = shape.order == TabOrder::kBeforeFront && shape.hasNext;
  const int32_t n = shape.nextLeft;

  std::vector<Point> corners;
  if (shape.order == TabOrder::kAfterFront) {
    // Its left side rises from where the tab before it ends.
    corners.push_back(At(s, y));
    // With l 70, s 79 and d 15 the rise is 7, so the slant meets the left edge at height y - 7.
    // With l 60 the rise of 17 exceeds d, and the slant reaches the top at s - 14 instead.
    const int32_t rise = s - l - 2;
    if (s > l && rise < d) {
      corners.push_back(At(l, y - rise));
    } else {
      corners.push_back(At(s - d + 1, t));
    }
  } else {
    corners.push_back(At(cutUnderNext ? n : r - 1, y));
    corners.push_back(At(l, y));
  }
  corners.push_back(At(l, t));
  corners.push_back(At(r - d, t));
  if (cutUnderNext) {
    // The part under the following tab is left out.
    corners.push_back(At(n, y - std::min(r - n, b - t)));
    corners.push_back(At(n, y));
  } else {
    corners.push_back(At(r - 1, y));
  }
  return corners;
}

void OffsetCorners(std::vector<Point>& corners, int32_t dh, int32_t dv) {
  for (Point& corner : corners)
    corner = At(int32_t{corner.h} + dh, int32_t{corner.v} + dv);
}

TabOutline::~TabOutline() {
  if (polygon_ != nullptr) KillPoly(polygon_);
}

void TabOutline::Build(const std::vector<Point>& corners) {
  if (polygon_ != nullptr) KillPoly(polygon_);
  polygon_ = OpenPoly();
  // An opened polygon has to be closed even without corners, or QuickDraw keeps recording. The
  // region is emptied so that no earlier outline remains in it.
  if (polygon_ == nullptr || corners.empty()) {
    if (polygon_ != nullptr) ClosePoly();
    SetEmptyRgn(region_.Get());
    return;
  }
  MoveTo(corners.front().h, corners.front().v);
  for (size_t i = 1; i < corners.size(); ++i)
    LineTo(corners[i].h, corners[i].v);
  LineTo(corners.front().h, corners.front().v);
  ClosePoly();
  OpenRgn();
  FramePoly(polygon_);
  CloseRgn(region_.Get());
}

std::vector<Point> CutTabOutline(PaletteWindowData& record, const PaletteWindowData* next,
                                 int16_t rowWidth) {
  // A record without callbacks is a window's lone temporary tab.
  const TabOrder order = record.callbacks != nullptr ? GetTabOrder(&record) : TabOrder::kFront;
  TabOutlineShape shape{record.tabRect, record.tabStart, order, next != nullptr,
                        next != nullptr ? next->tabRect.left : int16_t{0}};
  std::vector<Point> corners = TabOutlinePoints(shape, rowWidth);
  // The shape held a copy of the rectangle, so a cut made there must be stored back.
  record.tabRect = shape.tab;
  return corners;
}

void BuildTabOutline(PaletteWindowData& record, int16_t rowWidth, TabOutline& outline) {
  const PaletteWindowData* next = nullptr;
  if (record.callbacks != nullptr) {
    if (PaletteGroupLink* link = PaletteGroupNext(&record.tabLink))
      next = GetPaletteData(link->window);
  }
  outline.Build(CutTabOutline(record, next, rowWidth));
}
