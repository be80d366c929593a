// The tool-tip timeline on the virtual clock, played as the platform plays events: the mouse
// rests, moves, presses; idle events come once a tick.
#include <cstdint>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "model/dialogs/ToolTipOwner.h"
#include "model/dialogs/ToolTipTimers.h"
#include "model/dialogs/TrackerActions.h"

namespace {

// Plays hovers, presses and idle events to the tracker on the virtual clock and reads from the
// items' logs when a tip was shown or hidden. The idle helpers step the clock and then send an
// event without an action, which is when a pending show or hide can take effect. Times are
// therefore checked against a window rather than an exact value. Elapsed counts from the moment
// SetUp finished, and limits passed to IdleUntil are on that same scale.
constexpr uint32_t kTick = 17;

// An event comes at most two ticks after the delay ends (ticks are 16.67 ms).
void ExpectAfterDelay(uint32_t elapsed, uint32_t delay) {
  // Being early is never allowed, while lateness has some room: a delay of 500 accepts 500 to 533.
  EXPECT_GE(elapsed, delay);
  EXPECT_LT(elapsed, delay + 2 * kTick);
}

class ToolTipTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    item().SetToolTipActive(true);
    start_ = Advance(0);
  }
  void TearDown() override {
    // The neighbour was built on the fixture's dialog, so it goes before the base class tears
    // down.
    neighbour_.reset();
    ModelFixture::TearDown();
  }

  // Milliseconds since the start.
  uint32_t Elapsed() const { return GetTickMilliseconds() - start_; }

  // Idle events once a tick until the item's log holds the entry; when that happened, or none
  // by the limit.
  std::optional<uint32_t> IdleUntil(TestItem& target, const char* entry, uint32_t limit) {
    while (Elapsed() < limit) {
      // Looks before stepping, so an entry already in the log is reported at once. Old entries
      // must be taken out before waiting for a new one.
      if (target.Count(entry) > 0) return Elapsed();
      tracker().Act(TrackerAction::kNone, Advance(kTick));
    }
    return std::nullopt;
  }
  void IdleFor(uint32_t milliseconds) {
    const uint32_t end = Elapsed() + milliseconds;
    while (Elapsed() < end)
      tracker().Act(TrackerAction::kNone, Advance(kTick));
  }

  TestItem& Neighbour() {
    // Replaces any earlier neighbour, which ends the life of references returned before.
    neighbour_ = std::make_unique<TestItem>(dialog(), ZEKRect{40, 20, 60, 120});
    neighbour_->SetToolTipActive(true);
    return *neighbour_;
  }

  uint32_t start_ = 0;
  std::unique_ptr<TestItem> neighbour_;
};

TEST_F(ToolTipTest, ShowsAfterHalfASecondOfRestAndHidesFiveSecondsAfterTheLastMove) {
  tracker().Hover(item(), {5, 5}, Advance(0));
  const std::optional<uint32_t> shown = IdleUntil(item(), "ShowToolTip", 2000);
  ASSERT_TRUE(shown.has_value());
  ExpectAfterDelay(*shown, kToolTipShowDelay);
  EXPECT_EQ(ToolTipOwner::GetItem(), &item());
  EXPECT_EQ(ZEKTracker::GetToolTipDialog(), &dialog());

  IdleFor(3000);
  // This move while the tip is up restarts the hide delay. Without the restart the tip would go
  // about two seconds after the move, well short of the five checked below.
  tracker().Hover(item(), {6, 6}, Advance(kTick));
  const uint32_t lastMove = Elapsed();
  const std::optional<uint32_t> hidden = IdleUntil(item(), "HideToolTip", lastMove + 8000);
  ASSERT_TRUE(hidden.has_value());
  ExpectAfterDelay(*hidden - lastMove, kToolTipHideDelay);
  EXPECT_EQ(ToolTipOwner::GetItem(), nullptr);
  EXPECT_EQ(TimerTable::Count(), 0u);
}

// Moves and the option key restart the wait; other actions cancel it.
TEST_F(ToolTipTest, ActionsWhileWaitingRestartOrCancelTheShow) {
  struct Case {
    int32_t action;
    std::optional<uint32_t> shownAfterAction;
  };
  const Case cases[] = {
      {TrackerAction::kMove, kToolTipShowDelay},
      {TrackerAction::kOptionDown, kToolTipShowDelay},
      {TrackerAction::kShiftDown, std::nullopt},
      {TrackerAction::kCharacter, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    tracker().Hover(item(), {5, 5}, Advance(kTick));
    // Shorter than the show delay, so the action arrives while the tip is still pending. If a move
    // did not restart the wait, the tip would come roughly 200 ms later and miss the lower bound.
    IdleFor(300);
    if (c.action == TrackerAction::kMove) {
      tracker().Hover(item(), {6, 6}, Advance(kTick));
    } else {
      tracker().Act(c.action, Advance(kTick));
    }
    const uint32_t acted = Elapsed();
    const std::optional<uint32_t> shown = IdleUntil(item(), "ShowToolTip", acted + 2000);
    ASSERT_EQ(shown.has_value(), c.shownAfterAction.has_value());
    if (shown) ExpectAfterDelay(*shown - acted, *c.shownAfterAction);
    // Off the item, and out of the tip dialog as when the mouse goes to another window.
    tracker().Hover(dialog(), {0, 0}, Advance(kTick));
    tracker().SetToolTipDialog(nullptr);
    // Empties the log, or the next case would find this one's ShowToolTip entry and stop waiting
    // at once.
    item().Take();
  }
}

TEST_F(ToolTipTest, PressHidesAtOnceAndTheNextItemWaitsAgain) {
  tracker().Hover(item(), {5, 5}, Advance(0));
  ASSERT_TRUE(IdleUntil(item(), "ShowToolTip", 2000).has_value());
  tracker().Press(item(), {5, 5}, Advance(kTick));
  EXPECT_EQ(item().Count("HideToolTip"), 1);
  // The press also ends the dialog's tip state, which is why the neighbour below has to wait the
  // full delay instead of showing at once.
  EXPECT_EQ(ZEKTracker::GetToolTipDialog(), nullptr);
  tracker().Release({5, 5}, Advance(kTick));

  TestItem& neighbour = Neighbour();
  tracker().Hover(neighbour, {5, 5}, Advance(kTick));
  EXPECT_EQ(neighbour.Count("ShowToolTip"), 0);
  const uint32_t arrived = Elapsed();
  const std::optional<uint32_t> shown = IdleUntil(neighbour, "ShowToolTip", arrived + 2000);
  ASSERT_TRUE(shown.has_value());
  ExpectAfterDelay(*shown - arrived, kToolTipShowDelay);
}

TEST_F(ToolTipTest, NeighbourInTheTipDialogShowsAtOnce) {
  tracker().Hover(item(), {5, 5}, Advance(0));
  ASSERT_TRUE(IdleUntil(item(), "ShowToolTip", 2000).has_value());
  TestItem& neighbour = Neighbour();
  // The tip dialog is still set from the first tip, so this single event both hides the old tip
  // and shows the new one, with no idle time between.
  tracker().Hover(neighbour, {5, 5}, Advance(kTick));
  EXPECT_EQ(item().Count("HideToolTip"), 1);
  EXPECT_EQ(neighbour.Count("ShowToolTip"), 1);
  EXPECT_EQ(ToolTipOwner::GetItem(), neighbour_.get());
  EXPECT_TRUE(tracker().IsTipShown());
}

TEST_F(ToolTipTest, HidingTheTipDialogHidesTheTipAndClearsTheDialog) {
  tracker().Hover(item(), {5, 5}, Advance(0));
  ASSERT_TRUE(IdleUntil(item(), "ShowToolTip", 2000).has_value());
  // Discards what was logged so far, so the list below holds only what Hide causes.
  dialog().Take();
  dialog().Hide();
  EXPECT_EQ(item().Count("HideToolTip"), 1);
  EXPECT_EQ(ZEKTracker::GetToolTipDialog(), nullptr);
  EXPECT_EQ(dialog().Take(),
            (std::vector<std::string>{"Activate 0", "Refresh", "Refresh", "Redraw"}));
  // Hiding a dialog that is already hidden must log nothing; the Take above left the log empty for
  // this check.
  dialog().Hide();
  EXPECT_TRUE(dialog().Log().empty());
}

TEST(ToolTipDelaysTest, ShowDelayFirst) {
  uint32_t show = 0;
  uint32_t hide = 0;
  GetToolTipDelays(&show, &hide);
  // Null outputs are accepted, and the values checked below still come from the first call.
  GetToolTipDelays(nullptr, nullptr);
  EXPECT_EQ(show, 500u);
  EXPECT_EQ(hide, 5000u);
}

}  // namespace
