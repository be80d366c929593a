// The window operations of the palette callback block, as the palette layer calls them.
#include <cstdint>

#include <gtest/gtest.h>
#include <mac/MacWindows.h>

#include "carbon/windows/PalettePlatformCallbacks.h"
#include "carbon/windows/PaletteWindowData.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"

namespace {

class PalettePlatformCallbacksTest : public PaletteGroupFixture {
 protected:
  const PalettePlatformCallbacks& Block() { return *GetPalettePlatformCallbacks(); }
  Rect Structure(size_t i) {
    Rect r{};
    GetWindowBounds(WindowOf(i), kWindowStructureRgn, &r);
    return r;
  }
};

TEST_F(PalettePlatformCallbacksTest, TheBlockHoldsTheListEntriesAndTheWindowOperations) {
  StartWith();
  const PalettePlatformCallbacks& block = Block();
  EXPECT_NE(block.allocateClearedBlock, nullptr);
  EXPECT_NE(block.freeHostBlock, nullptr);
  EXPECT_NE(block.disposePaletteRecordBlock, nullptr);
  EXPECT_NE(block.next, nullptr);
  EXPECT_NE(block.setNext, nullptr);
  EXPECT_NE(block.find, nullptr);
  EXPECT_NE(block.nth, nullptr);
  EXPECT_NE(block.remove, nullptr);
  EXPECT_NE(block.insert, nullptr);
  EXPECT_NE(block.setDialogOfWindowVisible, nullptr);
  EXPECT_NE(block.movePaletteContent, nullptr);
  EXPECT_NE(block.getWindowStructureOrigin, nullptr);
  EXPECT_NE(block.getWindowStructureBounds, nullptr);
  EXPECT_NE(block.repaintWindowFrame, nullptr);
  EXPECT_NE(block.activateDialogOfWindow, nullptr);
}

// The move puts the structure's corner on the point for every frame, not only the tabbed one.
TEST_F(PalettePlatformCallbacksTest, MovesPutTheStructuresTopLeftOnThePoint) {
  StartWith();
  MakePalettes({kResizableTabbedPaletteStyle, kDockingPaletteStyle, kTabbedPaletteStyle});
  RecordOf(2)->titleBarShown = 0;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Block().movePaletteContent(WindowOf(i), 200, 150);
    EXPECT_EQ(Structure(i).left, 200);
    EXPECT_EQ(Structure(i).top, 150);
    int16_t left = 0, top = 0;
    Block().getWindowStructureOrigin(WindowOf(i), &left, &top);
    EXPECT_EQ(left, 200);
    EXPECT_EQ(top, 150);
    Rect bounds{};
    Block().getWindowStructureBounds(WindowOf(i), &bounds);
    const Rect structure = Structure(i);
    EXPECT_TRUE(EqualRect(&bounds, &structure));
  }
  Block().getWindowStructureOrigin(WindowOf(0), nullptr, nullptr);
  Block().getWindowStructureBounds(WindowOf(0), nullptr);
}

TEST_F(PalettePlatformCallbacksTest, VisibilityAndActivationGoThroughTheWindowsDialog) {
  StartWith();
  MakePalettes({5, 5});
  SendStarted();
  Block().setDialogOfWindowVisible(WindowOf(1), false);
  EXPECT_FALSE(Palette(1)->IsVisible());
  EXPECT_FALSE(IsWindowVisible(WindowOf(1)));
  Block().setDialogOfWindowVisible(WindowOf(1), true);
  EXPECT_TRUE(Palette(1)->IsVisible());
  EXPECT_TRUE(IsWindowVisible(WindowOf(1)));
  Block().activateDialogOfWindow(WindowOf(0));
  EXPECT_TRUE(Palette(0)->IsActive());
  Block().activateDialogOfWindow(WindowOf(1));
  EXPECT_TRUE(Palette(1)->IsActive());
  EXPECT_FALSE(Palette(0)->IsActive());
  Block().repaintWindowFrame(WindowOf(1));
  // Windows without a dialog are left alone.
  Block().setDialogOfWindowVisible(nullptr, false);
  Block().activateDialogOfWindow(nullptr);
  EXPECT_TRUE(Palette(1)->IsActive());
}

}  // namespace
