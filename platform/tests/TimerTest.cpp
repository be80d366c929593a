/*
 * Checks Carbon event loop timers against a simulated clock that moves only when a test calls
 * sim::Run or sim::Advance. Install wraps a name and an optional action in a Probe and hands its
 * address to the timer; Fire gets that address back, logs the name and time in fired_, then runs
 * the action, which may itself install, remove or reschedule timers. Tests run the clock and
 * compare fired_ with an exact list. Begin and End bracket one simulated world, and End must come
 * before another Begin, because the timers and the procedure belong to the world that Begin
 * replaces.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <mac/CarbonEvents.h>
#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim_gtest.h>

namespace {

// Microseconds in a millisecond. The sim calls count microseconds while the Carbon delays are in
// seconds, so a delay of 0.002 is expected at 2 * kMs.
constexpr uint64_t kMs = 1000;

// A firing as the timer saw it: its name and the clock, in microseconds since the test began.
struct Firing {
  std::string name;
  uint64_t at;
  bool operator==(const Firing&) const = default;
};

class TimerTest : public sim::SimTest {
 protected:
  using Action = std::function<void(TimerTest&, EventLoopTimerRef)>;

  void SetUp() override {
    SimTest::SetUp();
    Begin();
  }
  void TearDown() override {
    End();
    SimTest::TearDown();
  }

  // A fresh world, for each case of a table.
  void Begin(const sim::WorldConfig& config = {}) {
    // The reset comes first: the start time must be read from the new world's clock, and a
    // procedure counts as live in the world that made it.
    sim::Reset(config);
    start_ = sim::NowMicros();
    upp_ = NewEventLoopTimerUPP(&TimerTest::Fire);
    fired_.clear();
  }
  void End() {
    // Timers go before their procedure, since a timer firing after its procedure was disposed is
    // reported as misuse.
    for (EventLoopTimerRef timer : installed_)
      RemoveEventLoopTimer(timer);
    // Emptied so that the next End, at the latest the one in TearDown, does not remove the same
    // timers twice.
    installed_.clear();
    DisposeEventLoopTimerUPP(upp_);
  }

 public:  // for the timers' actions too
  // Installs a timer that logs its firings, then runs its action.
  EventLoopTimerRef Install(const std::string& name, EventTimerInterval delay,
                            EventTimerInterval interval = 0, Action action = {}) {
    // Each probe has its own heap block because the timer keeps its raw address. An action may
    // call Install while its own probe is in use, and growing the vector then moves only the
    // pointers.
    probes_.push_back(std::make_unique<Probe>(Probe{this, name, std::move(action)}));
    EventLoopTimerRef timer = nullptr;
    // EXPECT and not ASSERT, as gtest's ASSERT needs a function returning void. After a failure
    // the null timer is still recorded and returned.
    EXPECT_EQ(InstallEventLoopTimer(GetMainEventLoop(), delay, interval, upp_, probes_.back().get(),
                                    &timer),
              noErr);
    installed_.push_back(timer);
    return timer;
  }
  void Remove(EventLoopTimerRef timer) {
    EXPECT_EQ(RemoveEventLoopTimer(timer), noErr);
    // Forgetting the timer here keeps End from removing it a second time.
    std::erase(installed_, timer);
  }

  // Relative to the start of the world, so one list of expected times serves whatever clock value
  // the world began with.
  uint64_t Elapsed() const { return sim::NowMicros() - start_; }

 protected:
  // Static, to serve as a plain C callback; the probe leads back to the test. The firing is logged
  // before the action runs, so a timer whose action runs a modal loop appears ahead of the timers
  // that fire inside that loop.
  static void Fire(EventLoopTimerRef timer, void* userData) {
    auto* probe = static_cast<Probe*>(userData);
    probe->test->fired_.push_back({probe->name, probe->test->Elapsed()});
    // Calling an empty std::function would throw, and timers installed without an action have one.
    if (probe->action) probe->action(*probe->test, timer);
  }

  std::vector<Firing> fired_;
  EventLoopTimerUPP upp_ = nullptr;

 private:
  struct Probe {
    TimerTest* test;
    std::string name;
    Action action;
  };

  uint64_t start_ = 0;
  // Only ever added to: probes of removed timers and earlier worlds stay allocated until the
  // fixture is destroyed.
  std::vector<std::unique_ptr<Probe>> probes_;
  // Timers End still has to remove. One-shots that have fired belong here too, because firing does
  // not uninstall them.
  std::vector<EventLoopTimerRef> installed_;
};

TEST_F(TimerTest, TimersFireInDueThenInstallationOrder) {
  Install("A", 0.002);
  Install("B", 0.001);
  Install("C", 0.002);
  Install("D", 0.001, 0.001);
  sim::Advance(0);
  EXPECT_TRUE(fired_.empty());
  // Ends at 3.5 ms, between D's firings at 3 and 4 ms. B and D are both due at 1 ms and fire in
  // the order they were installed, as do A, C and D at 2 ms.
  sim::Run(3500);
  const std::vector<Firing> expected{{"B", 1 * kMs}, {"D", 1 * kMs}, {"A", 2 * kMs},
                                     {"C", 2 * kMs}, {"D", 2 * kMs}, {"D", 3 * kMs}};
  EXPECT_EQ(fired_, expected);
  EXPECT_EQ(Elapsed(), 3500u);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventLoopTimer), 4u);  // one-shots stay installed
}

// TickCount is floor(us * 60 / 10^6) mod 2^32, computed here in 128 bits.
UInt32 ExpectedTicks(uint64_t micros) {
  // The division drops the fraction and the cast keeps the low 32 bits: 999999 us gives 59 ticks,
  // 1000000 us gives 60.
  return static_cast<UInt32>(static_cast<unsigned __int128>(micros) * 60 / 1000000);
}

// Every clock the platform offers reads the same instant inside each firing.
void CheckClocks(TimerTest&, EventLoopTimerRef) {
  UnsignedWide wide{};
  Microseconds(&wide);
  // The high word is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  const uint64_t micros = (uint64_t{wide.hi} << 32) | wide.lo;
  EXPECT_EQ(micros, sim::NowMicros());
  EXPECT_EQ(TickCount(), ExpectedTicks(micros)) << micros;
  // Exact comparison works because the clock values used here are far below 2^53, so they convert
  // to double without rounding.
  EXPECT_EQ(GetCurrentEventTime(), static_cast<double>(micros) / 1e6);
}

TEST_F(TimerTest, TheClockAcrossItsWraps) {
  constexpr uint64_t kMicrosWrap = uint64_t{1} << 32;          // Microseconds' low word
  constexpr uint64_t kMillisWrap = (uint64_t{1} << 32) * kMs;  // 2^32 milliseconds
  // A tick lasts 50000/3 us, so tick n begins at n * 50000 / 3 rounded up; adding 2 before
  // dividing by 3 does the rounding. For n = 2^32 that is 71582788266667 us.
  constexpr uint64_t kTickWrap =
      ((uint64_t{1} << 32) * 50000 + 2) / 3;  // the first us of tick 2^32
  EXPECT_EQ(ExpectedTicks(kTickWrap), 0u);
  EXPECT_EQ(ExpectedTicks(kTickWrap - 1), 0xFFFFFFFFu);
  // Apart from the first, ordinary start, each world begins 15 ms before a wrap, so the firing at
  // 10 ms falls before it and the one at 20 ms after it.
  for (const uint64_t start : {uint64_t{1000000000}, kMicrosWrap - 15 * kMs, kMillisWrap - 15 * kMs,
                               kTickWrap - 15 * kMs}) {
    End();
    sim::WorldConfig config;
    config.startMicros = start;
    Begin(config);
    EXPECT_EQ(sim::NowMicros(), start);
    EXPECT_EQ(TickCount(), ExpectedTicks(start));
    Install("every 10 ms", 0.010, 0.010, CheckClocks);
    Install("once", 0.025, 0, CheckClocks);
    // The end of a run is included: the repeating timer still fires at exactly 50 ms.
    sim::Run(50 * kMs);
    const std::vector<Firing> expected{{"every 10 ms", 10 * kMs}, {"every 10 ms", 20 * kMs},
                                       {"once", 25 * kMs},        {"every 10 ms", 30 * kMs},
                                       {"every 10 ms", 40 * kMs}, {"every 10 ms", 50 * kMs}};
    EXPECT_EQ(fired_, expected) << start;
  }
}

// Timers that remove, reschedule or install timers while they fire.
TEST_F(TimerTest, TimersChangeTheQueueWhileFiring) {
  const struct {
    const char* name;
    void (*setUp)(TimerTest&);
    std::vector<Firing> expected;
    // Timers still installed after the run, including one-shots that have fired and timers put off
    // for ever.
    std::size_t liveAfter;
  } cases[] = {
      {"removes itself on its second firing",
       [](TimerTest& t) {
         // The counter lives in the action stored in the probe, so it survives from one firing to
         // the next. The removal happens inside the timer's own procedure, at 2 ms.
         t.Install("R", 0.001, 0.001, [count = 0](TimerTest& t, EventLoopTimerRef self) mutable {
           if (++count == 2) t.Remove(self);
         });
       },
       {{"R", 1 * kMs}, {"R", 2 * kMs}},
       0},
      {"reschedules its own next period",
       [](TimerTest& t) {
         t.Install("S", 0.001, 0.001, [first = true](TimerTest&, EventLoopTimerRef self) mutable {
           // The new time counts from now: set at 1 ms, it gives 6 ms, and the 1 ms period goes on
           // from there with 7, 8 and 9.
           if (first) SetEventLoopTimerNextFireTime(self, 0.005);
           first = false;
         });
       },
       {{"S", 1 * kMs}, {"S", 6 * kMs}, {"S", 7 * kMs}, {"S", 8 * kMs}, {"S", 9 * kMs}},
       1},
      {"puts itself off for ever",
       [](TimerTest& t) {
         t.Install("F", 0.001, 0.001, [](TimerTest&, EventLoopTimerRef self) {
           SetEventLoopTimerNextFireTime(self, kEventDurationForever);
         });
       },
       {{"F", 1 * kMs}},
       1},
      {"installs timers due now and later",
       [](TimerTest& t) {
         // A zero delay set during a firing is served in the same run at the same instant, 1 ms.
         // The later timer counts from the installation, 1 + 2 = 3 ms.
         t.Install("I", 0.001, 0, [](TimerTest& t, EventLoopTimerRef) {
           t.Install("now", 0);
           t.Install("later", 0.002);
         });
       },
       {{"I", 1 * kMs}, {"now", 1 * kMs}, {"later", 3 * kMs}},
       3},
      {"removes a timer due at the same time",
       [](TimerTest& t) {
         // K's action is built before V exists, so both share a box that is filled in once V is
         // installed. K comes first in installation order and takes V away before its turn; the
         // one timer left is K.
         auto victim = std::make_shared<EventLoopTimerRef>();
         t.Install("K", 0.002, 0, [victim](TimerTest& t, EventLoopTimerRef) { t.Remove(*victim); });
         *victim = t.Install("V", 0.002);
       },
       {{"K", 2 * kMs}},
       1},
  };
  for (const auto& c : cases) {
    End();
    Begin();
    c.setUp(*this);
    sim::Run(9 * kMs);
    EXPECT_EQ(fired_, c.expected) << c.name;
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventLoopTimer), c.liveAfter) << c.name;
  }
}

// Timers fire inside app-modal loops run from timer procedures, nested loops included, and may
// remove themselves there; a timer running a loop from its own procedure is not fired again until
// it returns, and then keeps to its period.
TEST_F(TimerTest, RepeatingTimersFireInsideNestedModalLoops) {
  const Rect bounds{100, 100, 200, 300};
  WindowRef outer = nullptr;
  WindowRef inner = nullptr;
  ASSERT_EQ(CreateNewWindow(kMovableModalWindowClass, kWindowNoAttributes, &bounds, &outer), noErr);
  ASSERT_EQ(CreateNewWindow(kMovableModalWindowClass, kWindowNoAttributes, &bounds, &inner), noErr);
  // The sixth firing comes at 60 ms, while the runner's modal loop is still going, so the timer
  // removes itself from inside that loop.
  Install("tick", 0.010, 0.010, [count = 0](TimerTest& t, EventLoopTimerRef self) mutable {
    if (++count == 6) t.Remove(self);
  });
  Install("runner", 0.015, 0.020, [outer, first = true](TimerTest&, EventLoopTimerRef) mutable {
    // The flag is cleared before the loop is entered, and only the first firing opens one. The
    // firing at 95 ms must not, because no timer is left to quit a second loop.
    if (std::exchange(first, false)) {
      EXPECT_EQ(RunAppModalLoopForWindow(outer), noErr);
    }
  });
  Install("inner", 0.032, 0,
          [inner](TimerTest&, EventLoopTimerRef) { RunAppModalLoopForWindow(inner); });
  Install("quit inner", 0.055, 0,
          [inner](TimerTest&, EventLoopTimerRef) { QuitAppModalLoopForWindow(inner); });
  Install("quit outer", 0.075, 0,
          [outer](TimerTest&, EventLoopTimerRef) { QuitAppModalLoopForWindow(outer); });
  sim::Run(100 * kMs);
  // The runner is inside its own procedure from 15 to 75 ms. Its turns at 35, 55 and 75 ms are
  // passed over, and the next on its 20 ms grid is 95 ms.
  const std::vector<Firing> expected{
      {"tick", 10 * kMs},  {"runner", 15 * kMs},     {"tick", 20 * kMs},  {"tick", 30 * kMs},
      {"inner", 32 * kMs}, {"tick", 40 * kMs},       {"tick", 50 * kMs},  {"quit inner", 55 * kMs},
      {"tick", 60 * kMs},  {"quit outer", 75 * kMs}, {"runner", 95 * kMs}};
  EXPECT_EQ(fired_, expected);
  EXPECT_TRUE(sim::AppModalWindows().empty());
  DisposeWindow(inner);
  DisposeWindow(outer);
}

TEST_F(TimerTest, DelaysAndIntervalsThatNeverOrOnlyOnceFire) {
  Install("forever", kEventDurationForever, 0.001);
  // A delay that is forever, not a number or negative never fires, even with a valid interval.
  // With a valid delay, a forever or negative interval makes a one-shot.
  Install("nan", std::nan(""), 0.001);
  Install("negative", -5.0, 0.001);
  Install("once", 0.001, kEventDurationForever);
  Install("once too", 0.001, -3.0);
  sim::Run(5 * kMs);
  EXPECT_EQ(fired_, (std::vector<Firing>{{"once", 1 * kMs}, {"once too", 1 * kMs}}));
}

// Advance moves time only; a repeating timer that missed periods fires once and then keeps to
// its own period.
TEST_F(TimerTest, MissedPeriodsAreSkipped) {
  Install("P", 0.001, 0.001);
  // Five due times, 1 to 5 ms, go by unserved. The run then fires once, at 5500 us, and returns to
  // the grid at 6 and 7 ms, not at 6500 us.
  sim::Advance(5500);
  EXPECT_TRUE(fired_.empty());
  sim::Run(1600);
  EXPECT_EQ(fired_, (std::vector<Firing>{{"P", 5500}, {"P", 6 * kMs}, {"P", 7 * kMs}}));
}

TEST_F(TimerTest, InstallingCanFailAndBadReferencesAreMisuse) {
  int marker = 0;
  // The address of a local is a recognisable non-null value, which shows that failing calls leave
  // the output parameter alone.
  const auto untouchedValue = reinterpret_cast<EventLoopTimerRef>(&marker);
  EventLoopTimerRef untouched = untouchedValue;
  // An injected failure gives memFullErr unless With names another code. It is used up by one
  // call, so it is set again below and the later Install succeeds.
  sim::Fail(sim::Api::InstallEventLoopTimer);
  EXPECT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 0, 0, upp_, nullptr, &untouched), memFullErr);
  sim::Fail(sim::Api::InstallEventLoopTimer).With(paramErr);
  EXPECT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 0, 0, upp_, nullptr, &untouched), paramErr);
  EXPECT_EQ(untouched, untouchedValue);
  {
    sim::ExpectMisuse unknown("InstallEventLoopTimer", "unknown reference");
    EXPECT_EQ(InstallEventLoopTimer(reinterpret_cast<EventLoopRef>(&marker), 0, 0, upp_, nullptr,
                                    &untouched),
              paramErr);
  }
  EventLoopTimerRef timer = Install("T", 1.0);
  Remove(timer);
  // Remove has already dropped the timer from installed_, so this direct call is the only second
  // removal.
  sim::ExpectMisuse twice("RemoveEventLoopTimer", "removed twice");
  EXPECT_EQ(RemoveEventLoopTimer(timer), paramErr);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventLoopTimer), 0u);
}

TEST_F(TimerTest, RunawayTimersStopTheRun) {
  // Each firing makes the timer due again at once, so time could never reach the end of the run;
  // Run has to give up and report it.
  Install("again", 0, 0,
          [](TimerTest&, EventLoopTimerRef self) { SetEventLoopTimerNextFireTime(self, 0); });
  sim::ExpectMisuse runaway("sim::Run", "runaway timers");
  sim::Run(kMs);
  EXPECT_GT(fired_.size(), 1000u);
}

// Procedures outlive the world, as system code keeps some in statics; their live count and leak
// report belong to the world that made them.
TEST_F(TimerTest, ProceduresOutliveTheWorld) {
  const EventLoopTimerUPP kept = upp_;
  // A bare reset, without End or Begin, so upp_ still holds the procedure made in the previous
  // world.
  sim::Reset();
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventLoopTimerUPP), 0u);
  Install("kept", 0.001);
  sim::Run(kMs);
  EXPECT_EQ(fired_.size(), 1u);
  DisposeEventLoopTimerUPP(kept);
  {
    sim::ExpectMisuse twice("DisposeEventLoopTimerUPP", "double dispose");
    DisposeEventLoopTimerUPP(kept);
  }

  // A timer whose procedure was disposed fires nothing and reports it.
  upp_ = NewEventLoopTimerUPP(&TimerTest::Fire);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventLoopTimerUPP), 1u);
  Install("orphan", 0);
  // Disposed after the installation but before the run, so the timer comes due with a stale
  // procedure and adds nothing to fired_.
  DisposeEventLoopTimerUPP(upp_);
  {
    sim::ExpectMisuse stale("EventLoopTimer firing", "use after dispose");
    sim::Run(kMs);
  }
  EXPECT_EQ(fired_.size(), 1u);

  // Gives End a live procedure to dispose. It is made before the checkpoint and so stays out of
  // the leak report, as do the timers installed earlier.
  upp_ = NewEventLoopTimerUPP(&TimerTest::Fire);
  sim::Checkpoint();
  const EventLoopTimerUPP leaked = NewEventLoopTimerUPP(&TimerTest::Fire);
  Install("left", 1.0, 1.0);
  {
    sim::ExpectMisuse leak("CheckClean", "leak");
    sim::CheckClean();
    ASSERT_EQ(leak.Caught().size(), 2u);
    EXPECT_EQ(leak.Caught()[0].kind, "EventLoopTimer");
    EXPECT_EQ(leak.Caught()[0].detail, "installed, not removed");
    EXPECT_EQ(leak.Caught()[1].kind, "EventLoopTimerUPP");
    EXPECT_EQ(leak.Caught()[1].detail, "procedure not disposed");
  }
  // The leaked procedure is disposed by hand; End removes the timer "left", which Install
  // recorded.
  DisposeEventLoopTimerUPP(leaked);
}

}  // namespace
