/*
 * Breaks a record's text into lines and converts between byte offsets and points. LayOut stores
 * the line starts and the other functions read them as they stand, so it has to run again after
 * the text, the font or the destination's width changes. Offsets count bytes, but walks through
 * the text step by character so that a double-byte pair stays whole. Positions are worked out from
 * the destination at each call, so scrolling needs no new layout.
 */
#include "textedit/TextLayout.h"

#include <algorithm>
#include <vector>

#include "encodings/Encodings.h"
#include "font/Wrapping.h"
#include "mac/Appearance.h"
#include "qd/RectMath.h"

namespace textedit {

namespace {

// A double-byte character stands in for the breaker as one CJK unit of the same advance.
constexpr UniChar kDoubleByteStandIn = 0x4E00;

bool IsBreakByte(char byte) {
  return byte == '\r' || byte == '\n' || byte == '\f';
}

// The bytes of the character at the offset: two for a lead byte with a byte after it in a
// double-byte script.
std::size_t CharacterLength(const TERec& te, std::string_view text, std::size_t at) {
  const ScriptCode script = font::ScriptOfFamily(te.txFont);
  // A lead byte that ends the text has no partner and counts as one byte, so a step doesn't pass
  // the end.
  const bool pair = encodings::IsDoubleByteScript(script) && at + 1 < text.size() &&
                    encodings::IsLeadByte(script, static_cast<uint8_t>(text[at]));
  return pair ? 2 : 1;
}

int64_t Advance(const TERec& te, std::string_view text, std::size_t from, std::size_t to) {
  return font::TextAdvance(text.substr(from, to - from), FontOf(te));
}

}  // namespace

font::FontSpec FontOf(const TERec& te) {
  return {te.txFont, te.txSize, te.txFace};
}

void LayOut(TERec& te, std::string_view text) {
  // The breaker reads UTF-16; each character becomes one unit that measures as it does.
  std::vector<UniChar> units;
  // Maps a unit's index to its byte offset, with one more entry for the end: a single byte, a pair
  // and another single byte give 0, 1, 3, 4.
  std::vector<std::size_t> byteOf;
  units.reserve(text.size());
  byteOf.reserve(text.size() + 1);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(te, text, at);
    units.push_back(length == 2 ? kDoubleByteStandIn : static_cast<uint8_t>(text[at]));
    byteOf.push_back(at);
    at += length;
  }
  byteOf.push_back(text.size());

  const int64_t width = int64_t{te.destRect.right} - te.destRect.left;
  const font::FontSpec spec = FontOf(te);
  int lines = 0;
  std::size_t at = 0;
  while (at < units.size() && lines < kTEMaxLines) {
    te.lineStarts[lines++] = static_cast<short>(byteOf[at]);
    at = font::NextLine(units, at, width, spec).next;
  }
  // After a final line break the caret stands on a line of its own.
  if (at == units.size() && !text.empty() && IsBreakByte(text.back()) && lines < kTEMaxLines)
    te.lineStarts[lines++] = static_cast<short>(text.size());
  te.nLines = static_cast<short>(lines);
  // SpanOf reads this entry as the end of the last line, so lineStarts holds one entry more than
  // there are lines.
  te.lineStarts[lines] = static_cast<short>(byteOf[at]);
}

int LineOf(const TERec& te, std::size_t offset) {
  if (te.nLines <= 0) return 0;
  const short* end = te.lineStarts + std::min<int>(te.nLines, kTEMaxLines);
  const short* after = std::upper_bound(te.lineStarts, end, static_cast<long>(offset),
                                        [](long value, short start) { return value < start; });
  return std::max(0, static_cast<int>(after - te.lineStarts) - 1);
}

LineSpan SpanOf(const TERec& te, std::string_view text, int line) {
  if (line < 0 || line >= std::min<int>(te.nLines, kTEMaxLines)) return {0, 0};
  const std::size_t start =
      std::min(static_cast<std::size_t>(std::max<short>(te.lineStarts[line], 0)), text.size());
  std::size_t end = std::clamp(
      static_cast<std::size_t>(std::max<short>(te.lineStarts[line + 1], 0)), start, text.size());
  // Break bytes are left out of the span, so they are neither drawn nor measured, and a click past
  // the line's end lands before them.
  while (end > start && IsBreakByte(text[end - 1]))
    --end;
  return {start, end};
}

int LineLeft(const TERec& te, std::string_view text, int line) {
  const int left = te.destRect.left;
  if (te.just != teCenter && te.just != teFlushRight) return left;
  LineSpan span = SpanOf(te, text, line);
  while (span.end > span.start && text[span.end - 1] == ' ')
    --span.end;
  // Trailing spaces don't count. Between 10 and 110 an advance of 60 leaves 40: centred text
  // starts at 30, flush right text at 50.
  const int64_t room = int64_t{te.destRect.right} - left - Advance(te, text, span.start, span.end);
  return static_cast<int>(left + (te.just == teCenter ? room / 2 : room));
}

Point PointOf(const TERec& te, std::string_view text, std::size_t offset) {
  const int line = LineOf(te, offset);
  const LineSpan span = SpanOf(te, text, line);
  const std::size_t to = std::clamp(offset, span.start, span.end);
  const int64_t h = LineLeft(te, text, line) + Advance(te, text, span.start, to);
  const int64_t v = int64_t{te.destRect.top} + int64_t{line + 1} * te.lineHeight;
  return {qd::Saturate16(v), qd::Saturate16(h)};
}

std::size_t OffsetAt(const TERec& te, std::string_view text, Point pt) {
  if (te.nLines <= 0) return 0;
  const int height = std::max<int>(1, te.lineHeight);
  const int64_t above = int64_t{pt.v} - te.destRect.top;
  const int64_t row = above < 0 ? -1 : above / height;
  const int line = static_cast<int>(std::clamp<int64_t>(row, 0, te.nLines - 1));
  const LineSpan span = SpanOf(te, text, line);
  int64_t x = LineLeft(te, text, line);
  std::size_t at = span.start;
  while (at < span.end) {
    const std::size_t length = CharacterLength(te, text, at);
    const int64_t advance = Advance(te, text, at, at + length);
    // The left half of a character answers the offset before it: for one starting at 10 with an
    // advance of 8, a point at 13 stops here and one at 14 goes past.
    if (pt.h < x + advance / 2) break;
    x += advance;
    at += length;
  }
  return at;
}

std::size_t PreviousBoundary(const TERec& te, std::string_view text, std::size_t offset) {
  if (offset == 0) return 0;
  // Lines start on character boundaries: the walk starts at the line of the byte before.
  const int line = LineOf(te, offset - 1);
  std::size_t at = std::min(offset - 1, static_cast<std::size_t>(std::max<short>(
                                            te.nLines > 0 ? te.lineStarts[line] : 0, 0)));
  std::size_t previous = at;
  // A byte alone doesn't tell whether it ends a pair, so the walk goes forward: over a single byte
  // and a pair, offset 3 steps through 0 and 1 and answers 1.
  while (at < offset) {
    previous = at;
    at += CharacterLength(te, text, at);
  }
  return previous;
}

std::size_t NextBoundary(const TERec& te, std::string_view text, std::size_t offset) {
  // The offset has to lie on a character boundary, or a trail byte could be taken for a lead byte.
  if (offset >= text.size()) return text.size();
  return std::min(text.size(), offset + CharacterLength(te, text, offset));
}

}  // namespace textedit
