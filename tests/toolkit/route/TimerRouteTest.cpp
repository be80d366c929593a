// Timers of toolkit dialogs and items on the virtual clock: when they first fire and how they
// repeat, aborting, their owner's death, and a procedure that runs a nested modal dialog.
#include <cstdint>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RouteFixture.h"

namespace {

using ::testing::ElementsAre;

// The action value the abort procedure is expected to receive when a timer is ended through
// AbortTimer; it is the largest int32_t.
constexpr int32_t kAbortAction = 0x7FFFFFFF;

std::size_t LoopTimers() {
  return sim::LiveCount(sim::ObjectKind::EventLoopTimer);
}

}  // namespace

class TimerRouteTest : public RouteFixture {
 public:
  void SetUp() override {
    RouteFixture::SetUp();
    dialog = Create();
    ASSERT_NE(dialog, nullptr);
    // Taken once the dialog exists, so the tests compare against the loop timers present with an
    // open dialog that has no timers yet.
    idleTimers = LoopTimers();
  }
  void TearDown() override {
    // A test that destroys the dialog itself sets the pointer to null, which keeps this from
    // destroying it twice.
    if (dialog != nullptr) dialogs->Destroy(dialog);
    RouteFixture::TearDown();
  }
  // Notes the time of each call; repeats for the first `repeats` calls.
  static unsigned char Tick(void*, uint32_t) {
    TimerRouteTest& f = Self();
    // The call is recorded before the comparison, so the size already counts it. With repeats = 2
    // the sizes 1 and 2 answer 1 and size 3 answers 0, which makes three calls in all.
    f.calls.push_back(sim::NowMicros());
    return f.calls.size() <= f.repeats ? 1 : 0;
  }
  static void Aborted(void*, uint32_t id, int32_t action) { Self().aborts.push_back({id, action}); }
  // Timer procedures are plain functions without a fixture argument, so they reach the running
  // test here. The cast holds only while the current fixture is a TimerRouteTest.
  static TimerRouteTest& Self() { return static_cast<TimerRouteTest&>(Current()); }

  struct Abort {
    uint32_t id;
    int32_t action;
    bool operator==(const Abort&) const = default;
  };
  ZEKDialogRef dialog = nullptr;
  std::size_t idleTimers = 0;
  std::vector<uint64_t> calls;
  std::size_t repeats = 0;
  std::vector<Abort> aborts;
};

TEST_F(TimerRouteTest, ATimerFirstFiresAfterItsDelayAndRepeatsWhileItsProcedureSaysSo) {
  repeats = 2;
  const uint64_t start = sim::NowMicros();
  EXPECT_NE(dialogs->CreateTimer(dialog, 200, 0, &Tick, &Aborted), 0u);
  EXPECT_EQ(LoopTimers(), idleTimers + 1);
  sim::Run(2'000'000);
  ASSERT_EQ(calls.size(), 3u);
  // The delay is given in milliseconds and the clock read in microseconds: 200 becomes 200'000,
  // with 50'000 allowed for lateness but nothing for firing early.
  EXPECT_GE(calls[0] - start, 200'000u);
  EXPECT_LE(calls[0] - start, 250'000u);
  for (std::size_t i = 1; i < calls.size(); ++i) {
    EXPECT_GE(calls[i] - calls[i - 1], 200'000u) << i;
    EXPECT_LE(calls[i] - calls[i - 1], 250'000u) << i;
  }
  EXPECT_TRUE(aborts.empty());
  EXPECT_EQ(LoopTimers(), idleTimers) << "no records, no event-loop timer";
}

TEST_F(TimerRouteTest, AbortingCallsTheAbortProcedureOnceAndTheTimerNeverFires) {
  repeats = 100;
  const uint32_t id = dialogs->CreateTimer(dialog, 200, 0, &Tick, &Aborted);
  ASSERT_NE(id, 0u);
  dialogs->AbortTimer(dialog, id);
  // Aborting the same id again, or id 0, must do nothing; the single element expected in aborts
  // below proves it.
  dialogs->AbortTimer(dialog, id);
  dialogs->AbortTimer(dialog, 0);
  sim::Run(1'000'000);
  EXPECT_TRUE(calls.empty());
  EXPECT_THAT(aborts, ElementsAre(Abort{id, kAbortAction}));
  EXPECT_EQ(LoopTimers(), idleTimers);
}

TEST_F(TimerRouteTest, TimersOfADyingItemOrDialogGoSilently) {
  repeats = 100;
  const ZEKItemRef box = dialogs->GetItem(dialog, kBox);
  ASSERT_NE(box, nullptr);
  ASSERT_NE(items->CreateTimer(box, 200, 0, &Tick, &Aborted), 0u);
  dialogs->DestroyItem(dialog, box);
  ASSERT_NE(dialogs->CreateTimer(dialog, 200, 0, &Tick, &Aborted), 0u);
  dialogs->Destroy(dialog);
  dialog = nullptr;
  sim::Run(1'000'000);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(aborts.empty());
  EXPECT_EQ(LoopTimers(), idleTimers);
}

// The first call runs a second dialog modally for a second; the repeating timer waits for it.
TEST_F(TimerRouteTest, AProcedureRunningANestedModalDialogIsNotEnteredAgain) {
  static int depth = 0, deepest = 0, runs = 0;
  // Statics outlive a run of the test, so a repeated run in the same process would otherwise start
  // from old counts.
  depth = deepest = runs = 0;
  const ZEKTimerProc nested = [](void*, uint32_t) -> unsigned char {
    TimerRouteTest& f = Self();
    // Depth is raised on entry and lowered on exit, so a second entry during RunModal would leave
    // deepest at 2.
    deepest = std::max(deepest, ++depth);
    if (++runs == 1) {
      const ZEKDialogRef inner = f.Create();
      sim::Input().After(1000).Call([&f, inner] { f.dialogs->EndModal(inner, kOK, 1); });
      EXPECT_EQ(f.dialogs->RunModal(inner), kOK);
      f.dialogs->Destroy(inner);
    }
    --depth;
    return runs < 3 ? 1 : 0;
  };
  ASSERT_NE(dialogs->CreateTimer(dialog, 200, 0, nested, nullptr), 0u);
  sim::Run(3'000'000);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(deepest, 1);
}

// The table grows five slots at a time; a free slot is taken before a new one.
TEST_F(TimerRouteTest, ASixthTimerTakesSlotFiveAndAFreedSlotIsTakenFirst) {
  std::vector<uint32_t> ids;
  for (int i = 0; i < 6; ++i)
    ids.push_back(dialogs->CreateTimer(dialog, 10'000, 0, &Tick, &Aborted));
  // Five slots are numbered 0 to 4, so the sixth timer is the first to need the grown table. The
  // clock never runs here, so no timer fires and frees its slot.
  EXPECT_EQ(ZEKSpace::AdapterTimerTable::SlotOf(ids[5]), 5);
  dialogs->AbortTimer(dialog, ids[2]);
  const uint32_t again = dialogs->CreateTimer(dialog, 10'000, 0, &Tick, &Aborted);
  EXPECT_EQ(ZEKSpace::AdapterTimerTable::SlotOf(again), 2);
  EXPECT_EQ(LoopTimers(), idleTimers + 1) << "one event-loop timer serves them all";
}
