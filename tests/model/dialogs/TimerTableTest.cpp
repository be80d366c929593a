// The timer table: ids, slots, the abort and the fire pass, rescheduling, the wrapping clock, and
// procedures that change the table or destroy owners while it is served.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/TrackerActions.h"

namespace {

// Serves the timer table at chosen times and compares the logged procedure calls, in order, with
// the expected ones. Timers are made through an owner item with Fire and Abort as their
// procedures; these append to the shared log and then run the test's hook, if one is set. Log and
// hooks are static because the procedures are plain functions without access to the fixture, so
// they have to be reset around each test. Run sets the tracker's action first, then passes the
// table an explicit time, which need not match the virtual clock.
struct Call {
  bool fired;  // else aborted
  uint32_t id;
  int32_t action;
  bool operator==(const Call&) const = default;
};

// The action is fixed at 0 so that the memberwise comparison also works for fire entries, which
// carry no action.
Call Fired(uint32_t id) {
  return {true, id, 0};
}
Call Aborted(uint32_t id, int32_t action) {
  return {false, id, action};
}

class TimerTableTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    calls_.clear();
    onFire_ = nullptr;
    onAbort_ = nullptr;
  }
  void TearDown() override {
    // The hooks often capture locals of the test body by reference, so they are dropped before
    // teardown can cause a call.
    onFire_ = nullptr;
    onAbort_ = nullptr;
    // This item was built on the fixture's dialog, so it goes before the base class tears down.
    other_.reset();
    ModelFixture::TearDown();
  }

  static unsigned char Fire(void*, uint32_t id) {
    calls_.push_back(Fired(id));
    // Without a hook the answer is 0, which ends the timer after one firing; a nonzero answer
    // keeps it repeating.
    return onFire_ ? onFire_(id) : 0;
  }
  static void Abort(void*, uint32_t id, int32_t action) {
    calls_.push_back(Aborted(id, action));
    if (onAbort_) onAbort_(id, action);
  }

  // A null owner means the fixture's own item.
  uint32_t Make(uint32_t delay, uint32_t mask = kNeverAbort, ZEKBase* owner = nullptr) {
    return (owner != nullptr ? *owner : item()).CreateTimer(delay, mask, &Fire, &Abort);
  }
  void Run(uint32_t now, int32_t action = TrackerAction::kNone, bool aborts = true) {
    tracker().SetAction(action);
    TimerTable::RunTimers(&tracker(), aborts, now);
  }
  TestItem& Other() {
    // Built on first use and again after a reset, so a test can destroy this owner and get a fresh
    // one.
    if (!other_) other_ = std::make_unique<TestItem>(dialog(), kItemBounds);
    return *other_;
  }

  static inline std::vector<Call> calls_;
  static inline std::function<unsigned char(uint32_t)> onFire_;
  static inline std::function<void(uint32_t, int32_t)> onAbort_;
  std::unique_ptr<TestItem> other_;
};

TEST_F(TimerTableTest, IdsStartAtOneAndSkipZeroWhenTheCounterWraps) {
  EXPECT_EQ(Make(100), 1u);
  EXPECT_EQ(Make(100), 2u);
  // Adding one to the largest id would give 0, so the counter moves on to 1.
  EXPECT_EQ(TimerTable::FollowingID(UINT32_MAX), 1u);
  EXPECT_EQ(TimerTable::FollowingID(0), 1u);
  TimerTable::RemoveTimersOf(item().GetRef());
  // Removing every timer does not rewind the counter: the third id is 3 although the table is
  // empty.
  EXPECT_EQ(Make(100), 3u);
}

TEST_F(TimerTableTest, LowestFreeSlotIsReusedAndTheTopComesDownPastFreeSlots) {
  std::vector<uint32_t> ids;
  for (int i = 0; i < 6; ++i)
    ids.push_back(Make(100));
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(TimerTable::SlotOf(ids[i]), i);
  for (int i = 0; i < 5; ++i)
    TimerTable::RemoveTimer(ids[i]);
  // Slots 0 to 4 are free, but the record in slot 5 holds the top where it is.
  EXPECT_EQ(TimerTable::GetTopIndex(), 5);
  const uint32_t reused = Make(100);
  EXPECT_EQ(TimerTable::SlotOf(reused), 0);
  EXPECT_EQ(TimerTable::SlotOf(Make(100)), 1);
  // Slots 0 and 1 are in use again and 2 to 4 are free, so emptying slot 5 brings the top down to
  // 1 in one go.
  TimerTable::RemoveTimer(ids[5]);
  EXPECT_EQ(TimerTable::GetTopIndex(), 1);
  TimerTable::RemoveTimersOf(item().GetRef());
  EXPECT_EQ(TimerTable::GetTopIndex(), -1);
  EXPECT_EQ(TimerTable::SlotOf(reused), -1);
}

TEST_F(TimerTableTest, AbortTimerCallsTheAbortProcedureWithNoActionOnce) {
  const uint32_t id = Make(100);
  // Aborts the same id from inside its own abort procedure. A single log entry shows that the
  // nested call no longer finds the record.
  onAbort_ = [](uint32_t own, int32_t) { TimerTable::AbortTimer(own); };
  item().AbortTimer(id);
  EXPECT_EQ(calls_, std::vector<Call>{Aborted(id, TrackerAction::kNone)});
  EXPECT_EQ(TimerTable::FindTimer(id), nullptr);
  calls_.clear();
  const uint32_t silent = item().CreateTimer(100, kNeverAbort, &Fire, nullptr);
  // Zero, an id never handed out and one already aborted are all ignored, and the silent timer
  // survives them.
  for (uint32_t unknown : {0u, 999u, id})
    TimerTable::AbortTimer(unknown);
  EXPECT_NE(TimerTable::FindTimer(silent), nullptr);
  // The item made this timer, yet the dialog can abort it: the id decides, not the owner. The
  // missing abort procedure is simply passed over.
  dialog().AbortTimer(silent);
  EXPECT_EQ(TimerTable::FindTimer(silent), nullptr);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(TimerTableTest, ActionsAbortTimersWhoseMaskHasTheirBit) {
  struct Case {
    uint32_t mask;
    int32_t action;
    bool checkAborts;
    bool aborted;
  };
  // A timer is aborted only if checking is on, the action is a real one and the mask has its bit.
  // Neither 0 nor kNone counts as an action, even for kAbortOnAnyAction.
  const Case cases[] = {
      {kNeverAbort, TrackerAction::kMove, true, false},
      {kAbortOnAnyAction, TrackerAction::kMove, true, true},
      {kAbortOnAnyAction, 0, true, false},
      {kAbortOnAnyAction, TrackerAction::kNone, true, false},
      {kAbortOnAnyAction, TrackerAction::kMove, false, false},
      {ActionToMask(TrackerAction::kMouseDown), TrackerAction::kMouseUp, true, false},
      {ActionToMask(TrackerAction::kMouseDown), TrackerAction::kMouseDown, true, true},
  };
  const uint32_t now = Advance(0);
  for (const Case& c : cases) {
    calls_.clear();
    // The long delay keeps the timer from coming due, so anything logged comes from the abort
    // pass.
    const uint32_t id = Make(10000, c.mask);
    Run(now, c.action, c.checkAborts);
    EXPECT_EQ(calls_, c.aborted ? std::vector<Call>{Aborted(id, c.action)} : std::vector<Call>{})
        << "mask " << c.mask << " action " << c.action;
    EXPECT_EQ(TimerTable::FindTimer(id) == nullptr, c.aborted);
    // Clears a timer that survived its case, so the next case has only its own; for an aborted one
    // this does nothing.
    TimerTable::RemoveTimer(id);
  }
  Run(now, TrackerAction::kMove);
  // A null tracker is accepted even with abort checking requested.
  TimerTable::RunTimers(nullptr, true, now);
}

TEST_F(TimerTableTest, TimersMadeDuringTheAbortPassSurviveIt) {
  const uint32_t first = Make(10000, kAbortOnAnyAction);
  uint32_t newcomer = 0;
  onAbort_ = [&](uint32_t, int32_t) {
    // Makes one timer only, so the second Run aborts it without leaving a successor.
    if (newcomer == 0) newcomer = Make(10000, kAbortOnAnyAction);
  };
  const uint32_t now = Advance(0);
  Run(now, TrackerAction::kMove);
  EXPECT_EQ(calls_, std::vector<Call>{Aborted(first, TrackerAction::kMove)});
  ASSERT_NE(TimerTable::FindTimer(newcomer), nullptr);
  // The newcomer got slot 0, so the first record had left the table before its abort procedure
  // ran. The pass must still spare the newcomer although its mask matches the action.
  EXPECT_EQ(TimerTable::SlotOf(newcomer), 0);
  Run(now, TrackerAction::kMove);
  EXPECT_EQ(TimerTable::FindTimer(newcomer), nullptr);
}

TEST_F(TimerTableTest, DueTimersFireAndRepeatOneIntervalAfterTheStepThatFiredThem) {
  const uint32_t start = Advance(0);
  const uint32_t id = Make(100);
  onFire_ = [](uint32_t) { return static_cast<unsigned char>(1); };
  Run(start + 99);
  EXPECT_TRUE(calls_.empty());
  Run(start + 100);
  EXPECT_EQ(calls_, std::vector<Call>{Fired(id)});
  Run(start + 450);  // late: fires once, no catching up
  // The next time counts from the serving call, not from the missed due time of 200: 450 + 100 =
  // 550.
  EXPECT_EQ(TimerTable::FindTimer(id)->GetFireTime(), start + 550);
  Run(start + 549);
  Run(start + 300);  // the clock went back: not due
  EXPECT_EQ(calls_.size(), 2u);
  Run(start + 550);
  EXPECT_EQ(calls_.size(), 3u);
}

TEST_F(TimerTableTest, TimerEndsWhenItsProcedureSaysSoAbortsItOrIsMissing) {
  const uint32_t now = Advance(0);
  const uint32_t done = Make(0);
  const uint32_t selfAborting = Make(0);
  const uint32_t missing = item().CreateTimer(0, kNeverAbort, nullptr, &Abort);
  onFire_ = [&](uint32_t id) {
    if (id == selfAborting) TimerTable::AbortTimer(id);
    // The self-aborting timer asks to go on, but its record is already gone and the answer must
    // not bring it back. The other one ends by answering 0.
    return static_cast<unsigned char>(id == selfAborting);
  };
  Run(now);
  EXPECT_EQ(calls_, (std::vector<Call>{Fired(done), Fired(selfAborting),
                                       Aborted(selfAborting, TrackerAction::kNone)}));
  for (uint32_t id : {done, selfAborting, missing})
    EXPECT_EQ(TimerTable::FindTimer(id), nullptr);
}

// A procedure that keeps making 0 ms timers makes work for the next call, not an endless pass.
TEST_F(TimerTableTest, TimersMadeDuringTheFirePassWaitForTheNextCall) {
  onFire_ = [this](uint32_t) {
    // Each firing ends its own timer and leaves one new one already due, so every Run adds exactly
    // one call and the count stays at 1.
    Make(0);
    return static_cast<unsigned char>(0);
  };
  Make(0);
  const uint32_t now = Advance(0);
  for (size_t runs = 1; runs <= 3; ++runs) {
    Run(now);
    EXPECT_EQ(calls_.size(), runs);
    EXPECT_EQ(TimerTable::Count(), 1u);
  }
}

// The owner's timers go with it, without abort calls, while either pass is running.
TEST_F(TimerTableTest, ProceduresMayDestroyOwnersInBothPasses) {
  for (bool inAbortPass : {false, true}) {
    calls_.clear();
    // Made first, so it is served first. The victim is just as due and abortable, and only the
    // loss of its owner keeps it out of the log.
    const uint32_t killer = Make(0, kAbortOnAnyAction);
    const uint32_t victim = Make(0, kAbortOnAnyAction, &Other());
    const auto destroyOther = [this] { other_.reset(); };
    onFire_ = [&](uint32_t) {
      destroyOther();
      return static_cast<unsigned char>(0);
    };
    onAbort_ = [&](uint32_t, int32_t) { destroyOther(); };
    // With kMove the killer is aborted and so never fires; with kNone the abort pass matches
    // nothing and it fires.
    Run(Advance(0), inAbortPass ? TrackerAction::kMove : TrackerAction::kNone);
    const std::vector<Call> expected = {inAbortPass ? Aborted(killer, TrackerAction::kMove)
                                                    : Fired(killer)};
    EXPECT_EQ(calls_, expected);
    EXPECT_EQ(TimerTable::FindTimer(victim), nullptr);
    EXPECT_EQ(TimerTable::Count(), 0u);
  }
}

TEST_F(TimerTableTest, DestroyedOwnerTakesItsTimersWithoutAbortCalls) {
  Make(100, kAbortOnAnyAction, &Other());
  Make(100, kAbortOnAnyAction, &Other());
  const uint32_t kept = Make(100);
  other_.reset();
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(TimerTable::Count(), 1u);
  // Slots 0 and 1 are free now, but the remaining record does not move down.
  EXPECT_EQ(TimerTable::SlotOf(kept), 2);
}

TEST_F(TimerTableTest, LongestDelayIsNotDueAtOnce) {
  const uint32_t now = Advance(0);
  // Added to the current time unshortened, this delay would wrap to one millisecond before now and
  // look overdue, so the interval is capped.
  const uint32_t id = Make(0xFFFFFFFF);
  Run(now);
  Run(now + 1000000);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(TimerTable::FindTimer(id)->GetInterval(), TimerRecord::kLongestInterval);
}

TEST_F(TimerTableTest, TenThousandTimersFireInSlotOrderAndGoByOwner) {
  constexpr uint32_t kCount = 10000;
  std::vector<uint32_t> ids;
  for (uint32_t i = 0; i < kCount; ++i)
    ids.push_back(Make(0, kNeverAbort, i % 2 ? &Other() : nullptr));
  onFire_ = [](uint32_t) { return static_cast<unsigned char>(1); };
  Run(Advance(0));
  ASSERT_EQ(calls_.size(), kCount);
  for (uint32_t i = 0; i < kCount; ++i)
    EXPECT_EQ(calls_[i], Fired(ids[i]));
  other_.reset();
  EXPECT_EQ(TimerTable::Count(), kCount / 2);
  TimerTable::RemoveTimersOf(item().GetRef());
  EXPECT_EQ(TimerTable::GetTopIndex(), -1);
}

// The clock starts 0x107 ms before the millisecond count wraps.
class WrappingClockTest : public TimerTableTest {
 protected:
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig world;
    // The 64-bit factor keeps the product from overflowing before the division. The quotient is
    // rounded down to just under a sixtieth-of-a-second boundary, and the added microsecond puts
    // the start past it.
    world.startMicros = uint64_t{257698022} * 1000000 / 60 + 1;
    return world;
  }
};

TEST_F(WrappingClockTest, TimersFireAcrossTheWrap) {
  const uint32_t start = Advance(0);
  ASSERT_GE(start, 0xFFFFFE00u);
  const uint32_t id = Make(500);
  onFire_ = [](uint32_t) { return static_cast<unsigned char>(1); };
  // A fire time numerically below the start proves that the sum wrapped, so the checks below
  // really cross the wrap.
  ASSERT_LT(TimerTable::FindTimer(id)->GetFireTime(), start);
  Run(start + 499);
  EXPECT_TRUE(calls_.empty());
  Run(start + 500);
  // One millisecond before the second due time of start + 1000, so this call adds nothing and the
  // log ends with two firings.
  Run(start + 999);
  Run(start + 1000);
  EXPECT_EQ(calls_, (std::vector<Call>{Fired(id), Fired(id)}));
}

}  // namespace
