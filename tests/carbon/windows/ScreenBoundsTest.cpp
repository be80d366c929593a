// Screen rectangles from the device list, without a host: the main screen's window area, the
// dialog area inside it, and the screen under a point.
#include <vector>

#include <gtest/gtest.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "carbon/windows/ScreenBounds.h"
#include "frame/ErrorBoundary.h"
#include "frame/ErrorCodes.h"
#include "tests/carbon/windows/QuickDrawState.h"

namespace {

// No screen in these tests has these bounds, so an output that still equals them was not written
// to.
constexpr Rect kUntouched{-7, -7, -7, -7};
constexpr Rect kMain{0, 0, 900, 1440};
// The fields run top, left, bottom, right: this screen starts at column 1440, where kMain ends,
// and reaches 180 rows lower.
constexpr Rect kRight{0, 1440, 1080, 3360};

class ScreenBoundsTest : public sim::SimTest {
 protected:
  // Starts a new simulated world with just these screens, so a test can call it again to change
  // the setup. The last flag of a screen says whether it is active.
  static void Screens(std::vector<sim::ScreenConfig> screens, SInt16 dockBand = 0) {
    sim::WorldConfig config;
    config.screens = std::move(screens);
    config.dockBand = dockBand;
    sim::Reset(config);
  }
};

TEST_F(ScreenBoundsTest, MainScreenAreaLeavesOutTheMenuBarAndTheDock) {
  Screens({{kMain, 32, true, true}, {kRight, 32, false, true}}, 40);
  Rect available = kUntouched;
  ASSERT_TRUE(GetMainScreenAvailableBounds(available));
  // The menu bar takes the 22 rows at the top, and the dock band takes 40 from the bottom: 900 -
  // 40 = 860.
  EXPECT_EQ(available, (Rect{22, 0, 860, 1440}));
  Rect dialog = kUntouched;
  ASSERT_TRUE(GetMainScreenDialogBounds(dialog));
  // The dialog area is the available area drawn in by 2 at the top, 5 at either side and 6 at the
  // bottom: 22 + 2 = 24, 860 - 6 = 854.
  EXPECT_EQ(dialog, (Rect{24, 5, 854, 1435}));
}

TEST_F(ScreenBoundsTest, ThePointFindsTheFirstActiveScreenHoldingIt) {
  // Points are row first, then column. Bottom and right edges lie outside a screen: (899, 1439) is
  // the last point of kMain, while (900, 10) is just below it and left of kRight.
  const struct {
    Point point;
    bool found;
    Rect bounds;
  } cases[] = {
      {{100, 2000}, true, kRight},    {{0, 0}, true, kMain},         {{899, 1439}, true, kMain},
      {{900, 10}, false, kUntouched}, {{10, -1}, false, kUntouched}, {{1079, 3359}, true, kRight},
  };
  Screens({{kMain, 32, true, true}, {kRight, 32, false, true}});
  for (const auto& c : cases) {
    Rect bounds = kUntouched;
    EXPECT_EQ(GetScreenBoundsAtPoint(c.point, bounds), c.found) << c.point.v << "," << c.point.h;
    EXPECT_EQ(bounds, c.bounds) << c.point.v << "," << c.point.h;
  }
  // The point (100, 2000) was found above; only the active flag of its screen has changed.
  Screens({{kMain, 32, true, true}, {kRight, 32, false, false}});
  Rect bounds = kUntouched;
  EXPECT_FALSE(GetScreenBoundsAtPoint({100, 2000}, bounds)) << "an inactive screen";
  EXPECT_EQ(bounds, kUntouched);
}

// No screen at all, or none at the main screen's corner: false, the rectangle untouched.
TEST_F(ScreenBoundsTest, WithoutAScreenNothingIsFound) {
  for (const std::vector<sim::ScreenConfig>& screens :
       {std::vector<sim::ScreenConfig>{}, {{kRight, 32, true, true}}}) {
    Screens(screens);
    Rect bounds = kUntouched;
    EXPECT_FALSE(GetMainScreenAvailableBounds(bounds));
    EXPECT_FALSE(GetMainScreenDialogBounds(bounds));
    // Where kRight is the only screen, (1, 1) lies left of its first column, 1440, and so misses
    // it too.
    EXPECT_FALSE(GetScreenBoundsAtPoint({1, 1}, bounds));
    EXPECT_EQ(bounds, kUntouched);
  }
}

TEST_F(ScreenBoundsTest, ADeviceWithoutItsRecordIsABadParameter) {
  sim::InjectEmptyDevice();
  Rect bounds = kUntouched;
  // Unlike a missing screen, which answers false, a broken device is an error. ReturnErrorCode
  // runs the call and hands that error back as a code to compare.
  EXPECT_EQ(Tessel::ReturnErrorCode([&] {
              GetScreenBoundsAtPoint({1, 1}, bounds);
            }),
            kErrParameter);
  EXPECT_EQ(Tessel::ReturnErrorCode([&] { GetMainScreenAvailableBounds(bounds); }), kErrParameter);
  EXPECT_EQ(bounds, kUntouched);
}

}  // namespace
