// The idle timer: the use count, halts and pauses decide when the platform timer is installed, a
// failed install is tried again, and the tick dispatches null records only while it is held.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Events.h>
#include <sim/sim.h>

#include "carbon/dialogs/CallbackDiagnostics.h"
#include "carbon/windows/IdleTimer.h"
#include "carbon/windows/OSStatusException.h"
#include "tests/carbon/windows/TrackerFixture.h"

namespace {

class IdleTimerTest : public TrackerFixture {
 protected:
  // After each operation: the use count and whether the platform holds the timer.
  static void ExpectState(int32_t count, bool installed, const std::string& where) {
    EXPECT_EQ(GetIdleTimerUseCount(), count) << where;
    EXPECT_EQ(IsIdleTimerInstalled(), installed) << where;
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventLoopTimer), installed ? 1u : 0u) << where;
  }

  static unsigned char CountDispatch(void*, uint32_t) {
    dispatchTicks_.push_back(TickCount());
    return 1;
  }
  static unsigned char ThrowInDispatch(void*, uint32_t) { throw std::runtime_error("timer"); }

  static inline std::vector<uint32_t> dispatchTicks_;
};

constexpr uint64_t kSecond = 1000000;

TEST_F(IdleTimerTest, RunsExactlyWhileUsedUnpausedAndNotHalted) {
  struct Op {
    char op;  // Retain, reLease, Stop, Pause, resUme
    int32_t count;
    bool installed;
  };
  const std::vector<std::vector<Op>> sequences = {
      {{'R', 1, true}, {'R', 2, true}, {'L', 1, true}, {'L', 0, false}},
      {{'L', 0, false}, {'R', 1, true}, {'L', 0, false}},
      // A stop with users halts until the count has been back to 0.
      {{'R', 1, true},
       {'R', 2, true},
       {'S', 2, false},
       {'L', 1, false},
       {'R', 2, false},
       {'L', 1, false},
       {'L', 0, false},
       {'R', 1, true},
       {'L', 0, false}},
      // A stop without users halts nothing.
      {{'S', 0, false}, {'R', 1, true}, {'L', 0, false}},
      // Pauses keep the count and let nothing start.
      {{'R', 1, true},
       {'P', 1, false},
       {'R', 2, false},
       {'L', 1, false},
       {'U', 1, true},
       {'L', 0, false}},
      {{'P', 0, false},
       {'P', 0, false},
       {'R', 1, false},
       {'U', 1, false},
       {'U', 1, true},
       {'U', 1, true},
       {'L', 0, false}},
  };
  for (std::size_t s = 0; s < sequences.size(); ++s) {
    for (std::size_t i = 0; i < sequences[s].size(); ++i) {
      const Op& op = sequences[s][i];
      switch (op.op) {
        case 'R':
          RetainIdleTimer();
          break;
        case 'L':
          ReleaseIdleTimer();
          break;
        case 'S':
          StopIdleTimer();
          break;
        case 'P':
          PauseIdleTimer();
          break;
        case 'U':
          ResumeIdleTimer();
          break;
      }
      ExpectState(op.count, op.installed,
                  "sequence " + std::to_string(s) + " step " + std::to_string(i));
    }
  }
}

TEST_F(IdleTimerTest, AFailedInstallThrowsOnceAndIsTriedAgain) {
  sim::Fail(sim::Api::InstallEventLoopTimer);
  EXPECT_THROW(RetainIdleTimer(), OSStatusException);
  ExpectState(1, false, "failed retain");
  RetainIdleTimer();
  ExpectState(2, true, "second retain");
  // A resume cannot throw: its failure waits for the next transition.
  PauseIdleTimer();
  sim::Fail(sim::Api::InstallEventLoopTimer);
  ResumeIdleTimer();
  ExpectState(2, false, "failed resume");
  ReleaseIdleTimer();
  StartIdleTimer();
  ExpectState(1, true, "start");
  ReleaseIdleTimer();
  ExpectState(0, false, "last release");
  // A use for a block gives itself back when its install fails.
  sim::Fail(sim::Api::InstallEventLoopTimer);
  EXPECT_THROW(IdleTimerUse use, OSStatusException);
  ExpectState(0, false, "failed use");
}

TEST_F(IdleTimerTest, TheTickDispatchesOnlyWhileHeld) {
  TestModelDialog& dialog = NewDialog(2);
  // A timer of interval 0 fires at every dispatched record.
  dialog.CreateTimer(0, kNeverAbort, &CountDispatch, nullptr);
  dispatchTicks_.clear();
  sim::Run(kSecond);
  EXPECT_TRUE(dispatchTicks_.empty());

  RetainIdleTimer();
  sim::Run(kSecond);
  ReleaseIdleTimer();
  ASSERT_GE(dispatchTicks_.size(), 2u);
  // On the timer's 50-ms (3-tick) schedule, never two records in one period: no drift.
  for (std::size_t i = 1; i < dispatchTicks_.size(); ++i) {
    const uint32_t gap = dispatchTicks_[i] - dispatchTicks_[i - 1];
    EXPECT_GE(gap, 3u) << i;
    EXPECT_EQ(gap % 3, 0u) << i;
  }
  EXPECT_LE(dispatchTicks_.size(), 21u);

  const std::size_t held = dispatchTicks_.size();
  sim::Run(kSecond);
  {
    const IdleTimerPause pause;
    RetainIdleTimer();
    sim::Run(kSecond);
    ReleaseIdleTimer();
  }
  EXPECT_EQ(dispatchTicks_.size(), held);
}

TEST_F(IdleTimerTest, TheTickSwallowsFailuresAndReportsThem) {
  static std::vector<std::string> reported;
  reported.clear();
  SetCallbackFailureHook([](const char* callback, const char* what) {
    reported.push_back(std::string(callback) + ": " + what);
  });
  TestModelDialog& dialog = NewDialog(2);
  dialog.CreateTimer(0, kNeverAbort, &ThrowInDispatch, nullptr);
  RetainIdleTimer();
  sim::Run(60000);
  ReleaseIdleTimer();
  SetCallbackFailureHook(nullptr);
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.front(), "IdleTimerTick: timer");
}

}  // namespace
