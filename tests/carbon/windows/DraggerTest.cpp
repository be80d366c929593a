#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "carbon/windows/Dragger.h"
#include "carbon/windows/DraggerSnapping.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/TabDragger.h"
#include "carbon/windows/WindowSuite.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "tests/carbon/windows/DraggerFixture.h"

namespace {

constexpr OSStatus kBoundsUnreadable = -30580;

// A resizable tabbed palette and a plain floating window beside it.
class DraggerTest : public DraggerFixture {
 protected:
  void SetUp() override {
    DraggerFixture::SetUp();
    MakePalettes({kResizableTabbedPaletteStyle});
    SizeWindow(Dragged(), 200, 150, false);
    MoveWindow(Dragged(), 300, 300, false);
    Palette(0)->SetVisible(true);
    const Rect bounds{100, 700, 300, 900};
    ASSERT_EQ(CreateNewWindow(kFloatingWindowClass, 0, &bounds, &other_), noErr);
    ShowWindow(other_);
  }

  WindowRef Dragged() const { return WindowOf(0); }
  WindowRef other_ = nullptr;
};

// The snap against windows and screens: the nearest edge within reach wins on each axis, and the
// mouse moves by minus the offset.
TEST_F(DraggerTest, ComputeDragSnapPullsOntoWindowAndScreenEdges) {
  const DragSnapTargets targets{{Rect{100, 700, 300, 900}}, {Rect{22, 0, 900, 1440}}};
  struct Case {
    Rect dragged;
    SInt16 dh, dv;
  };
  const Case cases[] = {
      {{103, 906, 203, 1006}, -5, -3},  // right of the window: one pixel apart, tops aligned
      {{500, 7, 600, 107}, -5, 0},      // 5 px from the screen's left edge plus its margin of 2
      {{500, 14, 600, 114}, 0, 0},      // 12 px from it: out of reach
      {{500, 400, 600, 500}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dragged.left << "," << c.dragged.top);
    const Point adjustment = ComputeDragSnap(c.dragged, targets);
    EXPECT_EQ(adjustment.h, c.dh);
    EXPECT_EQ(adjustment.v, c.dv);
  }
}

// Windows whose bounds read -30580 are no targets; any other failure throws, and the input
// procedure then leaves the mouse where it was.
TEST_F(DraggerTest, SnapTargetsSkipUnreadableWindowsAndTheInputKeepsThePointOnFailure) {
  sim::Fail(sim::Api::GetWindowBounds).With(kBoundsUnreadable);
  EXPECT_TRUE(CollectDragSnapTargets(Dragged()).windows.empty());
  EXPECT_EQ(CollectDragSnapTargets(Dragged()).windows.size(), 1u);

  sim::Fail(sim::Api::GetWindowBounds).With(errInvalidWindowRef);
  EXPECT_THROW(CollectDragSnapTargets(Dragged()), OSStatusException);

  WindowDragger dragger(Dragged());
  sim::Fail(sim::Api::GetWindowBounds).With(errInvalidWindowRef);
  Point mouse = At(707, 120);
  SInt16 modifiers = 0;
  EXPECT_EQ(SnapDragInput(&mouse, &modifiers, &dragger, nullptr), noErr);
  EXPECT_EQ(mouse.h, 707);
  EXPECT_EQ(mouse.v, 120);
}

// The screens exclude the main screen's menu bar; a device without its record is 'Parm'.
TEST_F(DraggerTest, PointsOnScreensAndANullDevice) {
  EXPECT_TRUE(IsPointOnAnyScreen(At(10, 30)));
  EXPECT_FALSE(IsPointOnAnyScreen(At(10, 5)));
  EXPECT_FALSE(IsPointOnAnyScreen(At(-10, 300)));
  sim::InjectEmptyDevice();
  try {
    IsPointOnAnyScreen(At(10, 30));
    ADD_FAILURE() << "no throw";
  } catch (const Tessel::KXErrException& e) {
    EXPECT_EQ(e.Code(), kErrParameter);
  }
}

// The bottom band is measured in the target's port whatever port is current.
TEST_F(DraggerTest, TheBottomBandIsTheTargetsOwn) {
  const Rect content = Content(Dragged());
  Rect port{};
  GetPortBounds(GetWindowPort(Dragged()), &port);
  SetPortWindowPort(other_);
  EXPECT_TRUE(IsPointInBottomBand(Dragged(), At(content.left + 5, content.bottom - 5), port));
  EXPECT_FALSE(IsPointInBottomBand(Dragged(), At(content.left + 5, content.bottom - 15), port));
}

// A press without a move is no drag and moves nothing.
TEST_F(DraggerTest, TrackWithoutAMoveIsNotMoved) {
  const Rect before = Content(Dragged());
  const EventRecord event = Press(GripOf(Dragged()), {});
  Point newTopLeft{};
  const std::unique_ptr<Dragger> dragger = CreateDragger(Dragged(), -1);
  EXPECT_TRUE(std::holds_alternative<DragNotMoved>(dragger->Track(event, newTopLeft)));
  EXPECT_EQ(Content(Dragged()).left, before.left);
  EXPECT_TRUE(sim::Drags().empty());
}

// The Window suite's drag of a floating palette goes through the window dragger: its outline
// snaps to the screen's left edge and the window lands there; the suite answers -1.
TEST_F(DraggerTest, TheWindowSuitesDragOfAPaletteSnapsAndMovesIt) {
  const Rect structure = Structure(Dragged());
  const Rect content = Content(Dragged());
  const Point grip = GripOf(Dragged());
  // The structure's left edge ends 5 px right of the screen's left edge plus the margin of 2.
  const Point drop = At(grip.h - structure.left + 7, grip.v + 40);
  TakePress(grip);
  sim::Input().MouseMove(At(grip.h - 100, grip.v + 20)).MouseMove(drop).MouseUp(drop);
  const ZEKRect limit{0, 0, 900, 1440};
  const WindowRef answer = ZEKWindowSuite_DragWindow(Dragged(), {grip.v, grip.h}, &limit);
  sim::PumpUntilIdle();
  EXPECT_EQ(answer, reinterpret_cast<WindowRef>(intptr_t{-1}));
  EXPECT_EQ(Structure(Dragged()).left, 2);
  EXPECT_EQ(Content(Dragged()).top - content.top, 40);
  ASSERT_EQ(sim::Drags().size(), 1u);
  EXPECT_EQ(sim::Drags().back().items,
            std::vector<DragItemRef>{reinterpret_cast<DragItemRef>(Dragged())});
}

}  // namespace
