/*
 * Turns an object's text, frame and controls into lines and window-local positions. The
 * constructor picks one font from the style runs, measures it and breaks the text once; the
 * queries then map between offsets, lines and pixels over those stored lines. Frame position,
 * justification and scroll are read from the object on each query, while font and lines stay as
 * built. A change to the text, styles, wrapping or frame width therefore needs a new layout, and
 * the object must outlive the one it has.
 */
#include "mlte/TextLayout.h"

#include <algorithm>

namespace mlte {

namespace {

// The ranges of the runs are ignored and a later run overrides an earlier one of the same tag. A
// name with no known family keeps the family chosen so far.
font::FontSpec FontOfRuns(const std::vector<AttributeRun>& runs) {
  font::FontSpec spec{font::kSystemFamily, 12, normal};
  for (const AttributeRun& run : runs) {
    switch (run.tag) {
      case kTXNQDFontNameAttribute:
        if (const font::Family* family = font::FindFamily(run.fontName)) {
          spec.family = family->number;
        }
        break;
      case kTXNQDFontSizeAttribute:
        // Sizes are 16.16 fixed point and lose their fraction: 12.75 gives 12, while 0.5 gives 0,
        // which the clamp lifts to 1.
        spec.size = static_cast<SInt16>(std::clamp<Fixed>(run.size >> 16, 1, 32767));
        break;
      case kTXNQDFontStyleAttribute:
        spec.face = run.face;
        break;
      default:
        break;
    }
  }
  return spec;
}

bool EndsWithBreak(const Units& text) {
  return !text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u'\f');
}

}  // namespace

// The height is at least 1 because LineAt divides by it.
TextLayout::TextLayout(const OpaqueTXNObject& object)
    : object_(object),
      font_(FontOfRuns(object.runs)),
      metrics_(font::MetricsOf(font_)),
      lineHeight_(std::max(1, metrics_.ascent + metrics_.descent + metrics_.leading)) {
  const bool wraps = !object.SingleLine() && object.Control(kTXNWordWrapStateTag) != 1;
  const int64_t width =
      wraps ? std::max<int64_t>(1, object.frame.right - object.frame.left) : font::kNoWrap;
  lines_ = font::BreakLines(object.text, width, font_);
  if (lines_.empty() || EndsWithBreak(object.text)) {
    lines_.push_back({object.text.size(), 0, object.text.size()});
  }
}

std::span<const UniChar> TextLayout::Units(const font::Line& line) const {
  return std::span<const UniChar>(object_.text).subspan(line.start, line.length);
}

int64_t TextLayout::LineLeft(const font::Line& line) const {
  const Rect& frame = object_.frame;
  const int64_t width = font::TextAdvance(Units(line), font_);
  switch (object_.Control(kTXNJustificationTag)) {
    case 4:  // centre
      return frame.left + (frame.right - frame.left - width) / 2 - object_.scrollH;
    case 2:  // right
      return frame.right - width - object_.scrollH;
    default:
      return frame.left - object_.scrollH;
  }
}

std::size_t TextLayout::LineOf(TXNOffset offset) const {
  const auto after =
      std::upper_bound(lines_.begin(), lines_.end(), offset,
                       [](TXNOffset value, const font::Line& line) { return value < line.start; });
  return after == lines_.begin() ? 0 : static_cast<std::size_t>(after - lines_.begin() - 1);
}

int64_t TextLayout::LineTop(std::size_t line) const {
  return object_.frame.top + static_cast<int64_t>(line) * lineHeight_ - object_.scrollV;
}

int64_t TextLayout::LeftOf(std::size_t line, TXNOffset offset) const {
  const font::Line& at = lines_[line];
  // The inner min keeps the unsigned subtraction from wrapping when the offset lies before the
  // line.
  const std::size_t count =
      std::min<std::size_t>(offset - std::min<std::size_t>(offset, at.start), at.length);
  return LineLeft(at) + font::TextAdvance(Units(at).first(count), font_);
}

TXNOffset TextLayout::OffsetAt(std::size_t line, int64_t x) const {
  const font::Line& at = lines_[line];
  int64_t left = LineLeft(at);
  std::size_t offset = at.start;
  for (const UniChar unit : Units(at)) {
    const int advance = font::AdvanceOf({unit, font::IsDoubleByteUnit(unit)}, font_);
    // The middle of a unit decides: with left 10 and advance 8, x 13 stays before it and x 14 goes
    // past.
    if (x < left + advance / 2) break;
    left += advance;
    ++offset;
  }
  return static_cast<TXNOffset>(offset);
}

std::size_t TextLayout::LineAt(int64_t y) const {
  const int64_t line = (y - LineTop(0)) / lineHeight_;
  return static_cast<std::size_t>(std::clamp<int64_t>(line, 0, lines_.size() - 1));
}

}  // namespace mlte
