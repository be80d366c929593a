/*
 * Decodes a PNG held in memory with libpng, then maps R, G and B through a table built from the
 * file's gAMA value. That value comes from a separate walk over the raw chunks, so libpng itself
 * is given no gamma to apply. Errors inside libpng jump back to the setjmp in ReadWithLibpng,
 * after which the reader is destroyed and false returned.
 */
#include "PNGOracle.h"

#include <png.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace PNGTest {
namespace {

uint32_t ReadU32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
         static_cast<uint32_t>(at[2]) << 8 | at[3];
}

struct Source {
  const uint8_t* bytes;
  size_t length;
  size_t at;
};

void ReadFromSource(png_structp png, png_bytep out, png_size_t n) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // png_error does not return, so a read past the end never reaches the copy. Comparing with what
  // remains avoids the overflow that at + n could have.
  if (n > source->length - source->at) png_error(png, "past end");
  std::memcpy(out, source->bytes + source->at, n);
  source->at += n;
}

}  // namespace

// For 45455 the exponent is 1 / (0.45455 * 1.8), about 1.222, so 128 becomes 110 while 0 and 255
// stay. At 55000 the exponent is already within about one percent of 1.
std::array<uint8_t, 256> GammaTable(uint32_t gamma) {
  std::array<uint8_t, 256> table{};
  const bool identity = gamma == 0 || std::llabs(55000 - static_cast<int64_t>(gamma)) < 1000;
  for (int i = 0; i < 256; ++i) {
    table[static_cast<size_t>(i)] =
        identity ? static_cast<uint8_t>(i)
                 : static_cast<uint8_t>(static_cast<int>(
                       255 * std::pow(i / 255.0, 1 / (gamma / 100000.0 * 1.8)) + 0.5));
  }
  return table;
}

uint32_t FirstGamma(const uint8_t* bytes, size_t length) {
  for (size_t at = 8; length >= 12 && at <= length - 12;) {
    const uint32_t size = ReadU32(bytes + at);
    if (std::memcmp(bytes + at + 4, "IDAT", 4) == 0) return 0;
    if (std::memcmp(bytes + at + 4, "gAMA", 4) == 0 && size >= 4 && length - at - 8 >= 4)
      return ReadU32(bytes + at + 8);
    // The loop keeps at + 12 within length, so this subtraction cannot wrap, and passing the check
    // keeps the next position within the file.
    if (size > length - at - 12) return 0;
    at += 12 + size;
  }
  return 0;
}

namespace {

// The objects libpng's error jump may cross live in the caller's frame.
bool ReadWithLibpng(png_structp png, png_infop info, ARGBPicture* picture,
                    std::vector<png_bytep>* rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  png_set_strip_16(png);
  png_set_palette_to_rgb(png);
  png_set_expand_gray_1_2_4_to_8(png);
  png_set_gray_to_rgb(png);
  // Pixels without alpha get 0xFF in front; those that have alpha are reordered from RGBA to ARGB
  // by the next call.
  png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
  png_set_swap_alpha(png);
  png_set_interlace_handling(png);
  // Has to follow the transformations above, so that the row size read below describes the
  // converted pixels.
  png_read_update_info(png, info);
  picture->width = png_get_image_width(png, info);
  picture->height = png_get_image_height(png, info);
  const size_t rowBytes = png_get_rowbytes(png, info);
  if (rowBytes != static_cast<size_t>(picture->width) * 4) return false;
  picture->argb.resize(rowBytes * picture->height);
  rows->resize(picture->height);
  for (uint32_t y = 0; y < picture->height; ++y)
    (*rows)[y] = picture->argb.data() + y * rowBytes;
  png_read_image(png, rows->data());
  return true;
}

}  // namespace

bool DecodeWithLibpngInto(const uint8_t* bytes, size_t length, ARGBPicture& picture) {
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, nullptr, [](png_structp p, png_const_charp) { png_longjmp(p, 1); },
      [](png_structp, png_const_charp) {});
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  Source source{bytes, length, 0};
  png_set_read_fn(png, &source, ReadFromSource);
  std::vector<png_bytep> rows;
  const bool read = info != nullptr && ReadWithLibpng(png, info, &picture, &rows);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) return false;

  const std::array<uint8_t, 256> table = GammaTable(FirstGamma(bytes, length));
  bool identity = true;
  for (size_t i = 0; i < table.size(); ++i)
    identity = identity && table[i] == i;
  if (!identity)
    for (size_t p = 0; p < picture.argb.size(); p += 4)
      for (size_t c = 1; c < 4; ++c)
        picture.argb[p + c] = table[picture.argb[p + c]];
  return true;
}

std::optional<ARGBPicture> DecodeWithLibpng(const uint8_t* bytes, size_t length) {
  ARGBPicture picture;
  if (!DecodeWithLibpngInto(bytes, length, picture)) return std::nullopt;
  return picture;
}

}  // namespace PNGTest
