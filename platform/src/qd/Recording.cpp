// OpenRgn and OpenPoly: the current port's lines and frames are recorded until the shape closes.
// One shape records at a time; only the port that was current when it opened records.
#include <memory>
#include <string>
#include <utility>

#include "core/MisuseLog.h"
#include "core/Records.h"
#include "qd/Polygon.h"
#include "qd/QDState.h"
#include "qd/Raster.h"
#include "qd/Rects.h"
#include "qd/Region.h"

namespace qd {

namespace {

using Shape = Recorder::Shape;

bool SamePoint(Point a, Point b) {
  return a.v == b.v && a.h == b.h;
}

// Starts a recording, or reports the one already open.
bool Open(Shape shape, const char* api) {
  QDState& qd = State();
  if (qd.recorder.shape != Shape::kNone) {
    const char* open = qd.recorder.shape == Shape::kRegion ? "a region" : "a polygon";
    core::Report({api, core::kUnbalanced, {}, 0, std::string(open) + " is already open"});
    return false;
  }
  qd.recorder = Recorder{};
  qd.recorder.shape = shape;
  qd.recorder.port = qd.currentPort;
  return true;
}

// Ends the recording of the shape and answers it, or reports that none is open.
bool Close(Shape shape, const char* api, Recorder& closed) {
  Recorder& recorder = State().recorder;
  if (recorder.shape != shape) {
    core::Report({api,
                  core::kUnbalanced,
                  {},
                  0,
                  shape == Shape::kRegion ? "no region is open" : "no polygon is open"});
    return false;
  }
  closed = std::move(recorder);
  recorder = {};
  return true;
}

}  // namespace

bool IsRecording() {
  const QDState& qd = State();
  return qd.recorder.shape != Shape::kNone && qd.recorder.port == qd.currentPort;
}

void RecordMove(Point to) {
  Recorder& recorder = State().recorder;
  if (recorder.shape != Shape::kRegion) return;
  recorder.outlines.push_back({to});
  recorder.lineOpen = true;
}

void RecordLine(Point from, Point to) {
  Recorder& recorder = State().recorder;
  if (recorder.shape == Shape::kNone) return;
  if (recorder.shape == Shape::kPolygon) {
    // A polygon is one path: its first line brings the starting point.
    if (recorder.outlines.empty()) recorder.outlines.push_back({from});
    recorder.outlines.front().push_back(to);
    return;
  }
  if (!recorder.lineOpen || !SamePoint(recorder.outlines.back().back(), from)) {
    recorder.outlines.push_back({from});
    recorder.lineOpen = true;
  }
  recorder.outlines.back().push_back(to);
}

void RecordFrame(const Rect& r) {
  Recorder& recorder = State().recorder;
  if (recorder.shape != Shape::kRegion || IsEmptyRect(r)) return;
  recorder.outlines.push_back({Point{r.top, r.left}, Point{r.top, r.right},
                               Point{r.bottom, r.right}, Point{r.bottom, r.left}});
  recorder.lineOpen = false;
}

}  // namespace qd

void OpenRgn() {
  qd::Open(qd::Shape::kRegion, "OpenRgn");
}

void CloseRgn(RgnHandle dstRgn) {
  qd::Recorder closed;
  if (!qd::Close(qd::Shape::kRegion, "CloseRgn", closed)) return;
  if (qd::RegionRecord* region = qd::VerifyRegion(dstRgn, "CloseRgn"))
    region->shape = qd::RegionFromOutlines(closed.outlines);
}

PolyHandle OpenPoly() {
  if (!qd::Open(qd::Shape::kPolygon, "OpenPoly")) return nullptr;
  qd::PolygonRecord* polygon = core::AddRecord(std::make_unique<qd::PolygonRecord>());
  qd::State().recorder.polygon = polygon;
  return polygon->AsHandle();
}

void ClosePoly() {
  qd::Recorder closed;
  if (!qd::Close(qd::Shape::kPolygon, "ClosePoly", closed)) return;
  if (closed.outlines.empty()) return;
  closed.polygon->SetPoints(closed.outlines.front());
}
