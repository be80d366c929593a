/*
 * Exercises the simulated QuickDraw region calls: building from rectangles, copying, set algebra,
 * the clip, and handles that are disposed, foreign or of another kind. The tests build regions,
 * run one call or a chain of calls, and compare the outcome through EqualRgn or BoundsOf. Misuse
 * is expected through scoped ExpectMisuse objects, which collect the reports made while they are
 * alive. Regions from Make are owned by the fixture, while those from NewRgn are disposed in the
 * test body. The gray region belongs to the simulated world and is not disposed by its caller.
 */
#include <cstring>
#include <initializer_list>
#include <vector>

#include <mac/QuickDraw.h>
#include <sim_gtest.h>

namespace {

// A bytewise comparison is enough because a Rect is four 16-bit integers with no padding.
bool SameRect(const Rect& a, const Rect& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

Rect BoundsOf(RgnHandle rgn) {
  // The start value differs from the bounds expected in these tests, so a GetRegionBounds that
  // writes nothing shows up as a mismatch.
  Rect bounds{-1, -1, -1, -1};
  GetRegionBounds(rgn, &bounds);
  return bounds;
}

// A region of the given rectangles, disposed with the test.
class RegionTest : public sim::SimTest {
 protected:
  void TearDown() override {
    // The regions go before the base teardown runs, so it does not find them alive.
    for (RgnHandle rgn : made_)
      DisposeRgn(rgn);
    sim::SimTest::TearDown();
  }
  RgnHandle Make(std::initializer_list<Rect> rects) {
    // The handle is copied out of the vector, so a later Make that grows made_ does not disturb
    // it. A new region is empty, which makes it the right start for the unions below.
    RgnHandle rgn = made_.emplace_back(NewRgn());
    RgnHandle piece = NewRgn();
    for (const Rect& r : rects) {
      RectRgn(piece, &r);
      UnionRgn(rgn, piece, rgn);
    }
    DisposeRgn(piece);
    return rgn;
  }

 private:
  std::vector<RgnHandle> made_;
};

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
    // A Rect holds top, left, bottom, right, but SetRectRgn takes left, top, right, bottom. The
    // first case {10, 20, 30, 40} is therefore passed as 20, 10, 40, 30.
    SetRectRgn(b, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
    EXPECT_EQ(EmptyRgn(a), c.empty);
    EXPECT_TRUE(SameRect(BoundsOf(a), c.bounds));
    EXPECT_TRUE(EqualRgn(a, b));
    SetEmptyRgn(b);
    EXPECT_EQ(EqualRgn(a, b), c.empty);  // every empty region is equal
    // The source comes first: b was just emptied and must take the bounds of a again.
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
  // Left 0, top 0, right 100, bottom 50, which reads back below as the Rect {0, 0, 50, 100}.
  SetRectRgn(clip, 0, 0, 100, 50);
  SetClip(clip);
  SetEmptyRgn(clip);
  RgnHandle now = NewRgn();
  GetClip(now);
  EXPECT_TRUE(SameRect(BoundsOf(now), {0, 0, 50, 100}));
  // The bottom 0 lies above the top 5, so the clip becomes empty instead of being turned the right
  // way round.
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
  // Calls are counted from here, so the region made before does not count: second is call 1 and
  // succeeds, and the next NewRgn is call 2 and returns null.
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
  // second is still alive, yet the check below reports one leak: only objects made after the
  // checkpoint count.
  sim::Checkpoint();
  RgnHandle leaked = NewRgn();
  SetRectRgn(leaked, 1, 2, 3, 4);
  {
    sim::ExpectMisuse leak("CheckClean", "leak");
    sim::CheckClean();
    ASSERT_EQ(leak.Caught().size(), 1u);
    // The region is number 3 because the failed NewRgn used up no number. The bounds print as top,
    // left, bottom, right, so 1, 2, 3, 4 from SetRectRgn becomes (2, 1, 4, 3).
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
  // EqualRgn reports both of its arguments, even though they are the same handle, and the other
  // three calls report one each: 1 + 2 + 1 + 1.
  EXPECT_EQ(unknown.Caught().size(), 5u);
}

// Each call works when its destination is one of its sources.
TEST_F(RegionTest, AlgebraWritesIntoItsSources) {
  const Rect square{0, 0, 10, 10};
  const Rect inner{3, 3, 6, 6};
  RgnHandle ring = Make({square});
  RgnHandle hole = Make({inner});
  DiffRgn(ring, hole, ring);
  EXPECT_FALSE(IsRegionRectangular(ring));
  EXPECT_TRUE(SameRect(BoundsOf(ring), square));
  EXPECT_FALSE(PtInRgn({4, 4}, ring));
  // A Point is vertical first: row 2 lies in the band above the hole, which starts at row 3.
  EXPECT_TRUE(PtInRgn({2, 4}, ring));
  EXPECT_FALSE(RectInRgn(&inner, ring));
  UnionRgn(hole, ring, hole);  // the rectangle is the first source here
  EXPECT_TRUE(EqualRgn(hole, Make({square})));
  // ring is the square without the inner part and hole is now the full square, so the exclusive or
  // leaves just the inner rectangle.
  XorRgn(ring, hole, hole);
  EXPECT_TRUE(EqualRgn(hole, Make({inner})));
  SectRgn(ring, hole, ring);
  EXPECT_TRUE(EmptyRgn(ring));

  RgnHandle two = Make({{0, 0, 4, 4}, {0, 7, 4, 11}});
  // A negative inset grows the region. The columns 0 to 4 and 7 to 11 become -1 to 5 and 6 to 12,
  // leaving column 5 open.
  InsetRgn(two, -1, 0);  // the gap closes to one pixel
  EXPECT_TRUE(EqualRgn(two, Make({{0, -1, 4, 5}, {0, 6, 4, 12}})));
  InsetRgn(two, -1, -1);
  EXPECT_TRUE(IsRegionRectangular(two));
  // The bounds are {-1, -2, 5, 13} before the move. Left becomes 32765, while right would be 32780
  // and is held at 32767.
  OffsetRgn(two, 32767, 0);  // squeezed to the SInt16 edge
  EXPECT_TRUE(SameRect(BoundsOf(two), {-1, 32765, 5, 32767}));
}

// Adding rectangles one by one in any order gives one canonical region.
TEST_F(RegionTest, InvalidationOrderDoesNotMatter) {
  RgnHandle forward = NewRgn();
  RgnHandle backward = NewRgn();
  RgnHandle piece = NewRgn();
  constexpr short kCount = 20;
  for (short i = 0; i < kCount; ++i) {
    // Each piece is 9 wide and 5 high and starts 3 rows below the one before, so neighbours share
    // 2 rows. For i = 1 it spans columns 7 to 16 and rows 3 to 8.
    SetRectRgn(piece, short(i * 7 % 30), short(i * 3), short(i * 7 % 30 + 9), short(i * 3 + 5));
    UnionRgn(forward, piece, forward);
    const short j = kCount - 1 - i;
    SetRectRgn(piece, short(j * 7 % 30), short(j * 3), short(j * 7 % 30 + 9), short(j * 3 + 5));
    UnionRgn(piece, backward, backward);
  }
  EXPECT_TRUE(EqualRgn(forward, backward));
  EXPECT_FALSE(IsRegionRectangular(forward));
  for (RgnHandle rgn : {forward, backward, piece})
    DisposeRgn(rgn);
}

TEST_F(RegionTest, BadHandlesLeaveTheDestinationAlone) {
  RgnHandle kept = Make({{1, 1, 5, 5}});
  RgnHandle stale = NewRgn();
  DisposeRgn(stale);
  MacRegion* foreign = nullptr;
  PixPatHandle pattern = NewPixPat();
  RgnHandle wrongKind = reinterpret_cast<RgnHandle>(pattern);
  const struct {
    RgnHandle bad;
    const char* what;
  } cases[] = {{stale, "use after dispose"},
               {&foreign, "unknown reference"},
               {wrongKind, "wrong kind"},
               {nullptr, "null reference"}};
  for (const auto& c : cases) {
    sim::ExpectMisuse misuse({}, c.what);
    SectRgn(c.bad, kept, kept);
    UnionRgn(kept, c.bad, kept);
    DiffRgn(kept, kept, c.bad);
    XorRgn(c.bad, c.bad, kept);
    OffsetRgn(c.bad, 1, 1);
    InsetRgn(c.bad, 1, 1);
    EXPECT_FALSE(PtInRgn({2, 2}, c.bad));
    EXPECT_FALSE(IsRegionRectangular(c.bad));
    // XorRgn reports its two bad sources separately and the other seven calls report one each,
    // which makes nine.
    EXPECT_EQ(misuse.Caught().size(), 9u) << c.what;
    EXPECT_TRUE(SameRect(BoundsOf(kept), {1, 1, 5, 5})) << c.what;
  }
  {
    sim::ExpectMisuse null("RectInRgn", "bad argument");
    EXPECT_FALSE(RectInRgn(nullptr, kept));
  }
  DisposePixPat(pattern);
}

// The desktop spans every screen; the region belongs to the stand-in.
class GrayRegionTest : public RegionTest {
 protected:
  sim::WorldConfig Config() const override {
    sim::WorldConfig config;
    config.screens = {sim::ScreenConfig{{0, 0, 900, 1440}, 32, true, true},
                      sim::ScreenConfig{{100, 1440, 868, 2464}, 8, false, true}};
    return config;
  }
};

TEST_F(GrayRegionTest, TheGrayRegionIsTheScreensUnion) {
  RgnHandle gray = GetGrayRgn();
  EXPECT_EQ(GetGrayRgn(), gray);
  EXPECT_TRUE(EqualRgn(gray, Make({{0, 0, 900, 1440}, {100, 1440, 868, 2464}})));
  // Row 50 is inside the bounding box but above the second screen, which starts at row 100.
  EXPECT_FALSE(PtInRgn({50, 2000}, gray));
  {
    sim::ExpectMisuse refused("DisposeRgn", "bad argument");
    DisposeRgn(gray);
  }
  OffsetRgn(gray, 5, 5);  // a caller's change does not move the desktop
  EXPECT_TRUE(SameRect(BoundsOf(GetGrayRgn()), {0, 0, 900, 2464}));
  // Left alive: the world's check at the end does not count it as a leak.
}

}  // namespace
