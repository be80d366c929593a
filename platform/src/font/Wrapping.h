// Breaking UTF-16 text into lines with the break units of the system drawer's UTF-16 breaker, so
// theme text, TE and MLTE wrap where the drawer does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "font/FontModel.h"

namespace font {

// A width no text reaches: lines then end only at CR, LF and FF.
inline constexpr int64_t kNoWrap = std::numeric_limits<int64_t>::max();

struct Line {
  std::size_t start;
  std::size_t length;
  std::size_t next;  // where the following line starts
};

// The line that starts at from (from < text.size()). A unit is a run of code units below U+1100
// other than CR, LF, FF and space; every other code unit is a unit of its own. Units are taken
// while the line fits and up to a CR, LF or FF; an over-wide line is cut back to its previous
// unit, and a single over-wide unit is cut code unit by code unit. After the line one break is
// skipped (FF; LF with an FF after it; CR with an LF after it) or else a run of spaces. A break
// at the start makes an empty line. Every line moves on by at least one code unit, so any width,
// however small, terminates.
Line NextLine(std::span<const UniChar> text, std::size_t from, int64_t width, const FontSpec& font);

// All lines of the text; none for empty text.
std::vector<Line> BreakLines(std::span<const UniChar> text, int64_t width, const FontSpec& font);

}  // namespace font
