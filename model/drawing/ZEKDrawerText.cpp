// Text in a rectangle, truncation with "..." and word-wrapped text, over the drawer's measuring
// and drawing operations.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/ScriptUtilities.h"
#include "frame/Geometry.h"
#include "model/drawing/TextLineBreaker.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/drawing/ZEKDrawerSavers.h"

using ZEKGeometry::RectHeight;
using ZEKGeometry::RectWidth;

namespace {

constexpr std::string_view kDots = "...";
constexpr std::u16string_view kWideDots = u"...";
// Of the 255 bytes an 8-bit text is copied in with, at most this many are kept before "...".
constexpr std::size_t kNarrowKept = 252;
// UTF-16 texts shorter than this are cut at their end even in middle mode.
constexpr std::size_t kMiddleMinimum = 6;

template <typename Measure>
std::string TruncateNarrow(const ZEKString& text, int32_t width, int32_t mode,
                           const Measure& measure) {
  char buffer[256];
  text.CopyNarrow(buffer, sizeof buffer);
  // 252 kept bytes and the three dots make 255 again.
  std::string kept(buffer, std::min(std::strlen(buffer), kNarrowKept));
  const LeadByteTable leads(text.GetScript());
  // The cut may have split a two-byte character; a first byte left alone at the end would pair
  // with the first dot.
  if (leads.EndsInFirstByte(kept)) kept.pop_back();

  std::size_t n = kept.size();
  std::string line = kept + std::string(kDots);
  if (mode == 1) {
    while (measure(line) > width && n != 0) {
      --n;
      // Byte n is the first one dropped. If it is the second half of a character, the first half
      // at n - 1 must go as well. At n = 0 the loop ends with the dots alone, even if they are
      // still too wide.
      if (n != 0 && leads.KindAt(kept.c_str(), n) == kLastByte) --n;
      line = kept.substr(0, n) + std::string(kDots);
    }
    return line;
  }
  std::size_t m = n;
  // The dots stay at the end while the middle is thinned out, so n is both the count of kept bytes
  // and the position of the dots. This mode aims three units below the given width.
  while (measure(line) > width - 3 && n != 0) {
    --n;
    // For "abcdef" the first pass sets n = 5 and m = 3 and removes "d", leaving "abcef...". A
    // two-byte character at m is removed whole, which costs n a second step.
    m = (n + 1) / 2;
    switch (leads.KindAt(line.c_str(), m)) {
      case kFirstByte:
        line.erase(m, 2);
        if (n != 0) --n;
        break;
      case kLastByte:
        --m;
        line.erase(m, 2);
        if (n != 0) --n;
        break;
      default:
        line.erase(m, 1);
        break;
    }
  }
  // Moves the dots from the end to the gap: "abcef..." with m = 3 and n = 5 becomes "abc...ef".
  // When m equals n nothing follows the gap and they already stand right.
  if (m < n) {
    line.erase(n, kDots.size());
    line.insert(m, kDots);
  }
  return line;
}

template <typename Measure>
std::u16string TruncateUnicode(const ZEKString& text, int32_t width, int32_t mode,
                               const Measure& measure) {
  std::u16string line(text.UnicodeData(), text.UnicodeLength());
  if (mode == 1 || line.size() < kMiddleMinimum) {
    // Three units or fewer come back unchanged, since the dots would take up as much room.
    if (line.size() <= kWideDots.size()) return line;
    // The first pass swaps the last three units for dots and each later one drops one more unit:
    // "abcdefgh" becomes "abcde...", then "abcd...". At least one unit stays in front.
    std::size_t n = line.size() - kWideDots.size();
    while (measure(line) > width && n != 0) {
      line.resize(n);
      line += kWideDots;
      --n;
    }
    return line;
  }
  // Each pass puts "..." over five units around the middle, so every further pass takes one
  // more unit from each side; it stops when no unit is left before the "...".
  std::size_t n = line.size();
  // At six units or more k starts at 1 or above, so the unsigned subtraction cannot wrap.
  // "abcdefghij" starts with k = 3 and becomes "ab...hij", then "a...ij", then "...j".
  std::size_t k = n / 2 - 2;
  do {
    if (k < 1 || k + 3 >= line.size()) break;
    line.replace(k - 1, 5, kWideDots);
    --k;
    n -= 2;
  } while (measure(line) > width && n > 3);
  return line;
}

// Runs the breaker over the text and hands each line's part and baseline to draw.
template <typename Char, typename NextLine, typename Measure, typename Draw>
void WrapLines(std::basic_string_view<Char> text, const ZEKRect& rect, int32_t ascent,
               int32_t lineHeight, const NextLine& nextLine, const Measure& measure,
               const Draw& draw) {
  const int32_t width = RectWidth(rect);
  int32_t baseline = int32_t{rect.top} + ascent;
  std::size_t at = 0;
  // With top 0, ascent 9, line height 12 and bottom 30 the baselines are 9 and 21; 33 ends the
  // loop and the remaining text is not drawn. The line height must be positive for this bound to
  // work.
  while (baseline <= rect.bottom && at < text.size()) {
    const TextLineBreaker::Line line = nextLine(at, [&](std::size_t end) {
      return measure(std::basic_string<Char>(text.substr(at, end - at))) <= width;
    });
    // An empty line draws nothing but still moves the baseline down.
    if (line.end > at) draw(std::basic_string<Char>(text.substr(at, line.end - at)), baseline);
    baseline += lineHeight;
    at = line.next;
  }
}

}  // namespace

void ZEKDrawer::DrawTextInRect(const ZEKString& text, const ZEKRect& rect, int32_t justification) {
  // Declared before the clip saver, so the old clip returns first and then colour, mode and font.
  ZEKDrawerStateSaver state(*this);
  if (ZEKString::HasUnicodeSuite()) ApplyFontForText(font_, text);
  ZEKFontMetrics metrics{};
  GetFontMetrics(metrics);
  int32_t textWidth = GetTextWidth(text);
  // Centres the font's height and steps down to the baseline: top 10, height 20, font height 12
  // and ascent 9 give 10 + 4 + 9 = 23.
  const int32_t v = rect.top + (RectHeight(rect) - metrics.height) / 2 + metrics.ascent;
  ZEKDrawerClipSaver clip(*this, ZEKGeometry::SectRect(rect, clipRect_));
  ZEKString shortened;
  // A rectangle narrower than 3 passes a width below 1, so nothing is shortened and the full text
  // is drawn under the clip.
  const bool truncated = TruncateTextToWidth(text, RectWidth(rect) - 2, shortened, 1);
  if (truncated) textWidth = GetTextWidth(shortened);
  int32_t h = 0;
  switch (justification) {
    case 1:
      h = rect.left + RectWidth(rect) / 2 - textWidth / 2;
      break;
    case 2:
      h = rect.right - 1 - textWidth;
      break;
    default:
      h = rect.left + 2;
      break;
  }
  DrawText(truncated ? shortened : text, ZEKGeometry::MakePoint(h, v));
}

bool ZEKDrawer::TruncateTextToWidth(const ZEKString& text, int32_t width, ZEKString& out,
                                    int32_t mode) {
  // Returns before the saver exists, so no drawer state is touched.
  if (width < 1) return false;
  ZEKDrawerStateSaver state(*this);
  if (ZEKString::HasUnicodeSuite()) ApplyFontForText(font_, text);
  if (GetTextWidth(text) <= width) return false;
  // Any 8-bit content selects the byte path; UTF-16 data is used only when there is none. Each
  // trial string is measured under the text's own script.
  if (!text.IsNarrowEmpty()) {
    const int16_t script = text.GetScript();
    const auto measure = [this, script](const std::string& s) {
      return GetTextWidth(ZEKString(s.c_str(), script));
    };
    out.SetText(TruncateNarrow(text, width, mode, measure).c_str(), script);
  } else {
    const auto measure = [this](const std::u16string& s) {
      return GetTextWidth(ZEKString(s.c_str()));
    };
    out.SetUnicode(TruncateUnicode(text, width, mode, measure).c_str());
  }
  return true;
}

void ZEKDrawer::DrawTextWrapped(const ZEKRect& rect, const ZEKString& text) {
  ZEKFontMetrics metrics{};
  GetFontMetrics(metrics);
  // A font without height still moves down, so the lines end at the rectangle's bottom.
  const int32_t lineHeight = std::max<int32_t>(1, metrics.height);
  // Both branches share WrapLines and differ in character type; only the 8-bit one needs the
  // script and its lead-byte table. The views point into the text, which must stay unchanged until
  // the last line is drawn.
  if (!text.IsNarrowEmpty()) {
    const std::string_view narrow(text.NarrowData(), text.NarrowLength());
    const int16_t script = text.GetScript();
    const LeadByteTable leads(script);
    WrapLines(
        narrow, rect, metrics.ascent, lineHeight,
        [&](std::size_t at, const TextLineBreaker::Fits& fits) {
          return TextLineBreaker::NextNarrowLine(narrow, at, leads, fits);
        },
        [&](const std::string& s) { return GetTextWidth(ZEKString(s.c_str(), script)); },
        [&](const std::string& s, int32_t baseline) {
          DrawText(ZEKString(s.c_str(), script), ZEKGeometry::MakePoint(rect.left, baseline));
        });
  } else {
    const std::u16string_view wide(text.UnicodeData(), text.UnicodeLength());
    WrapLines(
        wide, rect, metrics.ascent, lineHeight,
        [&](std::size_t at, const TextLineBreaker::Fits& fits) {
          return TextLineBreaker::NextUnicodeLine(wide, at, fits);
        },
        [&](const std::u16string& s) { return GetTextWidth(ZEKString(s.c_str())); },
        [&](const std::u16string& s, int32_t baseline) {
          DrawText(ZEKString(s.c_str()), ZEKGeometry::MakePoint(rect.left, baseline));
        });
  }
}
