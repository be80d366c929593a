// The stand-in's readers of picture bytes as anything: PNG data decoded through a data provider
// and drawn through a port context, a 'PICT' frame, a 'cicn' pixel map's bounds, and an icon
// family member plotted. Nothing may crash, over-read or leak; bad data gives null or nothing.
//
// The first byte picks the reader and, for icons, the member's type; the rest is the data.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <mac/CoreGraphics.h>
#include <mac/Icons.h>
#include <mac/MacMemory.h>
#include <mac/QDOffscreen.h>
#include <mac/Resources.h>
#include <sim/sim.h>

namespace {

constexpr SInt16 kID = 128;
constexpr ResType kFamilyTypes[] = {kLarge1BitMask, kLarge4BitData, kLarge8BitData,
                                    kSmall1BitMask, kSmall4BitData, kSmall8BitData,
                                    kMini1BitMask,  kMini4BitData,  kMini8BitData};

void Require(bool condition) {
  if (!condition) std::abort();
}

// One world for every input, with little memory, so huge claimed images are refused quickly;
// every report of misuse is a finding.
GWorldPtr ReadyWorld() {
  static GWorldPtr port = [] {
    sim::WorldConfig config;
    config.keepTombstones = false;
    config.memoryLimit = Size{1} << 24;
    sim::Reset(config);
    sim::SetFailureHandler([](const sim::Misuse&) { std::abort(); });
    GWorldPtr world = nullptr;
    const Rect bounds{0, 0, 32, 32};
    Require(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) == noErr);
    SetGWorld(world, nullptr);
    return world;
  }();
  return port;
}

void DecodeAndDraw(GWorldPtr port, const std::vector<uint8_t>& bytes) {
  CGDataProviderRef provider =
      CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
  CGImageRef image =
      CGImageCreateWithPNGDataProvider(provider, nullptr, false, kCGRenderingIntentDefault);
  CGDataProviderRelease(provider);
  if (image == nullptr) return;
  Require(CGImageGetWidth(image) > 0 && CGImageGetHeight(image) > 0);
  CGContextRef context = nullptr;
  Require(CreateCGContextForPort(port, &context) == noErr);
  const CGRect rect = CGRectMake(-3, 2, 40, 17);
  Require(HIViewDrawCGImage(context, &rect, image) == noErr);
  CGContextRelease(context);
  CGImageRelease(image);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  GWorldPtr port = ReadyWorld();
  const std::vector<uint8_t> bytes(data + 1, data + size);
  const Rect destination{1, 2, 30, 31};
  static sim::ResourceFileBuilder file = sim::AddResourceFile("fuzz");
  switch (data[0] % 4) {
    case 0:
      DecodeAndDraw(port, bytes);
      break;
    case 1: {
      file.Add(FourCC("PICT"), kID, bytes);
      PicHandle picture = GetPicture(kID);
      Rect frame{};
      QDGetPictureBounds(picture, &frame);
      DrawPicture(picture, &destination);
      ReleaseResource(reinterpret_cast<Handle>(picture));
      break;
    }
    case 2: {
      file.Add(FourCC("cicn"), kID, bytes);
      if (CIconHandle icon = GetCIcon(kID)) {
        PlotCIcon(&destination, icon);
        DisposeCIcon(icon);
      }
      ReleaseResource(GetResource(FourCC("cicn"), kID));
      break;
    }
    default: {
      IconSuiteRef suite = nullptr;
      Require(NewIconSuite(&suite) == noErr);
      Handle member = NewHandle(static_cast<Size>(bytes.size()));
      if (member == nullptr) break;
      std::copy(bytes.begin(), bytes.end(), reinterpret_cast<uint8_t*>(*member));
      Require(AddIconToSuite(member, suite, kFamilyTypes[data[0] / 4 % 9]) == noErr);
      PlotIconSuite(&destination, kAlignAbsoluteCenter, kTransformDisabled, suite);
      Require(DisposeIconSuite(suite, true) == noErr);
      break;
    }
  }
  return 0;
}
