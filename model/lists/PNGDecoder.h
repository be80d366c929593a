#pragma once

#include <cstddef>
#include <cstdint>

// The header of a file the reader decodes: colour types 2 and 6 at 8 or 16 bits.
struct PNGHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t bitDepth = 0;
  uint8_t colorType = 0;
  uint8_t interlace = 0;
};

// Where the pixels go: height rows of width 32-bit A, R, G, B pixels, rowBytes apart.
struct PNGPixels {
  uint8_t* base = nullptr;
  size_t rowBytes = 0;
};

// Provides the destination once the header has passed every check, before any chunk after it
// is read; throws when it cannot.
class PNGImageSink {
 public:
  virtual PNGPixels Begin(const PNGHeader& header) = 0;

 protected:
  ~PNGImageSink() = default;
};

// Decodes a whole file into the sink's pixels; failures throw PNGError (ZEKPNGReader.h) or
// std::bad_alloc.
void DecodePNGInto(const uint8_t* bytes, size_t length, PNGImageSink& sink);
