// PNG decoding over libpng: palettes, greys and transparency expanded, 16-bit samples cut to
// their high byte, Adam7 passes merged, then the file's gamma (gAMA g, when not 0 and not within
// 1000 of 55000) applied to R, G and B as 255 * (i / 255) ^ (1 / (g / 100000 * 1.8)).
#include "cg/PNGDecode.h"

#include <png.h>

#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

namespace cg {

namespace {

// The read position over the caller's bytes, which are borrowed and must outlive the decode.
// offset never passes size, and the subtraction in ReadBytes relies on that.
struct Source {
  const uint8_t* data;
  std::size_t size;
  std::size_t offset;
};

void ReadBytes(png_structp png, png_bytep out, std::size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // Subtracting avoids overflow: with size 100 and offset 90 a count of 11 fails, while offset +
  // count could wrap for a huge count. png_error does not return, so nothing is copied after it.
  if (count > source->size - source->offset) png_error(png, "truncated");
  std::memcpy(out, source->data + source->offset, count);
  source->offset += count;
}

void Quiet(png_structp /*png*/, png_const_charp /*message*/) {}

// Lands in the setjmp at the top of Run, which then returns false. libpng requires that an error
// handler not return.
void Fail(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}

// Plain data only: nothing with a destructor lives across the decoder's setjmp.
struct Decode {
  png_structp png;
  png_infop info;
  Source source;
  std::size_t maxBytes;
  png_uint_32 width;
  png_uint_32 height;
  png_fixed_point gamma;
  unsigned char* pixels;  // RGBA rows, malloc'd
  png_bytep* rows;        // malloc'd
};

// A failed check and a libpng error both come out as false. Whatever was allocated by then stays
// in d, so DecodePNG can free it on every path.
bool Run(Decode* d) {
  if (setjmp(png_jmpbuf(d->png))) return false;
  png_set_read_fn(d->png, &d->source, ReadBytes);
  png_set_user_limits(d->png, kMaxSide, kMaxSide);
  png_read_info(d->png, d->info);
  d->width = png_get_image_width(d->png, d->info);
  d->height = png_get_image_height(d->png, d->info);
  if (d->width == 0 || d->height == 0 || d->width > kMaxSide || d->height > kMaxSide) return false;
  // The largest image takes 16384 * 16384 * 4 = 2^30 bytes, so the product fits even a 32-bit
  // size_t. The cap is tested before anything is allocated.
  const std::size_t bytes = std::size_t{d->width} * d->height * 4;
  if (bytes > d->maxBytes) return false;
  if (!png_get_gAMA_fixed(d->png, d->info, &d->gamma)) d->gamma = 0;
  // These requests bring the samples to 8-bit RGBA and must come before png_read_update_info,
  // which works out the new row size. The 0xFF alpha goes only to images that have no alpha of
  // their own.
  png_set_strip_16(d->png);
  png_set_expand(d->png);
  png_set_gray_to_rgb(d->png);
  png_set_add_alpha(d->png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(d->png);
  png_read_update_info(d->png, d->info);
  // The rows set up below are width * 4 bytes apart, so a larger row size would make
  // png_read_image write past the buffer.
  if (png_get_rowbytes(d->png, d->info) != std::size_t{d->width} * 4) return false;
  d->pixels = static_cast<unsigned char*>(std::malloc(bytes));
  d->rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * d->height));
  if (d->pixels == nullptr || d->rows == nullptr) return false;
  for (png_uint_32 y = 0; y < d->height; ++y)
    d->rows[y] = d->pixels + std::size_t{y} * d->width * 4;
  png_read_image(d->png, d->rows);
  return true;
}

std::array<uint8_t, 256> GammaTable(png_fixed_point gamma) {
  std::array<uint8_t, 256> table{};
  // A file without gAMA arrives here as 0 and takes the identity path, which also keeps the
  // division below away from zero.
  const bool identity = gamma <= 0 || std::abs(55000 - gamma) < 1000;
  for (int i = 0; i < 256; ++i) {
    // Adding 0.5 rounds to the nearest integer. With gamma 45455 the exponent is 1 / (0.45455 *
    // 1.8), about 1.222, so 128 gives about 109.8 and is stored as 110.
    table[static_cast<std::size_t>(i)] =
        identity ? static_cast<uint8_t>(i)
                 : static_cast<uint8_t>(
                       255.0 * std::pow(i / 255.0, 1.0 / (gamma / 100000.0 * 1.8)) + 0.5);
  }
  return table;
}

}  // namespace

std::optional<DecodedImage> DecodePNG(std::span<const uint8_t> bytes, std::size_t maxBytes) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;
  Decode d{};
  d.source = {bytes.data(), bytes.size(), 0};
  d.maxBytes = maxBytes;
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
  if (d.png == nullptr) return std::nullopt;
  d.info = png_create_info_struct(d.png);
  const bool decoded = d.info != nullptr && Run(&d);
  png_destroy_read_struct(&d.png, d.info ? &d.info : nullptr, nullptr);
  std::optional<DecodedImage> image;
  if (decoded) {
    const std::array<uint8_t, 256> gamma = GammaTable(d.gamma);
    image = DecodedImage{d.width, d.height, {}};
    image->pixels.resize(std::size_t{d.width} * d.height);
    for (std::size_t i = 0; i < image->pixels.size(); ++i) {
      const unsigned char* p = d.pixels + i * 4;
      // Alpha does not go through the gamma table. RGBA bytes 10, 20, 30, 255 become 0xFF0A141E
      // under the identity table.
      image->pixels[i] = uint32_t{p[3]} << 24 | uint32_t{gamma[p[0]]} << 16 |
                         uint32_t{gamma[p[1]]} << 8 | gamma[p[2]];
    }
  }
  std::free(d.rows);
  std::free(d.pixels);
  return image;
}

}  // namespace cg
