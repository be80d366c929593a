/*
 * Splits UTF-16 text into lines no wider than a given width, except that a line takes at least one
 * unit even if that is too wide. BreakLines calls NextLine repeatedly, starting each time at the
 * previous line's next, which lies past the break or spaces that ended it. That offset must always
 * advance, or the loop would not end.
 */
#include "font/Wrapping.h"

#include <algorithm>

namespace font {

namespace {

constexpr UniChar kCR = 0x0D;
constexpr UniChar kLF = 0x0A;
constexpr UniChar kFF = 0x0C;
constexpr UniChar kSpace = 0x20;
constexpr UniChar kFirstLoneUnit = 0x1100;

bool IsBreak(UniChar unit) {
  return unit == kCR || unit == kLF || unit == kFF;
}

bool JoinsRun(UniChar unit) {
  return unit < kFirstLoneUnit && unit != kSpace && !IsBreak(unit);
}

int AdvanceOfUnit(UniChar unit, const FontSpec& font) {
  return AdvanceOf(Glyph{unit, IsDoubleByteUnit(unit)}, font);
}

std::size_t Followed(std::span<const UniChar> text, std::size_t at, UniChar unit) {
  return at < text.size() && text[at] == unit ? at + 1 : at;
}

// CR LF and LF FF each count as one break. At a wrap, the spaces that follow are skipped, so the
// next line does not begin with them.
std::size_t SkipAfterLine(std::span<const UniChar> text, std::size_t at) {
  if (at >= text.size()) return at;
  switch (text[at]) {
    case kFF:
      return at + 1;
    case kLF:
      return Followed(text, at + 1, kFF);
    case kCR:
      return Followed(text, at + 1, kLF);
    default:
      while (at < text.size() && text[at] == kSpace)
        ++at;
      return at;
  }
}

}  // namespace

Line NextLine(std::span<const UniChar> text, std::size_t from, int64_t width,
              const FontSpec& font) {
  if (from < text.size() && IsBreak(text[from])) return {from, 0, SkipAfterLine(text, from)};
  int64_t measured = 0;
  std::size_t end = from;
  while (end < text.size() && !IsBreak(text[end])) {
    const std::size_t unitStart = end;
    const bool run = JoinsRun(text[unitStart]);
    do {
      measured += AdvanceOfUnit(text[end], font);
      // With 6-pixel letters, 4-pixel spaces and a width of 20, "ab cdef" overflows at c, and the
      // whole run moves down. "abcdef" has no earlier place to break, so it is cut after c.
      if (measured > width) {
        // Measuring stops at the first code unit past the width, so a long unit costs its line.
        end = unitStart > from ? unitStart : std::max(end, from + 1);
        return {from, end - from, SkipAfterLine(text, end)};
      }
      ++end;
    } while (run && end < text.size() && JoinsRun(text[end]));
  }
  return {from, end - from, SkipAfterLine(text, end)};
}

std::vector<Line> BreakLines(std::span<const UniChar> text, int64_t width, const FontSpec& font) {
  std::vector<Line> lines;
  // Empty text gives no lines, and a break at the very end adds no empty line after it.
  for (std::size_t at = 0; at < text.size(); at = lines.back().next) {
    lines.push_back(NextLine(text, at, width, font));
  }
  return lines;
}

}  // namespace font
