// PNG files as plug-ins hand them over: any bytes. The reader either fails with a key or
// decodes; a colour file libpng reads decodes to libpng's pixels.
#include <cstdint>
#include <new>
#include <optional>
#include <vector>

#include "FuzzWorld.h"
#include "PNGBufferSink.h"
#include "PNGOracle.h"
#include "model/lists/ZEKPNGReader.h"

namespace {

constexpr uint64_t kMaxPixels = uint64_t{1} << 20;
constexpr uint32_t kMaxComparedWidth = 4095;
constexpr uint32_t kMaxHeight = 16384;

uint32_t ReadU32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
         static_cast<uint32_t>(at[2]) << 8 | at[3];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Width, height and colour type sit at fixed places when the file starts with IHDR.
  const bool hasHeader = size >= 26;
  const uint32_t width = hasHeader ? ReadU32(data + 16) : 0;
  const uint32_t height = hasHeader ? ReadU32(data + 20) : 0;
  if (uint64_t{width} * height > kMaxPixels) return 0;

  const std::vector<uint8_t> file(data, data + size);
  std::optional<PNGTest::ARGBPicture> ours;
  try {
    ours = PNGTest::DecodeWithOurs(file);
  } catch (const PNGError&) {
  } catch (const std::bad_alloc&) {
  }
  const uint8_t type = hasHeader ? data[25] : 0;
  if ((type != 2 && type != 6) || width > kMaxComparedWidth || height > kMaxHeight) return 0;
  const std::optional<PNGTest::ARGBPicture> oracle = PNGTest::DecodeWithLibpng(data, size);
  if (!oracle) return 0;
  Require(ours.has_value());
  Require(ours->width == oracle->width && ours->height == oracle->height);
  Require(ours->argb == oracle->argb);
  return 0;
}
