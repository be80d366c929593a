// Polygons: the record's block, and drawing a polygon's points in the current port.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/Records.h"
#include "qd/Polygon.h"
#include "qd/Ports.h"
#include "qd/QDState.h"
#include "qd/Raster.h"
#include "qd/Region.h"

namespace qd {

namespace {

constexpr std::size_t kHeaderBytes = offsetof(MacPolygon, polyPoints);
// polySize is an SInt16 byte count.
constexpr std::size_t kMostPoints = (32767 - kHeaderBytes) / sizeof(Point);

// The box runs through the outermost points themselves: right and bottom are the largest
// coordinates, not one past them. No points give the zero rectangle.
Rect BoxOf(std::span<const Point> points) {
  if (points.empty()) return Rect{};
  Rect box{points[0].v, points[0].h, points[0].v, points[0].h};
  for (const Point& p : points) {
    box.top = std::min(box.top, p.v);
    box.left = std::min(box.left, p.h);
    box.bottom = std::max(box.bottom, p.v);
    box.right = std::max(box.right, p.h);
  }
  return box;
}

void FillPolygon(PolyHandle poly, Fill how, const char* api) {
  const PolygonRecord* record = VerifyPolygon(poly, api);
  if (record == nullptr || record->Points().empty()) return;
  const std::span<const Point> points = record->Points();
  FillShape(CurrentPort(), RegionFromOutlines({std::vector<Point>(points.begin(), points.end())}),
            how);
}

}  // namespace

void PolygonRecord::SetPoints(std::span<const Point> points) {
  // With a 10-byte header and 4-byte points the limit is 8189, whose size of 32766 still fits
  // SInt16; points beyond it are dropped.
  points = points.first(std::min(points.size(), kMostPoints));
  capacity_ = points.size();
  const std::size_t bytes = kHeaderBytes + sizeof(Point) * capacity_;
  // Assigning the new block frees the old one, so points must not view this record's own block.
  // The size is at least a whole MacPolygon, as the placement new below needs that much room even
  // without points.
  block_ = std::make_unique<std::byte[]>(std::max(sizeof(MacPolygon), bytes));
  master = new (block_.get()) MacPolygon{};
  master->polySize = static_cast<SInt16>(bytes);
  master->polyBBox = BoxOf(points);
  if (!points.empty())
    std::memcpy(block_.get() + kHeaderBytes, points.data(), bytes - kHeaderBytes);
}

std::span<const Point> PolygonRecord::Points() const {
  if (master == nullptr) return {};
  // polySize sits in memory the handle's holder can change, so the count is worked out afresh and
  // capped at capacity_. A size of 22 gives (22 - 10) / 4 = 3 points; one below 14 gives none.
  const long count =
      (long{master->polySize} - static_cast<long>(kHeaderBytes)) / static_cast<long>(sizeof(Point));
  if (count < 1) return {};
  return {master->polyPoints, std::min(std::size_t(count), capacity_)};
}

std::string PolygonRecord::Summary() const {
  return "points " + std::to_string(Points().size());
}

PolygonRecord* VerifyPolygon(PolyHandle poly, const char* api, const char* disposedWhat) {
  return VerifyRecord<PolygonRecord>(poly, api, disposedWhat);
}

}  // namespace qd

void KillPoly(PolyHandle poly) {
  qd::PolygonRecord* record = qd::VerifyPolygon(poly, "KillPoly", core::kDoubleDispose);
  if (record == nullptr) return;
  qd::Recorder& recorder = qd::State().recorder;
  // This must come before the record is disposed, or the recorder would keep pointing at it.
  if (recorder.polygon == record) recorder = {};  // killed while open: the recording ends
  core::DisposeRecord(*record);
}

// Replays the polygon's lines, so the pen ends at its last point.
void FramePoly(PolyHandle poly) {
  const qd::PolygonRecord* record = qd::VerifyPolygon(poly, "FramePoly");
  if (record == nullptr || record->Points().empty()) return;
  const std::span<const Point> points = record->Points();
  // No closing line is added: three points give two lines, and a closed frame needs the first
  // point repeated at the end.
  MoveTo(points[0].h, points[0].v);
  for (const Point& p : points.subspan(1))
    LineTo(p.h, p.v);
}

void PaintPoly(PolyHandle poly) {
  qd::FillPolygon(poly, qd::Fill::kPaint, "PaintPoly");
}

void ErasePoly(PolyHandle poly) {
  qd::FillPolygon(poly, qd::Fill::kErase, "ErasePoly");
}
