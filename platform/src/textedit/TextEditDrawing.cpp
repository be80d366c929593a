// TextEdit's drawing: lines in the view, the selection inverted, the caret blinking on TEIdle, and
// scrolling that moves the destination.
#include "textedit/TextEditDrawing.h"

#include <algorithm>

#include "core/Arguments.h"
#include "font/TextPainter.h"
#include "mac/Events.h"
#include "qd/DrawLog.h"
#include "qd/Raster.h"
#include "qd/RectMath.h"
#include "textedit/TextLayout.h"

namespace textedit {

namespace {

constexpr UInt32 kCaretTicks = 32;  // one blink phase

int LineTop(const TERec& te, int line) {
  return te.destRect.top + line * te.lineHeight;
}

// The lines [first, last] that meet the rows top..bottom of the port.
std::pair<int, int> LinesIn(const TERec& te, int top, int bottom) {
  // A client can write lineHeight, so zero or less counts as 1 and the divisions below stay
  // defined.
  const int height = std::max<int>(1, te.lineHeight);
  const int first = std::max(0, (top - te.destRect.top) / height);
  const int last = std::min<int>(te.nLines - 1, (bottom - 1 - te.destRect.top) / height);
  return {first, last};
}

void Invert(OpaqueGrafPtr& port, int top, int left, int bottom, int right) {
  const Rect r{qd::Saturate16(top), qd::Saturate16(left), qd::Saturate16(bottom),
               qd::Saturate16(right)};
  if (!qd::IsEmptyRect(r)) qd::FillShape(port, qd::RegionOfRect(r), qd::Fill::kInvert);
}

void Hilite(OpaqueGrafPtr& port, const TextEditRecord& record, std::string_view text) {
  const TERec& te = **record.handle;
  const Selection sel = SelectionOf(te);
  const Point from = PointOf(te, text, sel.from);
  if (sel.from == sel.to) {
    // PointOf answers the bottom of the line, so the caret reaches one line height up from there
    // and is one pixel wide, just left of the offset.
    if (record.caretShown) Invert(port, from.v - te.lineHeight, from.h - 1, from.v, from.h);
    return;
  }
  const Point to = PointOf(te, text, sel.to);
  const int fromLine = LineOf(te, sel.from);
  const auto [first, last] = LinesIn(te, te.viewRect.top, te.viewRect.bottom);
  for (int line = std::max(first, fromLine); line <= std::min(last, LineOf(te, sel.to)); ++line) {
    const int left = line == fromLine ? from.h : te.destRect.left;
    const int right = line == LineOf(te, sel.to) ? to.h : te.destRect.right;
    Invert(port, LineTop(te, line), left, LineTop(te, line) + te.lineHeight, right);
  }
}

}  // namespace

void Draw(TextEditRecord& record, const Rect& area, const char* api) {
  const TERec& te = **record.handle;
  OpaqueGrafPtr* port = qd::VerifyPort(te.inPort, api);
  const Rect box = qd::SectionOf(te.viewRect, area);
  if (port == nullptr || qd::IsEmptyRect(box)) return;
  qd::PortState& state = *port->state;
  // The clip is narrowed to the box so that partly visible lines don't draw outside it, and has to
  // be put back before returning.
  const MacRegion saved = state.clip;
  state.clip = qd::IntersectRect(saved, box);
  qd::FillShape(*port, qd::RegionOfRect(box), qd::Fill::kErase);

  const std::string_view text = TextOf(te);
  const font::FontSpec spec = FontOf(te);
  const auto [first, last] = LinesIn(te, box.top, box.bottom);
  for (int line = first; line <= last; ++line) {
    const LineSpan span = SpanOf(te, text, line);
    const std::string_view bytes = text.substr(span.start, span.end - span.start);
    const Point pen{qd::Saturate16(LineTop(te, line) + te.fontAscent),
                    qd::Saturate16(LineLeft(te, text, line))};
    qd::LogDrawing("TEUpdate", *port, [&] {
      return "\"" + qd::PrintableBytes(bytes) + "\" at " + qd::DescribePoint(pen);
    });
    font::DrawGlyphs(*port, bytes, spec, pen, {state.foreColor, te.txMode});
  }
  // Inverting flips the pixels already there, so it comes after the erase and the glyphs.
  if (te.active != 0) Hilite(*port, record, text);
  state.clip = saved;
}

void Redraw(TextEditRecord& record, const char* api) {
  Draw(record, (*record.handle)->viewRect, api);
}

void ShowSelection(TERec& te) {
  if (!te.autoView) return;
  const Point at = PointOf(te, TextOf(te), SelectionOf(te).from);
  int dv = 0;
  if (at.v - te.lineHeight < te.viewRect.top) {
    dv = te.viewRect.top - (at.v - te.lineHeight);
  } else if (at.v > te.viewRect.bottom) {
    // With a view from 0 to 100, a line bottom at 112 gives dv = -12, which lifts the line to end
    // at 100. Only the destination moves; the caller has to redraw.
    dv = te.viewRect.bottom - at.v;
  }
  te.destRect = qd::OffsetOf(te.destRect, 0, dv);
}

}  // namespace textedit

void TEUpdate(const void* rUpdate, TEHandle hTE) {
  textedit::TextEditRecord* record = textedit::VerifyRecord(hTE, "TEUpdate");
  if (record != nullptr && core::Given(rUpdate, "TEUpdate"))
    textedit::Draw(*record, *static_cast<const Rect*>(rUpdate), "TEUpdate");
}

void TEActivate(TEHandle hTE) {
  textedit::TextEditRecord* record = textedit::VerifyRecord(hTE, "TEActivate");
  if (record == nullptr) return;
  (*hTE)->active = 1;
  // Restarting the phase shows the caret at once and for a full blink.
  record->caretShown = true;
  record->caretToggledAt = TickCount();
  textedit::Redraw(*record, "TEActivate");
}

void TEDeactivate(TEHandle hTE) {
  textedit::TextEditRecord* record = textedit::VerifyRecord(hTE, "TEDeactivate");
  if (record == nullptr) return;
  (*hTE)->active = 0;
  textedit::Redraw(*record, "TEDeactivate");
}

void TEIdle(TEHandle hTE) {
  textedit::TextEditRecord* record = textedit::VerifyRecord(hTE, "TEIdle");
  if (record == nullptr || (*hTE)->active == 0) return;
  const UInt32 now = TickCount();
  // Unsigned subtraction stays right when the tick count wraps. After a toggle at tick 100, calls
  // up to 131 return here and 132 flips the caret.
  if (now - record->caretToggledAt < textedit::kCaretTicks) return;
  record->caretShown = !record->caretShown;
  record->caretToggledAt = now;
  const textedit::Selection sel = textedit::SelectionOf(**hTE);
  // A range selection is drawn without regard to caretShown, so a redraw would change nothing.
  if (sel.from == sel.to) textedit::Redraw(*record, "TEIdle");
}

// Moves the destination without changing its width, so the line breaks hold and no new layout is
// needed.
void TEScroll(short dh, short dv, TEHandle hTE) {
  textedit::TextEditRecord* record = textedit::VerifyRecord(hTE, "TEScroll");
  if (record == nullptr) return;
  (*hTE)->destRect = qd::OffsetOf((*hTE)->destRect, dh, dv);
  textedit::Redraw(*record, "TEScroll");
}

void TEAutoView(Boolean fAuto, TEHandle hTE) {
  if (textedit::VerifyRecord(hTE, "TEAutoView") != nullptr) (*hTE)->autoView = fAuto;
}

// The alignment takes effect when lines are next placed; line breaks don't depend on it, and
// nothing is redrawn here.
void TESetAlignment(short just, TEHandle hTE) {
  if (textedit::VerifyRecord(hTE, "TESetAlignment") != nullptr) (*hTE)->just = just;
}
