#include <cstring>

#include <mac/QuickDraw.h>
#include <sim_gtest.h>

namespace {

bool SameRect(const Rect& a, const Rect& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

Rect BoundsOf(RgnHandle rgn) {
  Rect bounds{-1, -1, -1, -1};
  GetRegionBounds(rgn, &bounds);
  return bounds;
}

class RegionTest : public sim::SimTest {};

TEST_F(RegionTest, RectangleRegions) {
  const struct {
    Rect rect;
    bool empty;
    Rect bounds;
  } cases[] = {
      {{10, 20, 30, 40}, false, {10, 20, 30, 40}},
      {{-32767, -32767, 32767, 32767}, false, {-32767, -32767, 32767, 32767}},
      {{10, 20, 10, 40}, true, {0, 0, 0, 0}},  // no height
      {{10, 40, 30, 20}, true, {0, 0, 0, 0}},  // turned over
  };
  RgnHandle a = NewRgn();
  RgnHandle b = NewRgn();
  EXPECT_TRUE(EmptyRgn(a));
  EXPECT_TRUE(SameRect(BoundsOf(a), {0, 0, 0, 0}));
  for (const auto& c : cases) {
    RectRgn(a, &c.rect);
    SetRectRgn(b, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
    EXPECT_EQ(EmptyRgn(a), c.empty);
    EXPECT_TRUE(SameRect(BoundsOf(a), c.bounds));
    EXPECT_TRUE(EqualRgn(a, b));
    SetEmptyRgn(b);
    EXPECT_EQ(EqualRgn(a, b), c.empty);  // every empty region is equal
    CopyRgn(a, b);
    EXPECT_TRUE(SameRect(BoundsOf(b), c.bounds));
  }
  DisposeRgn(a);
  DisposeRgn(b);
}

// GetClip and SetClip copy: changing the region afterwards leaves the clip alone.
TEST_F(RegionTest, TheClipIsCopied) {
  RgnHandle saved = NewRgn();
  GetClip(saved);
  EXPECT_TRUE(SameRect(BoundsOf(saved), {-32767, -32767, 32767, 32767}));
  RgnHandle clip = NewRgn();
  SetRectRgn(clip, 0, 0, 100, 50);
  SetClip(clip);
  SetEmptyRgn(clip);
  RgnHandle now = NewRgn();
  GetClip(now);
  EXPECT_TRUE(SameRect(BoundsOf(now), {0, 0, 50, 100}));
  const Rect turned{5, 5, 0, 0};
  ClipRect(&turned);
  GetClip(now);
  EXPECT_TRUE(EmptyRgn(now));
  SetClip(saved);
  GetClip(now);
  EXPECT_TRUE(EqualRgn(now, saved));
  for (RgnHandle rgn : {saved, clip, now})
    DisposeRgn(rgn);
}

TEST_F(RegionTest, RegionsAreCountedAndCanFail) {
  RgnHandle first = NewRgn();
  sim::Fail(sim::Api::NewRgn).OnCall(2);
  RgnHandle second = NewRgn();
  EXPECT_EQ(NewRgn(), nullptr);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Region), 2u);
  DisposeRgn(first);
  EXPECT_EQ(*first, nullptr);  // a stale region reads null
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Region), 1u);
  {
    sim::ExpectMisuse twice("DisposeRgn", "double dispose");
    DisposeRgn(first);
  }
  {
    sim::ExpectMisuse stale("EmptyRgn", "use after dispose");
    EXPECT_TRUE(EmptyRgn(first));
  }
  sim::Checkpoint();
  RgnHandle leaked = NewRgn();
  SetRectRgn(leaked, 1, 2, 3, 4);
  {
    sim::ExpectMisuse leak("CheckClean", "leak");
    sim::CheckClean();
    ASSERT_EQ(leak.Caught().size(), 1u);
    EXPECT_EQ(sim::Describe(leak.Caught()[0]),
              "CheckClean: leak of Region 3 (bounds (2, 1, 4, 3))");
  }
  DisposeRgn(second);
  DisposeRgn(leaked);
}

TEST_F(RegionTest, ForeignHandlesAreNeverRead) {
  MacRegion* master = nullptr;
  Rect untouched{1, 2, 3, 4};
  sim::ExpectMisuse unknown({}, "unknown reference");
  EXPECT_TRUE(EmptyRgn(&master));
  EXPECT_FALSE(EqualRgn(&master, &master));
  GetRegionBounds(&master, &untouched);
  SetClip(&master);
  EXPECT_TRUE(SameRect(untouched, {1, 2, 3, 4}));
  EXPECT_EQ(unknown.Caught().size(), 5u);
}

}  // namespace
