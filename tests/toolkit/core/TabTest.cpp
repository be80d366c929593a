// Tab and Shift-Tab on the stand-in, with panes that take the platform's keyboard focus; and the
// item that keeps the focus while the window is not the user focus.
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mac/Events.h>
#include <sim/sim.h>

#include "ToolkitFocusPane.h"
#include "ToolkitWindowTest.h"
#include "tests/toolkit/core/ToolkitDoubles.h"

namespace {

using ::testing::ElementsAre;

// Sends key presses through the simulated event queue and follows the keyboard focus in two
// places, the platform's focused control and the toolkit's chain, which have to agree. The window
// holds two focusable panes with a plain one between them. Listeners record each pane that
// acquires the focus, so the order of changes can be checked as well as the final state.
constexpr UInt16 kTabKey = 0x30;
constexpr UInt16 kSpaceKey = 0x31;

class TabTest : public ToolkitWindowTest {
 protected:
  void SetUp() override {
    ToolkitWindowTest::SetUp();
    first_ = new FocusPane(&content(), {10, 10, 40, 100});
    // This pane does not take the focus, so Tab has to step over it from the first to the second.
    new RYX::Pane(&content(), {50, 10, 80, 100});
    second_ = new FocusPane(&content(), {90, 10, 120, 100});
    for (RYX::Item* item : {first_, second_}) {
      item->AddListener(RYX::Kind::FocusAcquired, FunctionListener([this](RYX::Event& e) {
                          focused_.push_back(e.GetTarget());
                        }));
    }
    // The window is shown last, after the listeners are attached, because showing it already
    // focuses the first pane and that event has to be recorded.
    window().SetVisible(true);
  }

  ControlRef PlatformFocus() const {
    ControlRef focus = nullptr;
    GetKeyboardFocus(window_->GetWindowRef(), &focus);
    return focus;
  }
  static ControlRef ControlOf(const RYX::Item* item) { return item->GetPeer()->GetControl(); }
  void Press(UInt16 key, UInt32 modifiers = 0) {
    sim::Input().Key(key, modifiers);
    // A key is merely queued until the events are pumped, so focus is checked only after this.
    sim::PumpUntilIdle();
  }

  FocusPane* first_ = nullptr;
  FocusPane* second_ = nullptr;
  std::vector<RYX::VisualObject*> focused_;
};

TEST_F(TabTest, TabAndShiftTabMoveThePlatformFocusAndTheChainFollows) {
  EXPECT_EQ(PlatformFocus(), ControlOf(first_)) << "showing focused the first";
  EXPECT_EQ(chain().GetCurrentItem(), first_);
  Press(kTabKey);
  EXPECT_EQ(PlatformFocus(), ControlOf(second_));
  EXPECT_EQ(chain().GetCurrentItem(), second_);
  Press(kTabKey);
  EXPECT_EQ(PlatformFocus(), ControlOf(first_));
  // Going back from the first pane wraps round to the last one.
  Press(kTabKey, shiftKey);
  EXPECT_EQ(PlatformFocus(), ControlOf(second_));
  EXPECT_EQ(chain().GetCurrentItem(), second_);
  EXPECT_THAT(focused_, ElementsAre(first_, second_, first_, second_));
}

TEST_F(TabTest, OtherCharactersAreLeftToOtherHandlers) {
  Press(kSpaceKey);
  EXPECT_EQ(PlatformFocus(), ControlOf(first_));
  // The single entry dates from showing the window; the space key added none.
  EXPECT_EQ(focused_.size(), 1u);
}

TEST_F(TabTest, WithoutAnItemThatTakesTheFocusTheWindowBecomesTheUserFocus) {
  // A window chosen as the user focus keeps it when another comes to the front.
  auto frontAfterTab = [this] {
    // The second window comes to the front after the Tab; the result tells whether the first one
    // nevertheless remained the user focus.
    Press(kTabKey);
    RYX::Window other(RYX::Keys::StyleDocumentWindow(), true, true);
    other.SetVisible(true);
    return GetUserFocusWindow() == window().GetWindowRef();
  };
  EXPECT_FALSE(frontAfterTab()) << "an item took the focus";
  // One pane is hidden and the other inactive, so nothing in the window can take the focus any
  // more.
  second_->SetVisible(false);
  first_->SetActive(false);
  EXPECT_EQ(window().MoveFocus(true), 2);
  EXPECT_TRUE(frontAfterTab());
}

TEST_F(TabTest, TheFocusedItemComesBackWhenTheWindowRegainsTheUserFocus) {
  Press(kTabKey);
  ASSERT_EQ(chain().GetCurrentItem(), second_);
  RYX::Window other(RYX::Keys::StyleFloatingWindow(), false, true);
  other.SetVisible(true);  // takes the user focus
  EXPECT_EQ(GetUserFocusWindow(), other.GetWindowRef());
  // The platform's focus is wiped while the window is in the background, so the second pane can
  // only come back from what the toolkit remembered.
  ClearKeyboardFocus(window().GetWindowRef());
  focused_.clear();
  SetUserFocusWindow(window().GetWindowRef());
  EXPECT_EQ(PlatformFocus(), ControlOf(second_));
  EXPECT_THAT(focused_, ElementsAre(second_));
}

TEST_F(TabTest, ASavedItemThatWasDestroyedIsForgotten) {
  RYX::Window other(RYX::Keys::StyleFloatingWindow(), false, true);
  other.SetVisible(true);
  // The first pane held the focus when the other window took over. Once it is destroyed, regaining
  // the user focus must not reach for it, and no pane acquires the focus.
  first_->Destroy();
  focused_.clear();
  SetUserFocusWindow(window().GetWindowRef());
  EXPECT_TRUE(focused_.empty());
}

}  // namespace
