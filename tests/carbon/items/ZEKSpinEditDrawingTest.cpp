// How a spin edit's parts look: from 10.0 on the theme's spinner pictures by size and state,
// before it the arrows' own pictures; and the composite's frame.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/ZEKContext.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKThemePictures.h"
#include "tests/carbon/items/PictureItemFixture.h"
#include "tests/carbon/items/SpinEditFixture.h"

namespace {

class ZEKSpinEditDrawingTest : public SpinEditFixture {
 protected:
  // The ops of a part drawn into a drawer of that height, theme pictures named by index.
  std::vector<std::string> DrawPart(ZEKItem& part, int16_t height) {
    // The recorder's rectangle, not the part's own bounds, sets the height being tested. The order
    // is top, left, bottom, right, so the drawer is 15 wide.
    PictureRecorder recorder(ZEKRect{0, 0, height, 15});
    // Covers indexes 0 to 42 and passes over those without a picture. The names turn an icon's
    // address into its theme index, which lets a case expect "icon 10 0 at".
    for (int32_t index = 0; index < 43; ++index)
      if (ZEKIcon* icon = GetThemePicture(*ZEKContext::Get(), index))
        recorder.names[icon] = std::to_string(index);
    part.Draw(&recorder);
    return recorder.ops;
  }
};

// The two arrows change size at different heights: the up arrow is large at 10, while the down
// arrow is still small at 10 and large at 11. A large picture's index is the small one's plus 9,
// as in 1 and 10 for up or 3 and 12 for down.
TEST_F(ZEKSpinEditDrawingTest, ArrowsShowTheThemesSpinnerBySizeAndState) {
  StartAt(0x1010);
  ZEKSpinEditPopup& spin = SpinEdit();
  ZEKItem& up = *spin.GetChildItem(1);
  ZEKItem& down = *spin.GetChildItem(2);
  struct Case {
    const char* name;
    ZEKItem* arrow;
    int16_t height;
    bool enabled, pressed;
    const char* icon;
  };
  const Case cases[] = {
      {"up large", &up, 10, true, false, "icon 10 0 at"},
      {"up small", &up, 8, true, false, "icon 1 0 at"},
      {"up pressed", &up, 10, true, true, "icon 11 0 at"},
      {"up disabled", &up, 10, false, false, "icon 14 0 at"},
      {"down large", &down, 11, true, false, "icon 12 0 at"},
      {"down small", &down, 10, true, false, "icon 3 0 at"},
      {"down pressed small", &down, 9, true, true, "icon 4 0 at"},
      {"down disabled small", &down, 9, false, false, "icon 6 0 at"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both states are set for each case because the cases share two arrows; otherwise "up
    // disabled" would inherit the press of the case before it.
    c.arrow->Enable(c.enabled);
    c.arrow->SetBooleanValue(c.pressed);
    const std::vector<std::string> ops = DrawPart(*c.arrow, c.height);
    ASSERT_FALSE(ops.empty());
    // Only the last op is compared, so drawing beneath the icon is allowed.
    EXPECT_EQ(ops.back(), c.icon);
  }
  up.Show(false);
  EXPECT_TRUE(DrawPart(up, 10).empty());
}

TEST_F(ZEKSpinEditDrawingTest, EverySpinnerPictureTheThemeNamesIsOurs) {
  StartAt(0x1010);
  // Two runs of six, small (1 to 6) and large (10 to 15), each holding normal, pressed and
  // disabled pictures for both arrows.
  for (int32_t index : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15}) {
    ZEKIcon* icon = GetThemePicture(*ZEKContext::Get(), index);
    ASSERT_NE(icon, nullptr) << index;
    EXPECT_TRUE(icon->HasIcon()) << index;
  }
}

TEST_F(ZEKSpinEditDrawingTest, BeforeTenTheArrowsDrawTheirOwnPicturesInASunkenFrame) {
  StartAt(0x0922);
  ZEKSpinEditPopup& spin = SpinEdit();
  for (int32_t index : {1, 2}) {
    ZEKItem& arrow = *spin.GetChildItem(index);
    // On this system the pictures belong to the arrow items themselves, so they are asked of the
    // item and not of the theme.
    for (auto kind : {ZEKItem::PictureKind::kNormal, ZEKItem::PictureKind::kDisabled}) {
      ZEKIcon* picture = arrow.GetPictureIcon(kind);
      ASSERT_NE(picture, nullptr);
      EXPECT_TRUE(picture->HasIcon()) << index;
    }
  }
  PictureRecorder recorder(ZEKRect{0, 0, 20, 100});
  spin.DefaultDraw(&recorder);
  EXPECT_FALSE(recorder.lines.empty());
  spin.Show(false);
  PictureRecorder hidden(ZEKRect{0, 0, 20, 100});
  spin.DefaultDraw(&hidden);
  // A hidden composite still fills its whole rectangle, which clears what was there, but adds no
  // other op.
  EXPECT_EQ(hidden.ops, std::vector<std::string>{"fill 5 (0,0,20,100)"});
}

}  // namespace
