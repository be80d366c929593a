// Theme popup arrows: a solid triangle centred in the bounds, pointing its way, in the state's
// grey.
#include <string>
#include <vector>

#include <mac/Appearance.h>
#include <mac/MacErrors.h>
#include <sim/Snapshot.h>

#include "RasterFixture.h"

namespace {

using raster_test::MakeRect;
using raster_test::RasterTest;

TEST_F(RasterTest, PopupArrowsPointTheirWay) {
  using Rows = std::vector<std::string>;
  const struct {
    ThemeArrowOrientation orientation;
    ThemeDrawState state;
    // One string per pixel row of the 8 by 6 port. The down arrow is 5 wide and 3 deep, so
    // centring leaves (8 - 5) / 2 = 1 column and (6 - 3) / 2 = 1 row before it. The right arrow is
    // 3 by 5 and starts at column 2, row 0, with the odd pixel of slack left after it.
    Rows rows;
  } cases[] = {
      {kThemeArrowDown,
       kThemeStateActive,
       {"........", ".#####..", "..###...", "...#....", "........", "........"}},
      {kThemeArrowUp,
       kThemeStateInactive,
       {"........", "...g....", "..ggg...", ".ggggg..", "........", "........"}},
      {kThemeArrowRight,
       kThemeStateActive,
       {"..#.....", "..##....", "..###...", "..##....", "..#.....", "........"}},
      {kThemeArrowLeft,
       kThemeStateActive,
       {"....#...", "...##...", "..###...", "...##...", "....#...", "........"}},
  };
  sim::SetOpLog(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orientation);
    // The triangles cover different pixels, so ink from the previous case would spoil the
    // comparison of the whole picture.
    EraseRect(&bounds_);
    EXPECT_EQ(DrawThemePopupArrow(&bounds_, c.orientation, kThemeArrow5pt, c.state, nullptr, 0),
              noErr);
    EXPECT_EQ(Art(), c.rows);
    EXPECT_EQ(sim::OpLog().back(), "DrawThemePopupArrow GWorld 1 (0, 0, 6, 8) orientation " +
                                       std::to_string(c.orientation) + " size 1 state " +
                                       std::to_string(c.state));
  }
  const Rect box = MakeRect(0, 0, 8, 6);
  // Drops the entries of the accepted draws, so the log stays empty only if the refusals below add
  // none.
  sim::ClearOpLog();
  EXPECT_EQ(DrawThemePopupArrow(&box, 4, kThemeArrow5pt, kThemeStateActive, nullptr, 0), paramErr);
  // Orientation and state are the ones accepted in the first case, which leaves the size as the
  // reason for the refusal.
  EXPECT_EQ(DrawThemePopupArrow(&box, kThemeArrowDown, 2, kThemeStateActive, nullptr, 0), paramErr);
  EXPECT_EQ(
      DrawThemePopupArrow(&box, kThemeArrowDown, kThemeArrow7pt, kThemeStateRollover, nullptr, 0),
      paramErr);
  EXPECT_TRUE(sim::OpLog().empty());
}

}  // namespace
