// Palettes dragged by the script: the mouse is pressed, the caller takes the mouse-down as the
// click handling does, then the drop runs over the moves that follow.
#pragma once

#include <vector>

#include <mac/Events.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "carbon/windows/PaletteDrop.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"

class DraggerFixture : public PaletteGroupFixture {
 protected:
  void SetUp() override {
    PaletteGroupFixture::SetUp();
    StartWith();
    SendStarted();
  }

  static Rect Structure(WindowRef window) {
    Rect bounds{};
    GetWindowBounds(window, kWindowStructureRgn, &bounds);
    return bounds;
  }
  static Rect Content(WindowRef window) {
    Rect bounds{};
    GetWindowBounds(window, kWindowContentRgn, &bounds);
    return bounds;
  }
  static Point At(int h, int v) { return {static_cast<SInt16>(v), static_cast<SInt16>(h)}; }
  // Where a drag of the window starts: in its frame above the content.
  static Point GripOf(WindowRef window) {
    const Rect structure = Structure(window);
    return At(structure.left + 20, structure.top + 3);
  }

  // The mouse goes down at from and the mouse-down is taken.
  static EventRecord TakePress(Point from) {
    sim::Input().After(0).MouseDown(from);
    EventRecord event{};
    EXPECT_TRUE(GetNextEvent(mDownMask, &event));
    return event;
  }
  // The mouse goes down at from, has been taken, and moves through the points to the last, where
  // it is released.
  static EventRecord Press(Point from, const std::vector<Point>& moves) {
    const EventRecord event = TakePress(from);
    for (const Point& to : moves)
      sim::Input().MouseMove(to);
    sim::Input().MouseUp(moves.empty() ? from : moves.back());
    return event;
  }

  // The palette callback block's entry 13: drags the tab (or, negative, the window) to the point.
  void DropTab(WindowRef window, int32_t tabIndex, const std::vector<Point>& moves) {
    const EventRecord event = Press(GripOf(window), moves);
    DropPaletteAfterDragAt(window, event.where, tabIndex);
    sim::PumpUntilIdle();
  }
};
