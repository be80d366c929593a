// The toolkit back end's timer table on the virtual clock: first calls and repeats, the
// event-loop timer that lives exactly while records do, aborts, slots, owners going, procedures
// that change the table or run event loops, odd delays, many timers, the wrapping clock and the
// shutdown clear.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <mac/CarbonEvents.h>
#include <mac/MacWindows.h>

#include "FakeTimerOwner.h"
#include "ToolkitTest.h"
#include "frame/KXErrException.h"
#include "model/dialogs/TickClock.h"
#include "toolkit/backend/AdapterTimerTable.h"

namespace {

using ZEKSpace::AdapterTimerTable;

// Drives the toolkit timer table through a fake owner on simulated time and compares a log of
// calls with the expected one. The table takes plain function pointers, so Fire and Abort are
// static and write to static logs; after logging they hand over to a hook that the test may set,
// and the hook's answer decides whether the timer stays. Time moves when a test runs the
// simulator, where the table's ticks come 50 ms apart. The table and the logs outlive a test, so
// the fixture resets both before and clears the table after each one.
constexpr uint64_t kMs = 1000;
// The largest int32_t value, which the abort procedure gets as its action when AbortTimer ends a
// timer.
constexpr int32_t kAbortAction = 0x7FFFFFFF;

// One log entry. Equality covers all four fields, so comparing two vectors checks the kind of
// call, the owner, the id, the action and the order at once.
struct Call {
  bool fired;  // else aborted
  void* owner;
  uint32_t id;
  int32_t action;
  bool operator==(const Call&) const = default;
  // Googletest prints entries with this when a comparison fails.
  friend std::ostream& operator<<(std::ostream& out, const Call& call) {
    return out << (call.fired ? "fired " : "aborted ") << call.id << " of " << call.owner << " "
               << call.action;
  }
};

class AdapterTimerTableTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    AdapterTimerTable::ReopenForTesting();
    calls_.clear();
    times_.clear();
    onFire_ = nullptr;
    onAbort_ = nullptr;
    // The virtual clock need not start at zero, so the logged times are taken relative to this
    // moment.
    start_ = sim::NowMicros();
  }
  void TearDown() override {
    // Hooks may capture a test's local variables by reference, and those are gone by now. Dropping
    // the hooks first keeps the steps below from calling into them.
    onFire_ = nullptr;
    onAbort_ = nullptr;
    other_.reset();
    AdapterTimerTable::Clear();
    // Clear leaves the table refusing new timers until it is reopened. The member owner_ is
    // destroyed after this function, so its destructor meets a table that is already empty.
    AdapterTimerTable::ReopenForTesting();
    ToolkitTest::TearDown();
  }

  // Logs before it calls the hook, so a hook that reads calls_.size() counts its own call too.
  // Without a hook the answer is 0 and the timer goes after one call.
  static unsigned char Fire(void* owner, uint32_t id) {
    calls_.push_back({true, owner, id, 0});
    times_.push_back((sim::NowMicros() - start_) / kMs);
    return onFire_ ? onFire_(id) : 0;
  }
  static void Abort(void* owner, uint32_t id, int32_t action) {
    calls_.push_back({false, owner, id, action});
    if (onAbort_) onAbort_(id);
  }
  static unsigned char Keep(uint32_t) { return 1; }

  // Makes a timer with both procedures, for owner_ unless another owner is given. The result is
  // the timer's id, or 0 when the table made none.
  uint32_t Make(uint32_t delay, FakeTimerOwner* owner = nullptr) {
    return (owner != nullptr ? *owner : owner_).CreateCallbackTimer(delay, 0, &Fire, &Abort);
  }
  // Makes the second owner on first use. A test ends it with other_.reset(), whose destructor
  // takes its timers out of the table.
  FakeTimerOwner& Other() {
    if (!other_) other_ = std::make_unique<FakeTimerOwner>();
    return *other_;
  }
  Call Fired(uint32_t id, FakeTimerOwner* owner = nullptr) {
    return {true, owner != nullptr ? owner : &owner_, id, 0};
  }
  Call Aborted(uint32_t id) { return {false, &owner_, id, kAbortAction}; }
  // Three calls of a 200 ms timer: the first 200-250 ms after the test began, the others
  // 200-250 ms apart; then it answers false and is gone.
  void ExpectThreeCallsOf200MsTimer() {
    const uint32_t id = Make(200);
    // Calls one and two see sizes 1 and 2 and answer true; the third sees 3 and answers false,
    // which removes the timer.
    onFire_ = [](uint32_t) { return static_cast<unsigned char>(calls_.size() < 3); };
    // Three calls take at most 750 ms, so an unwanted fourth would show up well within this time.
    sim::Run(2000 * kMs);
    ASSERT_EQ(calls_, (std::vector<Call>{Fired(id), Fired(id), Fired(id)}));
    for (std::size_t i = 0; i < times_.size(); ++i) {
      // The first gap counts from the start of the test, later ones from the call before. The
      // upper limit of 250 is the delay plus one 50 ms tick.
      const uint64_t since = times_[i] - (i == 0 ? 0 : times_[i - 1]);
      EXPECT_GE(since, 200u) << i;
      EXPECT_LE(since, 250u) << i;
    }
    EXPECT_EQ(AdapterTimerTable::Count(), 0u);
  }
  static std::size_t EventLoopTimers() { return sim::LiveCount(sim::ObjectKind::EventLoopTimer); }

  static inline std::vector<Call> calls_;
  static inline std::vector<uint64_t> times_;  // ms since the test began, one per call of Fire
  static inline std::function<unsigned char(uint32_t)> onFire_;
  static inline std::function<void(uint32_t)> onAbort_;
  static inline uint64_t start_ = 0;
  FakeTimerOwner owner_;
  std::unique_ptr<FakeTimerOwner> other_;
};

TEST_F(AdapterTimerTableTest, FirstCallComesOneDelayLaterThenRepeatsWhileTheProcedureSaysSo) {
  ExpectThreeCallsOf200MsTimer();
  // Holds after other tests too only if ids start again at 1 for each test instead of running on
  // through the process.
  EXPECT_EQ(calls_[0].id, 1u);
  EXPECT_EQ(EventLoopTimers(), 0u);
}

// However the last record goes, the event-loop timer goes with it, and comes back with the next.
TEST_F(AdapterTimerTableTest, TheEventLoopTimerExistsExactlyWhileRecordsDo) {
  // Each case removes the last record in its own way; the loop below makes the same two timers for
  // each and checks the counts around the removal.
  const struct {
    const char* name;
    std::function<void(FakeTimerOwner& owner, uint32_t id)> removeLast;
  } cases[] = {
      {"aborted", [](FakeTimerOwner&, uint32_t id) { AdapterTimerTable::AbortTimer(id); }},
      {"its owner goes",
       [](FakeTimerOwner& owner, uint32_t) { AdapterTimerTable::AbortTimersOfOwner(&owner); }},
      {"its procedure answers false", [](FakeTimerOwner&, uint32_t) { sim::Run(100 * kMs); }},
      {"its procedure aborts it",
       [](FakeTimerOwner&, uint32_t) {
         onFire_ = [](uint32_t own) {
           AdapterTimerTable::AbortTimer(own);
           // Checked inside the call: the event-loop timer must go at the abort itself, not at the
           // end of the tick. The answer 1 afterwards must not bring the record back.
           EXPECT_EQ(EventLoopTimers(), 0u) << "removed inside its own call";
           return static_cast<unsigned char>(1);
         };
         sim::Run(100 * kMs);
       }},
      {"the table is cleared",
       [](FakeTimerOwner&, uint32_t) {
         AdapterTimerTable::Clear();
         // Clear also shuts the table to new timers, so a case added after this one would fail
         // without the reopening.
         AdapterTimerTable::ReopenForTesting();
       }},
  };
  for (const auto& c : cases) {
    // An earlier case may have left its hook set, which would change how this case's timer ends.
    onFire_ = nullptr;
    EXPECT_EQ(EventLoopTimers(), 0u) << c.name;
    const uint32_t first = Make(0);
    // Due after 10 seconds, so it cannot fire during the 100 ms runs; aborting it shows that one
    // remaining record keeps the event-loop timer.
    const uint32_t second = Make(10000);
    EXPECT_EQ(EventLoopTimers(), 1u) << c.name;
    AdapterTimerTable::AbortTimer(second);
    EXPECT_EQ(EventLoopTimers(), 1u) << c.name;
    c.removeLast(owner_, first);
    EXPECT_EQ(AdapterTimerTable::Count(), 0u) << c.name;
    EXPECT_EQ(EventLoopTimers(), 0u) << c.name;
  }
  sim::Run(200 * kMs);
}

TEST_F(AdapterTimerTableTest, AbortTimerCallsTheAbortProcedureOnceWithTheLargestAction) {
  const uint32_t id = Make(100);
  // Aborts the same id again from its own abort procedure. The record must be gone before the
  // procedure is called, or the abort would be logged twice or recurse.
  onAbort_ = [](uint32_t own) { AdapterTimerTable::AbortTimer(own); };
  AdapterTimerTable::AbortTimer(id);
  EXPECT_EQ(calls_, std::vector<Call>{Aborted(id)});
  calls_.clear();
  const uint32_t silent = owner_.CreateCallbackTimer(100, 0, &Fire, nullptr);
  // Zero, an id that was not given out and one already aborted: none may disturb the remaining
  // timer.
  for (uint32_t unknown : {0u, 999u, id})
    AdapterTimerTable::AbortTimer(unknown);
  EXPECT_EQ(AdapterTimerTable::Count(), 1u);
  AdapterTimerTable::AbortTimer(silent);
  EXPECT_EQ(AdapterTimerTable::Count(), 0u);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(AdapterTimerTableTest, ASixthTimerLandsInSlotFiveAndFreedSlotsAreReused) {
  std::vector<uint32_t> ids;
  for (int i = 0; i < 6; ++i)
    ids.push_back(Make(1000));
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(AdapterTimerTable::SlotOf(ids[i]), i);
  AdapterTimerTable::AbortTimer(ids[2]);
  // The freed slot 2 is taken before a new slot 6. The old id still finds nothing, although its
  // slot is in use again.
  EXPECT_EQ(AdapterTimerTable::SlotOf(Make(1000)), 2);
  EXPECT_EQ(AdapterTimerTable::SlotOf(ids[2]), -1);
}

TEST_F(AdapterTimerTableTest, AnOwnerThatGoesTakesItsTimersSilently) {
  const uint32_t gone1 = Make(0, &Other());
  const uint32_t gone2 = Make(0, &Other());
  const uint32_t kept = Make(0);
  other_.reset();
  EXPECT_EQ(AdapterTimerTable::SlotOf(gone1), -1);
  EXPECT_EQ(AdapterTimerTable::SlotOf(gone2), -1);
  sim::Run(100 * kMs);
  // An abort call for either lost timer would appear in this log, so equality also proves the
  // silence.
  EXPECT_EQ(calls_, std::vector<Call>{Fired(kept)});
}

// A procedure that destroys another owner, or aborts its own timer, in the middle of a tick.
TEST_F(AdapterTimerTableTest, ProceduresMayAbortTheirOwnTimerOrDestroyOwnersMidTick) {
  const uint32_t killer = Make(0);
  const uint32_t victim = Make(0, &Other());
  const uint32_t self = Make(0);
  // The timers sit in slots 0, 1 and 2. At 0 ms the killer removes the victim before its turn,
  // then self fires and is aborted; at 50 ms only the killer is left to fire.
  onFire_ = [&](uint32_t id) {
    if (id == killer) other_.reset();
    if (id == self) AdapterTimerTable::AbortTimer(id);
    return static_cast<unsigned char>(1);
  };
  sim::Run(60 * kMs);
  EXPECT_EQ(calls_, (std::vector<Call>{Fired(killer), Fired(self), Aborted(self), Fired(killer)}));
  EXPECT_EQ(AdapterTimerTable::SlotOf(victim), -1);
}

// A procedure that keeps making 0 ms timers makes work for the next tick, not an endless one.
TEST_F(AdapterTimerTableTest, TimersMadeDuringATickWaitForTheNextOne) {
  onFire_ = [this](uint32_t) {
    Make(0);
    return static_cast<unsigned char>(0);
  };
  Make(0);
  sim::Run(100 * kMs);  // ticks at 0, 50 and 100 ms
  EXPECT_EQ(calls_.size(), 3u);
  // Each of the three ticks fires the timer made in the one before, and the third call leaves a
  // new one waiting.
  EXPECT_EQ(AdapterTimerTable::Count(), 1u);
}

// A procedure that runs a modal loop is not called again inside it; once the loop returns, the
// ticks go on with every timer.
TEST_F(AdapterTimerTableTest, AProcedureRunningAModalLoopIsNotEnteredAgain) {
  const Rect bounds{100, 100, 200, 300};
  WindowRef window = nullptr;
  ASSERT_EQ(CreateNewWindow(kMovableModalWindowClass, kWindowNoAttributes, &bounds, &window),
            noErr);
  // Queued before the loop starts, because the call that runs the modal loop does not return until
  // something ends it.
  sim::Input().Wait(120).Call([window] { QuitAppModalLoopForWindow(window); });
  const uint32_t modal = Make(0);
  const uint32_t other = Make(100);
  onFire_ = [&](uint32_t id) {
    if (calls_.size() == 1) {
      EXPECT_EQ(RunAppModalLoopForWindow(window), noErr);
    }
    return static_cast<unsigned char>(id == modal);
  };
  sim::Run(260 * kMs);
  ASSERT_GE(calls_.size(), 3u);
  EXPECT_EQ(calls_[0], Fired(modal));
  EXPECT_EQ(calls_[1], Fired(modal));
  // Due at 100 ms, while the loop was still running, yet it comes after the second modal call: the
  // interrupted tick does not pick it up when it resumes.
  EXPECT_EQ(calls_[2], Fired(other));
  EXPECT_GE(times_[1], 120u);
  EXPECT_EQ(AdapterTimerTable::SlotOf(other), -1);
  DisposeWindow(window);
}

TEST_F(AdapterTimerTableTest, OddDelaysAndMissingProceduresAreSafe) {
  const uint32_t now = Make(0);
  // Added to a 32-bit millisecond count, this delay would wrap to one less than now and look
  // overdue at once; it must count as about 49 days instead.
  const uint32_t never = Make(0xFFFFFFFF);
  const uint32_t bare = owner_.CreateCallbackTimer(0, 0, nullptr, nullptr);
  sim::Run(1000 * kMs);
  EXPECT_EQ(calls_, std::vector<Call>{Fired(now)});
  // With no procedure to ask, the record simply goes when it falls due.
  EXPECT_EQ(AdapterTimerTable::SlotOf(bare), -1);
  EXPECT_NE(AdapterTimerTable::SlotOf(never), -1);
  AdapterTimerTable::AbortTimer(bare);
  AdapterTimerTable::AbortTimer(never);
  EXPECT_EQ(calls_.back(), Aborted(never));
  EXPECT_THROW(AdapterTimerTable::CreateTimer(nullptr, 0, 0, &Fire, &Abort),
               Tessel::KXErrException);
  EXPECT_EQ(EventLoopTimers(), 0u);
}

TEST_F(AdapterTimerTableTest, AFailedEventLoopTimerMakesNoRecord) {
  sim::Fail(sim::Api::InstallEventLoopTimer);
  EXPECT_EQ(Make(0), 0u);
  EXPECT_EQ(AdapterTimerTable::Count(), 0u);
  // The failure hits one installation, and the failed attempt uses up no id.
  EXPECT_EQ(Make(0), 1u);
  EXPECT_EQ(EventLoopTimers(), 1u);
}

TEST_F(AdapterTimerTableTest, TenThousandTimersFireInSlotOrderAndGoByOwner) {
  constexpr uint32_t kCount = 10000;
  std::vector<Call> expected;
  for (uint32_t i = 0; i < kCount; ++i) {
    // Alternates the two owners, so firing by owner instead of by slot would break the expected
    // order.
    FakeTimerOwner* owner = i % 2 ? &Other() : nullptr;
    expected.push_back(Fired(Make(0, owner), owner));
  }
  onFire_ = &Keep;
  // The ticks come at 0 and 50 ms, so 49 ms holds exactly one.
  sim::Run(49 * kMs);  // one tick
  EXPECT_EQ(calls_, expected);
  other_.reset();
  EXPECT_EQ(AdapterTimerTable::Count(), kCount / 2);
  AdapterTimerTable::AbortTimersOfOwner(&owner_);
  EXPECT_EQ(EventLoopTimers(), 0u);
}

TEST_F(AdapterTimerTableTest, NothingFiresOrIsMadeAfterTheShutdownClear) {
  Make(0);
  Make(100, &Other());
  AdapterTimerTable::Clear();
  EXPECT_EQ(AdapterTimerTable::Count(), 0u);
  EXPECT_EQ(EventLoopTimers(), 0u);
  EXPECT_EQ(Make(0), 0u);
  sim::Run(500 * kMs);
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(EventLoopTimers(), 0u);
}

// The world starts 300 ms (18 ticks) before the millisecond count wraps: at the first tick whose
// count times 50/3 reaches 2^32.
TEST_F(AdapterTimerTableTest, TimersFireAcrossTheWrapOfTheMillisecondCount) {
  // Rounds 2^32 * 3 / 50 up to tick 257698038. Eighteen ticks earlier the count is 4294967000,
  // which is 296 ms before the wrap.
  constexpr uint64_t kWrapTick = ((uint64_t{1} << 32) * 3 + 49) / 50;
  sim::WorldConfig nearWrap;
  nearWrap.startMicros = (kWrapTick - 18) * 1000000 / 60 + 1;
  sim::Reset(nearWrap);
  // The reset replaced the clock that SetUp had read, so the starting time must be read again.
  start_ = sim::NowMicros();
  ASSERT_GE(GetTickMilliseconds(), 0xFFFFFE00u);
  ExpectThreeCallsOf200MsTimer();
  // After the 2000 ms run the count has wrapped and stands near 1700, well under 0x1000.
  EXPECT_LT(GetTickMilliseconds(), 0x1000u);
}

}  // namespace
