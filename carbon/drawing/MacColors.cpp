/*
 * Resolves colour codes to 16-bit RGB values. A code with the packed marker carries its own
 * colour; the others index the table of system colours, except three that are worked out on each
 * call from the highlight colour or the system version. GetZEKColorRGB wraps ZEKColorToRGB for
 * callers that need a colour whatever the code.
 */
#include "carbon/drawing/MacColors.h"

#include <array>

#include "frame/ZEKContext.h"

namespace {

constexpr uint32_t kPackedMarker = 0xFF;
constexpr uint32_t kHighlight = 2;
constexpr uint32_t kHighlightText = 3;
constexpr uint32_t kVersionGrey = 17;
// Highlight colours this bright or brighter take black text.
constexpr uint32_t kBrightHighlight = 3 * 32768;
constexpr uint32_t kSystem10 = 0x1000;

constexpr ZEKRGBColor Grey(uint16_t level) {
  return {level, level, level};
}

// The system colours, without and with the appearance flag; rows 2, 3 and 17 are computed.
struct SystemColor {
  ZEKRGBColor plain;
  ZEKRGBColor appearance;
};

constexpr SystemColor Same(ZEKRGBColor color) {
  return {color, color};
}

// The row number is the colour code, so rows must keep their order. The values in rows 2, 3 and 17
// are never read, but they hold the places of the codes after them.
constexpr std::array<SystemColor, 20> kSystemColors{{
    Same(Grey(0x0000)),                         // 0
    Same(Grey(0xFFFF)),                         // 1
    Same(Grey(0x0000)),                         // 2, the highlight colour
    Same(Grey(0x0000)),                         // 3, text on the highlight colour
    Same(Grey(0xFFFF)),                         // 4
    {Grey(0xEEEE), Grey(0xDDDD)},               // 5
    {Grey(0xAAAA), Grey(0x8888)},               // 6
    Same(Grey(0x7777)),                         // 7
    {Grey(0xFFFF), Grey(0xDDDD)},               // 8
    {Grey(0xAAAA), Grey(0x8888)},               // 9
    Same(Grey(0x5555)),                         // 10
    Same(ZEKRGBColor{0xFFFF, 0xFFFF, 0xCCCC}),  // 11
    Same(Grey(0x0000)),                         // 12
    Same(Grey(0xFFFF)),                         // 13
    Same(Grey(0x0000)),                         // 14
    Same(Grey(0x0000)),                         // 15
    Same(ZEKRGBColor{0xAAAA, 0x0000, 0x0000}),  // 16
    Same(Grey(0x0000)),                         // 17, by system version
    {Grey(0xEEEE), Grey(0xDDDD)},               // 18, as 5
    Same(Grey(0xC1C1)),                         // 19
}};

ZEKRGBColor HighlightColor() {
  // Read afresh on each call, so a changed highlight colour takes effect at the next lookup.
  RGBColor hilite{};
  LMGetHiliteRGB(&hilite);
  return {hilite.red, hilite.green, hilite.blue};
}

}  // namespace

bool ZEKColorToRGB(uint32_t code, ZEKRGBColor& out) {
  if ((code & 0xFF) == kPackedMarker) {
    // Each byte becomes the high half of its component: 0x112233FF gives red 0x1100, green 0x2200
    // and blue 0x3300.
    out = {static_cast<uint16_t>((code >> 24 & 0xFF) << 8),
           static_cast<uint16_t>((code >> 16 & 0xFF) << 8),
           static_cast<uint16_t>((code >> 8 & 0xFF) << 8)};
    return true;
  }
  // Guards the table index below; 19 passes and 20 is refused.
  if (code >= kSystemColors.size()) return false;
  const ZEKContext* context = ZEKContext::Get();
  switch (code) {
    case kHighlight:
      out = HighlightColor();
      break;
    case kHighlightText: {
      const ZEKRGBColor hilite = HighlightColor();
      // Three components of 0x8000 add up to 98304 and give black text; one unit less gives white.
      const uint32_t sum = uint32_t{hilite.red} + hilite.green + hilite.blue;
      out = Grey(sum >= kBrightHighlight ? 0x0000 : 0xFFFF);
      break;
    }
    case kVersionGrey:
      // Without a context the older grey is used, just as the table falls back to its plain
      // column.
      out = Grey(context != nullptr && context->GetSystemVersion() >= kSystem10 ? 0xB9B9 : 0x8888);
      break;
    default: {
      const bool appearance = context != nullptr && context->GetAppearanceFlag();
      out = appearance ? kSystemColors[code].appearance : kSystemColors[code].plain;
      break;
    }
  }
  return true;
}

void GetZEKColorRGB(RGBColor& out, uint32_t code) {
  // Black is set beforehand because a refused code leaves the colour untouched and the answer is
  // not looked at.
  ZEKRGBColor color{0, 0, 0};
  ZEKColorToRGB(code, color);
  out = {color.red, color.green, color.blue};
}
