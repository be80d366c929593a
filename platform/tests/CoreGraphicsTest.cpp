// Core Graphics over the stand-in: PNG bytes decoded into counted ARGB images (null for anything
// malformed), providers that tell when their bytes are free, and port contexts that draw images
// upright or mirrored by their transform, composited with alpha.
#include <cmath>
#include <cstdint>
#include <vector>

#include <mac/CoreGraphics.h>
#include <sim/CoreGraphics.h>
#include <sim/Snapshot.h>
#include <sim/World.h>

#include "PNGBytes.h"
#include "RasterFixture.h"

namespace {

using raster_test::kRed;
using raster_test::kWhite;
using raster_test::RasterTest;

constexpr uint32_t kBlue = 0xFF0000FF;

// Returns an image the caller must release, or null when the bytes are refused. The provider gets
// no release callback, so the bytes stay the caller's. Callers pass temporaries and read pixels
// later, so the image must not depend on the bytes once this returns.
CGImageRef Decode(const std::vector<uint8_t>& bytes) {
  CGDataProviderRef provider =
      CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
  CGImageRef image =
      CGImageCreateWithPNGDataProvider(provider, nullptr, false, kCGRenderingIntentDefault);
  CGDataProviderRelease(provider);
  return image;
}

class CoreGraphicsPNGTest : public sim::SimTest {};

// The expected value of sample i for a file gamma of g, rounded to nearest. For g = 100000 the
// exponent is 1 / 1.8, so 128 becomes 255 · 0.682 = 173.9, stored as 174.
uint8_t Gamma(int i, double g) {
  return static_cast<uint8_t>(255.0 * std::pow(i / 255.0, 1.0 / (g / 100000.0 * 1.8)) + 0.5);
}

// Straight means that colours are not multiplied by alpha: the RGBA case keeps red 10 (0x0A)
// beside alpha 40 (0x28). In the 55999 case Gamma would turn 128 into 129, so the expected 0x80
// shows that no correction is applied there.
TEST_F(CoreGraphicsPNGTest, DecodesIntoStraightARGB) {
  const struct {
    const char* name;
    png_bytes::Image image;
    uint32_t pixel;
  } cases[] = {
      {"RGBA", {1, 1, 8, 6, {10, 20, 30, 40}, {}}, 0x280A141E},
      {"RGB", {1, 1, 8, 2, {10, 20, 30}, {}}, 0xFF0A141E},
      {"16-bit keeps the high byte",
       {1, 1, 16, 6, {0x12, 0xFF, 0x34, 0, 0x56, 0, 0x78, 0}, {}},
       0x78123456},
      {"grey", {1, 1, 8, 0, {0x40}, {}}, 0xFF404040},
      {"gamma near 55000 is none", {1, 1, 8, 2, {128, 64, 1}, 55999}, 0xFF804001},
      {"gamma 1.0",
       {1, 1, 8, 2, {128, 64, 1}, 100000},
       0xFF000000u | uint32_t{Gamma(128, 100000)} << 16 | uint32_t{Gamma(64, 100000)} << 8 |
           Gamma(1, 100000)},
  };
  for (const auto& c : cases) {
    CGImageRef image = Decode(png_bytes::Encode(c.image));
    ASSERT_NE(image, nullptr) << c.name;
    EXPECT_EQ(sim::ImagePixel(image, 0, 0), c.pixel) << c.name;
    CGImageRelease(image);
  }
  // Rows stay in order.
  CGImageRef tall = Decode(png_bytes::Encode({2, 2, 8, 2, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}}));
  EXPECT_EQ(CGImageGetWidth(tall), 2u);
  EXPECT_EQ(CGImageGetHeight(tall), 2u);
  EXPECT_EQ(sim::ImagePixel(tall, 1, 1), 0xFF040404u);
  // Column 2 is past the right edge, and such a read answers 0.
  EXPECT_EQ(sim::ImagePixel(tall, 2, 0), 0u);
  CGImageRelease(tall);
}

TEST_F(CoreGraphicsPNGTest, MalformedTruncatedOrHugeDataGivesNull) {
  const std::vector<uint8_t> whole = png_bytes::Encode({3, 2, 8, 6, std::vector<uint8_t>(24, 7)});
  // IEND carries no data, so it takes 12 bytes: length, type and CRC. The loop below stops before
  // the prefix that lacks IEND alone, so that case is not tested here.
  const std::size_t endOfImageData = whole.size() - 12;  // before IEND
  for (std::size_t length = 0; length < endOfImageData; ++length) {
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(length));
    EXPECT_EQ(Decode(cut), nullptr) << length;
  }
  // The samples fill the single row exactly, which leaves the width as the reason for the refusal.
  const png_bytes::Image wide{16385, 1, 8, 2, std::vector<uint8_t>(16385 * 3, 0)};
  EXPECT_EQ(Decode(png_bytes::Encode(wide)), nullptr);
  std::vector<uint8_t> badCRC = whole;
  // The CRC follows the 8-byte signature, 4 bytes of length, 4 of type and 13 of data: 8 + 4 + 4 +
  // 13 = 29.
  badCRC[29] ^= 1;  // IHDR's CRC
  EXPECT_EQ(Decode(badCRC), nullptr);
  EXPECT_EQ(CGDataProviderCreateWithData(nullptr, nullptr, 4, nullptr), nullptr);
  // Refused data must not leave a half-made image behind.
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CGImage), 0u);
}

struct Released {
  int calls = 0;
  const void* data = nullptr;
  std::size_t size = 0;
};

// The provider hands back the info pointer it was created with, which is how the call reaches the
// test's own record.
void Release(void* info, const void* data, size_t size) {
  auto* released = static_cast<Released*>(info);
  ++released->calls;
  released->data = data;
  released->size = size;
}

TEST_F(CoreGraphicsPNGTest, ProvidersAndImagesAreCounted) {
  const std::vector<uint8_t> bytes = png_bytes::Encode({1, 1, 8, 2, {1, 2, 3}});
  Released released;
  CGDataProviderRef provider =
      CGDataProviderCreateWithData(&released, bytes.data(), bytes.size(), Release);
  // The provider now has two owners, so the first release below must not free the bytes and the
  // second must, exactly once.
  EXPECT_EQ(CGDataProviderRetain(provider), provider);
  CGImageRef image =
      CGImageCreateWithPNGDataProvider(provider, nullptr, false, kCGRenderingIntentDefault);
  CGDataProviderRelease(provider);
  EXPECT_EQ(released.calls, 0);
  CGDataProviderRelease(provider);
  // The bytes are given up while the image is still alive, so the image holds no reference to its
  // provider.
  EXPECT_EQ(released.calls, 1);
  EXPECT_EQ(released.data, bytes.data());
  EXPECT_EQ(released.size, bytes.size());

  EXPECT_EQ(CGImageRetain(image), image);
  EXPECT_EQ(sim::ImageRetainCount(image), 2);
  CGImageRelease(image);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CGImage), 1u);
  CGImageRelease(image);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CGImage), 0u);
  {
    sim::ExpectMisuse over("CGImageRelease", "over-release");
    // The count already reached zero above; a further release is reported as misuse. Null, below,
    // is simply accepted.
    CGImageRelease(image);
  }
  CGImageRelease(nullptr);
  CGDataProviderRelease(nullptr);
}

class ImageDrawingTest : public RasterTest {
 protected:
  // The port is 4 wide and 10 high; the flips below translate by that height of 10.
  ImageDrawingTest() : RasterTest(4, 10) {}

  void SetUp() override {
    RasterTest::SetUp();
    image_ = Decode(png_bytes::Encode({1, 2, 8, 2, {255, 0, 0, 0, 0, 255}}));
  }

  void TearDown() override {
    CGImageRelease(image_);
    RasterTest::TearDown();
  }

  CGImageRef image_ = nullptr;  // one column, red above blue
};

// Unflipped, y runs up from the bottom, so a rectangle from 0 to 2 covers port rows 8 and 9.
// Flipped, y = 0 maps to the top edge and the same rectangle covers rows 0 and 1.
// CGContextDrawImage puts the image's top at the larger y, which is then the lower row, so red
// lands under blue; HIViewDrawCGImage keeps red on top either way.
TEST_F(ImageDrawingTest, ImagesLandUprightUnlessDrawnPlainlyIntoAFlippedContext) {
  const struct {
    const char* name;
    bool flipped;
    bool viaView;
    short top;  // the row of the rectangle's top in the port
    uint32_t upper;
    uint32_t lower;
  } cases[] = {
      {"y up", false, false, 8, kRed, kBlue},
      {"y up, view", false, true, 8, kRed, kBlue},
      {"flipped", true, false, 0, kBlue, kRed},
      {"flipped, view", true, true, 0, kRed, kBlue},
  };
  const CGRect rect = CGRectMake(0, 0, 1, 2);
  for (const auto& c : cases) {
    // The cases share one port, so each must start from white for the check of column 1 to mean
    // anything.
    EraseRect(&bounds_);
    CGContextRef context = nullptr;
    ASSERT_EQ(CreateCGContextForPort(world_, &context), noErr);
    if (c.flipped) {
      CGContextTranslateCTM(context, 0, 10);
      CGContextScaleCTM(context, 1, -1);
    }
    if (c.viaView) {
      EXPECT_EQ(HIViewDrawCGImage(context, &rect, image_), noErr);
    } else {
      CGContextDrawImage(context, rect, image_);
    }
    CGContextRelease(context);
    EXPECT_EQ(sim::PortPixel(world_, 0, c.top), c.upper) << c.name;
    EXPECT_EQ(sim::PortPixel(world_, 0, static_cast<short>(c.top + 1)), c.lower) << c.name;
    EXPECT_EQ(sim::PortPixel(world_, 1, c.top), kWhite) << c.name;
  }
}

TEST_F(ImageDrawingTest, ScalesNearestNeighbourAndCompositesWithAlpha) {
  CGImageRef translucent = Decode(png_bytes::Encode({1, 1, 8, 6, {255, 0, 0, 0x80}}));
  CGContextRef context = nullptr;
  ASSERT_EQ(QDBeginCGContext(world_, &context), noErr);
  CGContextTranslateCTM(context, 0, 10);
  CGContextScaleCTM(context, 2, -2);  // y down, two pixels a unit
  // Logging starts just before the first draw, so the front entry checked below is that draw.
  sim::SetOpLog(true);
  // The cast lets the address of a temporary be taken; it lives until the end of the full
  // expression, which is long enough for the call. Doubled, the rectangle covers columns 0 to 1
  // and rows 2 to 5, two rows for each image pixel.
  EXPECT_EQ(HIViewDrawCGImage(context, &(const CGRect&)CGRectMake(0, 1, 1, 2), image_), noErr);
  EXPECT_EQ(HIViewDrawCGImage(context, &(const CGRect&)CGRectMake(1, 0, 1, 1), translucent), noErr);
  // Ending the context also clears the variable, so there is no CGContextRelease to pair with it.
  EXPECT_EQ(QDEndCGContext(world_, &context), noErr);
  EXPECT_EQ(context, nullptr);
  // Art shows '?' for colours without a letter of their own, here blue and the blended red, so the
  // checks after it read those pixels directly.
  EXPECT_EQ(raster_test::Art(world_), (raster_test::Rows{
                                          "..??",
                                          "..??",
                                          "rr..",
                                          "rr..",
                                          "??..",
                                          "??..",
                                          "....",
                                          "....",
                                          "....",
                                          "....",
                                      }));
  EXPECT_EQ(sim::PortPixel(world_, 0, 4), kBlue);
  // Alpha 0x80 leaves 127/255 of the white, so green and blue become 127 (0x7F) while red stays
  // full and the result is opaque.
  EXPECT_EQ(sim::PortPixel(world_, 2, 0), 0xFFFF7F7Fu);  // half red over white
  EXPECT_EQ(sim::OpLog().front(), "HIViewDrawCGImage GWorld 1 image 1 1x2 into (2, 0, 6, 2)");
  CGImageRelease(translucent);
}

TEST_F(ImageDrawingTest, ContextsRefuseBadPortsAndOutliveNoPort) {
  CGContextRef context = nullptr;
  int foreign = 0;
  {
    sim::ExpectMisuse bad("CreateCGContextForPort", "");
    // The address of an int stands for a port that was never made; the call fails and leaves
    // context null.
    EXPECT_EQ(CreateCGContextForPort(reinterpret_cast<CGrafPtr>(&foreign), &context), paramErr);
  }
  EXPECT_EQ(context, nullptr);
  GWorldPtr other = nullptr;
  const Rect small{0, 0, 2, 2};
  ASSERT_EQ(NewGWorld(&other, 32, &small, nullptr, nullptr, 0), noErr);
  ASSERT_EQ(CreateCGContextForPort(other, &context), noErr);
  // The context stays a valid object after its port is gone: drawing through it is refused, but it
  // must still be released at the end.
  DisposeGWorld(other);
  {
    sim::ExpectMisuse gone("HIViewDrawCGImage", "use after dispose");
    const CGRect rect = CGRectMake(0, 0, 1, 1);
    EXPECT_EQ(HIViewDrawCGImage(context, &rect, image_), paramErr);
  }
  EXPECT_EQ(HIViewDrawCGImage(context, nullptr, image_), paramErr);
  CGContextRelease(context);
}

}  // namespace
