#include <algorithm>
#include <string>

#include "ControlFixture.h"

namespace controls_test {
namespace {

class ControlDrawingTest : public ControlFixture {
 protected:
  uint32_t Background() const { return Pixel(390 - 100, 290 - 100); }
  static uint32_t Inverse(uint32_t argb) { return 0xFF000000u | (~argb & 0x00FFFFFFu); }
};

constexpr uint32_t kBlack = 0xFF000000u;

// The ring lies 4 px outside the bounds while 'dflt' is set and is erased when it goes; a hilited
// button is inverted inside its frame.
TEST_F(ControlDrawingTest, PushButtonFrameRingAndHilite) {
  ControlRef button = PushButton({20, 20, 40, 100});
  sim::PumpUntilIdle();
  const uint32_t background = Background();
  EXPECT_EQ(Pixel(60, 20), kBlack);  // the frame's top edge
  EXPECT_EQ(Pixel(60, 17), background);
  EXPECT_EQ(Pixel(25, 23), background);

  const Boolean on = true, off = false;
  SetControlData(button, 0, kControlPushButtonDefaultTag, sizeof on, &on);
  sim::PumpUntilIdle();
  EXPECT_EQ(Pixel(60, 17), kBlack);
  EXPECT_EQ(Pixel(60, 16), kBlack);
  EXPECT_EQ(Pixel(60, 15), background);

  SetControlData(button, 0, kControlPushButtonDefaultTag, sizeof off, &off);
  Update();
  EXPECT_EQ(Pixel(60, 17), background);

  HiliteControl(button, kControlButtonPart);
  EXPECT_EQ(Pixel(25, 23), Inverse(background));
  HiliteControl(button, kControlNoPart);
  EXPECT_EQ(Pixel(25, 23), background);
}

// Controls changed and disposed while the window is hidden leave it nothing to update: showing
// the window exposes all of it, and the controls left are drawn.
TEST_F(ControlDrawingTest, AHiddenWindowsControlsLeaveNoUpdateTillItShows) {
  sim::PumpUntilIdle();
  HideWindow(window_);
  ControlRef kept = PushButton({20, 20, 40, 100});
  ControlRef gone = PushButton({50, 20, 70, 100});
  SetControlVisibility(gone, false, false);
  DisposeControl(gone);
  SetControlTitleWithCFString(kept, CFSTR("Go"));
  RgnHandle update = NewRgn();
  ASSERT_EQ(GetWindowRegion(window_, kWindowUpdateRgn, update), noErr);
  EXPECT_TRUE(EmptyRgn(update));
  DisposeRgn(update);
  ShowWindow(window_);
  // An instant later: the window had its update at this one.
  sim::Advance(1000);
  sim::PumpUntilIdle();
  EXPECT_EQ(Pixel(60, 20), kBlack);  // the kept button's frame
  EXPECT_EQ(Pixel(60, 50), Background());
}

// The 12 x 12 box of a check box at {54, 20, 66, 32}: a cross for 1, a dash for 2 or -1.
TEST_F(ControlDrawingTest, CheckBoxMarks) {
  ControlRef box = nullptr;
  const Rect bounds{50, 20, 70, 120};
  ASSERT_EQ(CreateCheckBoxControl(window_, &bounds, CFSTR("Box"), 0, false, &box), noErr);
  sim::PumpUntilIdle();
  const uint32_t background = Background();
  struct Case {
    SInt32 value;
    uint32_t cross;
    uint32_t dash;
  };
  const Case cases[] = {{0, background, background},
                        {1, kBlack, background},
                        {2, background, kBlack},
                        {-1, background, kBlack}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SetControl32BitValue(box, c.value);
    EXPECT_EQ(Pixel(20, 60), kBlack);  // the box's left edge
    EXPECT_EQ(Pixel(24, 58), c.cross);
    EXPECT_EQ(Pixel(24, 60), c.dash);
  }
}

// Drawing goes through 'cntl' 4 and logs the control's state; hidden controls and controls of
// hidden windows draw nothing, and a handler that takes 'cntl' 4 replaces the look.
TEST_F(ControlDrawingTest, DrawEventLogAndHiddenControls) {
  ControlRef button = PushButton({20, 20, 40, 100});
  sim::PumpUntilIdle();
  sim::SetOpLog(true);
  sim::ClearOpLog();
  Draw1Control(button);
  const auto& log = sim::OpLog();
  const std::string expected = "kind 'push' value 0 hilite 0 active 1 title \"OK\"";
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& entry) {
    return entry.rfind("DrawControl", 0) == 0 && entry.find(expected) != std::string::npos;
  })) << log.size();
  sim::SetOpLog(false);

  ControlSpy& spy = Watch(button, {kEventControlDraw});
  spy.react = [](EventRef) { return OSStatus{noErr}; };
  const int drawn = sim::Control(button)->drawCount;
  Draw1Control(button);
  EXPECT_EQ(spy.kinds.size(), 1u);
  HideControl(button);
  Draw1Control(button);
  ShowControl(button);  // draws once
  HideWindow(window_);
  Draw1Control(button);
  DrawControls(window_);
  EXPECT_EQ(sim::Control(button)->drawCount, drawn + 2);
  EXPECT_EQ(spy.kinds.size(), 2u);
}

// The window's update draws its controls after erasing.
TEST_F(ControlDrawingTest, WindowUpdateDrawsTheControls) {
  ControlRef button = PushButton({20, 20, 40, 100});
  sim::PumpUntilIdle();
  const int drawn = sim::Control(button)->drawCount;
  const Rect all{0, 0, 200, 300};
  InvalWindowRect(window_, &all);
  Update();
  EXPECT_EQ(sim::Control(button)->drawCount, drawn + 1);
  EXPECT_EQ(Pixel(60, 20), kBlack);
}

}  // namespace
}  // namespace controls_test
