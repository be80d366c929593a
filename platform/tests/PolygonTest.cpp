// Polygons: recorded from lines, filled by the even-odd rule, and safe with bad counts and handles.
#include <mac/QuickDraw.h>
#include <sim_gtest.h>

namespace {

bool IsBlack(short h, short v) {
  RGBColor c{1, 1, 1};
  GetCPixel(h, v, &c);
  return c.red == 0 && c.green == 0 && c.blue == 0;
}

// A triangle drawn into a free port, current for the test.
class PolygonTest : public sim::SimTest {
 protected:
  void SetUp() override {
    sim::SimTest::SetUp();
    GetPort(&saved_);
    SetPort(port_ = CreateNewPort());
    poly_ = OpenPoly();
    MoveTo(2, 1);
    LineTo(12, 1);
    LineTo(2, 11);
    LineTo(2, 1);
    ClosePoly();
  }
  void TearDown() override {
    if (poly_ != nullptr) KillPoly(poly_);
    SetPort(saved_);
    DisposePort(port_);
    sim::SimTest::TearDown();
  }

  GrafPtr saved_ = nullptr;
  CGrafPtr port_ = nullptr;
  PolyHandle poly_ = nullptr;
};

TEST_F(PolygonTest, RecordsItsPointsAndFills) {
  ASSERT_NE(poly_, nullptr);
  EXPECT_EQ((*poly_)->polySize, 10 + 4 * 4);
  const Rect box = (*poly_)->polyBBox;
  EXPECT_EQ(box.top, 1);
  EXPECT_EQ(box.left, 2);
  EXPECT_EQ(box.bottom, 11);
  EXPECT_EQ(box.right, 12);
  EXPECT_EQ((*poly_)->polyPoints[0].h, 2);
  PaintPoly(poly_);
  EXPECT_TRUE(IsBlack(3, 2));
  EXPECT_TRUE(IsBlack(2, 9));
  EXPECT_FALSE(IsBlack(10, 10));  // beyond the diagonal
  EXPECT_FALSE(IsBlack(1, 2));
  ErasePoly(poly_);
  EXPECT_FALSE(IsBlack(3, 2));
  FramePoly(poly_);  // replays the lines: the pen ends at the last point
  Point pen;
  GetPen(&pen);
  EXPECT_EQ(pen.h, 2);
  EXPECT_EQ(pen.v, 1);
  EXPECT_TRUE(IsBlack(7, 1));
  EXPECT_FALSE(IsBlack(5, 5));
}

// A size counting fewer than one point draws nothing; one beyond the points reads no further.
TEST_F(PolygonTest, BadCountsDrawNothing) {
  MoveTo(40, 40);
  for (const short size : {10, 6, -32768}) {
    (*poly_)->polySize = size;
    PaintPoly(poly_);
    FramePoly(poly_);
    EXPECT_FALSE(IsBlack(3, 2)) << size;
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen.h, 40) << size;
  }
  (*poly_)->polySize = 32767;
  PaintPoly(poly_);
  EXPECT_TRUE(IsBlack(3, 2));
  EXPECT_FALSE(IsBlack(10, 10));
  PolyHandle empty = OpenPoly();
  ClosePoly();
  EXPECT_EQ((*empty)->polySize, 10);
  EXPECT_EQ((*empty)->polyBBox.right, 0);
  PaintPoly(empty);
  KillPoly(empty);
}

TEST_F(PolygonTest, BadHandlesAreMisuse) {
  KillPoly(poly_);
  PolyHandle stale = poly_;
  poly_ = nullptr;
  EXPECT_EQ(*stale, nullptr);
  MacPolygon* foreign = nullptr;
  RgnHandle rgn = NewRgn();
  const struct {
    PolyHandle bad;
    const char* what;
  } cases[] = {{stale, "use after dispose"},
               {&foreign, "unknown reference"},
               {reinterpret_cast<PolyHandle>(rgn), "wrong kind"},
               {nullptr, "null reference"}};
  for (const auto& c : cases) {
    sim::ExpectMisuse misuse({}, c.what);
    PaintPoly(c.bad);
    ErasePoly(c.bad);
    FramePoly(c.bad);
    EXPECT_EQ(misuse.Caught().size(), 3u) << c.what;
  }
  {
    sim::ExpectMisuse twice("KillPoly", "double dispose");
    KillPoly(stale);
  }
  DisposeRgn(rgn);
  // Killing a polygon while it records ends the recording.
  KillPoly(OpenPoly());
  sim::ExpectMisuse unbalanced("ClosePoly", "unbalanced pair");
  ClosePoly();
}

}  // namespace
