// Scripted clicks on the tab row of a tab group: selecting, dragging, double clicks, the collapse
// box and the palette menu button, and a drop that takes the tab away or ends it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "carbon/dialogs/EventDispatch.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PalettePlatformCallbacks.h"
#include "carbon/windows/PaletteTabClick.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "carbon/windows/WindowLayer.h"
#include "model/dialogs/ZEKNotifier.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"

namespace {

constexpr uint16_t kTabbedFrame = 15;
constexpr int32_t kFrontTabCode = 0x10000;
constexpr uint32_t kCollapseBoxOption = 1;

// What the palette drop (callback 13) was asked, and what the test does in it.
struct DropLog {
  int calls = 0;
  WindowRef window = nullptr;
  Point mouse{};
  int32_t index = -1;
  std::function<void()> during;
};
DropLog* dropLog = nullptr;

void RecordDrop(WindowRef window, Point mouse, int32_t index) {
  ++dropLog->calls;
  dropLog->window = window;
  dropLog->mouse = mouse;
  dropLog->index = index;
  if (dropLog->during) dropLog->during();
}

Point Offset(Point p, int dh, int dv) {
  return {static_cast<short>(p.v + dv), static_cast<short>(p.h + dh)};
}

Rect StructureOf(WindowRef window) {
  Rect bounds{};
  GetWindowStructureBounds(window, bounds);
  return bounds;
}

int Count(const std::vector<std::string>& notifiers, const char* type) {
  return static_cast<int>(std::count(notifiers.begin(), notifiers.end(), type));
}

class PaletteTabClickTest : public PaletteGroupFixture {
 protected:
  // A tab group of three style-5 palettes A, B, C with A in front, shown and active; the first
  // dialog's options are given. The palette drop is recorded.
  void MakeTabGroup(uint32_t frontOptions = 0) {
    StartWith();
    SendStarted();  // floating windows show only once the host started
    for (uint32_t options : {frontOptions, 0u, 0u}) {
      RecordingMacDialog* dialog = New(5, 0, options);
      const WindowRef window = dialog->GetWindowRef();
      if (GetPaletteData(window) == nullptr)
        AttachPaletteRecord(window, CreatePaletteRecord(window));
      ASSERT_NE(GetPaletteData(window), nullptr);
      // Clear of the menu bar.
      MoveWindow(window, 100, 150, false);
      dialogs_.push_back(dialog);
    }
    AddPaletteAsTab(Window(1), Window(0), false, true);
    AddPaletteAsTab(Window(2), Window(0), false, true);
    dialogs_[0]->Show(true);
    HiliteWindow(Window(0), true);
    ASSERT_EQ(CheckPaletteInvariants({Window(0), Window(1), Window(2)}), "");
    callbacks_ = GetPaletteData(Window(0))->callbacks;
    savedDrop_ = callbacks_->dropPaletteAfterDrag;
    callbacks_->dropPaletteAfterDrag = &RecordDrop;
    dropLog = &drops_;
  }
  void TearDown() override {
    PutDropBack();
    PaletteGroupFixture::TearDown();
  }
  // A new world for the next case of a table.
  void Again() {
    PutDropBack();
    dialogs_.clear();
    drops_ = DropLog{};
    Restart();
  }

  WindowRef Window(size_t i) const { return dialogs_.at(i)->GetWindowRef(); }
  PaletteWindowData& Record(size_t i) const { return *GetPaletteData(Window(i)); }
  RecordingMacDialog& Dialog(size_t i) const { return *dialogs_.at(i); }

  // The middle of tab i in the front window's row, global.
  Point TabPoint(size_t i) const {
    Rect row{};
    GetPaletteTabRowRect(kTabbedFrame, Window(0), row);
    const Rect& tab = Record(i).tabRect;
    return {static_cast<short>(row.top + (tab.top + tab.bottom) / 2),
            static_cast<short>(row.left + (tab.left + tab.right) / 2)};
  }
  Point MenuButtonPoint() const {
    Rect row{};
    GetPaletteTabRowRect(kTabbedFrame, Window(0), row);
    return {static_cast<short>(row.top + 9), static_cast<short>(row.right - 6)};
  }

  // The button goes down at from, moves to to and comes up there a few ticks later.
  static void PressMoveRelease(Point from, Point to) {
    sim::Input().MouseDown(from).MouseMove(to).After(50).MouseUp(to);
    sim::PumpUntilIdle();
  }

  DropLog drops_;

 private:
  // Before the block goes with its world.
  void PutDropBack() {
    if (callbacks_ != nullptr) callbacks_->dropPaletteAfterDrag = savedDrop_;
    callbacks_ = nullptr;
    dropLog = nullptr;
  }

  std::vector<RecordingMacDialog*> dialogs_;
  PalettePlatformCallbacks* callbacks_ = nullptr;
  void (*savedDrop_)(WindowRef, Point, int32_t) = nullptr;
};

// A press and release on a tab brings it to the front where the old front tab was.
TEST_F(PaletteTabClickTest, PressAndReleaseSwitchesTheFrontTab) {
  MakeTabGroup();
  const Rect oldFront = StructureOf(Window(0));
  const ZEKRect oldContent = Dialog(0).GetLocalRect();
  sim::Input().Click(TabPoint(1));
  sim::PumpUntilIdle();
  EXPECT_EQ(Record(1).isFrontTab, 1);
  EXPECT_EQ(Record(0).isFrontTab, 0);
  const Rect newFront = StructureOf(Window(1));
  EXPECT_EQ(newFront.top, oldFront.top);
  EXPECT_EQ(newFront.left, oldFront.left);
  const ZEKRect content = Dialog(1).GetLocalRect();
  EXPECT_EQ(content.right - content.left, oldContent.right - oldContent.left);
  EXPECT_EQ(content.bottom - content.top, oldContent.bottom - oldContent.top);
  EXPECT_TRUE(IsWindowVisible(Window(1)));
  EXPECT_FALSE(IsWindowVisible(Window(0)));
  EXPECT_NE(Dialog(1).GetGroupPositionCode() & kFrontTabCode, 0);
  EXPECT_EQ(Dialog(0).GetGroupPositionCode() & kFrontTabCode, 0);
  EXPECT_EQ(drops_.calls, 0);
  EXPECT_EQ(CheckPaletteInvariants({Window(0), Window(1), Window(2)}), "");
}

// Moving further than the square root of 32 with the button held drags the tab; 4 by 4 does not.
TEST_F(PaletteTabClickTest, OnlyAMoveBeyondTheDragDistanceDrags) {
  const struct {
    int dh, dv;
    bool drags;
  } cases[] = {{0, 6, true}, {5, 3, true}, {4, 4, false}, {-4, -4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dh << "," << c.dv);
    MakeTabGroup();
    const Point from = TabPoint(1);
    const Point to = Offset(from, c.dh, c.dv);
    PressMoveRelease(from, to);
    EXPECT_EQ(drops_.calls, c.drags ? 1 : 0);
    if (c.drags) {
      EXPECT_EQ(drops_.window, Window(0));
      EXPECT_EQ(drops_.index, 1);
      EXPECT_EQ(drops_.mouse.h, to.h);
      EXPECT_EQ(drops_.mouse.v, to.v);
    }
    // After a drop that left the tab in place, or a release over it, the tab comes to the front.
    EXPECT_EQ(Record(1).isFrontTab, 1);
    Again();
  }
}

// The second click of a double click only cycles the dialog.
TEST_F(PaletteTabClickTest, ADoubleClickCyclesWithoutTracking) {
  MakeTabGroup();
  sim::Input().Click(TabPoint(0)).After(100).Click(TabPoint(0));
  sim::PumpUntilIdle();
  EXPECT_EQ(Count(Dialog(0).notifiers, kCycleNotifier), 1);
  EXPECT_EQ(Record(0).isFrontTab, 1);
  EXPECT_EQ(drops_.calls, 0);
}

// The front tab's collapse box cycles on a release near the click and is abandoned further away.
TEST_F(PaletteTabClickTest, TheCollapseBoxCyclesUnlessAbandoned) {
  for (int moved : {0, 3, 6}) {
    SCOPED_TRACE(moved);
    MakeTabGroup(kCollapseBoxOption);
    ASSERT_EQ(HitTestPaletteWindow(kTabbedFrame, Window(0), TabPoint(0)), kPaletteFirstTabPart);
    Rect tab{};
    GetRegionBounds(Record(0).tabRegion->Get(), &tab);
    const Point box{static_cast<short>(tab.top + 6), static_cast<short>(tab.left + 5)};
    PressMoveRelease(box, Offset(box, moved, 0));
    EXPECT_EQ(Count(Dialog(0).notifiers, kCycleNotifier), moved * moved > 32 ? 0 : 1);
    EXPECT_EQ(drops_.calls, 0) << "the collapse box never drags";
    Again();
  }
}

// After the drop the tab is found again: selected only when it still waits behind a front tab.
TEST_F(PaletteTabClickTest, AfterTheDropTheTabIsFoundAgain) {
  // What the drop does to the dragged tab (its window, its dialog) in the group of front.
  using Drop = std::function<void(WindowRef tab, ZEKDialog & dialog, WindowRef front)>;
  const struct {
    const char* drop;
    Drop during;
    bool selected;
  } cases[] = {
      {"left in place", [](WindowRef, ZEKDialog&, WindowRef) {}, true},
      {"taken out of the group",
       [](WindowRef tab, ZEKDialog&, WindowRef front) { RemovePaletteFromGroup(tab, front); },
       false},
      {"destroyed", [](WindowRef, ZEKDialog& dialog, WindowRef) { dialog.Destroy(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drop);
    MakeTabGroup();
    const WindowRef tab = Window(1);
    drops_.during = [&] { c.during(tab, Dialog(1), Window(0)); };
    PressMoveRelease(TabPoint(1), Offset(TabPoint(1), 0, 8));
    ASSERT_EQ(drops_.calls, 1);
    EXPECT_EQ(Record(0).isFrontTab, c.selected ? 0 : 1);
    if (IsValidWindowPtr(tab)) {
      EXPECT_EQ(GetPaletteData(tab)->isFrontTab, 1);
    }
    Again();
  }
}

// A classic mouse-down on a tab reaches the same tracking through the frame click handling; the
// button is up already, so the tab is selected at once.
TEST_F(PaletteTabClickTest, AClassicMouseDownOnATabSelectsItAndSaysMoved) {
  MakeTabGroup();
  const EventRecord down{mouseDown, 0, TickCount(), TabPoint(2), 0};
  Dialog(0).notifiers.clear();
  EXPECT_TRUE(DispatchEventRecord(down));
  EXPECT_EQ(Record(2).isFrontTab, 1);
  EXPECT_EQ(Count(Dialog(0).notifiers, "ZEK Window Moved By Drag"), 1);
}

// A click the definition did not hit-test first finds the tab's region all the same.
TEST_F(PaletteTabClickTest, AClickWithoutHitTestRebuildsTheTabRegion) {
  MakeTabGroup();
  Record(1).tabRegion.reset();
  TrackTabClick(TabPoint(1), Window(0), kFirstPaletteTabWindowPart + 1);
  ASSERT_TRUE(Record(1).tabRegion.has_value());
  EXPECT_TRUE(PtInRgn(TabPoint(1), Record(1).tabRegion->Get()));
  EXPECT_EQ(Record(1).isFrontTab, 1) << "the button is up: selected at once";
}

// The menu button tracks item -5: its menu pops up once.
TEST_F(PaletteTabClickTest, TheMenuButtonOpensItsMenu) {
  MakeTabGroup();
  ASSERT_NE(Dialog(0).GetItem(-5), nullptr);
  const size_t before = sim::PopUps().size();
  sim::DismissPopUp();
  sim::Input().Click(MenuButtonPoint());
  sim::PumpUntilIdle();
  EXPECT_EQ(sim::PopUps().size(), before + 1);
}

}  // namespace
