#include "icons/IconColors.h"

#include <array>

#include "qd/PixelStore.h"

namespace icons {

namespace {

constexpr uint32_t kBlack = 0xFF000000u;

// The classic sixteen, white first and black last.
constexpr std::array<uint32_t, 16> kColors4{
    0xFFFFFFFF, 0xFFFFFF00, 0xFFFF6600, 0xFFDD0000, 0xFFFF0099, 0xFF330099, 0xFF0000CC, 0xFF0099FF,
    0xFF00AA00, 0xFF006600, 0xFF663300, 0xFF996633, 0xFFBBBBBB, 0xFF888888, 0xFF444444, 0xFF000000,
};

}  // namespace

uint32_t Color4(int index) {
  return index >= 0 && index < 16 ? kColors4[static_cast<std::size_t>(index)] : kBlack;
}

// The 8-bit GWorlds' palette, so icons and worlds agree.
uint32_t Color8(int index) {
  return index >= 0 && index < 256 ? qd::PaletteColor(static_cast<uint8_t>(index)) : kBlack;
}

}  // namespace icons
