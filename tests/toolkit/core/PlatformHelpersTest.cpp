// The platform error gate, colour components, the pointer vector and the region pool.
#include <climits>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "toolkit/core/ryx_ColorComponents.h"
#include "toolkit/core/ryx_MacError.h"
#include "toolkit/core/ryx_PortSaver.h"
#include "toolkit/core/ryx_PtrVector.h"
#include "toolkit/core/ryx_RegionPool.h"

namespace {

// Checks small helpers, each on its own. The error gate, the colour conversion and the pointer
// vector are tested as plain code, while the region pool and the port saver run on the simulated
// platform, where live-object counts and the current port serve as evidence. The pool outlives a
// single test, so its fixture drops it at the end.
TEST(MacErrorTest, OnlyFailuresThrowEachWithItsOwnText) {
  EXPECT_EQ(RYX::CheckMacError(0), 0);
  // This status is not zero, yet it passes through and is returned to the caller unchanged.
  EXPECT_EQ(RYX::CheckMacError(-9874), -9874);
  const struct {
    OSStatus status;
    const char* text;
  } failures[] = {
      {-50, "A Mac OS routine returned error value -50"},
      {INT32_MIN, "A Mac OS routine returned error value -2147483648"},
      {1, "A Mac OS routine returned error value 1"},
  };
  // The exceptions are copied and their texts read only after the loop. Each copy must carry its
  // own message; a text shared between them would show the last status everywhere.
  std::vector<RYX::MacError> caught;
  for (const auto& failure : failures) {
    try {
      RYX::CheckMacError(failure.status);
      ADD_FAILURE() << failure.status << " passed";
    } catch (const RYX::MacError& e) {
      EXPECT_EQ(e.GetStatus(), failure.status);
      caught.push_back(e);
    }
  }
  ASSERT_EQ(caught.size(), std::size(failures));
  for (std::size_t i = 0; i < caught.size(); ++i) {
    EXPECT_STREQ(caught[i].what(), failures[i].text);
    // The qualified call goes past the override to the fixed text held by the base class, which
    // has no number in it.
    EXPECT_STREQ(caught[i].std::runtime_error::what(), "A Mac OS routine returned an error value");
  }
}

TEST(ColorComponentsTest, EightAndSixteenBitsConvertBothWays) {
  const struct {
    uint16_t value;
    uint16_t to16;  // of the value's low 8 bits
    uint8_t to8;
  } cases[] = {{0, 0, 0}, {128, 32896, 0}, {255, 65535, 1}, {65535, 65535, 255}};
  // Widening multiplies by 257, so 128 becomes 32896 and 255 becomes 65535. Narrowing divides by
  // 257 and rounds: 128 gives 0.498, hence 0, and 255 gives 0.992, hence 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RYX::ColorComponent8To16(static_cast<uint8_t>(c.value)), c.to16);
    EXPECT_EQ(RYX::ColorComponent16To8(c.value), c.to8);
  }
  EXPECT_EQ(RYX::ColorComponent16To8(32896), 128);
  EXPECT_EQ(RYX::ColorComponent16To8(385), 1) << "1.498 rounds down";
  EXPECT_EQ(RYX::ColorComponent16To8(386), 2) << "1.502 rounds up";
}

TEST(PtrVectorTest, GrowsErasesAndWalksBothWays) {
  int values[100];
  RYX::PtrVector vector;
  EXPECT_TRUE(vector.empty());
  for (int& value : values)
    vector.PushBack(&value);
  ASSERT_EQ(vector.size(), 100u);
  EXPECT_EQ(vector.at(99), &values[99]);
  EXPECT_THROW(vector.at(100), std::out_of_range);

  // Erasing returns the position of the element that moved up, here the one after the removed
  // entry; at the end of the vector that position is end().
  auto next = vector.Erase(vector.begin() + 1);
  EXPECT_EQ(*next, &values[2]);
  EXPECT_EQ(vector.size(), 99u);
  const auto afterLast = vector.Erase(vector.end() - 1);
  EXPECT_EQ(afterLast, vector.end());
  // Clearing sets the slot to null but keeps it, so the 98 entries left by the two erasures are
  // still counted below.
  vector.ClearAt(0);
  EXPECT_EQ(vector.at(0), nullptr);
  EXPECT_EQ(*vector.rbegin(), &values[98]);
  EXPECT_EQ(vector.rend() - vector.rbegin(), 98);

  vector.Destroy();
  EXPECT_TRUE(vector.empty());
  EXPECT_EQ(vector.begin(), vector.end());
  // Destroy leaves an empty vector that can be filled again.
  vector.PushBack(&values[0]);
  EXPECT_EQ(vector.at(0), &values[0]);
}

class RegionPoolTest : public sim::SimTest {
 protected:
  void TearDown() override {
    // The pool's regions are platform objects, so they are given up before the base fixture takes
    // the simulation down.
    RYX::DropRegionPool();
    SimTest::TearDown();
  }
  static std::size_t Regions() { return sim::LiveCount(sim::ObjectKind::Region); }
};

TEST_F(RegionPoolTest, TwentyRegionsArePooledAndTheRestDisposed) {
  std::vector<RgnHandle> taken(21, nullptr);
  for (RgnHandle& region : taken)
    RYX::AcquireRegion(region);
  EXPECT_EQ(Regions(), 21u);
  RYX::ReleaseRegion(taken[20]);
  // Releasing also nulls the caller's handle, whether the region is disposed or goes back to the
  // pool.
  EXPECT_EQ(taken[20], nullptr);
  EXPECT_EQ(Regions(), 20u) << "the 21st is disposed";

  const RgnHandle pooled = taken[3];
  // The region gets a shape before it is released, so finding it empty after reuse shows that the
  // pool clears it.
  SetRectRgn(pooled, 0, 0, 10, 10);
  RYX::ReleaseRegion(taken[3]);
  EXPECT_EQ(Regions(), 20u) << "a pooled one stays";
  RgnHandle again = nullptr;
  RYX::AcquireRegion(again);
  // Entry 3 is the only one free at this point, so the same handle has to come back.
  EXPECT_EQ(again, pooled);
  EXPECT_TRUE(EmptyRgn(again));
  RgnHandle none = nullptr;
  RYX::ReleaseRegion(none);

  // Entries 3 and 20 are null by now, and releasing them does nothing; the region once in entry 3
  // is returned through the other handle.
  for (RgnHandle& region : taken)
    RYX::ReleaseRegion(region);
  RYX::ReleaseRegion(again);
  RYX::DropRegionPool();
  EXPECT_EQ(Regions(), 0u);
}

TEST_F(RegionPoolTest, AFailedNewRegionThrowsAndChangesNothing) {
  sim::Fail(sim::Api::NewRgn);
  RgnHandle region = nullptr;
  EXPECT_THROW(RYX::AcquireRegion(region), std::bad_alloc);
  EXPECT_EQ(region, nullptr);
  // All twenty entries are still there for the next regions.
  std::vector<RgnHandle> taken(20, nullptr);
  for (RgnHandle& r : taken)
    RYX::AcquireRegion(r);
  for (RgnHandle& r : taken)
    RYX::ReleaseRegion(r);
  // Had the failed request used up an entry, the twentieth region would not have been pooled and
  // only 19 would remain.
  EXPECT_EQ(Regions(), 20u);
}

class PortSaverTest : public sim::SimTest {
 protected:
  static GrafPtr CurrentPort() {
    GrafPtr port = nullptr;
    GetPort(&port);
    return port;
  }
};

TEST_F(PortSaverTest, TheSavedPortComesBackUnlessItWasDisposed) {
  const GrafPtr outer = CreateNewPort();
  const GrafPtr inner = CreateNewPort();
  SetPort(outer);
  {
    const RYX::PortSaver saver(inner);
    EXPECT_EQ(CurrentPort(), inner);
  }
  EXPECT_EQ(CurrentPort(), outer);
  {
    const RYX::PortSaver saver(inner);
    // The port to go back to disappears while the saver is active, so its destructor must leave
    // the current port alone.
    DisposePort(outer);
  }
  EXPECT_EQ(CurrentPort(), inner) << "the disposed port is not set again";
  // No switch to a dead port was even attempted; the platform would have counted it.
  EXPECT_EQ(sim::IgnoredPortSwitches(), 0);
  DisposePort(inner);
}

TEST_F(PortSaverTest, AWindowsPortIsSetForTheBlock) {
  const GrafPtr before = CurrentPort();
  const Rect bounds{50, 50, 150, 250};
  WindowRef window = nullptr;
  ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowNoAttributes, &bounds, &window), noErr);
  {
    const RYX::PortSaver saver(window);
    // Given a window, the saver switches to the port belonging to that window.
    EXPECT_EQ(CurrentPort(), GetWindowPort(window));
  }
  EXPECT_EQ(CurrentPort(), before);
  DisposeWindow(window);
}

}  // namespace
