// Palette frames as they land in the window's pixels: across screens of different depth, the
// widgets' press feedback, the tab row with its front tab, and the host's ending.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/QuickDraw.h>
#include <sim/QuickDraw.h>
#include <sim/Snapshot.h>
#include <sim/Windows.h>

#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteFrame.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "carbon/windows/PortSaver.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"

namespace {

// Each test makes real palette dialogs, has DrawPaletteFrame paint one window's frame or a single
// part of it, and judges the result by the pixels left in the window's structure port. Some tests
// count the logged drawing calls instead. The fixture's helpers form that path: Shown or ThreeTabs
// prepares the windows, Draw paints, Part asks the frame code for a rectangle, and PixelsOf reads
// it back. The usual pattern is to draw, keep the pixels, draw again and compare. StartWith must
// run before palettes are made, and the ending flag is cleared after each test.
constexpr uint32_t kBlackPixel = 0xFF000000;
constexpr uint32_t kFrameGrayPixel = 0xFF7F7F7F;
// The second screen lies right of the main one, in black and white.
constexpr int16_t kScreenSplit = 1440;

class PaletteFrameTest : public PaletteGroupFixture {
 protected:
  // The rectangles run top, left, bottom, right, so both screens are 1440 wide and 900 high and
  // meet at column 1440. The first is 32 bits deep, the second 1 bit.
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig world;
    world.screens = {sim::ScreenConfig{{0, 0, 900, kScreenSplit}, 32, true, true},
                     sim::ScreenConfig{{0, kScreenSplit, 900, 2880}, 1, false, true}};
    return world;
  }
  void SetUp() override {
    PaletteGroupFixture::SetUp();
    StartWith();
  }
  void TearDown() override {
    // One test turns this on. Clearing it here rather than in that test also covers the case where
    // an assertion there fails, so the next test draws its tab rows again.
    SetPaletteEnding(false);
    PaletteGroupFixture::TearDown();
  }

  // A shown, hilited palette of the style with its content at the rectangle.
  WindowRef Shown(size_t i, const Rect& content, const char* title) {
    const WindowRef window = WindowOf(i);
    SetWindowBounds(window, kWindowContentRgn, &content);
    SetTitle(window, title);
    Palette(i)->Show(true);
    HiliteWindow(window, true);
    return window;
  }
  static void SetTitle(WindowRef window, const char* title) {
    const CFStringRef text = CFStringCreateWithCString(nullptr, title, kCFStringEncodingUTF8);
    SetWindowTitleWithCFString(window, text);
    // A string from a Create function is owned by the caller, so it is released once the window
    // has been given its title.
    CFRelease(text);
  }
  static void Draw(WindowRef window, int16_t part, int32_t tabIndex = kAllTabs) {
    DrawPaletteFrame(GetWindowVariationCode(window), window, part, tabIndex, 0, 0);
  }
  static uint32_t PixelAt(WindowRef window, Point global) {
    const CGrafPtr port = GetWindowStructurePort(window);
    // GlobalToLocal converts by the current port, so the window's structure port has to be current
    // here. That port takes in the frame as well as the content.
    const PortSaver current(port);
    GlobalToLocal(&global);
    return sim::PortPixel(port, global.h, global.v);
  }
  // The pixels of a global rectangle, row by row.
  static std::vector<uint32_t> PixelsOf(WindowRef window, const Rect& r) {
    std::vector<uint32_t> pixels;
    // Bottom and right are excluded, as in QuickDraw rectangles. FirstDifference turns an index
    // back into a position and relies on this row by row order.
    for (int16_t v = r.top; v < r.bottom; ++v)
      for (int16_t h = r.left; h < r.right; ++h)
        pixels.push_back(PixelAt(window, Point{v, h}));
    return pixels;
  }
  // Where two pixel lists of a rectangle first differ, for failure messages.
  static std::string FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                                     const Rect& r) {
    const int width = r.right - r.left;
    // Both lists must come from PixelsOf with this same rectangle. With left 100 and width 200,
    // index 405 is column 5 of row 2 and is reported as (105, top + 2).
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
      if (a[i] == b[i]) continue;
      char text[80];
      snprintf(text, sizeof(text), "(%d, %d): %08X, then %08X", r.left + int(i) % width,
               r.top + int(i) / width, a[i], b[i]);
      return text;
    }
    return "";
  }
  static Rect Part(void (*get)(uint16_t, WindowRef, Rect&), WindowRef window) {
    Rect r{};
    get(GetWindowVariationCode(window), window, r);
    return r;
  }
  static size_t CountOps(const std::string& name) {
    const std::vector<std::string>& log = sim::OpLog();
    // The name is matched as a substring, so a longer call name containing it counts too. Only
    // drawing done while the log is switched on can be counted.
    return static_cast<size_t>(std::count_if(log.begin(), log.end(), [&](const std::string& op) {
      return op.find(name) != std::string::npos;
    }));
  }

  // Three tabbed palettes in one tab group, their titles A, B and C, the one of the index in
  // front; the group's front window is answered.
  WindowRef ThreeTabs(size_t front) {
    // The helper uses palettes 0 to 2 by index, and MakePalettes appends to the fixture's list, so
    // call this before making other palettes and only once in a test.
    MakePalettes(
        {kResizableTabbedPaletteStyle, kResizableTabbedPaletteStyle, kResizableTabbedPaletteStyle});
    const char* titles[] = {"A", "B", "C"};
    for (size_t i = 0; i < 3; ++i)
      Shown(i, kContent, titles[i]);
    // Neither tab is added as the front one, and each goes to the end of the row, so a tab's index
    // in the group equals its palette's index and SelectTab can take front directly.
    AddPaletteAsTab(WindowOf(1), WindowOf(0), false, true);
    AddPaletteAsTab(WindowOf(2), WindowOf(0), false, true);
    SelectTab(WindowOf(0), static_cast<int32_t>(front));
    EXPECT_EQ(BrokenInvariant(), "");
    const WindowRef window = WindowOf(front);
    Palette(front)->Show(true);
    HiliteWindow(window, true);
    return window;
  }

  // This is 100 high and 200 wide, and it ends at column 300, well inside the colour screen.
  static constexpr Rect kContent{100, 100, 200, 300};
};

TEST_F(PaletteFrameTest, AFrameOverTwoScreensIsInColourOnOneAndBlackAndWhiteOnTheOther) {
  MakePalettes({kTabbedPaletteStyle});
  // The content runs from column 1390 to 1490, so 50 columns lie on either side of the split.
  const WindowRef window = Shown(0, Rect{100, kScreenSplit - 50, 200, kScreenSplit + 50}, "P");
  Draw(window, kPaletteNoPart);
  // The frame lies just outside the content. Its left line is at 1389, while right and bottom are
  // excluded from the content, so the other lines start at column 1490 and row 200 themselves.
  EXPECT_EQ(PixelAt(window, Point{150, kScreenSplit - 51}), kFrameGrayPixel) << "left frame line";
  EXPECT_EQ(PixelAt(window, Point{150, kScreenSplit + 50}), kBlackPixel) << "right frame line";
  EXPECT_EQ(PixelAt(window, Point{200, kScreenSplit - 20}), kFrameGrayPixel) << "bottom, colour";
  EXPECT_EQ(PixelAt(window, Point{200, kScreenSplit + 20}), kBlackPixel) << "bottom, 1 bit";
}

// The pressed look lives in the window's definition block: text size changes in the window's
// port between the platform's two requests do not disturb it.
TEST_F(PaletteFrameTest, TwoCloseBoxRequestsShowItPressedThenNormal) {
  MakePalettes({kTabbedPaletteStyle, kTabbedPaletteStyle});
  const struct {
    const char* name;
    Rect content;
  } cases[] = {{"colour", kContent}, {"black and white", {100, 1600, 200, 1800}}};
  // The second content rectangle starts at column 1600, beyond the split at 1440, so the whole
  // close box is drawn in black and white there.
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].name);
    const WindowRef window = Shown(i, cases[i].content, "P");
    Draw(window, kPaletteNoPart);
    const Rect box = Part(&GetPaletteCloseBoxRect, window);
    const std::vector<uint32_t> normal = PixelsOf(window, box);
    // Each request for the close part flips the pressed state. The four requests here give
    // pressed, normal, pressed and normal again.
    Draw(window, kPaletteClosePart);
    const std::vector<uint32_t> pressed = PixelsOf(window, box);
    EXPECT_NE(pressed, normal);
    {
      const PortSaver content(GetWindowPort(window));
      TextSize(9);
    }
    Draw(window, kPaletteClosePart);
    EXPECT_EQ(PixelsOf(window, box), normal);
    Draw(window, kPaletteClosePart);
    EXPECT_EQ(PixelsOf(window, box), pressed) << "a third request presses again";
    Draw(window, kPaletteClosePart);
  }
}

// Whatever its place in the row: redrawing the front tab alone over the row changes nothing, as
// nothing of its neighbours lay over it.
class FrontTabTest : public PaletteFrameTest, public testing::WithParamInterface<size_t> {};

TEST_P(FrontTabTest, TheFrontTabLiesOverBothNeighbours) {
  const size_t front = GetParam();
  const WindowRef window = ThreeTabs(front);
  Draw(window, kPaletteNoPart);
  const Rect row = Part(&GetPaletteTabRowRect, window);
  const std::vector<uint32_t> drawn = PixelsOf(window, row);
  Draw(window, kPaletteTabRowPart, static_cast<int32_t>(front));
  EXPECT_EQ(FirstDifference(drawn, PixelsOf(window, row), row), "");
}
// The first and last tabs have a neighbour on one side only, the middle one on both, so the three
// values cover each kind of overlap.
INSTANTIATE_TEST_SUITE_P(EachPlace, FrontTabTest, testing::Values(0, 1, 2));

TEST_F(PaletteFrameTest, AHiddenTitleBarDrawsTheTabRowOnly) {
  MakePalettes({kTabbedPaletteStyle});
  const WindowRef window = Shown(0, kContent, "Tab");
  RecordOf(0)->titleBarShown = 0;
  // Recording starts after the palette has been shown, so drawing caused by showing it is not
  // counted.
  sim::SetOpLog(true);
  Draw(window, kPaletteNoPart);
  EXPECT_EQ(CountOps("DrawThemeWindowFrame"), 0u);
  EXPECT_EQ(CountOps("DrawThemeTitleBarWidget"), 0u);
  EXPECT_EQ(CountOps("DrawThemeTextBox"), 1u) << "the tab's title";
}

TEST_F(PaletteFrameTest, NoTabRowAfterTheHostsEnding) {
  MakePalettes({kTabbedPaletteStyle});
  const WindowRef window = Shown(0, kContent, "Tab");
  const Rect row = Part(&GetPaletteTabRowRect, window);
  Draw(window, kPaletteNoPart);
  // The row is kept with its tab drawn. After the ending, even a whole frame draw must leave these
  // pixels as they are.
  const std::vector<uint32_t> before = PixelsOf(window, row);
  SetPaletteEnding(true);
  sim::SetOpLog(true);
  Draw(window, kPaletteTabRowPart);
  // The tab row part alone must draw nothing at all, while the whole frame below may still draw
  // its other parts, so there only the title's text box is ruled out.
  EXPECT_TRUE(sim::OpLog().empty());
  Draw(window, kPaletteNoPart);
  EXPECT_EQ(CountOps("DrawThemeTextBox"), 0u);
  EXPECT_EQ(PixelsOf(window, row), before);
}

TEST_F(PaletteFrameTest, ADeviceWithoutContentsRaisesParm) {
  MakePalettes({kTabbedPaletteStyle});
  const WindowRef window = Shown(0, kContent, "P");
  // The device is emptied only after the palette is shown, so that the error comes from the Draw
  // inside the try block.
  sim::InjectEmptyDevice();
  try {
    Draw(window, kPaletteNoPart);
    ADD_FAILURE() << "drawn over a device without contents";
  } catch (const Tessel::KXErrException& e) {
    EXPECT_EQ(e.Code(), kErrParameter);
  }
}

// Tab groups beyond the layout's old limit of 40 draw every tab, the last ones without width
// once the row is full, never inverted.
TEST_F(PaletteFrameTest, FortyOneTabsAllDraw) {
  std::vector<int32_t> styles(41, kResizableTabbedPaletteStyle);
  MakePalettes(styles);
  for (size_t i = 0; i < styles.size(); ++i) {
    Shown(i, kContent, "Tab");
    // Palette 0 starts the group, so only the 40 others are added to it.
    if (i > 0) AddPaletteAsTab(WindowOf(i), WindowOf(0), false, true);
  }
  const WindowRef window = WindowOf(0);
  Palette(0)->Show(true);
  HiliteWindow(window, true);
  sim::SetOpLog(true);
  Draw(window, kPaletteTabRowPart);
  EXPECT_EQ(CountOps("DrawThemeTextBox"), styles.size());
  for (size_t i = 0; i < styles.size(); ++i) {
    const Rect& tab = RecordOf(i)->tabRect;
    EXPECT_LE(tab.left, tab.right) << i;
  }
}

TEST_F(PaletteFrameTest, ADropMarkDrawnTwiceLeavesNoTrace) {
  const WindowRef window = ThreeTabs(1);
  Draw(window, kPaletteNoPart);
  const Rect row = Part(&GetPaletteTabRowRect, window);
  const std::vector<uint32_t> before = PixelsOf(window, row);
  const PortSaver structure(GetWindowStructurePort(window));
  // The mark must change the row the first time. Without that check, a call that drew nothing
  // would also pass the comparison after the second one.
  DrawTabDropMark(window, 2, &row);
  EXPECT_NE(PixelsOf(window, row), before);
  DrawTabDropMark(window, 2, &row);
  EXPECT_EQ(FirstDifference(before, PixelsOf(window, row), row), "");
}

TEST_F(PaletteFrameTest, AThreeTabGroupMatchesItsGoldenImage) {
  const WindowRef window = ThreeTabs(1);
  Draw(window, kPaletteNoPart);
  EXPECT_TRUE(sim::MatchesGolden(sim::SnapshotWindow(window),
                                 std::filesystem::path(ZEK_GOLDEN_DIR) / "palette-three-tabs.png",
                                 ZEK_TEST_OUTPUT_DIR))
      << "the actual image is in " << ZEK_TEST_OUTPUT_DIR;
}

}  // namespace
