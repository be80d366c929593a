// Where PopUpMenuAt opens a menu (below or beside its anchor, kept inside the available area of
// the anchor's screen inset by 10) and what the system-font switch sets and puts back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Fonts.h>
#include <mac/MacWindows.h>
#include <mac/Menus.h>
#include <mac/QuickDraw.h>
#include <sim/Menus.h>

#include "carbon/drawing/MacFonts.h"
#include "carbon/items/MenuPlacement.h"
#include "tests/carbon/dialogs/DialogFixture.h"

namespace {

// Checks where PopUpMenuAt opens menus in a world of two screens, and how SwapSystemFont changes
// the system font globals for the length of a scope. The placement table names the expected edges
// instead of giving numbers; the test works them out from the anchor, the menu's measured size and
// the area returned by AreaOf. The user's choice is arranged with sim::AnswerPopUp before the menu
// opens, and sim::PopUps then tells where it was opened.
constexpr Rect kMainScreen{0, 0, 900, 1440};
constexpr Rect kSecondScreen{0, 1440, 900, 2880};

// A menu of count items reading "item".
MenuRef MenuOf(int count) {
  // Pascal strings: the first byte is the length, so the title is empty and the item has four
  // characters.
  static const unsigned char kTitle[] = {0};
  static const unsigned char kItem[] = {4, 'i', 't', 'e', 'm'};
  MenuRef menu = NewMenu(200, kTitle);
  for (int i = 0; i < count; ++i)
    AppendMenu(menu, kItem);
  return menu;
}

// The area a menu must stay in on the screen of those bounds.
Rect AreaOf(const Rect& screen) {
  for (GDHandle device = GetDeviceList(); device != nullptr; device = GetNextDevice(device)) {
    // The two screens start at 0 and 1440, so the left edge is enough to tell them apart.
    if ((*device)->gdRect.left != screen.left) continue;
    Rect area{};
    GetAvailableWindowPositioningBounds(device, &area);
    return Rect{static_cast<short>(area.top + 10), static_cast<short>(area.left + 10),
                static_cast<short>(area.bottom - 10), static_cast<short>(area.right - 10)};
  }
  return {};
}

enum class Top { kAnchorBottom, kAnchorTopPlus1, kAreaTop, kAreaBottomLessHeight };
enum class Left { kAnchorLeftPlus1, kAnchorRightLess1, kAnchorLeftLessWidth };

struct PlacementCase {
  const char* name;
  Rect anchor;
  bool below;
  int items;
  // The screen whose area rules (the main one for anchors on no screen).
  Rect screen;
  Top top;
  Left left;
};

class MenuPlacementTest : public DialogFixture {
 protected:
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig world;
    sim::ScreenConfig second;
    second.bounds = kSecondScreen;
    second.main = false;
    // Added to the screens already in the configuration and not marked as main, so an anchor on no
    // screen still falls back to the first one.
    world.screens.push_back(second);
    return world;
  }
  void SetUp() override {
    DialogFixture::SetUp();
    StartWith();
  }
};

TEST_F(MenuPlacementTest, MenusOpenBelowOrBesideInsideTheirScreensArea) {
  using enum Top;
  using enum Left;
  // Near the right edge, an anchor ending at 1420 would open its menu at 1419, while the area ends
  // at 1430 at the latest. Those 11 are too few, so the menu flips to the left and starts at 1380
  // less its width. Vertically there is no flip: a menu that would run over the bottom is moved up
  // until it ends there, even across its anchor, and one taller than the area starts at the area's
  // top.
  const PlacementCase cases[] = {
      {"below with room",
       {100, 100, 120, 160},
       true,
       3,
       kMainScreen,
       kAnchorBottom,
       kAnchorLeftPlus1},
      {"below, taller than the area",
       {100, 100, 120, 160},
       true,
       60,
       kMainScreen,
       kAreaTop,
       kAnchorLeftPlus1},
      {"below near the bottom",
       {860, 100, 880, 160},
       true,
       3,
       kMainScreen,
       kAreaBottomLessHeight,
       kAnchorLeftPlus1},
      {"beside with room",
       {100, 100, 120, 160},
       false,
       3,
       kMainScreen,
       kAnchorTopPlus1,
       kAnchorRightLess1},
      {"beside near the right edge",
       {100, 1380, 120, 1420},
       false,
       3,
       kMainScreen,
       kAnchorTopPlus1,
       kAnchorLeftLessWidth},
      {"beside near the bottom",
       {870, 100, 890, 160},
       false,
       3,
       kMainScreen,
       kAreaBottomLessHeight,
       kAnchorRightLess1},
      {"beside near the second screen's right edge",
       {100, 2820, 120, 2860},
       false,
       3,
       kSecondScreen,
       kAnchorTopPlus1,
       kAnchorLeftLessWidth},
      {"below an anchor on no screen",
       {2000, 100, 2020, 160},
       true,
       3,
       kMainScreen,
       kAreaBottomLessHeight,
       kAnchorLeftPlus1},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    MenuRef menu = MenuOf(c.items);
    sim::AnswerPopUp(200, 1);
    // The result carries the menu's id in the high word and the item in the low word: item 1 of
    // menu 200 is 13107201.
    EXPECT_EQ(PopUpMenuAt(menu, c.anchor, c.below), (200 << 16) | 1);
    const int height = GetMenuHeight(menu);
    const int width = GetMenuWidth(menu);
    const Rect area = AreaOf(c.screen);
    const int top = c.top == kAnchorBottom     ? c.anchor.bottom
                    : c.top == kAnchorTopPlus1 ? c.anchor.top + 1
                    : c.top == kAreaTop        ? area.top
                                               : area.bottom - height;
    const int left = c.left == kAnchorLeftPlus1    ? c.anchor.left + 1
                     : c.left == kAnchorRightLess1 ? c.anchor.right - 1
                                                   : c.anchor.left - width;
    EXPECT_EQ(sim::PopUps().back().topLeft.v, top);
    EXPECT_EQ(sim::PopUps().back().topLeft.h, left);
    // Item 0 means that no row is lined up with the point, so the point is the menu's own corner.
    EXPECT_EQ(sim::PopUps().back().popUpItem, 0);
    // Each row makes a menu with id 200 again, so this one goes first.
    DisposeMenu(menu);
  }
}

TEST_F(MenuPlacementTest, TheSystemFontFollowsTheSwitchAndComesBack) {
  // Known values to start from, so that putting them back can be told from leaving the switched
  // ones.
  LMSetSysFontFam(0);
  LMSetSysFontSize(12);
  LMSetLastSPExtra(0);
  int16_t family = 0, size = 0;
  uint8_t style = 0;
  // Asks for the same font 2 as the switch below, so the expected family and size are not tied to
  // particular numbers.
  GetFontSpec(2, family, size, style, true);
  {
    const SwapSystemFont font(2, true);
    EXPECT_EQ(LMGetSysFontFam(), family);
    EXPECT_EQ(LMGetSysFontSize(), size);
    EXPECT_EQ(LMGetLastSPExtra(), -1);
  }
  EXPECT_EQ(LMGetSysFontFam(), 0);
  EXPECT_EQ(LMGetSysFontSize(), 12);

  // A window's port font 1 stands for the application font.
  WindowRef window = New(2)->GetWindowRef();
  ASSERT_NE(window, nullptr);
  GrafPtr saved = nullptr;
  GetPort(&saved);
  // The window's port is current only while its font is set. With the former port back, the switch
  // has to read the font from the window it is given, not from the current port.
  SetPort(GetWindowPort(window));
  TextFont(1);
  TextSize(14);
  SetPort(saved);
  {
    const SwapSystemFont font(window);
    EXPECT_EQ(LMGetSysFontFam(), LMGetApFontID());
    EXPECT_EQ(LMGetSysFontSize(), 14);
  }
  EXPECT_EQ(LMGetSysFontFam(), 0);
  EXPECT_EQ(LMGetSysFontSize(), 12);
  // Family and size are restored, but this one stays at -1 and does not return to the 0 set at the
  // start.
  EXPECT_EQ(LMGetLastSPExtra(), -1);
}

}  // namespace
