// The shape calls in the current port: rectangles, ovals, rounded rectangles, arcs and regions,
// framed and painted in the pen's pattern and mode, erased in the back pattern, inverted, or
// filled with a pattern; and single pixels. Ovals take the pixels whose centres lie inside them.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/Arguments.h"
#include "qd/DrawLog.h"
#include "qd/Ink.h"
#include "qd/Ports.h"
#include "qd/QDState.h"
#include "qd/Raster.h"
#include "qd/RectMath.h"

namespace {

// Chooses both the pixels and the ink of a call. Filling has no verb of its own: DrawRgn takes a
// pattern along with kPaint, and FillRect passes its ink directly.
enum class Verb { kFrame, kPaint, kErase, kInvert };

qd::Ink InkFor(Verb verb, const qd::PortState& port) {
  switch (verb) {
    case Verb::kErase:
      return qd::BackInk(port);
    case Verb::kInvert:
      return qd::InvertInk();
    // Framing and painting differ only in the pixels they cover, so both use the pen.
    default:
      return qd::PenInk(port);
  }
}

// FillRect and FillRgn: an old-style pattern copied in the port's colours.
qd::Ink FillInk(const qd::PortState& port, const Pattern& pat) {
  // The braces zero the other fields, and a zero pattern type means the one-bit pattern held in
  // pat1Data.
  PixPat pattern{};
  pattern.pat1Data = pat;
  return qd::InkOf(pattern, patCopy, port.foreColor, port.backColor);
}

// The half-open pixel range a shape covers in one row. The default value stands for a row the
// shape misses.
struct Extent {
  int left = 0;
  int right = 0;  // empty when right <= left
};

// Whether the centre of pixel (x, y) lies in the oval inscribed in box (doubled coordinates keep
// the centres integral).
bool InOval(const Rect& box, int x, int y) {
  // With dx and dy twice the distance from the centre, and a and b the full diameters, the factors
  // of two cancel. In a 4 by 4 box at the origin, pixel (0, 0) gives 144 + 144 = 288 against 256
  // and is outside; pixel (1, 0) gives 16 + 144 = 160 and is inside. Sides can reach 65535, so the
  // fourth-degree products need more than 64 bits.
  const __int128 a = box.right - box.left;
  const __int128 b = box.bottom - box.top;
  const __int128 dx = 2 * x + 1 - (box.left + box.right);
  const __int128 dy = 2 * y + 1 - (box.top + box.bottom);
  return dx * dx * b * b + dy * dy * a * a <= a * a * b * b;
}

// The oval's pixels in row y: symmetric about the centre, found from the left half.
Extent OvalRow(const Rect& box, int y) {
  if (qd::IsEmptyRect(box) || y < box.top || y >= box.bottom) return {};
  int low = box.left;
  // A middle column, where the row is widest: columns 0 to 3 give 1, columns 0 to 4 give 2.
  int high = (box.left + box.right - 1) / 2;
  // If the middle is outside, the whole row is. In a box 2 wide and 20 high, row 0 gives 400 +
  // 1444 = 1844 against 1600, so it is empty.
  if (!InOval(box, high, y)) return {};
  // From the left edge to the middle the pixels change from outside to inside at most once, so
  // bisection finds the first inside one. high is inside throughout, which makes low the answer
  // when they meet.
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (InOval(box, mid, y)) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  // The right end mirrors the left: for the top row of a box over columns 0 to 3, low is 1 and the
  // result is [1, 3).
  return {low, box.left + box.right - low};
}

// A convex outline, one span per row.
struct Outline {
  enum class Kind { kRect, kOval, kRoundRect };
  Kind kind;
  Rect box;
  // Full diameters of the corner oval, not radii; they matter only for kRoundRect.
  int ovalWidth = 0;
  int ovalHeight = 0;

  Extent Row(int y) const {
    // An inset can leave the box empty. Every row is then empty too, which FramedSpans takes as
    // having no hole.
    if (qd::IsEmptyRect(box) || y < box.top || y >= box.bottom) return {};
    switch (kind) {
      case Kind::kOval:
        return OvalRow(box, y);
      case Kind::kRoundRect:
        return RoundRow(y);
      default:
        return {box.left, box.right};
    }
  }

  // The outline inside a pen of the given size; rounded corners shrink with it.
  Outline Inset(Point pen) const {
    // The diameters lose the pen on both sides: an oval 16 wide with a pen 3 wide becomes 10. At
    // zero or below, RoundRow treats the corners as square.
    return {kind, qd::InsetOf(box, pen.h, pen.v), ovalWidth - 2 * pen.h, ovalHeight - 2 * pen.v};
  }

 private:
  // Corner rows take the inset of the corner oval's row.
  Extent RoundRow(int y) const {
    // A corner oval larger than the box is cut to it, so the corners cannot reach past the
    // opposite side.
    const int width = std::min(ovalWidth, box.right - box.left);
    const int height = std::min(ovalHeight, box.bottom - box.top);
    if (width <= 0 || height <= 0) return {box.left, box.right};
    // A box 20 high with ovals 9 high gets half = 4: its rows 0 to 3 and 16 to 19 are corner rows,
    // and 4 to 15 run the full width.
    const int half = height / 2;
    Rect corner{};
    if (y < box.top + half) {
      // The whole oval is placed in the left corner, though only its left edge is used. The capped
      // sizes keep these sums within the box, so Saturate16 merely narrows them to the fields'
      // type.
      corner = {box.top, box.left, qd::Saturate16(box.top + height),
                qd::Saturate16(box.left + width)};
    } else if (y >= box.bottom - half) {
      corner = {qd::Saturate16(box.bottom - height), box.left, box.bottom,
                qd::Saturate16(box.left + width)};
    } else {
      return {box.left, box.right};
    }
    const Extent row = OvalRow(corner, y);
    if (row.right <= row.left) return {};
    // The left corner's inset serves the right one as well. For a box 20 wide with 4 by 4 ovals,
    // the top row of the oval starts at 1, giving [1, 19).
    const int inset = row.left - box.left;
    return {box.left + inset, box.right - inset};
  }
};

// Spans are cut to limit, the drawing clip's bounds: a huge shape costs no more than the pixels it
// can reach.
void AddSpan(std::vector<qd::Span>& spans, int y, int left, int right, const Rect& limit) {
  left = std::max<int>(left, limit.left);
  right = std::min<int>(right, limit.right);
  // A span wholly outside the limit has its ends crossed by the cut, and is dropped here along
  // with empty rows.
  if (left < right) spans.push_back({y, left, right});
}

std::vector<qd::Span> FilledSpans(const Outline& outline, const Rect& limit) {
  std::vector<qd::Span> spans;
  const int bottom = std::min(outline.box.bottom, limit.bottom);
  // Rows above or below the limit are never computed, and AddSpan makes the sideways cut.
  for (int y = std::max(outline.box.top, limit.top); y < bottom; ++y) {
    const Extent row = outline.Row(y);
    AddSpan(spans, y, row.left, row.right, limit);
  }
  return spans;
}

// The outline less the outline inside the pen: at most two spans a row.
std::vector<qd::Span> FramedSpans(const Outline& outline, Point pen, const Rect& limit) {
  // A pen without width or height marks nothing. A negative size would also turn the inset into a
  // growth.
  if (pen.h <= 0 || pen.v <= 0) return {};
  const Outline inner = outline.Inset(pen);
  std::vector<qd::Span> spans;
  const int bottom = std::min(outline.box.bottom, limit.bottom);
  for (int y = std::max(outline.box.top, limit.top); y < bottom; ++y) {
    const Extent outer = outline.Row(y);
    if (outer.right <= outer.left) continue;
    const Extent hole = inner.Row(y);
    // No hole means the pen covers the row from side to side. A 10 by 10 rectangle with a pen 2
    // wide and 1 high has solid rows 0 and 9, and [0, 2) and [8, 10) in the rows between.
    if (hole.right <= hole.left) {
      AddSpan(spans, y, outer.left, outer.right, limit);
    } else {
      AddSpan(spans, y, outer.left, hole.left, limit);
      AddSpan(spans, y, hole.right, outer.right, limit);
    }
  }
  return spans;
}

// Angles clockwise from 12 o'clock in degrees, with 45 pointing at the box's corner.
class Wedge {
 public:
  Wedge(const Rect& box, int startAngle, int arcAngle) : box_(box) {
    // A counterclockwise arc becomes the clockwise one over the same sector: start 90 with arc -30
    // turns into start 60 with arc 30.
    if (arcAngle < 0) {
      startAngle += arcAngle;
      arcAngle = -arcAngle;
    }
    // The remainder keeps the sign of the start angle, so a turn is added before the second one:
    // -30 becomes 330.
    start_ = ((startAngle % 360) + 360) % 360;
    arc_ = std::min(arcAngle, 360);
  }

  bool Contains(int x, int y) const {
    if (arc_ >= 360) return true;
    const double a = box_.right - box_.left;
    const double b = box_.bottom - box_.top;
    // Each offset is scaled by the other side's length, as if the box were square. In a box 20
    // wide and 10 high, the top right corner gives 200 and -200, hence 45 degrees.
    const double dx = (2.0 * x + 1 - (box_.left + box_.right)) * b;
    const double dy = (2.0 * y + 1 - (box_.top + box_.bottom)) * a;
    // With the arguments in this order, zero points up and angles grow clockwise, as y grows
    // downwards.
    double angle = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    if (angle < 0) angle += 360.0;
    // Measured from the start, so an arc may pass 12 o'clock: start 350 and arc 20 take in angle
    // 5, since 5 - 350 + 360 = 15. The far end is excluded, and an arc of zero holds nothing.
    return std::fmod(angle - start_ + 360.0, 360.0) < arc_;
  }

 private:
  Rect box_;
  int start_;
  int arc_;
};

// Cuts each span into the runs inside the wedge. One span can give several, as when a wide arc
// leaves a notch in the middle of a row. Pixels are tested one by one, so the spans should already
// be cut to the clip.
std::vector<qd::Span> WedgeSpans(const std::vector<qd::Span>& spans, const Wedge& wedge) {
  std::vector<qd::Span> kept;
  for (const qd::Span& span : spans) {
    for (int x = span.left; x < span.right;) {
      if (!wedge.Contains(x, span.y)) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < span.right && wedge.Contains(end, span.y))
        ++end;
      kept.push_back({span.y, x, end});
      x = end;
    }
  }
  return kept;
}

std::vector<qd::Span> SpansFor(const Outline& outline, Verb verb, const OpaqueGrafPtr& port,
                               const Rect& limit) {
  return verb == Verb::kFrame ? FramedSpans(outline, port.state->penSize, limit)
                              : FilledSpans(outline, limit);
}

void DrawOutline(const char* call, const Rect* r, Outline::Kind kind, Verb verb, int ovalWidth = 0,
                 int ovalHeight = 0) {
  if (!core::Given(r, call)) return;
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::LogDrawing(call, port, [&] { return qd::DescribeRect(*r); });
  const Outline outline{kind, *r, ovalWidth, ovalHeight};
  // Only the clip's bounding box limits the spans; under a clip of another shape they may still
  // cover pixels outside it.
  const Rect limit = qd::DrawingClip(port).bounds;
  qd::DrawSpans(port, SpansFor(outline, verb, port, limit), InkFor(verb, *port.state));
}

void DrawArc(const char* call, const Rect* r, short startAngle, short arcAngle, Verb verb) {
  if (!core::Given(r, call)) return;
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::LogDrawing(call, port, [&] {
    return qd::DescribeRect(*r) + " " + std::to_string(startAngle) + " " + std::to_string(arcAngle);
  });
  const Outline oval{Outline::Kind::kOval, *r};
  const Rect limit = qd::DrawingClip(port).bounds;
  // The wedge filters finished oval spans, so a framed arc is a piece of the ring without lines to
  // the centre.
  const std::vector<qd::Span> spans =
      WedgeSpans(SpansFor(oval, verb, port, limit), Wedge(*r, startAngle, arcAngle));
  qd::DrawSpans(port, spans, InkFor(verb, *port.state));
}

void DrawRectangle(const char* call, const Rect* r, const qd::Ink& ink) {
  if (!core::Given(r, call)) return;
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::LogDrawing(call, port, [&] { return qd::DescribeRect(*r); });
  qd::DrawRect(port, *r, ink);
}

void DrawRgn(const char* call, RgnHandle rgn, Verb verb, const Pattern* pat = nullptr) {
  const qd::RegionRecord* region = qd::VerifyRegion(rgn, call);
  if (region == nullptr) return;
  OpaqueGrafPtr& port = qd::CurrentPort();
  const qd::PortState& state = *port.state;
  qd::LogDrawing(call, port, [&] { return qd::DescribeRect(region->shape.bounds); });
  if (verb != Verb::kFrame) {
    qd::DrawRegion(port, region->shape,
                   pat != nullptr ? FillInk(state, *pat) : InkFor(verb, state));
  } else if (state.penSize.h > 0 && state.penSize.v > 0) {
    // The frame lies wholly within the region: it is what the inset by the pen size takes away.
    const MacRegion inner = qd::InsetRegion(region->shape, state.penSize.h, state.penSize.v);
    qd::DrawRegion(port, qd::Difference(region->shape, inner), qd::PenInk(state));
  }
}

}  // namespace

void FrameRect(const Rect* r) {
  // While recording, the rectangle is added to the record and nothing is drawn. A null one falls
  // through to DrawOutline, whose argument check handles it.
  if (r != nullptr && qd::IsRecording()) {
    qd::RecordFrame(*r);
    return;
  }
  DrawOutline("FrameRect", r, Outline::Kind::kRect, Verb::kFrame);
}

void PaintRect(const Rect* r) {
  DrawRectangle("PaintRect", r, qd::PenInk(qd::Current()));
}

void EraseRect(const Rect* r) {
  DrawRectangle("EraseRect", r, qd::BackInk(qd::Current()));
}

void InvertRect(const Rect* r) {
  DrawRectangle("InvertRect", r, qd::InvertInk());
}

void FillRect(const Rect* r, const Pattern* pat) {
  // The pattern is dereferenced to make the ink before DrawRectangle checks r, so it has to be
  // checked first.
  if (core::Given(pat, "FillRect")) DrawRectangle("FillRect", r, FillInk(qd::Current(), *pat));
}

void FrameOval(const Rect* r) {
  DrawOutline("FrameOval", r, Outline::Kind::kOval, Verb::kFrame);
}

void PaintOval(const Rect* r) {
  DrawOutline("PaintOval", r, Outline::Kind::kOval, Verb::kPaint);
}

void EraseOval(const Rect* r) {
  DrawOutline("EraseOval", r, Outline::Kind::kOval, Verb::kErase);
}

void InvertOval(const Rect* r) {
  DrawOutline("InvertOval", r, Outline::Kind::kOval, Verb::kInvert);
}

void FrameRoundRect(const Rect* r, short ovalWidth, short ovalHeight) {
  DrawOutline("FrameRoundRect", r, Outline::Kind::kRoundRect, Verb::kFrame, ovalWidth, ovalHeight);
}

void PaintRoundRect(const Rect* r, short ovalWidth, short ovalHeight) {
  DrawOutline("PaintRoundRect", r, Outline::Kind::kRoundRect, Verb::kPaint, ovalWidth, ovalHeight);
}

void FrameArc(const Rect* r, short startAngle, short arcAngle) {
  DrawArc("FrameArc", r, startAngle, arcAngle, Verb::kFrame);
}

void PaintArc(const Rect* r, short startAngle, short arcAngle) {
  DrawArc("PaintArc", r, startAngle, arcAngle, Verb::kPaint);
}

void FrameRgn(RgnHandle rgn) {
  DrawRgn("FrameRgn", rgn, Verb::kFrame);
}

void PaintRgn(RgnHandle rgn) {
  DrawRgn("PaintRgn", rgn, Verb::kPaint);
}

void EraseRgn(RgnHandle rgn) {
  DrawRgn("EraseRgn", rgn, Verb::kErase);
}

void InvertRgn(RgnHandle rgn) {
  DrawRgn("InvertRgn", rgn, Verb::kInvert);
}

void FillRgn(RgnHandle rgn, const Pattern* pat) {
  if (core::Given(pat, "FillRgn")) DrawRgn("FillRgn", rgn, Verb::kPaint, pat);
}

void SetCPixel(short h, short v, const RGBColor* cPix) {
  if (!core::Given(cPix, "SetCPixel")) return;
  OpaqueGrafPtr& port = qd::CurrentPort();
  // At 32767 the far edge saturates instead of wrapping to -32768, which leaves the rectangle
  // empty.
  const Rect pixel{v, h, qd::Saturate16(v + 1), qd::Saturate16(h + 1)};
  // Both colours are the same, so the bits of the pattern cannot affect the result.
  qd::DrawRect(port, pixel, qd::InkOf(qd::SolidPenPixPat(), patCopy, *cPix, *cPix));
}

// Pixels outside the bounds read black.
void GetCPixel(short h, short v, RGBColor* cPix) {
  if (!core::Given(cPix, "GetCPixel")) return;
  const uint32_t argb = qd::LocalPixel(qd::CurrentPort(), h, v);
  const auto channel = [argb](int shift) {
    // Repeating the byte spreads 8 bits over the full 16-bit range: 0x80 becomes 0x8080 and 0xFF
    // becomes 0xFFFF.
    return static_cast<UInt16>((argb >> shift & 0xFF) * 0x101);
  };
  *cPix = {channel(16), channel(8), channel(0)};
}
