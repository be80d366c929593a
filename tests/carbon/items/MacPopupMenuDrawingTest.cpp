// The platform popup menu's look: the theme pictures by style, height and state from 10.0 on,
// told apart by their colours, and the flyout button trimmed to its size in the classic look.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/QDOffscreen.h>
#include <sim/QuickDraw.h>

#include "carbon/drawing/MacDrawer.h"
#include "carbon/items/MacPopupMenu.h"
#include "frame/ZEKContext.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKThemePictures.h"
#include "tests/carbon/items/ColorCodePixel.h"
#include "tests/carbon/items/PopupMenuFixture.h"

namespace {

class MacPopupMenuDrawingTest : public PopupMenuFixture {
 protected:
  // The pixels at the point and at the top-left corner after the popup drew into a black port of
  // its size.
  std::pair<uint32_t, uint32_t> DrawnPixel(MacPopupMenu& popup, ZEKPoint at) {
    const ZEKRect local = popup.GetLocalRect();
    const Rect bounds{0, 0, local.bottom, local.right};
    GWorldPtr world = nullptr;
    EXPECT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), 0);
    {
      MacDrawer drawer(world, local, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
      drawer.SetColor(ZEKColors::kBlack);
      drawer.FillRect(drawer.GetBoundsRect());
      popup.DefaultDraw(&drawer);
    }
    const std::pair pixels{sim::PortPixel(world, at.h, at.v), sim::PortPixel(world, 0, 0)};
    DisposeGWorld(world);
    return pixels;
  }
};

struct Look {
  int32_t style;
  int16_t height;
  bool enabled;
  bool shown;
};

TEST_F(MacPopupMenuDrawingTest, EachStyleHeightAndStateShowsAPictureOfItsOwn) {
  StartAt(0x1040);
  std::vector<Look> looks;
  for (const int32_t style : {0, 1})
    for (const int16_t height : {16, 22})
      for (const auto& [enabled, shown] : {std::pair{true, false}, {true, true}, {false, false}})
        looks.push_back({style, height, enabled, shown});
  for (const int32_t style : {2, 4})
    for (const bool shown : {false, true})
      looks.push_back({style, 22, true, shown});

  std::set<uint32_t> colours;
  for (const Look& look : looks) {
    SCOPED_TRACE(std::to_string(look.style) + " " + std::to_string(look.height) + " " +
                 std::to_string(look.enabled) + std::to_string(look.shown));
    MacPopupMenu& popup = AddPopup(look.style, 0, {10, 10, int16_t(10 + look.height), 30});
    popup.Enable(look.enabled);
    popup.SetMenuShown(look.shown);
    // The flyout's face is the top-left 17 x 18, one shorter and inset by 1.
    const ZEKPoint centre =
        look.style >= 2 ? ZEKPoint{8, 8} : ZEKPoint{int16_t(look.height / 2), 10};
    const auto [pixel, corner] = DrawnPixel(popup, centre);
    EXPECT_NE(pixel, corner);
    EXPECT_NE(pixel, 0xFF000000u);
    colours.insert(pixel);
    popup.Destroy();
  }
  // Flyouts of styles 2 and 4 look alike; every other look differs.
  EXPECT_EQ(colours.size(), looks.size() - 2);
}

TEST_F(MacPopupMenuDrawingTest, OtherStylesAndHiddenItemsOnlyClear) {
  StartAt(0x1040);
  struct Row {
    int32_t style;
    bool visible;
  };
  for (const Row row : {Row{3, true}, Row{0, false}, Row{1, false}}) {
    SCOPED_TRACE(row.style);
    MacPopupMenu& popup = AddPopup(row.style, 0, {10, 10, 26, 30});
    popup.Show(row.visible);
    const auto [pixel, corner] = DrawnPixel(popup, {8, 10});
    EXPECT_EQ(pixel, corner);
    EXPECT_NE(pixel, 0xFF000000u);
    popup.Destroy();
  }
  // A disabled flyout is a plain fill.
  MacPopupMenu& flyout = AddPopup(2, 0, {10, 10, 40, 50});
  flyout.Enable(false);
  EXPECT_EQ(DrawnPixel(flyout, {8, 8}).first, ColorCodePixel(17));
  EXPECT_EQ(DrawnPixel(flyout, {25, 30}).first, 0xFF000000u);
}

TEST_F(MacPopupMenuDrawingTest, EveryPopupArrowThemePictureLoadsInBothVariants) {
  StartAt(0x1040);
  ZEKContext& context = *ZEKContext::Get();
  // The popup control's arrows, the spin-edit popups' arrows and flyout, the popup menus' table.
  std::vector<int32_t> indexes = {7, 8, 9};
  for (int32_t index = 16; index <= 38; ++index)
    indexes.push_back(index);
  for (const ZEKThemeVariant variant : {ZEKThemeVariant::kGraphite, ZEKThemeVariant::kBlue}) {
    context.ApplyThemeVariant(variant);
    for (const int32_t index : indexes) {
      SCOPED_TRACE(index);
      ZEKIcon* icon = GetThemePicture(context, index);
      ASSERT_NE(icon, nullptr);
      EXPECT_TRUE(icon->HasIcon());
    }
  }
}

TEST_F(MacPopupMenuDrawingTest, TheClassicFlyoutIsTrimmedToItsButton) {
  StartAt(0x0922);
  MacPopupMenu& popup = AddPopup(2, 0, {10, 10, 40, 50});
  PictureRecorder recorder({0, 0, 30, 40});
  popup.DefaultDraw(&recorder);
  EXPECT_EQ(recorder.ops, std::vector<std::string>{"fill 8 (4,4,13,13)"});
}

}  // namespace
