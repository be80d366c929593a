// QuickDraw's text calls in the current port's font, size, face and mode. The baseline starts at
// the pen, which moves by the width drawn.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Arguments.h"
#include "font/FontModel.h"
#include "font/TextPainter.h"
#include "mac/QuickDraw.h"
#include "qd/DrawLog.h"
#include "qd/Ports.h"
#include "qd/RectMath.h"

namespace {

// The bytes of a text call; nothing for negative offsets or counts.
std::string_view BytesOf(const void* textBuf, short firstByte, short byteCount, const char* api) {
  // A refused call yields an empty view, so drawing paints no glyphs and measuring answers 0.
  if (firstByte < 0 || byteCount <= 0 || !core::Given(textBuf, api)) return {};
  return {static_cast<const char*>(textBuf) + firstByte, static_cast<std::size_t>(byteCount)};
}

std::string_view BytesOf(ConstStr255Param s, const char* api) {
  if (!core::Given(s, api)) return {};
  return {reinterpret_cast<const char*>(s + 1), s[0]};
}

void Draw(std::string_view bytes, const char* api) {
  OpaqueGrafPtr& port = qd::CurrentPort();
  qd::PortState& state = *port.state;
  // Logged before the pen moves, so the point described is where the text starts.
  qd::LogDrawing(api, port, [&] {
    return "\"" + qd::PrintableBytes(bytes) + "\" at " + qd::DescribePoint(state.penLoc);
  });
  const int64_t width = font::DrawGlyphs(port, bytes, font::FontOfPort(state), state.penLoc,
                                         {state.foreColor, state.textMode});
  // The sum is 64-bit and pinned to the SInt16 range: a pen at 32760 moved by 20 stops at 32767
  // instead of turning negative.
  state.penLoc.h = qd::Saturate16(state.penLoc.h + width);
}

short Width(std::string_view bytes) {
  return qd::Saturate16(font::TextAdvance(bytes, font::FontOfPort(qd::Current())));
}

// Where each character of 8-bit text in the font's script ends.
std::vector<std::size_t> CharacterEnds(std::string_view bytes, const font::FontSpec& font) {
  // Offsets are in bytes: a double-byte pair followed by a single byte gives 2 and 3. Cutting only
  // at these offsets never splits a pair.
  std::vector<std::size_t> ends;
  std::size_t end = 0;
  font::ForEachGlyph(bytes, font::ScriptOfFamily(font.family), [&](const font::Glyph& glyph) {
    end += glyph.doubleByte ? 2 : 1;
    ends.push_back(end);
  });
  return ends;
}

}  // namespace

void DrawText(const void* textBuf, short firstByte, short byteCount) {
  Draw(BytesOf(textBuf, firstByte, byteCount, "DrawText"), "DrawText");
}

void DrawString(ConstStr255Param s) {
  Draw(BytesOf(s, "DrawString"), "DrawString");
}

void DrawChar(short ch) {
  // Only the low byte counts. Being alone, it is read as a single glyph even if it is a lead byte
  // in the font's script.
  const char byte = static_cast<char>(ch & 0xFF);
  Draw(std::string_view(&byte, 1), "DrawChar");
}

short TextWidth(const void* textBuf, short firstByte, short byteCount) {
  return Width(BytesOf(textBuf, firstByte, byteCount, "TextWidth"));
}

short StringWidth(ConstStr255Param s) {
  return Width(BytesOf(s, "StringWidth"));
}

short CharWidth(short ch) {
  const char byte = static_cast<char>(ch & 0xFF);
  return Width(std::string_view(&byte, 1));
}

// Shortens the string in place until it fits width with an ellipsis standing for what was removed.
// A string that already fits is left as it is.
short TruncString(short width, Str255 theString, TruncCode truncWhere) {
  constexpr short kTruncationFailed = -1;
  constexpr char kEllipsis = '\xC9';
  if (!core::Given(theString, "TruncString")) return kTruncationFailed;
  const std::string text(BytesOf(theString, "TruncString"));
  const font::FontSpec font = font::FontOfPort(qd::Current());
  if (font::TextAdvance(text, font) <= width) return smNotTruncated;
  // Goes negative when the ellipsis alone is wider than width. Nothing is then kept, and the
  // result is just the ellipsis.
  const int64_t room = int64_t{width} - font::TextAdvance(std::string_view(&kEllipsis, 1), font);
  const std::vector<std::size_t> ends = CharacterEnds(text, font);
  // The longest run of whole characters at the start that fits.
  const auto fitting = [&](int64_t space) {
    std::size_t kept = 0;
    for (const std::size_t end : ends) {
      // Advances are at least 1, so prefixes only get wider and the first that is too wide ends
      // the search.
      if (font::TextAdvance(std::string_view(text).substr(0, end), font) > space) break;
      kept = end;
    }
    return kept;
  };
  std::string cut;
  if (truncWhere == truncMiddle) {
    // The head gets half the room and the tail the rest, so an odd pixel goes to the tail: a room
    // of 41 splits into 20 and 21.
    const std::size_t head = fitting(room / 2);
    std::size_t tail = text.size();
    // Walks back over the character ends, each of which is also where the following character
    // starts. The first is the end of the text, an empty tail; stopping below head keeps the two
    // parts from overlapping.
    for (auto start = ends.rbegin(); start != ends.rend(); ++start) {
      if (*start < head ||
          font::TextAdvance(std::string_view(text).substr(*start), font) > room - room / 2) {
        break;
      }
      tail = *start;
    }
    cut = text.substr(0, head) + kEllipsis + text.substr(tail);
  } else {
    // Codes other than truncMiddle all cut at the end.
    cut = text.substr(0, fitting(room)) + kEllipsis;
  }
  // In a non-empty text at least one character has made way for the one-byte ellipsis, so the
  // result is no longer than the original and its length fits the byte.
  theString[0] = static_cast<unsigned char>(cut.size());
  std::copy(cut.begin(), cut.end(), theString + 1);
  return smTruncated;
}

void GetFontInfo(FontInfo* info) {
  if (!core::Given(info, "GetFontInfo")) return;
  const font::Metrics metrics = font::MetricsOf(font::FontOfPort(qd::Current()));
  *info = {qd::Saturate16(metrics.ascent), qd::Saturate16(metrics.descent),
           qd::Saturate16(metrics.widMax), qd::Saturate16(metrics.leading)};
}
