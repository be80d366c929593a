// The pen of the current port: its location, lines, and the pen and back patterns. Lines are
// Bresenham lines with the pen's block hanging below and right of each point; while a region or
// polygon is open they are recorded instead.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/Arguments.h"
#include "qd/DrawLog.h"
#include "qd/Ink.h"
#include "qd/PixPat.h"
#include "qd/Ports.h"
#include "qd/QDState.h"
#include "qd/Raster.h"
#include "qd/RectMath.h"

namespace {

struct Extent {
  int left;
  int right;
};

// The rows a pen of the given size covers along the line: each row's blocks join into one span,
// because the line moves at most one pixel per step.
std::vector<qd::Span> LineSpans(Point from, Point to, Point penSize) {
  const int penWidth = penSize.h;
  const int penHeight = penSize.v;
  if (penWidth <= 0 || penHeight <= 0) return {};
  const int top = std::min(from.v, to.v);
  const int pointRows = std::abs(to.v - from.v) + 1;
  // The leftmost and rightmost point of each row the line passes.
  std::vector<Extent> points(static_cast<std::size_t>(pointRows), Extent{32767 * 2, -32768 * 2});
  int x = from.h;
  int y = from.v;
  const int dx = std::abs(to.h - from.h);
  const int dy = -std::abs(to.v - from.v);
  const int stepX = from.h < to.h ? 1 : -1;
  const int stepY = from.v < to.v ? 1 : -1;
  for (int error = dx + dy;;) {
    Extent& row = points[static_cast<std::size_t>(y - top)];
    row = {std::min(row.left, x), std::max(row.right, x)};
    if (x == to.h && y == to.v) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
  // A row is covered by the blocks of the point rows above it within the pen's height; the line
  // is monotonic, so the outermost of them are the window's two ends.
  std::vector<qd::Span> spans;
  spans.reserve(static_cast<std::size_t>(pointRows + penHeight - 1));
  for (int row = 0; row < pointRows + penHeight - 1; ++row) {
    const Extent& first = points[static_cast<std::size_t>(std::max(0, row - penHeight + 1))];
    const Extent& last = points[static_cast<std::size_t>(std::min(row, pointRows - 1))];
    spans.push_back(
        {top + row, std::min(first.left, last.left), std::max(first.right, last.right) + penWidth});
  }
  return spans;
}

Point Offset(Point pt, int dh, int dv) {
  return {qd::Saturate16(long{pt.v} + dv), qd::Saturate16(long{pt.h} + dh)};
}

void PenTo(Point to) {
  qd::PortState& port = qd::Current();
  port.penLoc = to;
  if (qd::IsRecording()) qd::RecordMove(to);
}

// A straight line cut to what of it can reach the port's bounds, its pen's block included: its
// points outside cover no pixel inside, and a line may be far longer than any port. False when
// none of it can.
bool CutToBounds(SInt16& from, SInt16& to, int pen, int first, int end) {
  if (pen <= 0 || end <= first) return false;
  const int low = std::min(from, to), high = std::max(from, to);
  if (high + pen - 1 < first || low >= end) return false;
  from = static_cast<SInt16>(std::clamp<int>(from, first - pen + 1, end - 1));
  to = static_cast<SInt16>(std::clamp<int>(to, first - pen + 1, end - 1));
  return true;
}

bool CutToPort(Point& from, Point& to, Point penSize, const Rect& bounds) {
  if (from.h == to.h) return CutToBounds(from.v, to.v, penSize.v, bounds.top, bounds.bottom);
  if (from.v == to.v) return CutToBounds(from.h, to.h, penSize.h, bounds.left, bounds.right);
  return true;
}

void LineFromPen(Point to) {
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::PortState& state = *port.state;
  const Point from = state.penLoc;
  state.penLoc = to;
  if (qd::IsRecording()) {
    qd::RecordLine(from, to);
    return;
  }
  qd::LogDrawing("LineTo", port,
                 [&] { return qd::DescribePoint(from) + " -> " + qd::DescribePoint(to); });
  Point start = from, end = to;
  if (!CutToPort(start, end, state.penSize, state.bounds)) return;
  const std::vector<qd::Span> spans = LineSpans(start, end, state.penSize);
  qd::DrawSpans(port, spans, qd::PenInk(state));
}

void SetPattern(PixPat qd::PortState::*field, const Pattern* pat, const char* api) {
  if (!core::Given(pat, api)) return;
  PixPat pattern{};
  pattern.pat1Data = *pat;
  qd::Current().*field = pattern;
}

void SetPixPat(PixPat qd::PortState::*field, PixPatHandle ppat, const char* api) {
  if (const qd::PixPatRecord* pattern = qd::VerifyRecord<qd::PixPatRecord>(ppat, api)) {
    qd::Current().*field = pattern->value;
  }
}

const Pattern* GlobalPattern(Pattern* target, UInt8 even, UInt8 odd, const char* api) {
  if (!core::Given(target, api)) return target;
  for (std::size_t row = 0; row < sizeof target->pat; ++row)
    target->pat[row] = row % 2 ? odd : even;
  return target;
}

}  // namespace

void MoveTo(short h, short v) {
  PenTo({v, h});
}

void Move(short dh, short dv) {
  PenTo(Offset(qd::Current().penLoc, dh, dv));
}

void LineTo(short h, short v) {
  LineFromPen({v, h});
}

void Line(short dh, short dv) {
  LineFromPen(Offset(qd::Current().penLoc, dh, dv));
}

void GetPen(Point* pt) {
  if (core::Given(pt, "GetPen")) *pt = qd::Current().penLoc;
}

void PenPat(const Pattern* pat) {
  SetPattern(&qd::PortState::penPattern, pat, "PenPat");
}

void BackPat(const Pattern* pat) {
  SetPattern(&qd::PortState::backPattern, pat, "BackPat");
}

void MakeRGBPat(PixPatHandle ppat, const RGBColor* myColor) {
  qd::PixPatRecord* pattern = qd::VerifyRecord<qd::PixPatRecord>(ppat, "MakeRGBPat");
  if (pattern != nullptr && core::Given(myColor, "MakeRGBPat")) {
    pattern->value = qd::RGBPixPat(*myColor);
  }
}

void PenPixPat(PixPatHandle ppat) {
  SetPixPat(&qd::PortState::penPattern, ppat, "PenPixPat");
}

void BackPixPat(PixPatHandle ppat) {
  SetPixPat(&qd::PortState::backPattern, ppat, "BackPixPat");
}

const Pattern* GetQDGlobalsBlack(Pattern* black) {
  return GlobalPattern(black, 0xFF, 0xFF, "GetQDGlobalsBlack");
}

const Pattern* GetQDGlobalsWhite(Pattern* white) {
  return GlobalPattern(white, 0x00, 0x00, "GetQDGlobalsWhite");
}

const Pattern* GetQDGlobalsGray(Pattern* gray) {
  return GlobalPattern(gray, 0xAA, 0x55, "GetQDGlobalsGray");
}
