// The context's termination: after the platform's, the toolkit drops its caches of platform
// objects and answers and disables dispatch for good.
#include <vector>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "InProcessHostFixture.h"
#include "frame/ZEKContextListener.h"
#include "tests/toolkit/core/ToolkitDoubles.h"
#include "toolkit/core/ryx_FontStyleTable.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_PlatformTests.h"
#include "toolkit/core/ryx_RegionPool.h"
#include "toolkit/core/ryx_ToolkitCache.h"

namespace {

// Lives at namespace scope because the cache takes a plain function, which can capture nothing; a
// test that reads it must zero it first.
int gDrops = 0;

void CountDrop() noexcept {
  ++gDrops;
}

// Sees whether toolkit dispatch still runs when the platform terminates.
class PlatformRankProbe final : public ZEKContextListener {
 public:
  PlatformRankProbe() : ZEKContextListener(Rank::Platform) {}
  void OnContextTerminate(ZEKContext&) override {
    dispatchEnabled.push_back(RYX::EventDispatcher::IsDispatchEnabled());
  }
  // One entry for each termination, so comparing the whole vector also checks that the probe ran
  // exactly once.
  std::vector<bool> dispatchEnabled;
};

class ToolkitTerminationTest : public InProcessHostFixture {
 protected:
  void SetUp() override {
    InProcessHostFixture::SetUp();
    RYX::EventDispatcher::EnableDispatchForTesting();
  }
  // Dispatch is enabled last, because a shutdown in the test or in the base leaves it off for the
  // whole process and would silence later tests.
  void TearDown() override {
    InProcessHostFixture::TearDown();
    RYX::EventDispatcher::EnableDispatchForTesting();
  }
};

TEST_F(ToolkitTerminationTest, AfterShutdownNoToolkitEventReachesAHandler) {
  const PlatformRankProbe probe;
  Start();
  TestItem item;
  int runs = 0;
  // The handler leaves the event's handled state alone, and Dispatch must still answer true.
  item.AddHandler(RYX::Kind::Action, FunctionHandler([&](RYX::Event&) { ++runs; }));
  RYX::Event before(RYX::Kind::Action, &item);
  EXPECT_TRUE(item.Dispatch(before));

  ASSERT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_EQ(probe.dispatchEnabled, std::vector<bool>{true}) << "the platform terminates first";
  RYX::Event after(RYX::Kind::Action, &item);
  EXPECT_FALSE(item.Dispatch(after));
  EXPECT_EQ(runs, 1);
}

TEST_F(ToolkitTerminationTest, TheToolkitsCachesGoWithTheContext) {
  const RYX::ToolkitCache enlisted(&CountDrop);
  // Zeroed after the cache enlists, so that the count covers only what Start and Shutdown cause.
  gDrops = 0;
  Start();
  uint32_t index = 0;
  RYX::GetFontStyleIndex({RYX::Keys::StyleBoldFont()}, index);
  RgnHandle region = nullptr;
  RYX::AcquireRegion(region);
  // Releasing the region leaves it in the pool, so that the shutdown has a platform object to
  // dispose.
  RYX::ReleaseRegion(region);
  sim::SetMainBundleInfo({sim::MainBundleInfo::Kind::kIdentifier, kStandInBrowserBundleIdentifier});
  EXPECT_TRUE(RYX::IsHostTheBrowser());

  ASSERT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_EQ(gDrops, 1);
  EXPECT_EQ(RYX::FontStyleTable::Count(), 0u);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Region), 0u) << "the pooled region is disposed";
  // The host is changed so that a remembered true and a fresh answer differ.
  sim::SetMainBundleInfo({sim::MainBundleInfo::Kind::kNoDictionary, ""});
  EXPECT_FALSE(RYX::IsHostTheBrowser()) << "asked again";
  // Drops the false that the line above has just cached, which later tests would otherwise
  // inherit.
  RYX::ForgetPlatformTests();
}

}  // namespace
