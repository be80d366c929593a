/*
 * Draws a dial face, slider thumbs and small one-bit icons in code and adds those that the current
 * resource file lacks. Each drawing is a function of the pixel position: Paint and EncodeOwnPNG
 * turn it into a PNG, Rows and IconFamily into icon and mask bits. OwnPictures ties the results to
 * their types, IDs and names, and the listener object starts the adding.
 */
#include "carbon/drawing/OwnPictureResources.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <kx/kx_abi.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <mac/Resources.h>
#include <zlib.h>

#include "carbon/drawing/OwnResourceFile.h"
#include "carbon/drawing/OwnResourcesAtStart.h"

namespace {

constexpr uint32_t kClear = 0x00000000;

// The most significant byte goes first, as PNG stores its numbers: 32 becomes 00 00 00 20.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // The checksum starts here, because a PNG chunk's CRC covers the type and the data but not the
  // length, and the length counts the data alone.
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, nullptr, 0);
  crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<uint32_t>(crc));
}

// Pixels by a shading function of the distance from the centre, in pixels.
template <typename Shade>
std::vector<uint32_t> Paint(uint32_t width, uint32_t height, Shade shade) {
  // Pixel (x, y) lies at y * width + x, top row first, which is the order EncodeOwnPNG reads.
  std::vector<uint32_t> pixels(std::size_t{width} * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x)
      pixels[std::size_t{y} * width + x] = shade(x, y);
  return pixels;
}

// An opaque grey, 0x55 giving 0xFF555555. A level above 0xFF would spill into the next channel.
uint32_t Grey(uint32_t level) {
  return 0xFF000000u | level << 16 | level << 8 | level;
}

// A round face lit from the top left with a dark rim, clear outside the circle.
std::vector<uint8_t> DialFace() {
  constexpr uint32_t kSize = 32;
  constexpr double kRadius = 15.5;
  return EncodeOwnPNG(kSize, kSize, Paint(kSize, kSize, [](uint32_t x, uint32_t y) {
                        // Distances are taken from pixel centres, so the face is symmetric: column
                        // 0 lies at -15.5 and column 31 at 15.5.
                        const double dx = x + 0.5 - kSize / 2.0;
                        const double dy = y + 0.5 - kSize / 2.0;
                        const double r = std::sqrt(dx * dx + dy * dy);
                        if (r > kRadius) return kClear;
                        if (r > kRadius - 1.5) return Grey(0x55);
                        const double light = (-dx - dy) / (2 * kRadius);  // -0.7 .. 0.7
                        // Inside the rim r is at most 14, so light stays within about 0.64 either
                        // way and the level between about 185 and 246, which fits a byte.
                        return Grey(static_cast<uint32_t>(0xD8 + light * 0x30));
                      }));
}

// A thumb that points up at the track: a square body under a roof, clear around it.
std::vector<uint8_t> SliderThumb(uint32_t body, uint32_t edge) {
  constexpr uint32_t kWidth = 11;
  constexpr uint32_t kHeight = 12;
  return EncodeOwnPNG(kWidth, kHeight, Paint(kWidth, kHeight, [&](uint32_t x, uint32_t y) {
                        const int32_t fromMiddle = std::abs(static_cast<int32_t>(x) - 5);
                        // The roof widens by a pixel on both sides per row: row 0 keeps column 5,
                        // row 4 columns 1 to 9, and from row 5 on all 11 columns are filled.
                        if (y < 5 && fromMiddle > static_cast<int32_t>(y)) return kClear;
                        const bool rim = x == 0 || x == kWidth - 1 || y == kHeight - 1 ||
                                         (y < 5 && fromMiddle == static_cast<int32_t>(y));
                        return rim ? edge : body;
                      }));
}

// A 16 x 16 one-bit icon with its mask ('ics#'): a bit per pixel, rows of 16 bits.
using IconRows = std::array<uint16_t, 16>;

// The icon's 32 bytes come first and the mask's 32 follow. Each row goes high byte first, so its
// leftmost pixels lead.
std::vector<uint8_t> IconFamily(const IconRows& icon, const IconRows& mask) {
  std::vector<uint8_t> bytes;
  for (const IconRows* rows : {&icon, &mask})
    for (uint16_t row : *rows) {
      bytes.push_back(static_cast<uint8_t>(row >> 8));
      bytes.push_back(static_cast<uint8_t>(row & 0xFF));
    }
  return bytes;
}

// Rows of a shape given by a pixel test.
template <typename Inside>
IconRows Rows(Inside inside) {
  // The top bit is the leftmost pixel: x = 0 sets 0x8000 and x = 15 sets 0x0001.
  IconRows rows{};
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (inside(x, y)) rows[static_cast<std::size_t>(y)] |= static_cast<uint16_t>(0x8000u >> x);
  return rows;
}

// Three diagonal ridges in the bottom-right corner.
std::vector<uint8_t> GrowBox() {
  const IconRows ridges = Rows([](int x, int y) {
    // Each value of x + y is one rising diagonal: 18 runs from (3, 15) to (15, 3), 26 only from
    // (11, 15) to (15, 11).
    const int d = x + y;
    return x > 2 && y > 2 && (d == 18 || d == 22 || d == 26);
  });
  // The mask starts one diagonal before the first ridge and fills the corner, so the gaps between
  // the ridges are opaque too.
  return IconFamily(ridges, Rows([](int x, int y) { return x + y >= 17 && x > 2 && y > 2; }));
}

// A filled triangle pointing down (expanded) or right (collapsed).
std::vector<uint8_t> Arrow(bool expanded) {
  const IconRows shape = Rows([expanded](int x, int y) {
    // One test serves both directions by swapping the axes. At along = 4 the triangle spans 1 to
    // 13 across, and it narrows to the single pixel 7 at along = 10.
    const int along = expanded ? y : x;
    const int across = expanded ? x : y;
    return along >= 4 && along <= 10 && std::abs(across - 7) <= 10 - along;
  });
  return IconFamily(shape, shape);
}

// The classic thumb: an outlined pointer, filled by its mask.
std::vector<uint8_t> ClassicThumb() {
  const auto inside = [](int x, int y) {
    // The point is column 7 in row 2; row 6 spans columns 3 to 11, and rows 7 to 13 the full 2 to
    // 12.
    return x >= 2 && x <= 12 && y >= 2 && y <= 13 && (y >= 7 || std::abs(x - 7) <= y - 2);
  };
  // A pixel belongs to the outline when at least one of its four direct neighbours is outside the
  // shape.
  const IconRows outline = Rows([&](int x, int y) {
    return inside(x, y) &&
           !(inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1));
  });
  return IconFamily(outline, Rows(inside));
}

// A null name adds the resource unnamed, so it can be found by ID alone.
struct OwnPicture {
  ResType type;
  int16_t id;
  const char* name;
  std::vector<uint8_t> bytes;
};

std::vector<OwnPicture> OwnPictures() {
  const ResType png = kx::FourCC("PNGI");
  const ResType family = kx::FourCC("ics#");
  return {
      {png, 16200, "Dial_N.png", DialFace()},
      {png, 16201, "slider_aqua_N.png", SliderThumb(0xFF6FA8E8, 0xFF2A5DA8)},
      {png, 16202, "slider_graph_N.png", SliderThumb(0xFFB4BAC4, 0xFF5C626C)},
      {family, 16000, nullptr, ClassicThumb()},
      {family, 16100, nullptr, GrowBox()},
      {family, 16110, nullptr, GrowBox()},
      {family, 16094, nullptr, Arrow(true)},
      {family, 16095, nullptr, Arrow(false)},
      {family, 16096, nullptr, Arrow(true)},
      {family, 16097, nullptr, Arrow(false)},
  };
}

// The listener makes the plug-in's resource file current around the call, which the function
// relies on.
OwnResourcesAtStart gOwnPictureResourcesListener(&AddMissingOwnPictureResources);

}  // namespace

std::vector<uint8_t> EncodeOwnPNG(uint32_t width, uint32_t height,
                                  const std::vector<uint32_t>& argb) {
  // Filter byte 0, then R, G, B, A per pixel.
  std::vector<uint8_t> rows;
  // A row takes one filter byte and four bytes per pixel: an 11 x 12 picture needs 12 * 45 = 540.
  // The caller must supply width * height pixels, as argb's size is not checked.
  rows.reserve(std::size_t{height} * (1 + std::size_t{width} * 4));
  for (uint32_t y = 0; y < height; ++y) {
    rows.push_back(0);
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t p = argb[std::size_t{y} * width + x];
      // The shifts move alpha from the front to the back: 0xFF2A5DA8 goes out as 2A 5D A8 FF.
      for (int shift : {16, 8, 0, 24})
        rows.push_back(static_cast<uint8_t>(p >> shift));
    }
  }
  // This is the upper bound; compress2 writes the real size back and the resize below cuts the
  // rest. A failure in zlib returns an empty vector.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 9) !=
      Z_OK)
    return {};
  packed.resize(packedSize);

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> header;
  PutU32(header, width);
  PutU32(header, height);
  // The bytes are 8 bits per channel, colour type 6 for RGB with alpha, then the standard
  // compression and filter methods and no interlacing.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});
  return file;
}

void AddMissingOwnPictureResources() {
  for (const OwnPicture& picture : OwnPictures())
    if (!IsInCurrentFile(picture.type, picture.id))
      AddResourceBytes(picture.type, picture.id, picture.bytes, picture.name);
}
