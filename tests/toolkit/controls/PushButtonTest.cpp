// Push buttons on the stand-in: a click end to end, default and cancel buttons, the commit of
// focused text before another button's click, modal runs they end, titles and failures.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mac/Appearance.h>
#include <sim/sim.h>

#include "ControlWindowTest.h"
#include "RawCarbonHandler.h"
#include "ToolkitFakeItems.h"
#include "toolkit/controls/ryx_PushButton.h"
#include "toolkit/core/ryx_EventRefHolder.h"
#include "toolkit/core/ryx_InvalidID.h"
#include "toolkit/core/ryx_MacError.h"

namespace {

using RYX::Keys::TextVisualObjectTitle;
using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

// Drives push buttons with simulated clicks and key presses and reads the outcome from a log that
// listeners fill. The first tests follow one click through the button, its pane, the window and
// the application. CommitTest adds a focused text item, because pressing a button first has to
// settle the text being edited: most presses commit it, while the cancel button reverts it. The
// remaining tests cover focus, modal runs, titles and a creation that fails.
constexpr UInt16 kReturnKey = 0x24;
constexpr UInt16 kEscapeKey = 0x35;
constexpr UInt16 kTabKey = 0x30;

class PushButtonTest : public ControlWindowTest {
 protected:
  RYX::PushButton* Button(const char* title, int16_t top = 10) {
    return new RYX::PushButton(pane_, {top, 10, static_cast<int16_t>(top + 20), 90}, ToWide(title));
  }
  // Characters are widened one by one without decoding, so titles passed to Button have to be
  // ASCII.
  static RYX::WideString ToWide(const std::string& text) { return {text.begin(), text.end()}; }
};

TEST_F(PushButtonTest, AClickRaisesOneActionThroughTheButtonPaneAndWindow) {
  RYX::PushButton* button = Button("OK");
  int appHits = 0;
  // The application target is the last stop for the hit. Returning eventNotHandledErr counts it
  // without consuming it.
  RawCarbonHandler app(GetApplicationEventTarget(), kEventClassControl, kEventControlHit,
                       [&](EventHandlerCallRef, EventRef) {
                         ++appHits;
                         return eventNotHandledErr;
                       });
  bool examined = false;
  RawCarbonHandler clicks(GetControlEventTarget(ControlOf(button)), kEventClassControl,
                          kEventControlClick, [&](EventHandlerCallRef call, EventRef event) {
                            // The next handler runs first, so that the toolkit has put its mark on
                            // the event before the parameter is read.
                            const OSStatus status = CallNextEventHandler(call, event);
                            // A missing parameter leaves the flag false, which counts as not
                            // examined.
                            Boolean flag = false;
                            GetEventParameter(event, RYX::kEventParamRYXClickExamined, typeBoolean,
                                              nullptr, sizeof flag, nullptr, &flag);
                            examined = flag != 0;
                            return status;
                          });
  bool passOn = false;
  bool markedSeen = false;
  button->AddHandler(RYX::Kind::Action, FunctionHandler([&](RYX::Event& e) {
                       markedSeen = e.IsMarkedSeen();
                       // SetHandled(false) ends the event at the button, and SetHandled(true) lets
                       // it travel on to the pane, the window and the application, as the two
                       // clicks below show.
                       e.SetHandled(passOn);
                     }));
  LogHits(button, "button");
  LogHits(pane_, "pane");
  window().AddListener(RYX::Kind::Action,
                       FunctionListener([this](RYX::Event&) { log_.push_back("window"); }));

  Click(button);
  EXPECT_THAT(log_, ElementsAre("button")) << "consumed by the button's handler";
  EXPECT_TRUE(markedSeen);
  EXPECT_TRUE(examined);
  EXPECT_EQ(appHits, 0) << "consumed: noErr";

  log_.clear();
  passOn = true;
  Click(button);
  EXPECT_THAT(log_, ElementsAre("button", "pane", "window")) << "once, though two handlers saw it";
  EXPECT_EQ(appHits, 1) << "not consumed: the standard handling goes on";
}

TEST_F(PushButtonTest, AHandlerMayDestroyTheWindow) {
  RYX::PushButton* button = Button("Close");
  int destroyed = 0;
  button->AddListener(RYX::Kind::Destroy, FunctionListener([&](RYX::Event&) { ++destroyed; }));
  // The handler destroys the button in the middle of its own click, so the dispatch must not touch
  // the button once the handler returns.
  button->AddHandler(RYX::Kind::Action, FunctionHandler([&](RYX::Event&) { window_.reset(); }));
  Click(button);
  EXPECT_EQ(window_, nullptr);
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(sim::Windows().empty());
}

// Puts the focus on a text item beside a default, a cancel and an ordinary button. A commit shows
// up in the log as "text", ahead of the action of the button that caused it.
class CommitTest : public PushButtonTest {
 protected:
  void SetUp() override {
    PushButtonTest::SetUp();
    text_ = new FakeText(pane_, "text");
    LogHits(text_, "text");
    ok_ = Button("OK", 40);
    cancel_ = Button("Cancel", 70);
    other_ = Button("Other", 100);
    LogHits(ok_, "ok");
    LogHits(cancel_, "cancel");
    LogHits(other_, "other");
    window().SetDefaultButton(ok_);
    window().SetCancelButton(cancel_);
    // The tests depend on the text being the focused item, so setup stops here if it cannot take
    // the focus.
    ASSERT_EQ(window().SetFocusItem(text_), 0);
  }

  FakeText* text_ = nullptr;
  RYX::PushButton* ok_ = nullptr;
  RYX::PushButton* cancel_ = nullptr;
  RYX::PushButton* other_ = nullptr;
};

TEST_F(CommitTest, InvalidInputSwallowsThePressOfTheDefaultButton) {
  // With this flag set the commit fails, so neither the key nor the click may reach the button's
  // action.
  text_->invalidInput = true;
  Press(kReturnKey);
  Click(ok_);
  EXPECT_TRUE(log_.empty());
  // The focus stays on the text so that its input can be corrected, after which the same key
  // works.
  EXPECT_EQ(chain().GetCurrentItem(), text_);
  text_->invalidInput = false;
  Press(kReturnKey);
  EXPECT_THAT(log_, ElementsAre("ok"));
}

TEST_F(CommitTest, TheCancelButtonRevertsTheInputBeforeItsAction) {
  text_->invalidInput = true;
  // This listener is added after the one from SetUp, so "cancel" is logged before it. It reads the
  // flag to learn whether the revert had already cleared it when the action ran.
  cancel_->AddListener(RYX::Kind::Action, FunctionListener([&](RYX::Event&) {
                         log_.push_back(text_->invalidInput ? "invalid" : "reverted");
                       }));
  Click(cancel_);
  // The first cancel cleared the flag, so it is set again for the Escape key.
  text_->invalidInput = true;
  Press(kEscapeKey);
  EXPECT_THAT(log_, ElementsAre("cancel", "reverted", "cancel", "reverted"));
  EXPECT_EQ(text_->reverts, 2);
  EXPECT_EQ(text_->commits, 0) << "a click on the cancel button commits nothing";
}

TEST_F(CommitTest, AClickOnAnotherButtonCommitsTheTextFirst) {
  Click(other_);
  EXPECT_THAT(log_, ElementsAre("text", "other"));
  text_->invalidInput = true;
  log_.clear();
  Click(other_);
  EXPECT_TRUE(log_.empty()) << "the failed commit swallowed the click";
  // The count includes the failed attempt: one commit that worked and one that did not.
  EXPECT_EQ(text_->commits, 2);
}

TEST_F(CommitTest, AClickIsExaminedOnceHoweverManyHandlersSeeIt) {
  // The event is built by hand so that the very same one can be sent twice. Two ordinary clicks
  // would be two events, and each would rightly commit.
  EventRef click = nullptr;
  CreateEvent(nullptr, kEventClassControl, kEventControlClick, 0, kEventAttributeNone, &click);
  const ControlRef control = ControlOf(other_);
  SetEventParameter(click, kEventParamDirectObject, typeControlRef, sizeof control, &control);
  const Point outside{0, 0};
  SetEventParameter(click, kEventParamMouseLocation, typeQDPoint, sizeof outside, &outside);
  SendEventToEventTarget(click, GetControlEventTarget(control));
  SendEventToEventTarget(click, GetControlEventTarget(control));
  // CreateEvent gave this test a reference, which is released after the second send.
  ReleaseEvent(click);
  EXPECT_EQ(text_->commits, 1);
}

TEST_F(PushButtonTest, AmongButtonsAndPanesTabFindsNoFocusAndTheWindowTakesTheUserFocus) {
  Button("OK");
  Button("Cancel", 40);
  // The result is 2 where a successful move gives 0, since neither the panes nor the buttons take
  // the focus.
  EXPECT_EQ(window().MoveFocus(true), 2) << "the stand-in's buttons refuse the keyboard focus";
  Press(kTabKey);
  // A window chosen as the user focus keeps it when another comes to the front.
  RYX::Window front(RYX::Keys::StyleDocumentWindow(), true, true);
  front.SetVisible(true);
  EXPECT_EQ(GetUserFocusWindow(), window().GetWindowRef());
}

TEST_F(PushButtonTest, AButtonHandlerEndsAModalRun) {
  RYX::Window modal(RYX::Keys::StyleModalWindow(), false, false);
  auto* done = new RYX::PushButton(modal.GetContentPane(), {10, 10, 30, 90}, U"Done");
  done->AddHandler(RYX::Kind::Action,
                   FunctionHandler([&](RYX::Event&) { modal.SetVisible(false); }));
  // The click is queued before the run starts, because SetVisible(true) returns only when the
  // modal run ends. The Click helper would not do, as it pumps the click at once.
  sim::Click(ControlOf(done));
  EXPECT_EQ(modal.SetVisible(true), 0);
  EXPECT_FALSE(modal.IsVisible());
  EXPECT_TRUE(sim::AppModalWindows().empty());
}

TEST_F(PushButtonTest, TitlesFontsAndKeys) {
  RYX::PushButton* button = Button("");
  // The old text shows that reading an empty title overwrites the string.
  RYX::WideString title = U"old";
  button->GetText(TextVisualObjectTitle(), title);
  EXPECT_EQ(title, U"");
  button->SetText(TextVisualObjectTitle(), U"Apply \U0001F600");
  button->GetText(TextVisualObjectTitle(), title);
  // One character above U+FFFF goes in and two surrogate units come out, so the length of a title
  // read back can exceed that of the title set.
  EXPECT_EQ(title, U"Apply \xd83d\xde00");
  EXPECT_EQ(sim::Control(ControlOf(button))->title, "Apply \xf0\x9f\x98\x80");

  RYX::TextProtocol& text = *button;
  text.SetFontStyle(5);
  const ControlFontStyleRec font = sim::Control(ControlOf(button))->font;
  EXPECT_EQ(font.flags, kControlUseThemeFontIDMask);
  EXPECT_EQ(font.font, kThemeSmallSystemFont);
  EXPECT_TRUE(text.HasText(TextVisualObjectTitle()));
  EXPECT_FALSE(button->HasText(RYX::Keys::RectItemBoundsInParent()));
  // A rectangle key names no text, so HasText answers false while setting or getting through such
  // a key throws.
  EXPECT_THROW(button->SetText(RYX::Keys::RectItemBoundsInParent(), U"x"), RYX::InvalidID);
  EXPECT_THROW(text.GetText(RYX::Keys::StyleModalWindow(), title), RYX::InvalidID);

  EXPECT_TRUE(button->AcceptsFocus());
  // AcceptsFocus speaks for the toolkit item alone, and the platform control can still refuse,
  // which gives 2.
  EXPECT_EQ(button->DoSetFocus(true), 2) << "the stand-in's buttons refuse the keyboard focus";
  EXPECT_THAT([&] { button->SetForeColor(RGBColor{}); },
              ThrowsMessage<std::runtime_error>("SetForeColor not supported on this item type"));
}

TEST_F(PushButtonTest, AFailedCreationLeavesTheParentUnchanged) {
  Button("First");
  // The count is taken after the first button exists, so any control left over from the failed
  // creation would raise it.
  const std::size_t controls = sim::LiveControls();
  sim::Fail(sim::Api::CreatePushButtonControl);
  EXPECT_THROW(Button("Second"), RYX::MacError);
  // The constructor throws after being given its parent, and the pane must not keep a child that
  // was never completed.
  EXPECT_EQ(pane_->CountChildren(), 1u);
  EXPECT_EQ(sim::LiveControls(), controls);
}

}  // namespace
