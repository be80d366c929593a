#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include <mac/Drag.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "carbon/windows/PaletteDrop.h"
#include "carbon/windows/PalettePlatformCallbacks.h"
#include "carbon/windows/PaletteWindowData.h"
#include "tests/carbon/windows/DraggerFixture.h"

namespace {

bool SameRect(const Rect& a, const Rect& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

int Width(const Rect& r) {
  return r.right - r.left;
}
int Height(const Rect& r) {
  return r.bottom - r.top;
}

// Two resizable tabbed palettes side by side, alone in their groups.
class PaletteDropTest : public DraggerFixture {
 protected:
  void SetUp() override {
    DraggerFixture::SetUp();
    MakePalettes({kResizableTabbedPaletteStyle, kResizableTabbedPaletteStyle});
    for (size_t i = 0; i < 2; ++i) {
      SizeWindow(WindowOf(i), 200, 150, false);
      MoveWindow(WindowOf(i), static_cast<short>(100 + 400 * i), 200, false);
      Palette(i)->SetVisible(true);
    }
  }

  WindowRef A() const { return WindowOf(0); }
  WindowRef B() const { return WindowOf(1); }
  bool SameTabGroup() const { return RecordOf(0)->tabHead == RecordOf(1)->tabHead; }
  bool SameDock() const { return RecordOf(0)->dockHead == RecordOf(1)->dockHead; }

  // A point over A: at its middle, or in the bottom band of its structure.
  Point MiddleOfA() const {
    const Rect content = Content(A());
    return At((content.left + content.right) / 2, (content.top + content.bottom) / 2);
  }
  Point BottomBandOfA() const {
    const Rect structure = Structure(A());
    return At((structure.left + structure.right) / 2, structure.bottom - 6);
  }
};

// The drop zones of another palette: the bottom 10 structure rows dock, anything above joins as a
// tab, and a tab dropped on no palette becomes a window of its own with its title bar and its
// content size.
TEST_F(PaletteDropTest, TheDropPointChoosesTabDockOrAWindowOfItsOwn) {
  const Rect contentBefore = Content(B());

  DropTab(B(), 0, {At(600, 300), BottomBandOfA()});
  EXPECT_EQ(GetDropSide(), DropSide::kDock);
  EXPECT_TRUE(SameDock());
  EXPECT_FALSE(SameTabGroup());
  EXPECT_EQ(BrokenInvariant(), "");

  DropTab(B(), 0, {At(700, 600), At(900, 500)});
  EXPECT_FALSE(SameDock());
  DropTab(B(), 0, {At(600, 300), MiddleOfA()});
  EXPECT_EQ(GetDropSide(), DropSide::kTab);
  EXPECT_TRUE(SameTabGroup());
  EXPECT_EQ(BrokenInvariant(), "");

  // B is the front tab now, index 1 of the group; dropped on the desktop it stands alone.
  DropTab(B(), 1, {At(800, 500), At(900, 600)});
  EXPECT_FALSE(SameTabGroup());
  EXPECT_FALSE(SameDock());
  EXPECT_EQ(RecordOf(1)->titleBarShown, 1);
  EXPECT_TRUE(IsWindowVisible(B()));
  const Rect contentAfter = Content(B());
  EXPECT_EQ(Width(contentAfter), Width(contentBefore));
  EXPECT_EQ(Height(contentAfter), Height(contentBefore));
  EXPECT_EQ(BrokenInvariant(), "");
}

// A press without a move, and a release in the menu bar, leave everything where it was.
TEST_F(PaletteDropTest, NoMoveOrAMenuBarDropLeavesThePalette) {
  const Rect before = Structure(B());
  DropTab(B(), 0, {});
  DropTab(B(), 0, {At(600, 100), At(600, 5)});
  EXPECT_TRUE(SameRect(Structure(B()), before));
  EXPECT_FALSE(SameDock());
  EXPECT_EQ(sim::Drags().size(), 1u) << "the press without a move makes no drag";
}

// The mark drawn over a target goes when the drag leaves it: its pixels are as before.
TEST_F(PaletteDropTest, MarksLeaveTheTargetAsItWas) {
  sim::Image before;
  sim::Image inside;
  sim::Image docking;
  sim::Image after;
  const EventRecord event = TakePress(GripOf(B()));
  sim::Input()
      .MouseMove(At(600, 300))
      .Call([&] { before = sim::SnapshotWindow(A()); })
      .MouseMove(MiddleOfA())
      .Call([&] { inside = sim::SnapshotWindow(A()); })
      .MouseMove(BottomBandOfA())
      .Call([&] { docking = sim::SnapshotWindow(A()); })
      .MouseMove(At(600, 300))
      .Call([&] { after = sim::SnapshotWindow(A()); })
      .MouseMove(GripOf(B()))
      .MouseUp(GripOf(B()));
  DropPaletteAfterDragAt(B(), event.where, 0);
  sim::PumpUntilIdle();
  EXPECT_NE(inside, before);
  EXPECT_NE(docking, before);
  EXPECT_NE(docking, inside);
  EXPECT_EQ(after, before);
  EXPECT_FALSE(SameDock());
}

// A drop that throws after the palette was parked off screen puts it back and shows it.
TEST_F(PaletteDropTest, AThrowingDropPutsThePaletteBack) {
  DropTab(B(), 0, {At(600, 300), MiddleOfA()});
  ASSERT_TRUE(SameTabGroup());
  const Rect joined = Structure(B());
  PalettePlatformCallbacks& callbacks = *RecordOf(1)->callbacks;
  const auto setTitleBar = callbacks.setPaletteTitleBar;
  callbacks.setPaletteTitleBar = [](WindowRef, bool) { throw std::runtime_error("title bar"); };
  DropTab(B(), 1, {At(800, 500), At(900, 600)});
  callbacks.setPaletteTitleBar = setTitleBar;
  EXPECT_TRUE(SameRect(Structure(B()), joined));
  EXPECT_TRUE(IsWindowVisible(B()));
}

// Drag Manager failures end the drop at the callback boundary: nothing moves or regroups, and the
// drag is disposed. Without ChangeDragBehaviors the drag goes on.
TEST_F(PaletteDropTest, DragManagerFailuresLeaveTheGroups) {
  const Rect before = Structure(B());
  sim::Fail(sim::Api::TrackDrag).With(dragNotAcceptedErr);
  DropTab(B(), 0, {At(600, 300), MiddleOfA()});
  sim::Fail(sim::Api::AddDragItemFlavor);
  DropTab(B(), 0, {At(600, 300), MiddleOfA()});
  sim::Fail(sim::Api::InstallTrackingHandler);
  DropTab(B(), 0, {At(600, 300), MiddleOfA()});
  EXPECT_TRUE(SameRect(Structure(B()), before));
  EXPECT_FALSE(SameTabGroup());
  EXPECT_FALSE(IsPaletteDragActive());

  sim::SetAvailable(sim::Api::ChangeDragBehaviors, false);
  DropTab(B(), 0, {At(600, 300), MiddleOfA()});
  EXPECT_TRUE(SameTabGroup());
}

// A palette whose dialog destroys itself when it is told it docks onto the docking palette.
class DyingDialog : public RecordingMacDialog {
 public:
  using RecordingMacDialog::RecordingMacDialog;
  static ZEKDialog* Make(KXPluginRef plugin, int32_t id, int32_t style, InitProc init,
                         uintptr_t userData, uint32_t options) {
    return new DyingDialog(plugin, id, style, init, userData, options);
  }
  void DefaultNotify(ZEKNotifier* notifier) override {
    RecordingMacDialog::DefaultNotify(notifier);
    if (std::string_view(notifier->GetType()) == "ZEK Collapse Notifier") Destroy();
  }
};

// A dialog that dies of the notifier of its drop on the docking palette ends the drop without its
// window being touched again; the docking palette docks a tab dropped anywhere on it.
TEST_F(PaletteDropTest, ATabDroppedOnTheDockingPaletteDocksAndMayDieThere) {
  MakePalettes({kDockingPaletteStyle});
  const WindowRef dock = WindowOf(2);
  SizeWindow(dock, 200, 150, false);
  MoveWindow(dock, 100, 500, false);
  Palette(2)->SetVisible(true);
  const Rect content = Content(dock);
  const Point middle = At((content.left + content.right) / 2, (content.top + content.bottom) / 2);

  ZEKDialog::SetFactory(&DyingDialog::Make);
  MakePalettes({kResizableTabbedPaletteStyle});
  RecordingMacDialog* dying = Palette(3);
  SizeWindow(WindowOf(3), 200, 150, false);
  MoveWindow(WindowOf(3), 900, 200, false);
  dying->SetVisible(true);
  const WindowRef window = WindowOf(3);
  DropTab(window, 0, {At(900, 400), middle});
  EXPECT_FALSE(IsValidWindowPtr(window));
  Forget(dying);
  EXPECT_FALSE(IsPaletteDragActive());

  DropTab(A(), 0, {At(300, 400), middle});
  EXPECT_EQ(GetDropSide(), DropSide::kDock);
  EXPECT_EQ(RecordOf(0)->dockHead, RecordOf(2)->dockHead);
  EXPECT_EQ(BrokenInvariant(), "");
}

}  // namespace
