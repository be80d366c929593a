// The context's termination: the toolkit back end's timers go right after the object model's, and
// none fires or is made afterwards.
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "FakeTimerOwner.h"
#include "InProcessHostFixture.h"
#include "frame/ZEKContextListener.h"
#include "model/dialogs/TimerTable.h"

namespace {

using ZEKSpace::AdapterTimerTable;

int gFirings = 0;

unsigned char CountFiring(void*, uint32_t) {
  ++gFirings;
  return 1;
}

// Enlisted after the back ends' own listeners: sees both tables right after its rank's clear.
class RankProbe final : public ZEKContextListener {
 public:
  explicit RankProbe(Rank rank) : ZEKContextListener(rank) {}
  void OnContextTerminate(ZEKContext&) override {
    seen.emplace_back(TimerTable::Count(), AdapterTimerTable::Count());
  }
  std::vector<std::pair<std::size_t, std::size_t>> seen;  // model's, toolkit's
};

class AdapterTimersTerminationTest : public InProcessHostFixture {
 protected:
  void TearDown() override {
    AdapterTimerTable::ReopenForTesting();
    InProcessHostFixture::TearDown();
  }
};

TEST_F(AdapterTimersTerminationTest, ToolkitTimersGoRightAfterTheModelsAndNoneFiresAfterwards) {
  const RankProbe afterModel(ZEKContextListener::Rank::Model);
  const RankProbe afterToolkitTimers(ZEKContextListener::Rank::ToolkitTimers);
  Start();
  FakeTimerOwner owner;
  TimerTable::CreateTimer(&owner, 0, 0, OwnerTimerProcs{&CountFiring, nullptr});
  ASSERT_NE(owner.CreateCallbackTimer(0, 0, &CountFiring, nullptr), 0u);
  gFirings = 0;

  ASSERT_EQ(host().Shutdown(plugin()), 0);
  using Seen = std::vector<std::pair<std::size_t, std::size_t>>;
  EXPECT_EQ(afterModel.seen, (Seen{{0, 1}}));
  EXPECT_EQ(afterToolkitTimers.seen, (Seen{{0, 0}}));
  EXPECT_EQ(owner.CreateCallbackTimer(0, 0, &CountFiring, nullptr), 0u);
  sim::Run(200000);
  EXPECT_EQ(gFirings, 0);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventLoopTimer), 0u);
}

}  // namespace
