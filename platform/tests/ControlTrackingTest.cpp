#include <utility>
#include <vector>

#include "ControlFixture.h"

namespace controls_test {
namespace {

class ControlTrackingTest : public ControlFixture {
 protected:
  static Point Moved(Point p, int dh, int dv) {
    return {static_cast<SInt16>(p.v + dv), static_cast<SInt16>(p.h + dh)};
  }
};

// A content click finds the control and sends 'cntl' 13, whose default sends 'cntl' 51 (tracked
// by the default loop) and then 'cntl' 1 with the part and modifiers. A box made without
// auto-toggle keeps its value.
TEST_F(ControlTrackingTest, ContentClickSendsClickTrackThenHit) {
  ControlRef box = nullptr;
  const Rect bounds{50, 20, 70, 120};
  ASSERT_EQ(CreateCheckBoxControl(window_, &bounds, CFSTR("Box"), 0, false, &box), noErr);
  ControlSpy& spy = Watch(box, {kEventControlClick, kEventControlTrack, kEventControlHit});
  sim::Click(box, kControlCheckBoxPart, shiftKey);
  sim::PumpUntilIdle();
  EXPECT_EQ(spy.kinds,
            (std::vector<UInt32>{kEventControlClick, kEventControlTrack, kEventControlHit}));
  ASSERT_EQ(spy.parts.size(), 3u);
  EXPECT_EQ(spy.parts[2], kControlCheckBoxPart);
  EXPECT_EQ(spy.modifiers[2] & shiftKey, shiftKey);
  EXPECT_EQ(GetControl32BitValue(box), 0);
  EXPECT_EQ(GetControlHilite(box), kControlNoPart);
}

// Auto-toggling check boxes go from 0 to 1 and from anything else to 0, radio buttons to 1, before
// the hit goes out.
TEST_F(ControlTrackingTest, AutoTogglingControlsChangeTheirValueBeforeTheHit) {
  struct Case {
    const char* name;
    bool radio;
    SInt32 before;
    SInt32 after;
  };
  const Case cases[] = {{"box off", false, 0, 1},
                        {"box on", false, 1, 0},
                        {"box mixed", false, 2, 0},
                        {"radio off", true, 0, 1},
                        {"radio on", true, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControlRef control = nullptr;
    const Rect bounds{50, 20, 70, 120};
    if (c.radio) {
      ASSERT_EQ(CreateRadioButtonControl(window_, &bounds, CFSTR("R"), c.before, true, &control),
                noErr);
    } else {
      ASSERT_EQ(CreateCheckBoxControl(window_, &bounds, CFSTR("B"), c.before, true, &control),
                noErr);
    }
    SInt32 atHit = -1;
    ControlSpy& spy = Watch(control, {kEventControlHit});
    spy.react = [&](EventRef) {
      atHit = GetControl32BitValue(control);
      return eventNotHandledErr;
    };
    sim::Click(control, kControlCheckBoxPart);
    sim::PumpUntilIdle();
    EXPECT_EQ(atHit, c.after);
    DisposeControl(control);
  }
}

// The part stays hilited while the mouse is inside; a release outside answers 0 and sends no hit.
// The action (the control's own, as the click passes -1) runs while the mouse is in the part.
TEST_F(ControlTrackingTest, TrackingFollowsTheMouseAndRunsTheAction) {
  struct Case {
    const char* name;
    int releaseDv;
    bool hit;
  };
  const Case cases[] = {{"released inside", 2, true}, {"released outside", 60, false}};
  static int actions;
  static ControlPartCode actionPart;
  ControlActionUPP action = NewControlActionUPP([](ControlRef, ControlPartCode part) {
    ++actions;
    actionPart = part;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    actions = 0;
    ControlRef button = PushButton({20, 20, 40, 100});
    SetControlAction(button, action);
    ControlSpy& spy = Watch(button, {kEventControlHit});
    const Point centre = sim::CenterOf(button, kControlButtonPart);
    sim::Input()
        .MouseDown(centre)
        .Call([&] { EXPECT_EQ(GetControlHilite(button), kControlButtonPart); })
        .MouseMove(Moved(centre, 0, 60))
        .Call([&] { EXPECT_EQ(GetControlHilite(button), kControlNoPart); })
        .MouseMove(Moved(centre, 0, 1))
        .Call([&] { EXPECT_EQ(GetControlHilite(button), kControlButtonPart); })
        .MouseUp(Moved(centre, 0, c.releaseDv));
    sim::PumpUntilIdle();
    EXPECT_EQ(spy.kinds.size(), c.hit ? 1u : 0u);
    EXPECT_GE(actions, 2);
    EXPECT_EQ(actionPart, kControlButtonPart);
    EXPECT_EQ(GetControlHilite(button), kControlNoPart);
    DisposeControl(button);
  }
  DisposeControlActionUPP(action);
}

// A click followed at once by a click on another control, a tick after the release or at its
// very instant: each track answers where its own release was, though the mouse has moved on to
// the next click by the time the track returns (or by the time it sees the release).
TEST_F(ControlTrackingTest, BackToBackClicksEachHitTheirOwnControl) {
  for (const bool sameInstant : {false, true}) {
    SCOPED_TRACE(sameInstant ? "press at the release's instant" : "press a tick later");
    ControlRef first = PushButton({20, 20, 40, 100});
    ControlRef second = PushButton({60, 20, 80, 100});
    ControlSpy& firstHits = Watch(first, {kEventControlHit});
    ControlSpy& secondHits = Watch(second, {kEventControlHit});
    sim::Click(first);
    if (sameInstant) sim::Input().After(0);
    sim::Input().Click(sim::CenterOf(second));
    sim::PumpUntilIdle();
    EXPECT_EQ(firstHits.kinds.size(), 1u);
    EXPECT_EQ(secondHits.kinds.size(), 1u);
    DisposeControl(first);
    DisposeControl(second);
  }
}

// HandleControlClick answers what 'cntl' 51 leaves in 'cprt': a handler may track on its own.
TEST_F(ControlTrackingTest, TrackEventHandlerDecidesThePart) {
  ControlRef button = PushButton({20, 20, 40, 100});
  ControlSpy& spy = Watch(button, {kEventControlTrack, kEventControlHit});
  spy.react = [](EventRef event) {
    if (GetEventKind(event) != kEventControlTrack) return eventNotHandledErr;
    const ControlPartCode part = 0;
    SetEventParameter(event, kEventParamControlPart, typeControlPartCode, sizeof part, &part);
    return OSStatus{noErr};
  };
  sim::Click(button, kControlButtonPart);
  sim::PumpUntilIdle();
  EXPECT_EQ(spy.kinds, std::vector<UInt32>{kEventControlTrack});
}

// An action that disposes its control ends the track with 0 and nothing more is sent.
TEST_F(ControlTrackingTest, ActionDisposingItsControlEndsTheTrack) {
  ControlRef button = PushButton({20, 20, 40, 100});
  ControlActionUPP action =
      NewControlActionUPP([](ControlRef control, ControlPartCode) { DisposeControl(control); });
  SetControlAction(button, action);
  sim::Click(button, kControlButtonPart);
  sim::PumpUntilIdle();
  EXPECT_FALSE(sim::Control(button));
  DisposeControlActionUPP(action);
}

// Inactive and hidden controls have no parts; FindControl answers null for them, while
// FindControlUnderMouse still names the control under the point.
TEST_F(ControlTrackingTest, FindControlSkipsInactiveControls) {
  ControlRef button = PushButton({20, 20, 40, 100});
  ControlRef found = nullptr;
  EXPECT_EQ(FindControl({30, 30}, window_, &found), kControlButtonPart);
  EXPECT_EQ(found, button);
  DeactivateControl(button);
  EXPECT_EQ(FindControl({30, 30}, window_, &found), kControlNoPart);
  EXPECT_EQ(found, nullptr);
  ControlPartCode part = -1;
  EXPECT_EQ(FindControlUnderMouse({30, 30}, window_, &part), button);
  EXPECT_EQ(part, kControlNoPart);
  EXPECT_EQ(GetControlHilite(button), kControlInactivePart);
}

// A vertical scroll bar {10, 200, 110, 215}: 15 px arrows at the ends and a thumb proportional to
// the view size (at least the thickness) placed by the value; pages either side of it.
TEST_F(ControlTrackingTest, ScrollBarAndLittleArrowParts) {
  ControlRef bar = nullptr;
  const Rect bounds{10, 200, 110, 215};
  ASSERT_EQ(CreateScrollBarControl(window_, &bounds, 50, 0, 100, 10, true, nullptr, &bar), noErr);
  struct Case {
    SInt32 value, maximum;
    SInt16 v;
    ControlPartCode part;
  };
  const Case cases[] = {
      {50, 100, 15, kControlUpButtonPart},   {50, 100, 100, kControlDownButtonPart},
      {50, 100, 60, kControlIndicatorPart},  {50, 100, 30, kControlPageUpPart},
      {50, 100, 80, kControlPageDownPart},   {0, 100, 30, kControlIndicatorPart},
      {100, 100, 90, kControlIndicatorPart}, {50, -1, 60, kControlNoPart}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << "/" << c.maximum << " at " << c.v);
    SetControl32BitMaximum(bar, c.maximum);
    SetControl32BitValue(bar, c.value);
    EXPECT_EQ(TestControl(bar, {c.v, 207}), c.part);
  }
  SetControl32BitMaximum(bar, 100);
  SetControl32BitValue(bar, 50);
  const Point thumb = sim::CenterOf(bar, kControlIndicatorPart);
  EXPECT_EQ(thumb.v, 100 + (52 + 67) / 2);
  EXPECT_EQ(thumb.h, 100 + 207);

  ControlRef arrows = nullptr;
  const Rect arrowBounds{10, 300, 30, 315};
  ASSERT_EQ(CreateLittleArrowsControl(window_, &arrowBounds, 0, 0, 9, 1, &arrows), noErr);
  EXPECT_EQ(TestControl(arrows, {15, 307}), kControlUpButtonPart);
  EXPECT_EQ(TestControl(arrows, {25, 307}), kControlDownButtonPart);
}

// While the button is held in an arrow the action runs at every tick and the value stays; a thumb
// drag moves the value with the thumb, min + round(moved · range / travel), held inside the
// track, and calls the action with the thumb part at every tick. Here the track is 70 px and the
// thumb 15, so 55 px of travel cover 0..100.
TEST_F(ControlTrackingTest, ScrollBarsRunTheirActionEveryTickAndDragTheThumbLive) {
  static std::vector<std::pair<ControlPartCode, SInt32>> calls;
  calls.clear();
  ControlActionUPP action = NewControlActionUPP([](ControlRef control, ControlPartCode part) {
    calls.emplace_back(part, GetControl32BitValue(control));
  });
  ControlRef bar = nullptr;
  const Rect bounds{10, 200, 110, 215};
  ASSERT_EQ(CreateScrollBarControl(window_, &bounds, 0, 0, 100, 10, true, action, &bar), noErr);

  const Point arrow = sim::CenterOf(bar, kControlDownButtonPart);
  sim::Input().MouseDown(arrow).After(100).MouseUp(arrow);
  sim::PumpUntilIdle();
  ASSERT_GE(calls.size(), 6u);
  for (const auto& [part, value] : calls) {
    EXPECT_EQ(part, kControlDownButtonPart);
    EXPECT_EQ(value, 0);
  }

  struct Case {
    int moved;
    SInt32 value;
  };
  const Case cases[] = {{11, 20}, {30, 55}, {-5, 0}, {55, 100}, {200, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved);
    SetControl32BitValue(bar, 0);
    calls.clear();
    const Point thumb = sim::CenterOf(bar, kControlIndicatorPart);
    const Point to = Moved(thumb, 40, c.moved);
    sim::Input().MouseDown(thumb).MouseMove(to).After(50).MouseUp(to);
    sim::PumpUntilIdle();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.back(), std::make_pair(kControlIndicatorPart, c.value));
    EXPECT_EQ(GetControl32BitValue(bar), c.value);
    EXPECT_EQ(GetControlHilite(bar), kControlNoPart);
  }
  DisposeControl(bar);
  DisposeControlActionUPP(action);
}

// Activation, visibility and bounds changes tell the control's chain.
TEST_F(ControlTrackingTest, StateChangesSendTheirEvents) {
  ControlRef button = PushButton({20, 20, 40, 100});
  ControlSpy& spy = Watch(button, {kEventControlActivate, kEventControlDeactivate,
                                   kEventControlBoundsChanged, kEventControlVisibilityChanged});
  DeactivateControl(button);
  DeactivateControl(button);  // no change, no event
  ActivateControl(button);
  HideControl(button);
  ShowControl(button);
  SizeControl(button, 50, 30);
  EXPECT_EQ(spy.kinds,
            (std::vector<UInt32>{kEventControlDeactivate, kEventControlActivate,
                                 kEventControlVisibilityChanged, kEventControlVisibilityChanged,
                                 kEventControlBoundsChanged}));
  Rect bounds{};
  GetControlBounds(button, &bounds);
  EXPECT_EQ(bounds.right, 70);
  EXPECT_EQ(bounds.bottom, 50);
}

// 'cntl' 11 carries the local point and the modifiers; the cursor counts as set only when a handler
// answers noErr, as the stand-in's controls set none themselves.
TEST_F(ControlTrackingTest, SetCursorAsksTheControlsHandlers) {
  ControlRef button = PushButton({10, 10, 30, 110});
  ControlSpy& spy = Watch(button, {kEventControlSetCursor});
  Point asked{};
  for (const OSStatus answer : {eventNotHandledErr, OSStatus{noErr}}) {
    spy.react = [&](EventRef event) {
      asked = controls_test::Parameter<Point>(event, kEventParamMouseLocation, typeQDPoint);
      return answer;
    };
    Boolean set = 2;
    EXPECT_EQ(HandleControlSetCursor(button, {20, 40}, shiftKey, &set), noErr);
    EXPECT_EQ(set != 0, answer == noErr);
    EXPECT_EQ(asked.v, 20);
    EXPECT_EQ(asked.h, 40);
    EXPECT_EQ(spy.modifiers.back(), UInt32{shiftKey});
  }
  EXPECT_EQ(sim::CurrentCursor(), sim::ShownCursor{});
  sim::ExpectMisuse stale("HandleControlSetCursor", "use after dispose");
  DisposeControl(button);
  EXPECT_EQ(HandleControlSetCursor(button, {20, 40}, 0, nullptr), errUnknownControl);
}

TEST_F(ControlTrackingTest, AutomaticDragTrackingIsKeptPerWindow) {
  WindowRef other = MakeWindow({400, 100, 500, 300});
  Boolean tracks = 2;
  EXPECT_EQ(IsAutomaticControlDragTrackingEnabledForWindow(window_, &tracks), noErr);
  EXPECT_FALSE(tracks);
  EXPECT_EQ(SetAutomaticControlDragTrackingEnabledForWindow(window_, true), noErr);
  EXPECT_EQ(IsAutomaticControlDragTrackingEnabledForWindow(window_, &tracks), noErr);
  EXPECT_TRUE(tracks);
  EXPECT_EQ(IsAutomaticControlDragTrackingEnabledForWindow(other, &tracks), noErr);
  EXPECT_FALSE(tracks);
  DisposeWindow(other);
  sim::ExpectMisuse stale("SetAutomaticControlDragTrackingEnabledForWindow", "use after dispose");
  EXPECT_EQ(SetAutomaticControlDragTrackingEnabledForWindow(other, true), errInvalidWindowRef);
}

}  // namespace
}  // namespace controls_test
