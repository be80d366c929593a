// Which part of an object's text its frame shows: scrolling, bringing the selection into view,
// and the frame itself.
#include <algorithm>
#include <cstdint>

#include "font/FontModel.h"
#include "mac/MacErrors.h"
#include "mlte/TextLayout.h"
#include "qd/RectMath.h"

namespace {

constexpr TXNScrollUnit kPixels = 0;
constexpr TXNScrollUnit kLines = 1;

// One axis of the scroll range, in pixels.
struct Extent {
  int64_t content;  // the text's height or widest line
  int64_t view;     // the frame's height or width
};

Extent VerticalExtent(const mlte::TextLayout& layout, const OpaqueTXNObject& object) {
  // The view is at least 1 even for an empty or inverted frame, because ScrollBy may divide by it.
  return {static_cast<int64_t>(layout.Lines().size()) * layout.LineHeight(),
          std::max(1, object.frame.bottom - object.frame.top)};
}

// Each line is measured, since unwrapped lines can be wider than the frame.
Extent HorizontalExtent(const mlte::TextLayout& layout, const OpaqueTXNObject& object) {
  int64_t widest = 0;
  for (const font::Line& line : layout.Lines()) {
    widest = std::max(
        widest,
        font::TextAdvance(std::span<const UniChar>(object.text).subspan(line.start, line.length),
                          layout.Font()));
  }
  return {widest, std::max(1, object.frame.right - object.frame.left)};
}

SInt32 Clamped(int64_t scroll, const Extent& extent) {
  // Text 500 high in a view of 200 scrolls from 0 to 300. Text that fits gives an upper bound of
  // 0; the inner max keeps the bounds in order, as std::clamp requires.
  return static_cast<SInt32>(
      std::clamp<int64_t>(scroll, 0, std::max<int64_t>(0, extent.content - extent.view)));
}

int64_t UnitSize(TXNScrollUnit unit, int64_t line, const Extent& extent) {
  switch (unit) {
    case kPixels:
      return 1;
    case kLines:
      return line;
    // Any unit other than pixels or lines moves by a whole view.
    default:
      return extent.view;
  }
}

// Scrolls by delta units and answers the units actually scrolled.
SInt32 ScrollBy(SInt32& scroll, SInt32 delta, TXNScrollUnit unit, int64_t line,
                const Extent& extent) {
  const int64_t size = UnitSize(unit, line, extent);
  const SInt32 before = scroll;
  // The product is taken in 64 bits, so a huge delta is clamped rather than overflowing.
  scroll = Clamped(scroll + static_cast<int64_t>(delta) * size, extent);
  // Part units are dropped: asking for 10 lines of 16 with 40 pixels left scrolls 40 and answers
  // 2.
  return static_cast<SInt32>((scroll - before) / size);
}

// The smallest scroll that shows [from, from + length) in a view.
SInt32 Revealing(SInt32 scroll, int64_t from, int64_t length, const Extent& extent) {
  // A range before the view goes to its start, and one past it moves just far enough to show its
  // end: from 96, length 16 in a view of 100 at scroll 0 gives 12.
  if (from < scroll) return Clamped(from, extent);
  if (from + length > scroll + extent.view) return Clamped(from + length - extent.view, extent);
  return scroll;
}

}  // namespace

OSStatus TXNScroll(TXNObject iTXNObject, TXNScrollUnit iVerticalScrollUnit,
                   TXNScrollUnit iHorizontalScrollUnit, SInt32* ioVerticalDelta,
                   SInt32* ioHorizontalDelta) {
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNScroll");
  if (object == nullptr) return paramErr;
  // One layout serves both axes, because line breaks and extents do not depend on the scroll
  // changed below.
  const mlte::TextLayout layout(*object);
  const int64_t lineWidth = std::max(1, layout.Metrics().widMax);
  // A null delta leaves its axis alone.
  if (ioVerticalDelta != nullptr) {
    *ioVerticalDelta = ScrollBy(object->scrollV, *ioVerticalDelta, iVerticalScrollUnit,
                                layout.LineHeight(), VerticalExtent(layout, *object));
  }
  if (ioHorizontalDelta != nullptr) {
    *ioHorizontalDelta = ScrollBy(object->scrollH, *ioHorizontalDelta, iHorizontalScrollUnit,
                                  lineWidth, HorizontalExtent(layout, *object));
  }
  return noErr;
}

void TXNShowSelection(TXNObject iTXNObject, Boolean iShowEnd) {
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNShowSelection");
  if (object == nullptr) return;
  const mlte::TextLayout layout(*object);
  const TXNOffset offset = iShowEnd ? object->selEnd : object->selStart;
  const std::size_t line = layout.LineOf(offset);
  object->scrollV = Revealing(object->scrollV, static_cast<int64_t>(line) * layout.LineHeight(),
                              layout.LineHeight(), VerticalExtent(layout, *object));
  // LeftOf answers a scrolled window position, so this turns it back into one within the text: 15
  // with scroll 30 and frame left 20 gives 25.
  const int64_t x = layout.LeftOf(line, offset) + object->scrollH - object->frame.left;
  object->scrollH = Revealing(object->scrollH, x, 1, HorizontalExtent(layout, *object));
}

void TXNSetFrameBounds(TXNObject iTXNObject, SInt32 iTop, SInt32 iLeft, SInt32 iBottom,
                       SInt32 iRight, TXNFrameID /*iTXNFrameID*/) {
  OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNSetFrameBounds");
  if (object == nullptr) return;
  // Values beyond 16 bits are pinned, so 40000 becomes 32767. The scroll is kept as it was, and
  // the next layout built wraps to the new width.
  object->frame = {qd::Saturate16(iTop), qd::Saturate16(iLeft), qd::Saturate16(iBottom),
                   qd::Saturate16(iRight)};
}

void TXNGetViewRect(TXNObject iTXNObject, Rect* oViewRect) {
  const OpaqueTXNObject* object = mlte::VerifyObject(iTXNObject, "TXNGetViewRect");
  if (object != nullptr && oViewRect != nullptr) *oViewRect = object->frame;
}
