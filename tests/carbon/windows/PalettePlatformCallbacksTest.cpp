// The window operations of the palette callback block, as the palette layer calls them.
#include <cstdint>

#include <gtest/gtest.h>
#include <mac/MacWindows.h>

#include "carbon/windows/PaletteDrop.h"
#include "carbon/windows/PalettePlatformCallbacks.h"
#include "carbon/windows/PaletteWindowData.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"

namespace {

// Calls the entries of the palette callback block on real fixture windows and compares the outcome
// with what the window manager, the palette records and the dialogs report. Block() dereferences
// the block's pointer unchecked, so each test calls StartWith before using it. Positions are
// judged by the structure region, which includes the frame, while the title bar test also follows
// the content region, whose height must not change.
class PalettePlatformCallbacksTest : public PaletteGroupFixture {
 protected:
  const PalettePlatformCallbacks& Block() { return *GetPalettePlatformCallbacks(); }
  Rect Structure(size_t i) { return Bounds(i, kWindowStructureRgn); }
  Rect Bounds(size_t i, WindowRegionCode code) {
    Rect r{};
    GetWindowBounds(WindowOf(i), code, &r);
    return r;
  }
  int ContentHeight(size_t i) {
    const Rect content = Bounds(i, kWindowContentRgn);
    return content.bottom - content.top;
  }
};

// Checks presence only: the palette layer calls through these pointers, so a null entry would
// crash at its first use. What several of the window operations do is tested below.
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
  EXPECT_NE(block.dropPaletteAfterDrag, nullptr);
  EXPECT_NE(block.repaintWindowFrame, nullptr);
  EXPECT_NE(block.setPaletteTitleBar, nullptr);
  EXPECT_NE(block.activateDialogOfWindow, nullptr);
}

// The move puts the structure's corner on the point for every frame, not only the tabbed one.
TEST_F(PalettePlatformCallbacksTest, MovesPutTheStructuresTopLeftOnThePoint) {
  StartWith();
  MakePalettes({kResizableTabbedPaletteStyle, kDockingPaletteStyle, kTabbedPaletteStyle});
  RecordOf(2)->titleBarShown = 0;
  // The flag was written straight into the record, so the window has to be reshaped before its
  // regions match a frame without a title bar.
  ReshapeCustomWindow(WindowOf(2));
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Block().movePaletteContent(WindowOf(i), 200, 150);
    // Despite the entry's name, the point is where the frame's corner lands, not the content's;
    // the arguments are left, then top.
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
  // Both queries must accept null outputs, for callers that do not want the result.
  Block().getWindowStructureOrigin(WindowOf(0), nullptr, nullptr);
  Block().getWindowStructureBounds(WindowOf(0), nullptr);
}

// A collapsed palette's content region is empty; the move still keeps the frame's offset, so a
// palette restored collapsed into a group stays on the screen.
TEST_F(PalettePlatformCallbacksTest, ACollapsedPaletteMovesByItsFramesOffset) {
  StartWith();
  MakePalettes({kResizableTabbedPaletteStyle, kTabbedPaletteStyle});
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ZEKRect collapsed = Palette(i)->GetLocalRect();
    // A zero-height local rectangle is what makes the palette collapsed; the assertion below
    // confirms it before the move is judged.
    collapsed.bottom = collapsed.top;
    Palette(i)->SetLocalRect(collapsed);
    ASSERT_TRUE(Palette(i)->IsCollapsed());
    Block().movePaletteContent(WindowOf(i), 200, 150);
    EXPECT_EQ(Structure(i).left, 200);
    EXPECT_EQ(Structure(i).top, 150);
  }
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
  // Palette 0 is activated first so that activating palette 1 has an active palette to take over
  // from.
  Block().activateDialogOfWindow(WindowOf(0));
  EXPECT_TRUE(Palette(0)->IsActive());
  Block().activateDialogOfWindow(WindowOf(1));
  EXPECT_TRUE(Palette(1)->IsActive());
  EXPECT_FALSE(Palette(0)->IsActive());
  Block().repaintWindowFrame(WindowOf(1));
  // Windows without a dialog are left alone.
  Block().setDialogOfWindowVisible(nullptr, false);
  // Palette 1 was the last one activated and must remain so after the null window.
  Block().activateDialogOfWindow(nullptr);
  EXPECT_TRUE(Palette(1)->IsActive());
}

// The bar comes and goes above the same content, and only a change of the flag resizes.
TEST_F(PalettePlatformCallbacksTest, TheTitleBarResizesOnlyWhenItsFlagChanges) {
  StartWith();
  MakePalettes({kResizableTabbedPaletteStyle});
  // Starting from kNone shows that the kTab read below was set by the title bar call itself.
  SetDropSide(DropSide::kNone);
  const int height = ContentHeight(0);
  const Rect shown = Structure(0);
  Block().setPaletteTitleBar(WindowOf(0), false);
  EXPECT_EQ(RecordOf(0)->titleBarShown, 0);
  EXPECT_EQ(RecordOf(0)->previousTitleBarState, 0);
  EXPECT_EQ(GetDropSide(), DropSide::kTab);
  EXPECT_EQ(ContentHeight(0), height);
  const Rect hidden = Structure(0);
  // For example, a frame from 100 to 300 with the bar becomes one from 101 to 289 without it: 12
  // pixels shorter, with its top 1 lower.
  EXPECT_EQ(hidden.bottom - hidden.top, shown.bottom - shown.top - 12);
  EXPECT_EQ(hidden.top, shown.top + 1);
  EXPECT_EQ(hidden.left, shown.left + 1);
  // The bar is already hidden, so a call that resized regardless of the flag would change the
  // content height here.
  Block().setPaletteTitleBar(WindowOf(0), false);
  EXPECT_EQ(ContentHeight(0), height);
  Block().setPaletteTitleBar(WindowOf(0), true);
  EXPECT_EQ(RecordOf(0)->titleBarShown, 1);
  EXPECT_EQ(RecordOf(0)->previousTitleBarState, 1);
  EXPECT_EQ(ContentHeight(0), height);
  Block().setPaletteTitleBar(WindowOf(0), true);
  EXPECT_EQ(ContentHeight(0), height);
  // The drop side is not kept in the window, so it is put back by hand.
  SetDropSide(DropSide::kNone);
  // A window without a record is left alone.
  FreePaletteRecord(WindowOf(0));
  const Rect before = Structure(0);
  Block().setPaletteTitleBar(WindowOf(0), false);
  const Rect after = Structure(0);
  EXPECT_TRUE(EqualRect(&before, &after));
}

}  // namespace
