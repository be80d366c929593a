#include <vector>

#include "ControlFixture.h"

namespace controls_test {
namespace {

class ControlFocusTest : public ControlFixture {};

// A pane with the focus feature takes the focus; a push button refuses, and the old focus was
// told 0 first, so the window is left without one.
TEST_F(ControlFocusTest, PanesAcceptButtonsRefuse) {
  ControlRef pane = UserPane({10, 10, 50, 50}, kControlSupportsFocus);
  ControlRef button = PushButton({60, 10, 80, 100});
  ControlSpy& spy = Watch(pane, {kEventControlSetFocusPart});
  EXPECT_EQ(SetKeyboardFocus(window_, pane, kControlFocusNextPart), noErr);
  ControlRef focus = nullptr;
  EXPECT_EQ(GetKeyboardFocus(window_, &focus), noErr);
  EXPECT_EQ(focus, pane);
  EXPECT_EQ(SetKeyboardFocus(window_, button, kControlFocusNextPart), errCouldntSetFocus);
  EXPECT_EQ(spy.parts, (std::vector<ControlPartCode>{kControlFocusNextPart, kControlFocusNoPart}));
  EXPECT_EQ(GetKeyboardFocus(window_, &focus), noErr);
  EXPECT_EQ(focus, nullptr);
}

// A handler's 'cprt' decides: 0 refuses a pane that would accept, any part accepts a button.
TEST_F(ControlFocusTest, HandlersAnswerForTheControl) {
  struct Case {
    const char* name;
    bool pane;
    ControlPartCode answer;
    OSStatus status;
  };
  const Case cases[] = {{"pane refused", true, 0, errCouldntSetFocus},
                        {"button accepted", false, 1, noErr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControlRef control =
        c.pane ? UserPane({10, 10, 50, 50}, kControlSupportsFocus) : PushButton({10, 10, 30, 100});
    ControlSpy& spy = Watch(control, {kEventControlSetFocusPart});
    spy.react = [&](EventRef event) {
      SetEventParameter(event, kEventParamControlPart, typeControlPartCode, sizeof c.answer,
                        &c.answer);
      return OSStatus{noErr};
    };
    EXPECT_EQ(SetKeyboardFocus(window_, control, kControlFocusNextPart), c.status);
    DisposeControl(control);
    ControlRef focus = nullptr;
    EXPECT_EQ(GetKeyboardFocus(window_, &focus), noErr);
    EXPECT_EQ(focus, nullptr);  // a disposed focus is forgotten
  }
}

// Advancing walks the controls in embedding order, skips what refuses or is hidden, and wraps.
TEST_F(ControlFocusTest, AdvanceWalksAndWraps) {
  ControlRef first = UserPane({10, 10, 20, 20}, kControlSupportsFocus);
  PushButton({30, 10, 50, 100});
  ControlRef hidden = UserPane({60, 10, 70, 20}, kControlSupportsFocus);
  ControlRef last = UserPane({80, 10, 90, 20}, kControlSupportsFocus);
  HideControl(hidden);
  ControlRef focus = nullptr;
  const ControlRef expected[] = {first, last, first};
  for (ControlRef next : expected) {
    EXPECT_EQ(AdvanceKeyboardFocus(window_), noErr);
    GetKeyboardFocus(window_, &focus);
    EXPECT_EQ(focus, next);
  }
  EXPECT_EQ(ClearKeyboardFocus(window_), noErr);
  GetKeyboardFocus(window_, &focus);
  EXPECT_EQ(focus, nullptr);
}

// Another window's control is unknown to this one.
TEST_F(ControlFocusTest, ForeignWindowControlIsRefused) {
  WindowRef other = MakeWindow({400, 100, 500, 300});
  ControlRef pane = nullptr;
  const Rect bounds{10, 10, 20, 20};
  ASSERT_EQ(CreateUserPaneControl(other, &bounds, kControlSupportsFocus, &pane), noErr);
  EXPECT_EQ(SetKeyboardFocus(window_, pane, kControlFocusNextPart), errUnknownControl);
  DisposeWindow(other);
}

}  // namespace
}  // namespace controls_test
