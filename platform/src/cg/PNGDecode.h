// PNG bytes decoded into straight-alpha ARGB pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace cg {

inline constexpr uint32_t kMaxSide = 16384;

struct DecodedImage {
  uint32_t width;
  uint32_t height;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top to bottom
};

// Nothing for bytes that are not a whole PNG of at most kMaxSide pixels a side, or one whose
// pixels would pass maxBytes.
std::optional<DecodedImage> DecodePNG(std::span<const uint8_t> bytes, std::size_t maxBytes);

}  // namespace cg
