#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// libpng as the reference reader of the tests, fuzz target and benchmarks.
namespace PNGTest {

struct ARGBPicture {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> argb;  // A, R, G, B per pixel, rows adjacent
};

// T[i] = (int)(255 (i/255)^(1 / (g/100000 * 1.8)) + 0.5), the identity for g 0 or within 1000
// of 55000.
std::array<uint8_t, 256> GammaTable(uint32_t gamma);
// The value of the first gAMA chunk before the image data, 0 when there is none.
uint32_t FirstGamma(const uint8_t* bytes, size_t length);

// libpng's reading with 8-bit samples and the A, R, G, B layout, then R, G and B through
// GammaTable(FirstGamma); nothing when libpng refuses the file.
std::optional<ARGBPicture> DecodeWithLibpng(const uint8_t* bytes, size_t length);
// The same into `picture`, reusing its storage; false when libpng refuses the file.
bool DecodeWithLibpngInto(const uint8_t* bytes, size_t length, ARGBPicture& picture);

}  // namespace PNGTest
