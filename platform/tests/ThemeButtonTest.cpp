// The bevel button: a black outline over a face whose grey tells the state; other kinds and
// states are refused.
#include <string>
#include <vector>

#include <mac/Appearance.h>
#include <mac/MacErrors.h>
#include <sim/Snapshot.h>

#include "RasterFixture.h"

namespace {

using raster_test::kBlack;
using raster_test::MakeRect;
using raster_test::RasterTest;

TEST_F(RasterTest, BevelButtonFacesShowTheState) {
  const struct {
    ThemeDrawState state;
    uint32_t face;
  } cases[] = {
      {kThemeStateInactive, 0xFFC0C0C0},
      {kThemeStateActive, 0xFFFFFFFF},
      {kThemeStatePressed, 0xFF808080},
  };
  // The right and bottom edges lie outside the rectangle, so this covers columns 1 to 6 and rows 1
  // to 4. That makes (1, 1) and (6, 4) opposite corners of the outline, while (3, 2) falls on the
  // face.
  const Rect bounds = MakeRect(1, 1, 7, 5);
  sim::SetOpLog(true);
  // Nothing is erased between cases, so a draw must repaint the face left by the one before, as
  // when pressed grey replaces active white.
  for (const auto& c : cases) {
    const ThemeButtonDrawInfo info{c.state, kThemeButtonOff, kThemeAdornmentNone};
    EXPECT_EQ(DrawThemeButton(&bounds, kThemeBevelButton, &info, nullptr, nullptr, nullptr, 0),
              noErr);
    EXPECT_EQ(sim::PortPixel(world_, 1, 1), kBlack) << c.state;
    EXPECT_EQ(sim::PortPixel(world_, 6, 4), kBlack) << c.state;
    EXPECT_EQ(sim::PortPixel(world_, 3, 2), c.face) << c.state;
    // The log gives the rectangle as top, left, bottom, right, so (1, 1, 7, 5) reads back as (1,
    // 1, 5, 7).
    EXPECT_EQ(sim::OpLog().back(), "DrawThemeButton GWorld 1 (1, 1, 5, 7) kind 3 state " +
                                       std::to_string(c.state) + " value 0");
  }
  EXPECT_EQ(sim::PortPixel(world_, 0, 0), 0xFFFFFFFFu);

  const ThemeButtonDrawInfo rollover{kThemeStateRollover, kThemeButtonOff, kThemeAdornmentNone};
  const ThemeButtonDrawInfo active{kThemeStateActive, kThemeButtonOff, kThemeAdornmentNone};
  // Emptying the log here lets the last check prove that a refused call records nothing.
  sim::ClearOpLog();
  EXPECT_EQ(DrawThemeButton(&bounds, kThemeBevelButton, &rollover, nullptr, nullptr, nullptr, 0),
            paramErr);
  EXPECT_EQ(DrawThemeButton(&bounds, 0, &active, nullptr, nullptr, nullptr, 0), paramErr);
  EXPECT_TRUE(sim::OpLog().empty());
}

}  // namespace
