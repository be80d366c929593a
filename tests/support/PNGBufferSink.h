#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PNGOracle.h"
#include "model/lists/PNGDecoder.h"
#include "model/lists/ZEKPNGReader.h"

namespace PNGTest {

// Our decoder's destination in memory: tightly packed rows, filled with 0xCD first so that
// bytes the decoder leaves alone show.
class BufferSink final : public PNGImageSink {
 public:
  PNGPixels Begin(const PNGHeader& header) override {
    picture.width = header.width;
    picture.height = header.height;
    picture.argb.assign(static_cast<size_t>(header.width) * header.height * 4, 0xCD);
    return {picture.argb.data(), static_cast<size_t>(header.width) * 4};
  }

  ARGBPicture picture;
};

// Our decoder into a buffer; throws as the decoder does.
inline ARGBPicture DecodeWithOurs(const std::vector<uint8_t>& file) {
  BufferSink sink;
  DecodePNGInto(file.data(), file.size(), sink);
  return sink.picture;
}

// The key our decoder fails with, or "" when it decodes.
inline std::string FailureOf(const std::vector<uint8_t>& file) {
  try {
    DecodeWithOurs(file);
    return "";
  } catch (const PNGError& error) {
    return error.key;
  }
}

}  // namespace PNGTest
