/*
 * Converts unfiltered PNG rows to A, R, G, B bytes and builds the gamma table they may pass
 * through. The constructor of PNGPixelStore picks one loop for the image's layout, and StoreRow
 * calls it through a pointer. StoreRow takes a null table as the identity, while ApplyGamma needs
 * a real one.
 */
#include "model/lists/PNGPixelStore.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

PNGGammaTable::PNGGammaTable(uint32_t gamma) {
  constexpr int64_t kReference = 55000;
  // Values from 54001 to 55999 count as the identity. The difference is taken in 64 bits, as gamma
  // may be any uint32_t.
  if (gamma == 0 || std::llabs(kReference - static_cast<int64_t>(gamma)) < 1000) return;
  // A gamma of 45455 gives 1 / (0.45455 * 1.8), about 1.222, which maps 128 to 110.
  const double exponent = 1.0 / (gamma / 100000.0 * 1.8);
  for (int i = 0; i < 256; ++i)
    table_[static_cast<size_t>(i)] =
        static_cast<uint8_t>(static_cast<int>(255.0 * std::pow(i / 255.0, exponent) + 0.5));
  identity_ = false;
}

namespace {

// One loop per layout, so the compiler sees fixed strides; the identity of the common case
// needs no table lookups.
template <int Channels, int SampleBytes, bool Gamma>
void Store(const uint8_t* row, size_t count, uint8_t* out, size_t step, const uint8_t* gamma) {
  constexpr size_t kPixelBytes = static_cast<size_t>(Channels) * SampleBytes;
  const size_t stride = step * 4;
  for (size_t p = 0; p < count; ++p, row += kPixelBytes, out += stride) {
    uint8_t r = row[0];
    uint8_t g = row[SampleBytes];
    uint8_t b = row[2 * SampleBytes];
    if constexpr (Gamma) {
      r = gamma[r];
      g = gamma[g];
      b = gamma[b];
    }
    // Without alpha the fourth sample is not read; for the last pixel it would lie past the row.
    out[0] = Channels == 4 ? row[3 * SampleBytes] : 0xFF;
    out[1] = r;
    out[2] = g;
    out[3] = b;
  }
}

// 8-bit RGBA without gamma into adjacent pixels: a byte rotation of each word.
void StoreRGBA8Adjacent(const uint8_t* row, size_t count, uint8_t* out) {
  for (size_t p = 0; p < count; ++p) {
    uint32_t word;
    std::memcpy(&word, row + p * 4, 4);
    // R, G, B, A in memory is 0xAABBGGRR on little-endian; rotated it is 0xBBGGRRAA, stored as A,
    // R, G, B.
    if constexpr (std::endian::native == std::endian::little)
      word = word << 8 | word >> 24;
    else
      word = word >> 8 | word << 24;
    std::memcpy(out + p * 4, &word, 4);
  }
}

template <int Channels, int SampleBytes>
void StoreEither(const uint8_t* row, size_t count, uint8_t* out, size_t step,
                 const uint8_t* gamma) {
  if (gamma != nullptr) return Store<Channels, SampleBytes, true>(row, count, out, step, gamma);
  if constexpr (Channels == 4 && SampleBytes == 1) {
    // The fast loop leaves no gaps, so passes with a wider step must not take it.
    if (step == 1) return StoreRGBA8Adjacent(row, count, out);
  }
  Store<Channels, SampleBytes, false>(row, count, out, step, nullptr);
}

}  // namespace

// Any type but 6 counts as RGB and any depth but 16 as 8 bits, so callers must refuse other
// formats first, as ReadHeader does.
PNGPixelStore::PNGPixelStore(uint8_t colorType, uint8_t bitDepth) {
  const bool alpha = colorType == 6;
  const bool wide = bitDepth == 16;
  store_ = alpha ? (wide ? StoreEither<4, 2> : StoreEither<4, 1>)
                 : (wide ? StoreEither<3, 2> : StoreEither<3, 1>);
}

void PNGPixelStore::StoreRow(const uint8_t* row, size_t count, uint8_t* out, size_t step,
                             const uint8_t* gamma) const {
  store_(row, count, out, step, gamma);
}

// Alpha at pixels[0] stays as it is. A second run would correct the colours twice.
void PNGPixelStore::ApplyGamma(uint8_t* pixels, size_t count, const uint8_t* gamma) {
  for (size_t p = 0; p < count; ++p, pixels += 4) {
    pixels[1] = gamma[pixels[1]];
    pixels[2] = gamma[pixels[2]];
    pixels[3] = gamma[pixels[3]];
  }
}
