// Drawing an object into its window or a world, the caret's blink, and the mouse: TXNClick tracks
// the script's mouse one polling call at a time until the button is released.
#include <algorithm>
#include <string>

#include "core/Arguments.h"
#include "encodings/Encodings.h"
#include "events/Waits.h"
#include "font/TextPainter.h"
#include "mlte/TextEditing.h"
#include "mlte/TextLayout.h"
#include "qd/DrawLog.h"
#include "qd/Ports.h"
#include "qd/Raster.h"
#include "window/WindowCoordinates.h"

namespace {

// Ticks come about 60 to the second, so the caret changes phase roughly every half second.
constexpr UInt32 kCaretTicks = 30;
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// The whole text is drawn in one color: that of the last color run in the list, or black without
// one.
RGBColor TextColor(const OpaqueTXNObject& object) {
  RGBColor color{0, 0, 0};
  for (const mlte::AttributeRun& run : object.runs) {
    if (run.tag == kTXNQDFontColorAttribute) color = run.color;
  }
  return color;
}

// The selection state control can hide the selection altogether. Otherwise it shows while the
// object is both focused and active, or when the control for drawing it while inactive is 1.
bool ShowsSelection(const OpaqueTXNObject& object) {
  if (object.Control(kTXNSelectionStateTag) == 0) return false;
  return (object.focused && object.active) || object.Control(kTXNDrawSelectionWhenInactiveTag) == 1;
}

// The selection inverted line by line; an empty selection is the caret in its blink phase.
void DrawSelection(OpaqueGrafPtr& port, const OpaqueTXNObject& object,
                   const mlte::TextLayout& layout) {
  if (object.selStart == object.selEnd && !object.caretOn) return;
  const std::size_t first = layout.LineOf(object.selStart);
  const std::size_t last = layout.LineOf(object.selEnd);
  for (std::size_t line = first; line <= last; ++line) {
    const font::Line& at = layout.Lines()[line];
    const int64_t top = layout.LineTop(line);
    // Both edges are clamped to this line, since a selection over several lines starts before or
    // ends after most of them.
    const int64_t left = layout.LeftOf(line, std::max<TXNOffset>(object.selStart, at.start));
    int64_t right = layout.LeftOf(line, std::min<TXNOffset>(object.selEnd, at.start + at.length));
    // Lines before the last are inverted up to the frame's right edge, not just to the end of
    // their text.
    if (line != last) right = object.frame.right;
    // The caret is a bar one pixel wide.
    if (object.selStart == object.selEnd) right = left + 1;
    qd::FillShape(
        port,
        qd::RegionOfRect({qd::Saturate16(top), qd::Saturate16(left),
                          qd::Saturate16(top + layout.LineHeight()), qd::Saturate16(right)}),
        qd::Fill::kInvert);
  }
}

// Paints in a fixed order: background, glyphs, then the selection, which inverts what is already
// there. The background would wipe out anything drawn before it.
void Draw(OpaqueGrafPtr& port, OpaqueTXNObject& object) {
  ++object.draws;
  qd::LogDrawing("TXNDraw", port, [&] {
    return "\"" + encodings::Encode(mlte::ToString(object.text), encodings::kUTF8).bytes +
           "\" frame " + qd::DescribeRect(object.frame);
  });
  // The port belongs to the caller, so its clip is narrowed to the frame only for this drawing and
  // put back at the end.
  const MacRegion saved = port.state->clip;
  port.state->clip = qd::IntersectRect(saved, object.frame);
  const mlte::TextLayout layout(object);
  qd::PaintLocalRect(port, object.frame, object.background ? object.background->bg.color : kWhite,
                     srcCopy);
  const font::TextInk ink{TextColor(object), srcOr};
  for (std::size_t line = 0; line < layout.Lines().size(); ++line) {
    const int64_t top = layout.LineTop(line);
    // Line tops increase, so the first line below the frame ends the loop. Lines wholly above it
    // are skipped, and those partly visible are drawn and clipped.
    if (top >= object.frame.bottom) break;
    if (top + layout.LineHeight() <= object.frame.top) continue;
    const font::Line& at = layout.Lines()[line];
    font::DrawGlyphs(port, std::span<const UniChar>(object.text).subspan(at.start, at.length),
                     layout.Font(),
                     {qd::Saturate16(top + layout.Metrics().ascent),
                      qd::Saturate16(layout.LeftOf(line, at.start))},
                     ink);
  }
  if (ShowsSelection(object)) DrawSelection(port, object, layout);
  port.state->clip = saved;
}

// The offset under a window-local point.
TXNOffset OffsetAt(const OpaqueTXNObject& object, Point local) {
  const mlte::TextLayout layout(object);
  return layout.OffsetAt(layout.LineAt(local.v), local.h);
}

}  // namespace

void TXNDraw(TXNObject iTXNObject, GWorldPtr iDrawPort) {
  constexpr const char* kApi = "TXNDraw";
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, kApi);
  if (object == nullptr) return;
  if (iDrawPort != nullptr) {
    // A port that was given but fails the check draws nothing; there is no falling back to the
    // window.
    if (OpaqueGrafPtr* port = qd::VerifyPort(iDrawPort, kApi)) Draw(*port, *object);
    return;
  }
  if (window::IsLive(object->window)) Draw(*object->window->contentPort, *object);
}

void TXNIdle(TXNObject iTXNObject) {
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNIdle");
  if (object == nullptr) return;
  const UInt32 now = TickCount();
  // Unsigned subtraction keeps this right when the tick counter wraps: from 0xFFFFFFF0 to 10 is 26
  // ticks, still too early to flip.
  if (now - object->caretFlipTick < kCaretTicks) return;
  // Only the phase changes here; the caret looks different once the object is drawn again.
  object->caretOn = !object->caretOn;
  object->caretFlipTick = now;
}

void TXNClick(TXNObject iTXNObject, const EventRecord* iEvent) {
  constexpr const char* kApi = "TXNClick";
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, kApi);
  if (object == nullptr || !core::Given(iEvent, kApi) || !window::IsLive(object->window)) return;
  const Point start = window::LocalOf(*object->window, iEvent->where);
  const TXNOffset hit = OffsetAt(*object, start);
  const bool extend = (iEvent->modifiers & shiftKey) != 0;
  // Shift keeps the end of the selection farther from the click.
  const int64_t toStart = static_cast<int64_t>(hit) - object->selStart;
  // Both distances are signed, as the click may lie outside the selection. With 10 to 20 selected,
  // a click at 12 gives 2 and 8, so 20 is the anchor and 12 to 20 stays selected; a click at 25
  // gives 15 and -5, so 10 is the anchor. A tie keeps the start.
  const int64_t toEnd = static_cast<int64_t>(object->selEnd) - hit;
  const TXNOffset anchor = !extend ? hit : toStart < toEnd ? object->selEnd : object->selStart;
  // The anchor stays fixed for the whole drag. Select puts the two offsets in order, so dragging
  // back past the anchor works as well.
  mlte::Select(*object, anchor, hit);
  for (bool down = true; down;) {
    Point global{};
    // When this returns false the body still runs to its end, so the last point also counts.
    down = events::WaitMouseUpAt(global);
    // A timer may delete the object or its window while the mouse is held.
    if (!mlte::IsLiveRecord(object, sim::ObjectKind::TXNObject) ||
        !window::IsLive(object->window)) {
      return;
    }
    // OffsetAt lays the text out afresh each time, so changes made during the wait are taken into
    // account.
    mlte::Select(*object, anchor, OffsetAt(*object, window::LocalOf(*object->window, global)));
  }
}
