// Where a TextEdit record's text lies: lines wrapped at the destination's width, the point of an
// offset and the offset at a point. Every function reads the record's public fields afresh.
#pragma once

#include <cstddef>
#include <string_view>

#include "font/FontModel.h"
#include "mac/TextEdit.h"

namespace textedit {

font::FontSpec FontOf(const TERec& te);

// Fills lineStarts and nLines from the text, wrapping at the destination's width.
void LayOut(TERec& te, std::string_view text);

// The line holding the offset: the last line whose start is at or before it (0 without lines).
int LineOf(const TERec& te, std::size_t offset);
// Where a line's text starts and where it ends without its line break.
struct LineSpan {
  std::size_t start;
  std::size_t end;
};
LineSpan SpanOf(const TERec& te, std::string_view text, int line);
// The left edge of the line's first character, by the record's justification.
int LineLeft(const TERec& te, std::string_view text, int line);

Point PointOf(const TERec& te, std::string_view text, std::size_t offset);
std::size_t OffsetAt(const TERec& te, std::string_view text, Point pt);

// The character boundary before or after the offset; double-byte characters count as one.
std::size_t PreviousBoundary(const TERec& te, std::string_view text, std::size_t offset);
std::size_t NextBoundary(const TERec& te, std::string_view text, std::size_t offset);

}  // namespace textedit
