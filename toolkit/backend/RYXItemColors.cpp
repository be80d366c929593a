/*
 * Converts between item colours held in 32 bits and the platform's RGBColor. Values 0 to 19 are
 * codes, answered from a table or from the current highlight colour; larger ones carry red, green
 * and blue in their top three bytes. The way back yields a packed colour, never a code.
 */
#include "toolkit/backend/RYXItemColors.h"

#include <array>

#include "toolkit/core/ryx_ColorComponents.h"

namespace ZEKSpace {
namespace {

constexpr uint32_t kHighlight = 2;
constexpr uint32_t kTextOnHighlight = 3;
constexpr uint32_t kLastCode = 19;
// Highlight colours darker than this take white text.
constexpr uint32_t kDarkHighlight = 0x18000;

constexpr RGBColor Grey(uint16_t level) {
  return {level, level, level};
}

// Rows 2 and 3 follow the platform's highlight colour.
constexpr std::array<RGBColor, kLastCode + 1> kCodeColors{{
    Grey(0x0000),
    Grey(0xFFFF),
    Grey(0x0000),
    Grey(0x0000),
    Grey(0xFFFF),
    Grey(0xDDDD),
    Grey(0x8888),
    Grey(0x7777),
    Grey(0xDDDD),
    Grey(0x8888),
    Grey(0x5555),
    {0x5555, 0x5555, 0xCCCC},
    Grey(0x0000),
    Grey(0x7777),
    Grey(0x0000),
    Grey(0x0000),
    {0xAAAA, 0x0000, 0x0000},
    Grey(0xB9B9),
    Grey(0xDDDD),
    Grey(0xC1C1),
}};

RGBColor HighlightColor() {
  RGBColor highlight{};
  LMGetHiliteRGB(&highlight);
  return highlight;
}

uint8_t Channel(uint32_t colour, int shift) {
  return static_cast<uint8_t>(colour >> shift);
}

}  // namespace

RGBColor ZEKItemColorToRGBColor(uint32_t colour) {
  if (colour > kLastCode) {
    return {RYX::ColorComponent8To16(Channel(colour, 24)),
            RYX::ColorComponent8To16(Channel(colour, 16)),
            RYX::ColorComponent8To16(Channel(colour, 8))};
  }
  if (colour == kHighlight) return HighlightColor();
  if (colour == kTextOnHighlight) {
    const RGBColor h = HighlightColor();
    // Widened before adding, since three 16-bit channels can reach 196605. A highlight of 0x4000
    // in each channel sums to 0xC000 and takes white.
    return uint32_t{h.red} + h.green + h.blue < kDarkHighlight ? Grey(0xFFFF) : Grey(0x0000);
  }
  return kCodeColors[colour];
}

uint32_t RGBColorToZEKItemColor(const RGBColor& colour) noexcept {
  // The low byte of 0xFF keeps the result above kLastCode: black becomes 255, which reads back as
  // a packed colour.
  return uint32_t{RYX::ColorComponent16To8(colour.red)} << 24 |
         uint32_t{RYX::ColorComponent16To8(colour.green)} << 16 |
         uint32_t{RYX::ColorComponent16To8(colour.blue)} << 8 | 0xFF;
}

}  // namespace ZEKSpace
