// Theme text: measuring and drawing CFString text in a theme font, wrapped with the font model's
// breaker. Lines are ascent + descent apart.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "appearance/ThemeText.h"

#include "appearance/ThemeFonts.h"
#include "cf/CFString.h"
#include "core/Arguments.h"
#include "core/Verify.h"
#include "font/TextPainter.h"
#include "font/Wrapping.h"
#include "mac/MacErrors.h"
#include "qd/DrawLog.h"
#include "qd/Ports.h"
#include "qd/RectMath.h"

namespace {

constexpr RGBColor kActiveText{0, 0, 0};
constexpr RGBColor kInactiveText{0x7F7F, 0x7F7F, 0x7F7F};

// This only borrows: the pointer and the span from Units refer to the CFString's own payload, so
// they must not be used after its text is replaced or the string is gone.
struct ThemeText {
  const OpaqueCFString::Payload* string;
  font::FontSpec font;

  std::span<const UniChar> Units() const { return string->text; }
};

// The string and font of a theme text call; nothing (after a misuse report for a bad string) when
// either is unusable.
std::optional<ThemeText> Resolve(CFStringRef inString, ThemeFontID inFontID, const char* api) {
  const OpaqueCFString* string = core::VerifyAs<OpaqueCFString>(inString, api);
  if (string == nullptr) return std::nullopt;
  const std::optional<font::FontSpec> spec = appearance::ThemeTextFontOf(inFontID);
  if (!spec) return std::nullopt;
  return ThemeText{&*string->payload, *spec};
}

// The line's start and length index the whole text, so the line must come from breaking this same
// text in the same font.
int64_t LineWidth(const ThemeText& text, const font::Line& line) {
  return font::TextAdvance(text.Units().subspan(line.start, line.length), text.font);
}

int64_t LineLeft(const Rect& box, int64_t lineWidth, SInt16 just) {
  switch (just) {
    case teCenter:
      return box.left + (box.right - box.left - lineWidth) / 2;
    case teFlushRight:
      return box.right - lineWidth;
    default:  // teFlushDefault and teFlushLeft
      return box.left;
  }
}

// The longest run of units from the front (toward the back) that fits the width.
std::size_t FittingUnits(std::span<const UniChar> units, int64_t width, const font::FontSpec& font,
                         bool fromBack) {
  // Grows the run by one unit and measures the whole run again each time, stopping at the first
  // that is too wide. The count is 0 when not even one unit fits.
  std::size_t count = 0;
  while (count < units.size()) {
    // From the back, the part always ends at the last unit: with 5 units and count 1 it is the 2
    // units from index 3.
    const std::span<const UniChar> part =
        fromBack ? units.subspan(units.size() - count - 1, count + 1) : units.subspan(0, count + 1);
    if (font::TextAdvance(part, font) > width) break;
    ++count;
  }
  return count;
}

}  // namespace

namespace appearance {

// ioBounds works both ways. Its h is the wrapping width on entry, read only when wrapping is asked
// for; on return h is the widest line and v the line count times the line height, so 3 lines with
// ascent 10 and descent 3 give 39.
OSStatus TextDimensions(CFStringRef inString, ThemeFontID inFontID, ThemeDrawState /*inState*/,
                        Boolean inWrapToWidth, Point* ioBounds, SInt16* outBaseline) {
  constexpr const char* kApi = "GetThemeTextDimensions";
  if (!core::Given(ioBounds, kApi)) return paramErr;
  const std::optional<ThemeText> text = Resolve(inString, inFontID, kApi);
  if (!text) return paramErr;
  const std::vector<font::Line> lines =
      font::BreakLines(text->Units(), inWrapToWidth ? ioBounds->h : font::kNoWrap, text->font);
  int64_t widest = 0;
  for (const font::Line& line : lines)
    widest = std::max(widest, LineWidth(*text, line));
  const font::Metrics metrics = font::MetricsOf(text->font);
  ioBounds->h = qd::Saturate16(widest);
  ioBounds->v =
      qd::Saturate16(static_cast<int64_t>(lines.size()) * (metrics.ascent + metrics.descent));
  // The baseline is an offset from the bottom of the text, hence negative: a descent of 3 gives
  // -3. The pointer is optional.
  if (outBaseline != nullptr) *outBaseline = qd::Saturate16(-metrics.descent);
  return noErr;
}

OSStatus DrawTextBox(CFStringRef inString, ThemeFontID inFontID, ThemeDrawState inState,
                     Boolean inWrapToWidth, const Rect* inBoundingBox, SInt16 inJust,
                     void* /*inContext*/) {
  constexpr const char* kApi = "DrawThemeTextBox";
  if (!core::Given(inBoundingBox, kApi)) return paramErr;
  const std::optional<ThemeText> text = Resolve(inString, inFontID, kApi);
  if (!text) return paramErr;
  const Rect& box = *inBoundingBox;
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::LogDrawing(kApi, port, [&] {
    return "\"" + cf::UTF8Of(*text->string) + "\" font " + std::to_string(inFontID) + " state " +
           std::to_string(inState) + " wrap " + std::to_string(inWrapToWidth) + " box " +
           qd::DescribeRect(box) + " just " + std::to_string(inJust);
  });
  const font::Metrics metrics = font::MetricsOf(text->font);
  // Only the inactive state draws grey; all other states draw black. The transfer mode is the
  // port's own.
  const font::TextInk ink{inState == kThemeStateInactive ? kInactiveText : kActiveText,
                          port.state->textMode};
  const std::span<const UniChar> units = text->Units();
  const int64_t width = inWrapToWidth ? box.right - box.left : font::kNoWrap;
  int64_t baseline = box.top + metrics.ascent;
  // A line is drawn while its baseline is inside the box, so its descent may hang below the
  // bottom. With a box from 0 to 30, ascent 10 and descent 3, the baselines 10 and 23 are drawn
  // and 36 ends the loop. Lines further down are never broken or measured.
  for (std::size_t at = 0; at < units.size() && baseline <= box.bottom;
       baseline += metrics.ascent + metrics.descent) {
    const font::Line line = font::NextLine(units, at, width, text->font);
    const int64_t left = LineLeft(box, LineWidth(*text, line), inJust);
    font::DrawGlyphs(port, units.subspan(line.start, line.length), text->font,
                     {qd::Saturate16(baseline), qd::Saturate16(left)}, ink);
    at = line.next;
  }
  return noErr;
}

// Shortens the caller's string in place. Text exactly as wide as the limit counts as fitting and
// is left alone.
OSStatus TruncateText(CFMutableStringRef inString, ThemeFontID inFontID, ThemeDrawState /*inState*/,
                      SInt16 inPixelWidthLimit, TruncCode inTruncWhere, Boolean* outTruncated) {
  constexpr const char* kApi = "TruncateThemeText";
  constexpr UniChar kEllipsis = 0x2026;
  const std::optional<ThemeText> text = Resolve(inString, inFontID, kApi);
  if (!text) return paramErr;
  // Written only once the string and font are accepted, so a paramErr leaves the caller's flag
  // untouched.
  if (outTruncated != nullptr) *outTruncated = false;
  const std::span<const UniChar> units = text->Units();
  if (font::TextAdvance(units, text->font) <= inPixelWidthLimit) return noErr;
  // The ellipsis takes its share of the limit first. A limit narrower than the ellipsis makes this
  // negative; no unit with a width then fits, and the result is still wider than the limit.
  const int64_t room =
      int64_t{inPixelWidthLimit} - font::TextAdvance(std::span(&kEllipsis, 1), text->font);
  // The new text is built apart because units still points into the string's present text, which
  // must stay unchanged until both ends are copied.
  std::vector<UniChar> cut;
  if (inTruncWhere == truncMiddle) {
    const std::size_t head = FittingUnits(units, room / 2, text->font, false);
    // The tail is sought only among the units after the head, so the two cannot overlap. It also
    // gets the odd pixel: a room of 21 splits into 10 for the head and 11 for the tail.
    const std::size_t tail = FittingUnits(units.subspan(head), room - room / 2, text->font, true);
    cut.assign(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(head));
    cut.push_back(kEllipsis);
    cut.insert(cut.end(), units.end() - static_cast<std::ptrdiff_t>(tail), units.end());
  } else {
    // Every code other than truncMiddle cuts at the end.
    const std::size_t head = FittingUnits(units, room, text->font, false);
    cut.assign(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(head));
    cut.push_back(kEllipsis);
  }
  OpaqueCFString::Payload& string = *inString->payload;
  string.text = std::move(cut);
  // Cleared along with the change of text, so that no C string made from the old text is kept.
  string.cStrings.clear();
  if (outTruncated != nullptr) *outTruncated = true;
  return noErr;
}

}  // namespace appearance

// The public calls are pointer variables, not functions. One can be set to null to make the call
// absent, so callers test it first, while the functions in the namespace stay callable directly.
OSStatus (*GetThemeTextDimensions)(CFStringRef, ThemeFontID, ThemeDrawState, Boolean, Point*,
                                   SInt16*) = appearance::TextDimensions;
OSStatus (*DrawThemeTextBox)(CFStringRef, ThemeFontID, ThemeDrawState, Boolean, const Rect*, SInt16,
                             void*) = appearance::DrawTextBox;
OSStatus (*TruncateThemeText)(CFMutableStringRef, ThemeFontID, ThemeDrawState, SInt16, TruncCode,
                              Boolean*) = appearance::TruncateText;
