// Placing windows on their screen, and the rule that positions a rectangle in an area.
#include <gtest/gtest.h>
#include <mac/Menus.h>
#include <mac/QuickDraw.h>

#include "tests/carbon/windows/LayerFixture.h"

namespace {

class WindowPlacementTest : public LayerFixture {};

TEST(PositionRectInAreaTest, FreeRoomIsSharedByTheRatios) {
  const struct {
    Rect area;
    Rect rect;
    Rect placed;
  } cases[] = {
      // A third of 200 rounds to 67; half of 300 is 150.
      {{0, 0, 300, 400}, {10, 10, 110, 110}, {67, 150, 167, 250}},
      // A third of 100 rounds to 33.
      {{0, 0, 200, 100}, {0, 0, 100, 100}, {33, 0, 133, 100}},
      {{22, 0, 900, 1440}, {0, 0, 100, 200}, {281, 620, 381, 820}},
      // Larger than the area: at its top-left.
      {{10, 20, 110, 120}, {0, 0, 500, 600}, {10, 20, 510, 620}},
      // Near the limits nothing wraps.
      {{-32768, -32768, 32767, 32767}, {0, 0, 10, 10}, {-10927, -5, -10917, 5}},
  };
  for (const auto& c : cases) {
    Rect rect = c.rect;
    PositionRectInArea(c.area, rect, FixRatio(1, 2), FixRatio(1, 3));
    EXPECT_EQ(rect, c.placed) << c.area.top << "," << c.area.left;
  }
}

TEST_F(WindowPlacementTest, PlacingOnTheMainScreenStaysBelowTheMenuBar) {
  const WindowRef window = NewWindow(kDocumentWindowKind, 0, Rect{0, 0, 100, 200});
  Rect placed{};
  PlaceWindowOnScreen(window, placed);
  EXPECT_EQ(placed, (Rect{281, 620, 381, 820}));
  EXPECT_EQ(ContentOf(window), placed);
  EXPECT_GE(placed.top, GetMBarHeight());
}

// A point on a screen takes the window's corner; a point off every screen centres it.
TEST_F(WindowPlacementTest, APointOnAScreenTakesTheCorner) {
  const struct {
    Point point;
    Rect placed;
  } cases[] = {
      {{300, 400}, {300, 400, 400, 600}},
      {{-100, -100}, {281, 620, 381, 820}},
      {{895, 1435}, {281, 620, 381, 820}},
  };
  for (const auto& c : cases) {
    const WindowRef window = NewWindow(kDocumentWindowKind, 0, Rect{0, 0, 100, 200});
    Rect placed{};
    PlaceWindowAtPoint(window, c.point, placed);
    EXPECT_EQ(placed, c.placed) << c.point.v << "," << c.point.h;
    EXPECT_EQ(ContentOf(window), c.placed);
    DisposeWindow(window);
  }
}

TEST_F(WindowPlacementTest, TheDeviceWithTheLargestShareWins) {
  sim::WorldConfig config;
  config.screens = {{Rect{0, 0, 900, 1440}, 32, true, true},
                    {Rect{0, 1440, 900, 2880}, 32, false, true}};
  Restart(config);
  Start();
  GDHandle main = GetMainDevice();
  GDHandle second = GetNextDevice(GetDeviceList());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GetDeviceForRect(Rect{0, 1300, 100, 1600}), second);
  EXPECT_EQ(GetDeviceForRect(Rect{0, 1340, 100, 1540}), main) << "a tie goes to the first";
  EXPECT_EQ(GetDeviceForRect(Rect{2000, 0, 2100, 100}), main) << "off every screen";
  const WindowRef window = NewWindow(kDocumentWindowKind, 0, Rect{100, 1500, 200, 1700});
  Rect area{};
  GetWindowScreenArea(area, window);
  EXPECT_EQ(area, (Rect{0, 1440, 900, 2880})) << "no menu bar on the second screen";
}

}  // namespace
