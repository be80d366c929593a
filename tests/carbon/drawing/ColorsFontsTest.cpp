// Colour codes, font resolution and caches, and picture and icon sizes.
#include <gtest/gtest.h>

#include <mac/QuickDraw.h>
#include <sim/Resources.h>

#include <climits>
#include <vector>

#include "DrawingFixture.h"
#include "carbon/drawing/MacColors.h"
#include "carbon/drawing/MacFonts.h"
#include "carbon/drawing/PictureOrIconSize.h"

namespace {

// Checks free functions that turn colour codes into RGB, font codes into family, size and style,
// and resource IDs into frames. The two colour-table tests run as plain tests; the others use
// FontsAndSizes, because the metrics depend on the text size of a current port, which they change.
// The colour and size tests fill their outputs with odd values beforehand, so a call that writes
// nothing cannot pass for one that wrote the right answer. The equality here and the one in Spec
// let results be compared whole.
bool operator==(const ZEKRGBColor& a, const ZEKRGBColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

TEST(ZEKColors, SystemAndPackedCodesWithoutAppearance) {
  struct Case {
    uint32_t code;
    ZEKRGBColor rgb;
  };
  // The last two rows are packed colours: the low byte is 0xFF and each upper byte becomes the
  // high byte of a channel. 0x12345678 | 0xFF is 0x123456FF, which gives 0x1200, 0x3400 and
  // 0x5600, so packed white stops at 0xFF00 where code 1 gives 0xFFFF.
  const Case cases[] = {
      {0, {0, 0, 0}},
      {1, {0xFFFF, 0xFFFF, 0xFFFF}},
      {5, {0xEEEE, 0xEEEE, 0xEEEE}},
      {6, {0xAAAA, 0xAAAA, 0xAAAA}},
      {7, {0x7777, 0x7777, 0x7777}},
      {11, {0xFFFF, 0xFFFF, 0xCCCC}},
      {16, {0xAAAA, 0, 0}},
      {17, {0x8888, 0x8888, 0x8888}},
      {18, {0xEEEE, 0xEEEE, 0xEEEE}},
      {19, {0xC1C1, 0xC1C1, 0xC1C1}},
      {0x12345678u | 0xFF, {0x1200, 0x3400, 0x5600}},
      {0xFFFFFFFFu, {0xFF00, 0xFF00, 0xFF00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ZEKRGBColor rgb{1, 2, 3};
    EXPECT_TRUE(ZEKColorToRGB(c.code, rgb));
    EXPECT_TRUE(rgb == c.rgb);
  }
}

TEST(ZEKColors, UnknownCodesLeaveTheOutputAndGiveBlackForThePlatform) {
  // 20 is one past the highest code in the table above, and the others do not end in 0xFF, so they
  // are not packed colours either.
  for (uint32_t code : {20u, 0xFFFFFFFEu, 254u, 0x100u}) {
    ZEKRGBColor rgb{1, 2, 3};
    EXPECT_FALSE(ZEKColorToRGB(code, rgb)) << code;
    EXPECT_TRUE(rgb == (ZEKRGBColor{1, 2, 3}));
    RGBColor platform{9, 9, 9};
    GetZEKColorRGB(platform, code);
    EXPECT_EQ(platform.red + platform.green + platform.blue, 0) << code;
  }
}

class FontsAndSizes : public DrawingFixture {};

TEST_F(FontsAndSizes, HighlightColoursFollowThePlatform) {
  ZEKRGBColor hilite{};
  ASSERT_TRUE(ZEKColorToRGB(2, hilite));
  EXPECT_TRUE(hilite == (ZEKRGBColor{0xB5B5, 0xD5D5, 0xFFFF}));
  ZEKRGBColor text{};
  ASSERT_TRUE(ZEKColorToRGB(3, text));
  EXPECT_TRUE(text == (ZEKRGBColor{0, 0, 0}));
}

struct Spec {
  int16_t family = 0, size = 0;
  uint8_t style = 0;
  bool operator==(const Spec&) const = default;
};

Spec SpecOf(int32_t code, bool roman = false) {
  Spec spec;
  GetFontSpec(code, spec.family, spec.size, spec.style, roman);
  return spec;
}

TEST_F(FontsAndSizes, CodesResolveToTheRegularOrSmallFontWithTheirStyle) {
  const Spec regular = SpecOf(0);
  // Spec starts out as zeros, so a family other than 0 shows that GetFontSpec wrote one.
  EXPECT_NE(regular.family, 0);
  EXPECT_EQ(regular.style, 0);
  // Codes outside 0 to 8 fall back to the font of code 0, down to the extremes of the type. Code 1
  // is inside the range and simply has the same font.
  for (int32_t code : {1, 9, -1, INT32_MIN, INT32_MAX})
    EXPECT_TRUE(SpecOf(code) == regular) << code;
  const Spec small = SpecOf(2);
  EXPECT_LT(small.size, regular.size);
  // Indexed by code. From 1 on, odd codes are the regular size and even ones the small size, so 5
  // and 6 share style 1 and differ in size. Code 0 is even but regular, hence the extra condition
  // below.
  const uint8_t styles[] = {0, 0, 0, 2, 2, 1, 1, 3, 3};
  for (int32_t code = 0; code < 9; ++code) {
    EXPECT_EQ(SpecOf(code).style, styles[code]) << code;
    EXPECT_EQ(SpecOf(code).size, code % 2 == 0 && code > 0 ? small.size : regular.size) << code;
  }
  int16_t family = 0, size = 0;
  GetSmallFontFamilyAndSize(family, size);
  EXPECT_EQ(size, small.size);
}

TEST_F(FontsAndSizes, MetricsAreCachedUntilTheThemeFontCacheIsCleared) {
  // The fixture does not clear this cache, so the test empties it before measuring and again when
  // it is done.
  ClearThemeFontCache();
  TextSize(12);
  ZEKFontMetrics first{};
  GetCachedFontMetrics(0, first, false);
  EXPECT_EQ(first.height, first.ascent + first.descent);
  TextSize(24);
  ZEKFontMetrics cached{};
  GetCachedFontMetrics(0, cached, false);
  EXPECT_EQ(cached.height, first.height);
  ZEKFontMetrics uncached{};
  // Code 9 resolves to the same font as code 0, yet it is measured from the port, now at 24, while
  // code 0 still answers with its height at 12. Only the clear below makes the two agree.
  GetCachedFontMetrics(9, uncached, false);
  EXPECT_GT(uncached.height, first.height);
  ClearThemeFontCache();
  GetCachedFontMetrics(0, cached, false);
  EXPECT_EQ(cached.height, uncached.height);
  ClearThemeFontCache();
}

std::vector<uint8_t> Picture(int16_t height, int16_t width, size_t size = 10) {
  std::vector<uint8_t> bytes(size, 0);
  // The frame's bottom and right edges are big-endian at bytes 6 to 9, with top and left zero, so
  // they equal height and width: 30 by 40 is 0, 30, 0, 40. A shorter buffer cannot hold them.
  if (size >= 10) {
    bytes[6] = static_cast<uint8_t>(height >> 8);
    bytes[7] = static_cast<uint8_t>(height);
    bytes[8] = static_cast<uint8_t>(width >> 8);
    bytes[9] = static_cast<uint8_t>(width);
  }
  return bytes;
}

TEST_F(FontsAndSizes, PicturesAndIconFamiliesMeasure) {
  sim::AddResourceFile("Sizes")
      .Add(FourCC("PICT"), 1, Picture(30, 40))
      .Add(FourCC("PICT"), 2, Picture(30, 40, 9))
      .Add(FourCC("icm#"), 3, std::vector<uint8_t>(48, 0))
      .Add(FourCC("ics8"), 4, std::vector<uint8_t>(256, 0))
      .Add(FourCC("icl8"), 4, std::vector<uint8_t>(1024, 0));
  struct Case {
    int32_t id;
    ZEKRect size;
  };
  // Picture 2 is one byte too short, and ID 4 has a 16 and a 32 pixel icon, of which the larger
  // counts. The last three IDs do not fit in 16 bits; a failed lookup must write a zero rectangle
  // over the ones in out.
  const Case cases[] = {{1, {0, 0, 30, 40}},   {2, {0, 0, 0, 0}},     {3, {0, 0, 12, 16}},
                        {4, {0, 0, 32, 32}},   {5, {0, 0, 0, 0}},     {INT32_MIN, {0, 0, 0, 0}},
                        {40000, {0, 0, 0, 0}}, {-40000, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    ZEKRect out{1, 1, 1, 1};
    GetPictureOrIconSize(nullptr, c.id, out);
    EXPECT_EQ(out.bottom, c.size.bottom) << c.id;
    EXPECT_EQ(out.right, c.size.right) << c.id;
    EXPECT_EQ(out.top + out.left, 0) << c.id;
  }
}

}  // namespace
