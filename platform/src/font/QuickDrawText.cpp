// QuickDraw's text calls in the current port's font, size, face and mode. The baseline starts at
// the pen, which moves by the width drawn.
#include <cstdint>
#include <string>
#include <string_view>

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
  qd::LogDrawing(api, port, [&] {
    return "\"" + qd::PrintableBytes(bytes) + "\" at " + qd::DescribePoint(state.penLoc);
  });
  const int64_t width = font::DrawGlyphs(port, bytes, font::FontOfPort(state), state.penLoc,
                                         {state.foreColor, state.textMode});
  state.penLoc.h = qd::Saturate16(state.penLoc.h + width);
}

short Width(std::string_view bytes) {
  return qd::Saturate16(font::TextAdvance(bytes, font::FontOfPort(qd::Current())));
}

}  // namespace

void DrawText(const void* textBuf, short firstByte, short byteCount) {
  Draw(BytesOf(textBuf, firstByte, byteCount, "DrawText"), "DrawText");
}

void DrawString(ConstStr255Param s) {
  Draw(BytesOf(s, "DrawString"), "DrawString");
}

void DrawChar(short ch) {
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

void GetFontInfo(FontInfo* info) {
  if (!core::Given(info, "GetFontInfo")) return;
  const font::Metrics metrics = font::MetricsOf(font::FontOfPort(qd::Current()));
  *info = {qd::Saturate16(metrics.ascent), qd::Saturate16(metrics.descent),
           qd::Saturate16(metrics.widMax), qd::Saturate16(metrics.leading)};
}
