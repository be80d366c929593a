// OpenRgn ... CloseRgn: the current port's lines and frames become a region by the even-odd rule.
#include <initializer_list>

#include <mac/QuickDraw.h>
#include <sim_gtest.h>

namespace {

class RegionRecordingTest : public sim::SimTest {
 protected:
  void SetUp() override {
    sim::SimTest::SetUp();
    recorded_ = NewRgn();
    expected_ = NewRgn();
    piece_ = NewRgn();
  }
  void TearDown() override {
    for (RgnHandle rgn : {recorded_, expected_, piece_})
      DisposeRgn(rgn);
    sim::SimTest::TearDown();
  }
  // The union of the rectangles, to compare with.
  RgnHandle Rects(std::initializer_list<Rect> rects) {
    SetEmptyRgn(expected_);
    for (const Rect& r : rects) {
      RectRgn(piece_, &r);
      UnionRgn(expected_, piece_, expected_);
    }
    return expected_;
  }
  static void Path(std::initializer_list<Point> points) {
    MoveTo(points.begin()->h, points.begin()->v);
    for (const Point* p = points.begin() + 1; p != points.end(); ++p)
      LineTo(p->h, p->v);
  }

  RgnHandle recorded_ = nullptr;
  RgnHandle expected_ = nullptr;
  RgnHandle piece_ = nullptr;
};

TEST_F(RegionRecordingTest, LinesAndFramesMakeTheRegion) {
  OpenRgn();
  Path({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}});
  const Rect inner{2, 2, 8, 8};
  FrameRect(&inner);
  const Rect turned{30, 30, 20, 40};
  FrameRect(&turned);                 // encloses nothing
  Path({{20, 0}, {20, 4}, {24, 4}});  // left open: closes back to its start
  CloseRgn(recorded_);
  // The triangle takes the pixels whose centres lie inside it or on its left edge.
  Rects({{0, 0, 10, 10}, {20, 0, 21, 4}, {21, 1, 22, 4}, {22, 2, 23, 4}, {23, 3, 24, 4}});
  RectRgn(piece_, &inner);
  DiffRgn(expected_, piece_, expected_);
  EXPECT_TRUE(EqualRgn(recorded_, expected_));
}

TEST_F(RegionRecordingTest, OnlyTheOpeningPortRecords) {
  GrafPtr saved;
  GetPort(&saved);
  CGrafPtr other = CreateNewPort();
  OpenRgn();
  SetPort(other);
  Path({{0, 0}, {0, 5}, {5, 5}, {5, 0}});
  SetPort(saved);
  Path({{10, 10}, {10, 12}, {12, 12}, {12, 10}});
  CloseRgn(recorded_);
  EXPECT_TRUE(EqualRgn(recorded_, Rects({{10, 10, 12, 12}})));
  DisposePort(other);
}

TEST_F(RegionRecordingTest, UnbalancedPairsAreMisuse) {
  {
    sim::ExpectMisuse unbalanced({}, "unbalanced pair");
    CloseRgn(recorded_);
    OpenRgn();
    OpenRgn();
    EXPECT_EQ(OpenPoly(), nullptr);
    ClosePoly();
    EXPECT_EQ(unbalanced.Caught().size(), 4u);
  }
  const Rect square{0, 0, 4, 4};
  FrameRect(&square);  // the first OpenRgn still records
  {
    // A bad destination still ends the recording.
    sim::ExpectMisuse stale("CloseRgn", "null reference");
    CloseRgn(nullptr);
  }
  OpenRgn();
  CloseRgn(recorded_);
  EXPECT_TRUE(EmptyRgn(recorded_));
}

}  // namespace
