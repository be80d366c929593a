// The spin edits' own pictures: the theme's spinner halves as 'PNGI' resources named as the theme
// names them, and the classic arrow pictures 16040, 16042, 16050 and 16052 (items name them
// negated). Each one the current resource file lacks is added to it whenever the context starts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <kx/kx_abi.h>

#include "carbon/drawing/OwnPictureResources.h"
#include "carbon/drawing/OwnResourceFile.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKContextListener.h"

namespace {

constexpr uint32_t kClear = 0x00000000;
constexpr uint32_t kWidth = 15;
// The named pictures take the resource ids from here on.
constexpr int16_t kFirstNamedID = 16400;

// A filled triangle pointing up or down, one colour on clear.
std::vector<uint8_t> Triangle(uint32_t height, bool up, uint32_t colour) {
  std::vector<uint32_t> pixels(std::size_t{kWidth} * height, kClear);
  const int32_t rows = static_cast<int32_t>(height) - 4;
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t halfWidth = up ? row : rows - 1 - row;
    for (int32_t x = 0; x < static_cast<int32_t>(kWidth); ++x) {
      if (std::abs(x - 7) <= halfWidth) {
        pixels[std::size_t(row + 2) * kWidth + static_cast<std::size_t>(x)] = colour;
      }
    }
  }
  return EncodeOwnPNG(kWidth, height, pixels);
}

struct SpinnerPicture {
  int16_t id;
  std::string name;
  std::vector<uint8_t> bytes;
};

// Per size and direction: the normal and pressed looks of both variants, then the disabled one.
std::vector<SpinnerPicture> SpinnerPictures() {
  struct Look {
    const char* suffix;
    uint32_t colour;
  };
  static constexpr Look kLooks[] = {
      {"_aqua_N.png", 0xFF3C7FD8},  {"_graph_N.png", 0xFF8C96A4}, {"_aqua_D.png", 0xFF1F4F9A},
      {"_graph_D.png", 0xFF5A626E}, {"_X.png", 0xFFC8C8C8},
  };
  std::vector<SpinnerPicture> pictures;
  int16_t id = kFirstNamedID;
  for (const uint32_t size : {17u, 20u}) {
    for (const bool up : {true, false}) {
      const std::string stem =
          std::to_string(size) + "x15Spinner" + (up ? std::string("Up") : std::string("Dn"));
      for (const Look& look : kLooks) {
        pictures.push_back({id++, stem + look.suffix, Triangle((size + 1) / 2, up, look.colour)});
      }
    }
  }
  // The classic arrows, drawn by the picture buttons themselves: dark, and light when disabled.
  constexpr uint32_t kArrowColour = 0xFF303030;
  constexpr uint32_t kDisabledArrowColour = 0xFFA0A0A0;
  pictures.push_back({16040, "", Triangle(10, true, kArrowColour)});
  pictures.push_back({16042, "", Triangle(10, true, kDisabledArrowColour)});
  pictures.push_back({16050, "", Triangle(10, false, kArrowColour)});
  pictures.push_back({16052, "", Triangle(10, false, kDisabledArrowColour)});
  return pictures;
}

class SpinnerPicturesListener final : public ZEKContextListener {
 public:
  SpinnerPicturesListener() : ZEKContextListener(Rank::Platform) {}

  KXErr OnContextStart(ZEKContext& context) override {
    const PluginResourceScope ownResources(context.GetPluginRef());
    const ResType png = kx::FourCC("PNGI");
    for (const SpinnerPicture& picture : SpinnerPictures()) {
      if (IsInCurrentFile(png, picture.id)) continue;
      AddResourceBytes(png, picture.id, picture.bytes,
                       picture.name.empty() ? nullptr : picture.name.c_str());
    }
    return 0;
  }
};

SpinnerPicturesListener gSpinnerPicturesListener;

}  // namespace
