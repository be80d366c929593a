// The pool of 20 regions behind RegionHolder: reuse, overflow, and the shutdown disposal.
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "carbon/windows/RegionHolder.h"
#include "frame/ErrorBoundary.h"
#include "frame/ErrorCodes.h"

namespace {

// Tests how RegionHolder borrows QuickDraw regions from a fixed pool and gives them back. A
// released region stays allocated for the next holder, while one beyond the pool's capacity is
// disposed on release. The tests compare region handles to prove reuse and count live regions in
// the simulator to prove disposal. The pool outlasts a single holder, so the fixture empties it
// after each test.
constexpr std::size_t kPoolSize = 20;

class RegionPoolTest : public sim::SimTest {
 protected:
  // Holders local to a test are gone by now, so their regions are free and the disposal must leave
  // none. It runs before the base teardown, while the simulator can still count.
  void TearDown() override {
    DisposeRegionPool();
    EXPECT_EQ(Regions(), 0u);
    SimTest::TearDown();
  }

  static std::size_t Regions() { return sim::LiveCount(sim::ObjectKind::Region); }

  static std::vector<std::unique_ptr<RegionHolder>> Hold(std::size_t count) {
    std::vector<std::unique_ptr<RegionHolder>> holders;
    for (std::size_t i = 0; i < count; ++i)
      holders.push_back(std::make_unique<RegionHolder>());
    return holders;
  }
  static std::set<RgnHandle> Handles(const std::vector<std::unique_ptr<RegionHolder>>& holders) {
    std::set<RgnHandle> handles;
    for (const auto& holder : holders)
      handles.insert(holder->Get());
    return handles;
  }
};

TEST_F(RegionPoolTest, TheTwentyFirstRegionIsNotRecordedAndIsDisposed) {
  std::set<RgnHandle> pooled;
  {
    // All 21 holders are alive at once, so each must get a region of its own.
    auto holders = Hold(kPoolSize + 1);
    EXPECT_EQ(Handles(holders).size(), kPoolSize + 1);
    EXPECT_EQ(Regions(), kPoolSize + 1);
    holders.back().reset();
    EXPECT_EQ(Regions(), kPoolSize) << "the unrecorded region is disposed";
    // Drops the pointer that reset left null; Handles would otherwise dereference it.
    holders.pop_back();
    pooled = Handles(holders);
  }
  EXPECT_EQ(Regions(), kPoolSize) << "recorded regions stay for reuse";
  const auto again = Hold(kPoolSize);
  EXPECT_EQ(Handles(again), pooled);
  EXPECT_EQ(Regions(), kPoolSize);
}

TEST_F(RegionPoolTest, AReleasedRegionIsEmptiedAndHandedOutNext) {
  RegionHolder first;
  RegionHolder held;
  const RgnHandle region = first.Get();
  SetRectRgn(region, 0, 0, 10, 10);
  first.Release();
  EXPECT_EQ(first.Get(), nullptr);
  first.Release();  // nothing more to give back
  RegionHolder next;
  EXPECT_EQ(next.Get(), region);
  EXPECT_TRUE(EmptyRgn(next.Get()));
  // Two regions serve three holders: next took over the one that first gave back.
  EXPECT_EQ(Regions(), 2u);
}

// The shutdown disposes only free regions; one still held finds its entry afterwards and
// becomes free again.
TEST_F(RegionPoolTest, AHolderOutlivingDisposeRegionPoolReturnsItsRegion) {
  auto late = std::make_unique<RegionHolder>();
  const RgnHandle lateRegion = late->Get();
  { RegionHolder freed; }
  EXPECT_EQ(Regions(), 2u);
  DisposeRegionPool();
  // The freed region is gone, and the one that late holds survives.
  EXPECT_EQ(Regions(), 1u);
  late.reset();
  // Ending the late holder frees its pool entry without disposing the region, so the count stays
  // at 1.
  EXPECT_EQ(Regions(), 1u);
  RegionHolder next;
  EXPECT_EQ(next.Get(), lateRegion);
}

TEST_F(RegionPoolTest, ARefusedRegionIsExhaustedMemoryAtTheBoundary) {
  sim::Fail(sim::Api::NewRgn);
  EXPECT_EQ(Tessel::ReturnErrorCode([] { RegionHolder holder; }), kErrOutOfMemory);
  // The failed allocation leaves no region behind.
  EXPECT_EQ(Regions(), 0u);
  // A free pooled region needs no allocation.
  { RegionHolder pooled; }
  sim::Fail(sim::Api::NewRgn).Optional();
  EXPECT_EQ(Tessel::ReturnErrorCode([] { RegionHolder holder; }), kErrNone);
}

}  // namespace
