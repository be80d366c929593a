#include "qd/PixelStore.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace qd {

namespace {

constexpr uint8_t kNewByte = 0xCD;

// The 8-bit palette: 216 cube colours (index r*36 + g*6 + b over six levels), then 40 greys
// strictly between black and white.
constexpr int kCubeColors = 216;
constexpr int kGreys = 40;

constexpr uint8_t CubeLevel(int level) {
  return static_cast<uint8_t>(level * 0x33);
}

constexpr uint8_t GreyLevel(int index) {
  return static_cast<uint8_t>(((index + 1) * 255 + 20) / 41);
}

uint32_t Opaque(int r, int g, int b) {
  return 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

uint32_t PaletteColor(uint8_t index) {
  if (index < kCubeColors) {
    return Opaque(CubeLevel(index / 36), CubeLevel(index / 6 % 6), CubeLevel(index % 6));
  }
  const uint8_t grey = GreyLevel(index - kCubeColors);
  return Opaque(grey, grey, grey);
}

int NearestCubeLevel(int channel) {
  return (channel + 25) / 51;
}

// Greys pick the nearest of the cube's and the ramp's greys; other colours the nearest cube colour.
uint8_t PaletteIndex(uint32_t argb) {
  const int r = argb >> 16 & 0xFF;
  const int g = argb >> 8 & 0xFF;
  const int b = argb & 0xFF;
  const int cube = NearestCubeLevel(r) * 36 + NearestCubeLevel(g) * 6 + NearestCubeLevel(b);
  if (r != g || g != b) return static_cast<uint8_t>(cube);
  int best = cube;
  int bestDistance = std::abs(CubeLevel(NearestCubeLevel(r)) - r);
  for (int i = 0; i < kGreys; ++i) {
    const int distance = std::abs(GreyLevel(i) - r);
    if (distance < bestDistance) {
      best = kCubeColors + i;
      bestDistance = distance;
    }
  }
  return static_cast<uint8_t>(best);
}

int Expand5(int v) {
  return v << 3 | v >> 2;
}

uint16_t Pack555(uint32_t argb) {
  return static_cast<uint16_t>((argb >> 19 & 0x1F) << 10 | (argb >> 11 & 0x1F) << 5 |
                               (argb >> 3 & 0x1F));
}

uint32_t Unpack555(uint16_t v) {
  return Opaque(Expand5(v >> 10 & 0x1F), Expand5(v >> 5 & 0x1F), Expand5(v & 0x1F));
}

// 1-bit pixels are set (black) for dark colours.
bool IsDark(uint32_t argb) {
  const int r = argb >> 16 & 0xFF;
  const int g = argb >> 8 & 0xFF;
  const int b = argb & 0xFF;
  return r * 30 + g * 59 + b * 11 < 128 * 100;
}

long RowBytesOf(int width, int depth) {
  return (long{width} * depth + 31) / 32 * 4;
}

// Fills count copies of the first unit bytes at p by doubling, so long spans run at memcpy speed.
void Replicate(uint8_t* p, std::size_t unit, std::size_t count) {
  std::size_t filled = unit;
  const std::size_t total = unit * count;
  while (filled < total) {
    const std::size_t chunk = std::min(filled, total - filled);
    std::memcpy(p + filled, p, chunk);
    filled += chunk;
  }
}

}  // namespace

PixelStore::PixelStore(int width, int height, int depth)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      depth_(depth),
      rowBytes_(RowBytesOf(width_, depth)),
      bytes_(static_cast<std::size_t>(rowBytes_) * height_, kNewByte) {}

uint32_t PixelStore::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* row = bytes_.data() + y * rowBytes_;
  switch (depth_) {
    case 32: {
      const uint8_t* p = row + x * 4;
      return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
    case 16:
      return Unpack555(static_cast<uint16_t>(row[x * 2] << 8 | row[x * 2 + 1]));
    case 8:
      return PaletteColor(row[x]);
    default:
      return row[x / 8] >> (7 - x % 8) & 1 ? Opaque(0, 0, 0) : Opaque(0xFF, 0xFF, 0xFF);
  }
}

void PixelStore::Set(int x, int y, uint32_t argb) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) FillSpan(y, x, x + 1, argb);
}

void PixelStore::FillSpan(int y, int left, int right, uint32_t argb) {
  left = std::max(left, 0);
  right = std::min(right, width_);
  if (y < 0 || y >= height_ || left >= right) return;
  uint8_t* row = bytes_.data() + y * rowBytes_;
  const auto count = static_cast<std::size_t>(right - left);
  switch (depth_) {
    case 32: {
      uint8_t* p = row + left * 4;
      const std::array<uint8_t, 4> pixel{
          static_cast<uint8_t>(argb >> 24), static_cast<uint8_t>(argb >> 16),
          static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)};
      std::memcpy(p, pixel.data(), 4);
      Replicate(p, 4, count);
      return;
    }
    case 16: {
      uint8_t* p = row + left * 2;
      const uint16_t packed = Pack555(argb);
      p[0] = static_cast<uint8_t>(packed >> 8);
      p[1] = static_cast<uint8_t>(packed);
      Replicate(p, 2, count);
      return;
    }
    case 8:
      std::memset(row + left, PaletteIndex(argb), count);
      return;
    default: {
      const bool dark = IsDark(argb);
      for (int x = left; x < right; ++x) {
        const auto bit = static_cast<uint8_t>(0x80 >> (x % 8));
        row[x / 8] = static_cast<uint8_t>(dark ? row[x / 8] | bit : row[x / 8] & ~bit);
      }
    }
  }
}

void PixelStore::Resize(int width, int height) {
  PixelStore resized(width, height, depth_);
  const long keptBytes = std::min(rowBytes_, resized.rowBytes_);
  for (int y = 0; keptBytes > 0 && y < std::min(height_, resized.height_); ++y) {
    std::memcpy(resized.bytes_.data() + y * resized.rowBytes_, bytes_.data() + y * rowBytes_,
                static_cast<std::size_t>(keptBytes));
  }
  *this = std::move(resized);
}

}  // namespace qd
