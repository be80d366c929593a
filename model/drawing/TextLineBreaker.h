#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "frame/ScriptUtilities.h"

// The line breakers of word-wrapped text. A line starts at a given position and takes whole
// break units while it fits; a line that ends wider than the width is cut back to its previous
// unit. Every line that does not start at a line break takes at least one unit, so wrapping
// always moves on, whatever the width.
namespace TextLineBreaker {

// The line is [begin, end); the next line starts at next, after the break or the spaces that
// ended this one.
struct Line {
  std::size_t end;
  std::size_t next;
};

// Whether the line from its start to end fits the width.
using Fits = std::function<bool(std::size_t end)>;

// 8-bit text: a unit is a run of single-byte characters other than CR, LF and space, or one
// double-byte character, CR, LF or space. A single unit wider than the width stays whole.
Line NextNarrowLine(std::string_view text, std::size_t begin, const LeadByteTable& leads,
                    const Fits& fits);

// UTF-16 text: a unit is a run of units below U+1100 other than CR, LF, FF and space; every other
// unit stands alone. A single unit wider than the width is cut unit by unit.
Line NextUnicodeLine(std::u16string_view text, std::size_t begin, const Fits& fits);

}  // namespace TextLineBreaker
