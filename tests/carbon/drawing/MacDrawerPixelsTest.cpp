// The drawer on a graphics world: frames, arrows, text, clips, origin and the port state it
// leaves behind, read back as pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "DrawingFixture.h"
#include "carbon/drawing/MacDrawer.h"

namespace {

// Colours 4 and 6 without the appearance flag.
constexpr RGBColor kLightEdge{0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kShadowEdge{0xAAAA, 0xAAAA, 0xAAAA};
constexpr RGBColor kDarkRed{0xAAAA, 0, 0};
constexpr uint32_t kDarkRedCode = 16;

using MacDrawerPixels = DrawingFixture;

TEST_F(MacDrawerPixels, ARaisedRectangleTwoPixelsHighIsTwoLines) {
  MacDrawer drawer(world(), kBounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  // The light edge is white like the fresh world, so a missing top line would go unnoticed without
  // a dark red background.
  drawer.SetColor(kDarkRedCode);
  drawer.FillRect(drawer.GetBoundsRect());
  drawer.DrawRaisedRect({10, 10, 12, 50});
  // Rows 10 and 11 are the whole rectangle, with no face between the edges; rows 9 and 12 must
  // keep the background.
  for (short h = 10; h < 50; ++h) {
    EXPECT_TRUE(IsColor(h, 10, kLightEdge)) << h;
    EXPECT_TRUE(IsColor(h, 11, kShadowEdge)) << h;
    EXPECT_TRUE(IsColor(h, 9, kDarkRed)) << h;
    EXPECT_TRUE(IsColor(h, 12, kDarkRed)) << h;
  }
  EXPECT_TRUE(IsColor(9, 10, kDarkRed));
  EXPECT_TRUE(IsColor(50, 11, kDarkRed));
  // The edges are drawn in their own two colours, after which the caller's code has to be back.
  EXPECT_EQ(drawer.GetColor(), kDarkRedCode);
}

TEST_F(MacDrawerPixels, ArrowsFillHalfTheirSmallerSideInRows) {
  struct Case {
    ZEKRect rect;
    int rows;
  };
  // The row count is half the smaller side, rounded up: 9 gives 5, and the 4 of the 4 x 10
  // rectangle gives 2.
  for (const Case& c : {Case{{0, 0, 9, 9}, 5}, Case{{20, 30, 24, 40}, 2}}) {
    // Without this wipe the rows of the first arrow would be counted with the second.
    Paint({0, 0, 40, 60}, kWhiteRGB);
    MacDrawer drawer(world(), kBounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
    drawer.SetColor(0);
    drawer.DrawDownArrow(c.rect);
    EXPECT_EQ(LinesWith(kBlackRGB), c.rows);
  }
}

TEST_F(MacDrawerPixels, TruncatedTextStaysInsideItsRectangleAndTheColourReadsBackPacked) {
  MacDrawer drawer(world(), kBounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  drawer.SetColor(kDarkRedCode);
  const ZEKRect rect{5, 8, 30, 48};
  drawer.DrawTextInRect(ZEKString("A text far too long for forty pixels"), rect, 0);
  // Drawing the text replaces code 16 by its packed form: the high bytes of 0xAAAA, 0, 0 followed
  // by 0xFF.
  EXPECT_EQ(drawer.GetColor(), 0xAA0000FFu);
  // Ink only from left + 2 on, within width - 2.
  short firstColumn = 60;
  for (short v = 0; v < 40; ++v) {
    for (short h = 0; h < 60; ++h) {
      if (!IsColor(h, v, kDarkRed)) continue;
      firstColumn = std::min(firstColumn, h);
      EXPECT_GE(h, rect.left + 2) << v;
      EXPECT_LT(h, rect.right) << v;
      EXPECT_GE(v, rect.top);
      EXPECT_LT(v, rect.bottom);
    }
  }
  // Allows one blank column before the first letter, so ink must start by column 11. With no ink
  // at all firstColumn is still 60, and the check fails.
  EXPECT_LE(firstColumn, rect.left + 3);
  ZEKString shortened;
  // 38 is the room the rectangle above leaves for text: 48 - 8, less the inset of 2.
  ASSERT_TRUE(drawer.TruncateTextToWidth(ZEKString("A text far too long for forty pixels"), 38,
                                         shortened, 1));
  const std::string text = shortened.NarrowData();
  EXPECT_EQ(text.substr(text.size() - 3), "...");
  EXPECT_LE(drawer.GetTextWidth(shortened), 38);
}

TEST_F(MacDrawerPixels, WrappedHeightCountsTheLinesOfTheThemeText) {
  MacDrawer drawer(world(), kBounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  ZEKFontMetrics metrics{};
  drawer.GetFontMetrics(metrics);
  const ZEKString text("one two three four five six");
  // At 1000 pixels the six words fit on one line, so the height is that of the font itself.
  EXPECT_EQ(drawer.GetWrappedTextHeight(1000, text), metrics.height);
  // The width of one of the longest words keeps words whole while forcing most of them onto lines
  // of their own.
  const int32_t narrow =
      drawer.GetWrappedTextHeight(drawer.GetTextWidth(ZEKString("three ")), text);
  EXPECT_GE(narrow, 4 * metrics.height);
  EXPECT_EQ(narrow % metrics.height, 0);
  EXPECT_EQ(drawer.GetWrappedTextHeight(100, ZEKString()), 0);
  // A negative width is accepted and wraps into more lines than the narrow column, rather than
  // counting as unlimited.
  EXPECT_GT(drawer.GetWrappedTextHeight(-1, text), narrow);
}

TEST_F(MacDrawerPixels, PolygonClipsAreSampled) {
  // Points are v first, so the triangle has its right angle at the top left and holds the pixels
  // whose h and v add up to less than 40. The square spans h 40 to 50 and v 30 to 38, clear of it.
  const ZEKPoint triangle[] = {{0, 0}, {0, 40}, {40, 0}};
  const ZEKPoint square[] = {{30, 40}, {30, 50}, {38, 50}, {38, 40}};
  MacDrawer drawer(world(), kBounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  drawer.SetColor(0);
  drawer.ClipPolygon(triangle, 3);
  drawer.UnionClipPolygon(square, 4);
  // Two points enclose no area, so nothing is taken away and (45, 34) is still filled below.
  drawer.SubtractClipPolygon(square, 2);
  drawer.FillRect(drawer.GetBoundsRect());
  EXPECT_TRUE(IsColor(5, 5, kBlackRGB));
  EXPECT_TRUE(IsColor(45, 34, kBlackRGB));
  // 35 + 35 is past the triangle's slanted side, and h 35 is left of the square. A clip made from
  // the shapes' bounding boxes would let this pixel through.
  EXPECT_FALSE(IsColor(35, 35, kBlackRGB));
  EXPECT_FALSE(IsColor(55, 5, kBlackRGB));

  Paint({0, 0, 40, 60}, kWhiteRGB);
  drawer.ClipRect(drawer.GetBoundsRect());
  // With all four points the same call does cut the square out.
  drawer.SubtractClipPolygon(square, 4);
  drawer.FillRect(drawer.GetBoundsRect());
  EXPECT_FALSE(IsColor(45, 34, kBlackRGB));
  EXPECT_TRUE(IsColor(5, 5, kBlackRGB));
}

TEST_F(MacDrawerPixels, PolygonsWithoutPointsDrawNothingAndClipEverything) {
  const ZEKPoint points[] = {{0, 0}, {0, 40}, {40, 0}};
  MacDrawer drawer(world(), kBounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  drawer.SetColor(0);
  for (int32_t count : {0, -1}) {
    // A count of zero or less means no polygon even though the points are valid, and null points
    // mean none even with a count of 3.
    drawer.DrawPolygon(points, count);
    drawer.FillPolygon(points, count);
    drawer.FillPolygon(nullptr, 3);
  }
  EXPECT_EQ(LinesWith(kBlackRGB), 0);
  drawer.UnionClipPolygon(points, -1);
  // Nothing lies inside a shape without points, so the intersection leaves an empty clip and the
  // fill below draws nothing.
  drawer.IntersectClipPolygon(points, 0);
  ZEKRect clip{};
  drawer.GetClipRect(clip);
  EXPECT_EQ(clip.bottom - clip.top, 0);
  drawer.FillRect(drawer.GetBoundsRect());
  EXPECT_EQ(LinesWith(kBlackRGB), 0);
}

TEST_F(MacDrawerPixels, FillingTheBoundsAfterSetOriginCoversExactlyTheBounds) {
  const ZEKRect bounds{10, 10, 30, 40};
  MacDrawer drawer(world(), bounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  // The clip reaches well past the bounds, so it cannot hide a fill that spills over them, and it
  // leaves room for the point drawn at h 3, left of the bounds.
  drawer.ClipRect({-100, -100, 200, 200});
  drawer.SetOrigin({5, -7});
  drawer.SetColor(0);
  // The bounds come back in local coordinates, shifted against the origin, so the fill still lands
  // on rows 10 to 29 and columns 10 to 39.
  drawer.FillRect(drawer.GetBoundsRect());
  EXPECT_EQ(LinesWith(kBlackRGB), 20);
  EXPECT_EQ(LinesWith(kBlackRGB, true), 30);
  EXPECT_TRUE(IsColor(10, 10, kBlackRGB));
  EXPECT_TRUE(IsColor(39, 29, kBlackRGB));
  // A local point lands on the bounds' top-left plus the offset.
  Paint({0, 0, 40, 60}, kWhiteRGB);
  drawer.DrawLine({0, 0}, {0, 0});
  // v is 10 + 5 and h is 10 - 7.
  EXPECT_TRUE(IsColor(3, 15, kBlackRGB));
}

TEST_F(MacDrawerPixels, KeepPortLeavesTheClipAloneAndLimitClipStaysInsideIt) {
  const Rect small{0, 0, 10, 10};
  ClipRect(&small);
  {
    MacDrawer drawer(world(), kBounds, 0, false, DrawerPort::kKeepCurrent, DrawerClip::kAnywhere);
    EXPECT_TRUE(ReadState(world()).clip == small);
  }
  EXPECT_TRUE(ReadState(world()).clip == small);
  {
    MacDrawer drawer(world(), kBounds, 0, false, DrawerPort::kMakeCurrent,
                     DrawerClip::kInsidePortClip);
    // The drawer asks for the whole world, but kInsidePortClip holds it to the 10 x 10 clip the
    // port had on entry.
    drawer.ClipRect({0, 0, 40, 60});
    drawer.SetColor(0);
    drawer.FillRect(drawer.GetBoundsRect());
  }
  EXPECT_EQ(LinesWith(kBlackRGB), 10);
  EXPECT_EQ(LinesWith(kBlackRGB, true), 10);
  EXPECT_TRUE(ReadState(world()).clip == small);
}

TEST_F(MacDrawerPixels, PortStateIsTheSameBeforeAndAfterADrawer) {
  // Moves the world's state away from its defaults, so a drawer that reset the port instead of
  // restoring it would be caught.
  ChangeEverything();
  const PortState before = ReadState(world());
  // With another port current, the drawer has to switch to the world and, on destruction, switch
  // back.
  GrafPtr other = CreateNewPort();
  SetPort(other);
  {
    MacDrawer drawer(world(), {5, 5, 35, 55}, 5, false, DrawerPort::kMakeCurrent,
                     DrawerClip::kAnywhere);
    EXPECT_EQ(CurrentPort(), world());
    drawer.SetColor(3);
    drawer.SetDrawMode(1);
    drawer.SetFont(6);
    drawer.IntersectClipRect({0, 0, 10, 10});
    drawer.SetLineWidth(3);
    drawer.DrawOval({0, 0, 20, 20});
    drawer.DrawTextCentered(ZEKString("abc"), {0, 0, 20, 50});
  }
  EXPECT_EQ(CurrentPort(), other);
  ExpectSame(before, ReadState(world()), kEverything);
  // The other port is still current here and must not be when it is disposed of.
  SetPort(world());
  DisposePort(other);
}

TEST_F(MacDrawerPixels, ColourAndModeCallsChangeOnlyWhatTheyName) {
  MacDrawer drawer(world(), kBounds, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  const SInt32 penMode = GetPortPenMode(world());
  const short textMode = GetPortTextMode(world());
  // Mode 7 is only recorded in the drawer, while mode 1 below also changes the port's pen mode.
  drawer.SetDrawMode(7);
  EXPECT_EQ(drawer.GetDrawMode(), 7);
  EXPECT_EQ(GetPortPenMode(world()), penMode);
  EXPECT_EQ(GetPortTextMode(world()), textMode);
  drawer.SetDrawMode(1);
  EXPECT_EQ(GetPortPenMode(world()), patXor);

  drawer.SetRGBColor({0x1234, 0x5678, 0x9ABC});
  // Only the high byte of each channel survives: 0x12, 0x56 and 0x9A, then 0xFF to mark a packed
  // colour.
  EXPECT_EQ(drawer.GetColor(), 0x12569AFFu);
  RGBColor fore{};
  GetForeColor(&fore);
  // SetColor just notes the code; the port keeps the fore colour it had from SetRGBColor.
  drawer.SetColor(5);
  RGBColor after{};
  GetForeColor(&after);
  EXPECT_TRUE(fore == after);
  EXPECT_EQ(drawer.GetColor(), 5u);
}

}  // namespace
