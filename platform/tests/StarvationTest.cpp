#include <string>

#include "EventQueueFixture.h"

namespace queue_test {
namespace {

class StarvationTest : public EventQueueFixture {
 protected:
  void TearDown() override {
    if (timer_ != nullptr) RemoveEventLoopTimer(timer_);
    if (timerUpp_ != nullptr) DisposeEventLoopTimerUPP(timerUpp_);
    EventQueueFixture::TearDown();
  }
  // A repeating timer that runs the action each time.
  void Every(EventTimerInterval interval, std::function<void()> act) {
    act_ = std::move(act);
    timerUpp_ = NewEventLoopTimerUPP(
        [](EventLoopTimerRef, void* data) { (*static_cast<std::function<void()>*>(data))(); });
    ASSERT_EQ(
        InstallEventLoopTimer(GetMainEventLoop(), interval, interval, timerUpp_, &act_, &timer_),
        noErr);
  }

 private:
  std::function<void()> act_;
  EventLoopTimerUPP timerUpp_ = nullptr;
  EventLoopTimerRef timer_ = nullptr;
};

// A loop that only input could end starves once the script is out: the report names the loop,
// its depth, the time and the last step, and the world stays poisoned until Reset.
TEST_F(StarvationTest, ALoopWithoutInputStarvesAndPoisonsTheWorld) {
  WindowRef window = Make(kMovableModalWindowClass, {100, 100, 200, 300});
  sim::Input().Click({10, 600});
  std::string what;
  {
    sim::ExpectStarvation starvation;
    try {
      RunAppModalLoopForWindow(window);
    } catch (const sim::LoopStarved& starved) {
      what = starved.what();
    }
    EXPECT_TRUE(starvation.Starved());
  }
  EXPECT_NE(what.find("RunAppModalLoopForWindow(window "), std::string::npos) << what;
  EXPECT_NE(what.find("starved at t=0.033334 s, loop depth 1"), std::string::npos) << what;
  EXPECT_NE(what.find("no timer ends the loop; last step: MouseUp (600, 10) at t=0.033334 s"),
            std::string::npos)
      << what;
  EXPECT_TRUE(sim::AppModalWindows().empty()) << "the run unwound";

  EventRef event = nullptr;
  EXPECT_THROW(ReceiveNextEvent(0, nullptr, kEventDurationNoWait, true, &event), sim::LoopStarved);
  EXPECT_THROW(Button(), sim::LoopStarved);
}

TEST_F(StarvationTest, ResetClearsThePoison) {
  {
    sim::ExpectStarvation starvation;
    EXPECT_THROW(Next(kEventDurationForever), sim::LoopStarved);
  }
  TearDown();
  SetUp();
  EXPECT_EQ(Next(), (std::pair<UInt32, UInt32>{0, static_cast<UInt32>(eventLoopTimedOutErr)}));
}

// Repeating timers keep firing during the grace, so one that ends the run in time works; one that
// never does starves once the idle time passes the grace.
TEST_F(StarvationTest, TimersFireDuringTheGrace) {
  WindowRef window = Make(kMovableModalWindowClass, {100, 100, 200, 300});
  int firings = 0;
  Every(0.5, [&] {
    if (++firings == 4) QuitAppModalLoopForWindow(window);
  });
  EXPECT_EQ(RunAppModalLoopForWindow(window), noErr);
  EXPECT_EQ(Since(), 2000 * kMs);

  firings = -1000;
  {
    sim::ExpectStarvation starvation;
    EXPECT_THROW(RunAppModalLoopForWindow(window), sim::LoopStarved);
  }
  EXPECT_EQ(Since(), 10000 * kMs) << "idle since the script ran out: the first run's 2 s count";
}

// Polling counts as idle time; sim::Run neither counts nor starves.
TEST_F(StarvationTest, PollingStarvesAfterTheGraceAndRunNever) {
  sim::Run(60 * 1000 * kMs);
  EXPECT_EQ(Since(), 60 * 1000 * kMs);
  int polls = 0;
  {
    sim::ExpectStarvation starvation;
    EXPECT_THROW(
        while (true) {
          StillDown();
          ++polls;
        },
        sim::LoopStarved);
  }
  EXPECT_EQ(polls, 600);  // ten seconds of ticks
}

// An ExpectStarvation scope that sees none is itself reported.
TEST_F(StarvationTest, AnExpectedStarvationThatNeverCameIsReported) {
  sim::ExpectMisuse missing("ExpectStarvation", "expected misuse missing");
  sim::ExpectStarvation starvation;
  EXPECT_FALSE(starvation.Starved());
}

}  // namespace
}  // namespace queue_test
