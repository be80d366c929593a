#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The gamma correction of a file's gAMA value (the file gamma times 100000; 0 means none): the
// identity unless the value is far enough from the reference.
class PNGGammaTable {
 public:
  explicit PNGGammaTable(uint32_t gamma);
  // Null for the identity.
  const uint8_t* Table() const { return identity_ ? nullptr : table_.data(); }

 private:
  bool identity_ = true;
  std::array<uint8_t, 256> table_{};
};

// Turns unfiltered rows of colour images (types 2 and 6, 8 or 16 bits per sample) into 32-bit
// A, R, G, B pixels: alpha 0xFF without an alpha sample, the high byte of 16-bit samples.
class PNGPixelStore {
 public:
  PNGPixelStore(uint8_t colorType, uint8_t bitDepth);

  // Writes `count` pixels of `row` to `out`, `step` pixels apart, R, G and B through `gamma`
  // unless it is null.
  void StoreRow(const uint8_t* row, size_t count, uint8_t* out, size_t step,
                const uint8_t* gamma) const;
  // R, G and B of `count` stored pixels through the table.
  static void ApplyGamma(uint8_t* pixels, size_t count, const uint8_t* gamma);

 private:
  using StoreProc = void (*)(const uint8_t*, size_t, uint8_t*, size_t, const uint8_t*);
  StoreProc store_;
};
