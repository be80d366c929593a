/*
 * Draws text into a small raster, 9 pixels wide and 12 high, and compares the resulting pixels,
 * either as rows of characters or one by one. Most tests go through one helper that sets font,
 * size and face and puts the pen at a fixed place, so the expected pictures share one baseline.
 * Transfer mode, back colour and clip are port state that the helper leaves alone, so a test sets
 * them before drawing. The last test draws nothing and checks how strings are shortened to a
 * width.
 */
#include <algorithm>
#include <string_view>

#include <mac/QuickDraw.h>
#include <sim/Snapshot.h>

#include "RasterFixture.h"

namespace {

using raster_test::Rows;

// 'I' in Sim Sans 12: a 6-pixel advance, the bitmap scaled to 5 x 9 above the baseline.
class FontDrawingTest : public raster_test::RasterTest {
 protected:
  FontDrawingTest() : RasterTest(9, 12) {}

  // The pen goes to column 1 on baseline 10, so an ascent of 9 fills rows 1 to 9 and leaves row 0
  // and the descent rows empty. The text mode is not reset here, which lets callers choose it
  // first.
  void Draw(std::string_view text, StyleParameter face = normal) {
    TextFont(3);
    TextSize(12);
    TextFace(face);
    MoveTo(1, 10);
    DrawText(text.data(), 0, static_cast<short>(text.size()));
  }
};

TEST_F(FontDrawingTest, GlyphScalesToItsCellAboveTheBaseline) {
  Draw("I");
  EXPECT_EQ(Art(), (Rows{
                       ".........",
                       "..###....",
                       "..###....",
                       "...#.....",
                       "...#.....",
                       "...#.....",
                       "...#.....",
                       "...#.....",
                       "...#.....",
                       "..###....",
                       ".........",
                       ".........",
                   }));
}

// A glyph narrower than its bitmap keeps both stems: 'n' in size 9 is 4 pixels wide.
TEST_F(FontDrawingTest, ShrunkGlyphsKeepTheirStems) {
  // The drawing calls are spelled out because the helper would force size 12.
  TextFont(3);
  TextSize(9);
  MoveTo(1, 10);
  DrawText("n", 0, 1);
  const Rows art = Art();
  // Tells whether a column has ink in any row, so the test fixes where the stems stand without
  // fixing the whole shape.
  const auto inked = [&](std::size_t column) {
    for (const std::string& row : art) {
      if (row[column] == '#') return true;
    }
    return false;
  };
  EXPECT_TRUE(inked(1));
  EXPECT_TRUE(inked(4));
  EXPECT_FALSE(inked(5));
}

// The second copy is one pixel to the right and merges with the first: the 3-pixel serif becomes 4
// wide and the 1-pixel stem 2 wide, with no gap.
TEST_F(FontDrawingTest, BoldDrawsTwiceOnePixelApart) {
  Draw("I", bold);
  EXPECT_EQ(Art(), (Rows{
                       ".........",
                       "..####...",
                       "..####...",
                       "...##....",
                       "...##....",
                       "...##....",
                       "...##....",
                       "...##....",
                       "...##....",
                       "..####...",
                       ".........",
                       ".........",
                   }));
}

// The box takes the same 5 x 9 area as a glyph, columns 1 to 5 and rows 1 to 9.
TEST_F(FontDrawingTest, OtherCharactersDrawAsHollowBoxes) {
  Draw("\xA5");
  EXPECT_EQ(Art(), (Rows{
                       ".........",
                       ".#####...",
                       ".#...#...",
                       ".#...#...",
                       ".#...#...",
                       ".#...#...",
                       ".#...#...",
                       ".#...#...",
                       ".#...#...",
                       ".#####...",
                       ".........",
                       ".........",
                   }));
}

// srcCopy fills the cell (advance by ascent + descent) with the back colour; the other modes leave
// the background alone. XOR flips, grayishTextOr writes halfway between fore and back colours.
TEST_F(FontDrawingTest, TextModesTable) {
  const struct {
    short mode;
    uint32_t glyph;
    uint32_t cell;
  } cases[] = {{srcOr, raster_test::kBlack, raster_test::kWhite},
               {srcCopy, raster_test::kBlack, raster_test::kRed},
               {srcXor, raster_test::kBlack, raster_test::kWhite},
               {grayishTextOr, 0xFF7F0000, raster_test::kWhite}};
  for (const auto& c : cases) {
    // The erase paints with the back colour, so it must come while that is still white; red is set
    // only afterwards, for the text itself.
    EraseRect(&bounds_);
    RGBBackColor(&raster_test::kRedRGB);
    TextMode(c.mode);
    Draw("I");
    // White has to be back before the next round erases, or its background would start out red.
    BackColor(whiteColor);
    // With the pen at 1 and an advance of 6, the cell covers columns 1 to 6 and rows 1 to 11.
    // Pixel (3, 5) is on the stem, and halfway between black and red gives 0x7F in the red
    // channel.
    EXPECT_EQ(sim::PortPixel(world_, 3, 5), c.glyph) << c.mode;
    EXPECT_EQ(sim::PortPixel(world_, 1, 11), c.cell) << c.mode << ": descent row";
    EXPECT_EQ(sim::PortPixel(world_, 6, 1), c.cell) << c.mode << ": spacing column";
    EXPECT_EQ(sim::PortPixel(world_, 7, 5), raster_test::kWhite) << c.mode << ": past the cell";
    EXPECT_EQ(sim::PortPixel(world_, 1, 0), raster_test::kWhite) << c.mode << ": above the cell";
  }
  EraseRect(&bounds_);
  TextMode(srcXor);
  Draw("I");
  Draw("I");
  EXPECT_EQ(sim::PortPixel(world_, 3, 5), raster_test::kWhite) << "XOR twice restores";
}

TEST_F(FontDrawingTest, DrawingIsClippedAndLogged) {
  // The clip keeps columns 0 to 2, so only the first of the serif's three pixels, in column 2,
  // survives.
  const Rect clip{0, 0, 12, 3};
  ClipRect(&clip);
  sim::SetOpLog(true);
  Draw("I");
  EXPECT_EQ(Art()[1], "..#......");
  ASSERT_EQ(sim::OpLog().size(), 1u);
  EXPECT_NE(sim::OpLog()[0].find("DrawText"), std::string::npos);
  // The log gives the pen as (v, h), the reverse of MoveTo's argument order.
  EXPECT_NE(sim::OpLog()[0].find("\"I\" at (10, 1)"), std::string::npos);
}

// In Sim Sans 12 capitals and the ellipsis are 6 px: whole characters are kept with the ellipsis at
// the end, or at both ends around it.
TEST_F(FontDrawingTest, TruncStringKeepsWholeCharactersThatFit) {
  TextFont(3);
  TextSize(12);
  // Width 29 less 6 for the ellipsis leaves 23, room for three capitals; width 30 in the middle
  // leaves 24, two on each side. At width 5 even the ellipsis is too wide, yet it is still the
  // result. The last literal is split because F would otherwise be read as part of the hex escape.
  const struct {
    short width;
    std::string_view text;
    TruncCode where;
    short result;
    std::string_view cut;
  } cases[] = {{30, "ABCDE", truncEnd, smNotTruncated, "ABCDE"},
               {29, "ABCDE", truncEnd, smTruncated, "ABC\xC9"},
               {5, "ABCDE", truncEnd, smTruncated, "\xC9"},
               {30, "ABCDEFGH", truncMiddle, smTruncated, "AB\xC9GH"},
               {42, "ABCDEFGH", truncMiddle, smTruncated,
                "ABC\xC9"
                "FGH"}};
  for (const auto& c : cases) {
    // The first byte is the Pascal length; TruncString rewrites it and the characters in place, so
    // the result is read back from the same buffer.
    Str255 text{static_cast<unsigned char>(c.text.size())};
    std::copy(c.text.begin(), c.text.end(), text + 1);
    EXPECT_EQ(TruncString(c.width, text, c.where), c.result) << c.text << " in " << c.width;
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(text + 1), text[0]), c.cut)
        << c.text << " in " << c.width;
  }
}

}  // namespace
