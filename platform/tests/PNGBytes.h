// Small PNG files for the stand-in's decoding tests: one IDAT of unfiltered rows, an optional
// gAMA chunk, correct CRCs.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace png_bytes {

// PNG integers are big-endian, so the top byte goes first: 0x01020304 is appended as 01 02 03 04.
inline void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (const int shift : {24, 16, 8, 0})
    out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length counts the data alone, while the CRC covers type and data together, which is why both
// are joined in body first.
inline void PutChunk(std::vector<uint8_t>& out, std::string_view type,
                     const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type.begin(), type.end());
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutU32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

struct Image {
  uint32_t width;
  uint32_t height;
  uint8_t depth;                 // 8 or 16
  uint8_t type;                  // 0 grey, 2 RGB, 6 RGBA
  std::vector<uint8_t> samples;  // rows of samples, big-endian at depth 16
  std::optional<uint32_t> gamma = std::nullopt;
};

inline std::vector<uint8_t> Encode(const Image& image) {
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> header;
  PutU32(header, image.width);
  PutU32(header, image.height);
  // After depth and colour type come compression, filter and interlace methods, all 0.
  header.insert(header.end(), {image.depth, image.type, 0, 0, 0});
  PutChunk(out, "IHDR", header);
  // PNG requires gAMA to precede the image data.
  if (image.gamma) {
    std::vector<uint8_t> gamma;
    PutU32(gamma, *image.gamma);
    PutChunk(out, "gAMA", gamma);
  }
  // Derived from the samples, not the width: a 2 x 2 RGB image at depth 8 has 12 bytes, so 6 per
  // row. Samples must therefore divide evenly by height. Zero height divides by 1 instead.
  const std::size_t rowBytes = image.samples.size() / (image.height == 0 ? 1 : image.height);
  std::vector<uint8_t> raw;
  for (uint32_t y = 0; y < image.height; ++y) {
    // Each row starts with its filter type, 0 meaning unfiltered.
    raw.push_back(0);
    raw.insert(raw.end(), image.samples.begin() + y * rowBytes,
               image.samples.begin() + (y + 1) * rowBytes);
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(size);
  compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  // compress replaced the worst-case size with the real one, so the unused tail is cut off.
  packed.resize(size);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace png_bytes
