// Icon suites and colour icons: suites hold one data handle per icon type, come from resource
// families, and plot the family that fits pixel by pixel; colour icons read only their bounds and
// plot a marker.
#include <cstdint>
#include <string>
#include <vector>

#include <mac/Icons.h>
#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <mac/Resources.h>
#include <sim/Icons.h>
#include <sim/Resources.h>
#include <sim/Snapshot.h>

#include "RasterFixture.h"

namespace {

using raster_test::kBlack;
using raster_test::kRed;
using raster_test::kRedRGB;
using raster_test::kWhite;
using raster_test::MakeRect;
using raster_test::RasterTest;

// Copies the bytes into a new handle that the caller owns. In the plot tests Add passes it on to
// the suite, and disposing the suite with its data frees it.
Handle HandleOf(const std::vector<uint8_t>& bytes) {
  Handle h = NewHandle(static_cast<Size>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), reinterpret_cast<uint8_t*>(*h));
  return h;
}

// A 1-bit member: rows of data, then rows of mask, each width / 8 bytes.
std::vector<uint8_t> OneBit(int width, int height, uint8_t data, uint8_t mask) {
  // The width has to be a multiple of 8. A 16 by 12 icon takes 16 / 8 * 12 = 24 bytes here and 48
  // once the mask is added.
  std::vector<uint8_t> bytes(static_cast<std::size_t>(width / 8 * height), data);
  // Growing the vector keeps the data half as it is and fills just the new half with the mask
  // byte.
  bytes.resize(bytes.size() * 2, mask);
  return bytes;
}

// Gives each plot test a 40 by 40 world painted red and an empty suite. Red is neither the black
// of icon data nor the white of bare mask, so a pixel still red was not touched by the plot.
class IconPlotTest : public raster_test::RasterTest {
 protected:
  IconPlotTest() : RasterTest(40, 40) {}

  void SetUp() override {
    RasterTest::SetUp();
    RGBForeColor(&kRedRGB);
    PaintRect(&bounds_);
    ForeColor(blackColor);
    ASSERT_EQ(NewIconSuite(&suite_), noErr);
  }

  void TearDown() override {
    // Passing true frees the handles that Add put in the suite; no test keeps them, so they would
    // otherwise leak.
    EXPECT_EQ(DisposeIconSuite(suite_, true), noErr);
    RasterTest::TearDown();
  }

  void Add(ResType type, const std::vector<uint8_t>& bytes) {
    ASSERT_EQ(AddIconToSuite(HandleOf(bytes), suite_, type), noErr);
  }

  // Looks at the whole world rather than the plot rectangle, so pixels drawn outside the rectangle
  // are counted too.
  int Count(uint32_t argb) const {
    int count = 0;
    for (short v = 0; v < bounds_.bottom; ++v) {
      for (short h = 0; h < bounds_.right; ++h)
        count += sim::PortPixel(world_, h, v) == argb;
    }
    return count;
  }

  IconSuiteRef suite_ = nullptr;
};

TEST_F(RasterTest, SuitesHoldOneHandlePerType) {
  IconSuiteRef suite = nullptr;
  ASSERT_EQ(NewIconSuite(&suite), noErr);
  Handle first = NewHandle(64);
  Handle second = NewHandle(64);
  ASSERT_EQ(AddIconToSuite(first, suite, kSmall1BitMask), noErr);
  ASSERT_EQ(AddIconToSuite(second, suite, kSmall1BitMask), noErr);  // replaces, keeps first
  Handle found = nullptr;
  EXPECT_EQ(GetIconFromSuite(&found, suite, kSmall1BitMask), noErr);
  EXPECT_EQ(found, second);
  EXPECT_EQ(GetIconFromSuite(&found, suite, kLarge1BitMask), resNotFound);
  // A failed lookup leaves the output as it was, so it still holds the handle from the lookup
  // before.
  EXPECT_EQ(found, second);
  EXPECT_EQ(DisposeIconSuite(suite, true), noErr);  // disposes second: no leak at the end
  // Replacing an entry does not free the old handle, so the test still owns this one.
  DisposeHandle(first);

  // From resources: every family type of the id; the data goes back to the Resource Manager.
  sim::AddResourceFile("plug-in")
      .Add(kSmall1BitMask, 300, OneBit(16, 16, 0xFF, 0xFF))
      .Add(kSmall8BitData, 300, std::vector<uint8_t>(256, 0));
  // Id 300 exists in just two of the family types; the missing ones are no error, as long as one
  // is found. Id 301 below has none and fails.
  ASSERT_EQ(GetIconSuite(&suite, 300, kSelectorAllAvailableData), noErr);
  EXPECT_EQ(GetIconFromSuite(&found, suite, kSmall8BitData), noErr);
  EXPECT_EQ(GetIconFromSuite(&found, suite, kSmall4BitData), resNotFound);
  EXPECT_EQ(DisposeIconSuite(suite, true), noErr);
  IconSuiteRef none = nullptr;
  EXPECT_EQ(GetIconSuite(&none, 301, kSelectorAllAvailableData), resNotFound);
  EXPECT_EQ(none, nullptr);
  {
    // The variable still holds the suite disposed above, which makes the next call a second
    // dispose.
    sim::ExpectMisuse twice("DisposeIconSuite", "double dispose");
    EXPECT_EQ(DisposeIconSuite(suite, false), paramErr);
  }
}

TEST_F(IconPlotTest, PlotsTheLargestFamilyThatFits) {
  // All data and mask bits are set, so every icon pixel plots black and the black count equals the
  // icon's area.
  Add(kLarge1BitMask, OneBit(32, 32, 0xFF, 0xFF));
  Add(kSmall1BitMask, OneBit(16, 16, 0xFF, 0xFF));
  Add(kMini1BitMask, OneBit(16, 12, 0xFF, 0xFF));
  // A side of 31 rules out the 32 by 32 icon, and a side of 13 the 16 by 16 one. The counts also
  // show that icons are not scaled: the 40 by 40 case still gives 1024 pixels, and the last one
  // gives the full 192 although its rectangle is only 15 wide.
  const struct {
    Rect rect;
    const char* family;
    int pixels;
  } cases[] = {
      {MakeRect(0, 0, 40, 40), "ICN#", 32 * 32}, {MakeRect(0, 0, 32, 32), "ICN#", 32 * 32},
      {MakeRect(0, 0, 31, 32), "ics#", 16 * 16}, {MakeRect(0, 0, 16, 13), "icm#", 16 * 12},
      {MakeRect(0, 0, 15, 15), "icm#", 16 * 12},  // none fits: the smallest
  };
  sim::SetOpLog(true);
  for (const auto& c : cases) {
    // Repainted for each case, or black pixels from a larger icon before it would be counted
    // again.
    RGBForeColor(&kRedRGB);
    PaintRect(&bounds_);
    EXPECT_EQ(PlotIconSuite(&c.rect, kAlignNone, kTransformNone, suite_), noErr);
    EXPECT_EQ(Count(kBlack), c.pixels) << c.family;
    // The log keeps growing over the cases, so its last entry belongs to this plot.
    EXPECT_TRUE(sim::OpLog().back().ends_with(std::string(" family '") + c.family + "'"))
        << sim::OpLog().back();
  }
}

TEST_F(IconPlotTest, OneBitDataIsBlackMaskOnlyWhiteAndTheRestUntouched) {
  // Row 0: data at x 0 and 15, mask at x 0, 1 and 15; the other rows are empty.
  std::vector<uint8_t> icon(64, 0);
  // Rows are 2 bytes with the leftmost pixel in the top bit, and the mask starts after 16 * 2 = 32
  // bytes. So 0x80 is x 0, 0x01 in the second byte is x 15, and 0xC0 in the mask is x 0 and 1.
  icon[0] = 0x80;
  icon[1] = 0x01;
  icon[32] = 0xC0;
  icon[33] = 0x01;
  Add(kSmall1BitMask, icon);
  const struct {
    IconTransformType transform;
    uint32_t data;
    uint32_t maskOnly;
  } cases[] = {
      {kTransformNone, kBlack, kWhite},
      {kTransformDisabled, 0xFF7F7F7F, kWhite},  // halfway to white
  };
  const Rect rect = MakeRect(0, 0, 20, 20);  // centred: the icon starts at (2, 2)
  // No repaint is needed in between: both transforms write the same masked pixels, and the others
  // must stay red throughout.
  for (const auto& c : cases) {
    EXPECT_EQ(PlotIconSuite(&rect, kAlignAbsoluteCenter, c.transform, suite_), noErr);
    EXPECT_EQ(sim::PortPixel(world_, 2, 2), c.data) << c.transform;
    EXPECT_EQ(sim::PortPixel(world_, 3, 2), c.maskOnly) << c.transform;
    EXPECT_EQ(sim::PortPixel(world_, 4, 2), kRed) << c.transform;
    // Column 15 of the icon, shifted by the centring offset of 2.
    EXPECT_EQ(sim::PortPixel(world_, 17, 2), c.data) << c.transform;
    EXPECT_EQ(sim::PortPixel(world_, 2, 3), kRed) << c.transform;
    EXPECT_EQ(sim::PortPixel(world_, 1, 2), kRed) << c.transform;
  }
}

TEST_F(IconPlotTest, ColourDataUsesTheTablesUnderTheMask) {
  std::vector<uint8_t> mask = OneBit(16, 16, 0, 0);
  mask[32] = 0xE0;  // pixels 0-2 of row 0
  Add(kSmall1BitMask, mask);
  std::vector<uint8_t> four(128, 0);
  // Two pixels share a byte, high half first: 0x3F is colours 3 and 15, 0x88 is colour 8 twice.
  // The second 8 is pixel 3, which the mask hides.
  four[0] = 0x3F;
  four[1] = 0x88;
  Add(kSmall4BitData, four);
  const Rect rect = MakeRect(0, 0, 16, 16);
  ASSERT_EQ(PlotIconSuite(&rect, kAlignNone, kTransformNone, suite_), noErr);
  EXPECT_EQ(sim::PortPixel(world_, 0, 0), 0xFFDD0000u);
  EXPECT_EQ(sim::PortPixel(world_, 1, 0), kBlack);
  EXPECT_EQ(sim::PortPixel(world_, 2, 0), sim::IconColor4(8));
  EXPECT_EQ(sim::PortPixel(world_, 3, 0), kRed);  // outside the mask

  // 8-bit data wins over 4-bit: the GWorlds' palette.
  std::vector<uint8_t> eight(256, 0);
  // One byte per pixel now. Pixel 0 keeps index 0, which is black in this palette, while 215 is
  // white.
  eight[1] = 215;
  eight[2] = 216;
  Add(kSmall8BitData, eight);
  ASSERT_EQ(PlotIconSuite(&rect, kAlignNone, kTransformNone, suite_), noErr);
  EXPECT_EQ(sim::PortPixel(world_, 0, 0), kBlack);
  EXPECT_EQ(sim::PortPixel(world_, 1, 0), kWhite);
  EXPECT_EQ(sim::PortPixel(world_, 2, 0), sim::IconColor8(216));
  EXPECT_EQ(sim::IconColor8(216), 0xFF060606u);
  // 16 is one past the last 4-bit index and gives black.
  EXPECT_EQ(sim::IconColor4(16), kBlack);
}

TEST_F(RasterTest, ColourIconsReadTheirBoundsAndPlotAMarker) {
  std::vector<uint8_t> cut = sim::ColorIconResource({0, 0, 32, 32});
  // The bounds of a pixel map take up bytes 6 to 13, so 13 bytes stop one short of them and the
  // icon cannot be loaded.
  cut.resize(13);
  sim::AddResourceFile("plug-in")
      .Add(FourCC("cicn"), 400, sim::ColorIconResource({0, 0, 12, 16}))
      .Add(FourCC("cicn"), 401, cut);
  CIconHandle icon = GetCIcon(400);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ((**icon).iconPMap.bounds.bottom, 12);
  EXPECT_EQ((**icon).iconPMap.bounds.right, 16);
  EXPECT_EQ(GetCIcon(401), nullptr);
  EXPECT_EQ(GetCIcon(402), nullptr);

  sim::SetOpLog(true);
  const Rect rect = MakeRect(1, 1, 6, 6);
  PlotCIcon(&rect, icon);
  // The marker is a frame with two crossing diagonals. It fills the 5 by 5 pixels of the target
  // rectangle, whatever the icon's own 16 by 12 bounds are.
  EXPECT_EQ(Art(), (raster_test::Rows{
                       "........",
                       ".#####..",
                       ".##.##..",
                       ".#.#.#..",
                       ".##.##..",
                       ".#####..",
                   }));
  EXPECT_EQ(
      sim::OpLog(),
      (std::vector<std::string>{"PlotCIcon GWorld 1 (1, 1, 6, 6) icon 1 bounds (0, 0, 12, 16)"}));
  DisposeCIcon(icon);
}

}  // namespace
