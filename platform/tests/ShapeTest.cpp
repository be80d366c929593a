// The shape calls: exact pixel sets of rectangles, ovals, rounded rectangles, arcs and regions.
#include <functional>

#include <mac/QuickDraw.h>
#include <sim/Snapshot.h>

#include "RasterFixture.h"

namespace {

using raster_test::MakeRect;
using raster_test::RasterTest;
using raster_test::Rows;

// One drawing and the picture it must leave on an 8 by 6 canvas, a string for each row: "#" is a
// painted pixel and "." a white one.
struct ShapeCase {
  const char* name;
  Point penSize;  // {height, width}
  std::function<void()> draw;
  Rows art;
};

class ShapeTest : public RasterTest {
 protected:
  // Erasing and setting the pen first makes each case independent of the one before. A Point
  // stores the height first while PenSize takes the width first, so {1, 2} becomes a pen 2 wide
  // and 1 tall.
  void Check(const ShapeCase& c) {
    EraseRect(&bounds_);
    PenSize(c.penSize.h, c.penSize.v);
    c.draw();
    EXPECT_EQ(Art(), c.art) << c.name;
  }
};

// MakeRect takes left, top, right, bottom, so this one covers columns 1 to 6 and rows 1 to 4; the
// right and bottom edges are excluded.
const Rect kInner = MakeRect(1, 1, 7, 5);  // 6 wide, 4 tall
const Rect kSquare = MakeRect(0, 0, 6, 6);
const Rect kWide = MakeRect(0, 0, 8, 6);

TEST_F(ShapeTest, Rectangles) {
  // Frames lie inside the rectangle. A pen 3 tall puts two bands of 3 rows into a height of 4, so
  // they overlap and fill it; a pen with a height of 0 draws nothing, even at a width of 1.
  const ShapeCase cases[] = {
      {"paint covers [top, bottom) x [left, right)",
       {1, 1},
       [] { PaintRect(&kInner); },
       {"........", ".######.", ".######.", ".######.", ".######.", "........"}},
      {"frame, 1 px",
       {1, 1},
       [] { FrameRect(&kInner); },
       {"........", ".######.", ".#....#.", ".#....#.", ".######.", "........"}},
      {"frame, pen 2 wide 1 tall",
       {1, 2},
       [] { FrameRect(&kInner); },
       {"........", ".######.", ".##..##.", ".##..##.", ".######.", "........"}},
      {"frame, pen larger than half",
       {3, 1},
       [] { FrameRect(&kInner); },
       {"........", ".######.", ".######.", ".######.", ".######.", "........"}},
      {"frame, no pen",
       {0, 1},
       [] { FrameRect(&kInner); },
       {"........", "........", "........", "........", "........", "........"}},
      {"erase inside paint",
       {1, 1},
       [] {
         PaintRect(&kWide);
         EraseRect(&kInner);
       },
       {"########", "#......#", "#......#", "#......#", "#......#", "########"}},
      {"invert",
       {1, 1},
       [] {
         // Columns 0 to 3 start black. Inverting columns 1 to 6 turns 1 to 3 white and 4 to 6
         // black, which gives "#...###." in rows 1 to 4.
         const Rect left = MakeRect(0, 0, 4, 6);
         PaintRect(&left);
         InvertRect(&kInner);
       },
       {"####....", "#...###.", "#...###.", "#...###.", "#...###.", "####...."}},
      {"inverted rectangle draws nothing",
       {1, 1},
       [] {
         // The right edge lies left of the left edge and the bottom above the top; the call does
         // not swap them.
         const Rect inverted = MakeRect(5, 4, 1, 1);
         PaintRect(&inverted);
       },
       {"........", "........", "........", "........", "........", "........"}},
  };
  for (const ShapeCase& c : cases)
    Check(c);
}

TEST_F(ShapeTest, OvalsTakePixelsWhoseCentresLieInside) {
  // In the 4 by 4 oval, a corner pixel's centre is 1.5 from the middle both ways: 2.25 + 2.25 =
  // 4.5 exceeds the squared radius of 4, so it stays white. Its neighbour gives 0.25 + 2.25 = 2.5
  // and is painted. A frame is the oval less the same oval inset by the pen.
  const ShapeCase cases[] = {
      {"4x4",
       {1, 1},
       [] {
         const Rect r = MakeRect(1, 1, 5, 5);
         PaintOval(&r);
       },
       {"........", "..##....", ".####...", ".####...", "..##....", "........"}},
      {"6x6",
       {1, 1},
       [] { PaintOval(&kSquare); },
       {".####...", "######..", "######..", "######..", "######..", ".####..."}},
      {"6x6 framed",
       {1, 1},
       [] { FrameOval(&kSquare); },
       {".####...", "##..##..", "#....#..", "#....#..", "##..##..", ".####..."}},
      {"invert",
       {1, 1},
       [] {
         // On an all-black canvas, inverting and erasing the oval must give the same picture, so
         // both cases share one expectation.
         PaintRect(&kWide);
         InvertOval(&kSquare);
       },
       {"#....###", "......##", "......##", "......##", "......##", "#....###"}},
      {"erase",
       {1, 1},
       [] {
         PaintRect(&kWide);
         EraseOval(&kSquare);
       },
       {"#....###", "......##", "......##", "......##", "......##", "#....###"}},
      {"rounded 8x6, corners 4x4",
       {1, 1},
       [] { PaintRoundRect(&kWide, 4, 4); },
       {".######.", "########", "########", "########", "########", ".######."}},
      {"rounded 8x6 framed",
       {1, 1},
       [] { FrameRoundRect(&kWide, 4, 4); },
       {".######.", "#......#", "#......#", "#......#", "#......#", ".######."}},
      {"rounded without corners",
       {1, 1},
       [] { PaintRoundRect(&kInner, 0, 9); },
       {"........", ".######.", ".######.", ".######.", ".######.", "........"}},
  };
  for (const ShapeCase& c : cases)
    Check(c);
}

TEST_F(ShapeTest, ArcsRunClockwiseFromTwelve) {
  // The upper right quarter of the 6 by 6 oval, columns 3 to 5 and rows 0 to 2. Three cases reach
  // it by different angles: forwards from 0, backwards from 90, and from 360, which wraps to 0.
  const Rows topRight{"...##...", "...###..", "...###..", "........", "........", "........"};
  // The arguments are a start and a sweep, not a start and an end, so 90 and 180 cover the lower
  // half. A sweep of 400 passes a whole turn and gives the full oval. A framed arc draws only the
  // curve, with no line closing it.
  const ShapeCase cases[] = {
      {"0 to 90", {1, 1}, [] { PaintArc(&kSquare, 0, 90); }, topRight},
      {"backwards from 90", {1, 1}, [] { PaintArc(&kSquare, 90, -90); }, topRight},
      {"angles wrap", {1, 1}, [] { PaintArc(&kSquare, 360, 90); }, topRight},
      {"a whole turn is the oval",
       {1, 1},
       [] { PaintArc(&kSquare, 45, 400); },
       {".####...", "######..", "######..", "######..", "######..", ".####..."}},
      {"no angle, nothing",
       {1, 1},
       [] { PaintArc(&kSquare, 10, 0); },
       {"........", "........", "........", "........", "........", "........"}},
      {"framed lower half",
       {1, 1},
       [] { FrameArc(&kSquare, 90, 180); },
       {"........", "........", "........", "#....#..", "##..##..", ".####..."}},
  };
  for (const ShapeCase& c : cases)
    Check(c);
}

// Shapes at the ends of the coordinate range cost only the pixels they can reach.
TEST_F(ShapeTest, ExtremeShapes) {
  // Centred on the origin, with the canvas just right of and below the centre. The canvas
  // therefore lies wholly in the quarter from 90 to 180 degrees, and the quarter from 0 to 90
  // paints none of it.
  const Rect huge = MakeRect(-32767, -32767, 32767, 32767);
  const Rows full{"########", "########", "########", "########", "########", "########"};
  const Rows none{"........", "........", "........", "........", "........", "........"};
  // The frame runs more than 32000 pixels away from the canvas, so nothing of it shows. A negative
  // pen draws nothing, just like an empty one.
  const ShapeCase cases[] = {
      {"oval", {1, 1}, [&] { PaintOval(&huge); }, full},
      {"lower right quarter", {1, 1}, [&] { PaintArc(&huge, 90, 90); }, full},
      {"upper right quarter", {1, 1}, [&] { PaintArc(&huge, 0, 90); }, none},
      {"framed, far from the frame", {1, 1}, [&] { FrameRoundRect(&huge, 32767, -5); }, none},
      {"negative pen", {-1, -1}, [&] { FrameOval(&kSquare); }, none},
  };
  for (const ShapeCase& c : cases)
    Check(c);
}

TEST_F(ShapeTest, Regions) {
  RgnHandle shape = NewRgn();
  RgnHandle lower = NewRgn();
  // The arguments are left, top, right, bottom: the upright covers columns 1 to 3 in rows 0 to 4,
  // the foot columns 1 to 6 in rows 3 and 4. The union is written back into its first operand.
  SetRectRgn(shape, 1, 0, 4, 5);
  SetRectRgn(lower, 1, 3, 7, 5);
  UnionRgn(shape, lower, shape);  // an L
  // Each byte is one row of the pattern, so the even rows are painted and the odd ones stay white.
  const Pattern stripes{{0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}};
  // In the frame, the pixel at column 3, row 3 is marked although its four side neighbours are
  // inside the L: its diagonal neighbour at column 4, row 2 is outside.
  const ShapeCase cases[] = {
      {"paint",
       {1, 1},
       [&] { PaintRgn(shape); },
       {".###....", ".###....", ".###....", ".######.", ".######.", "........"}},
      {"frame",
       {1, 1},
       [&] { FrameRgn(shape); },
       {".###....", ".#.#....", ".#.#....", ".#.####.", ".######.", "........"}},
      {"fill",
       {1, 1},
       [&] { FillRgn(shape, &stripes); },
       {".###....", "........", ".###....", "........", ".######.", "........"}},
      {"invert",
       {1, 1},
       [&] {
         // Where the L overlaps the painted rectangle it turns white, and where it sticks out
         // above, in row 0, it turns black.
         PaintRect(&kInner);
         InvertRgn(shape);
       },
       {".###....", "....###.", "....###.", "........", "........", "........"}},
      {"erase",
       {1, 1},
       [&] {
         PaintRect(&kWide);
         EraseRgn(shape);
       },
       {"#...####", "#...####", "#...####", "#......#", "#......#", "########"}},
  };
  for (const ShapeCase& c : cases)
    Check(c);
  // Disposed only after the loop, because the cases hold the handles by reference and draw when
  // Check runs them.
  DisposeRgn(shape);
  DisposeRgn(lower);
}

TEST_F(ShapeTest, SinglePixelsAreClipped) {
  // Only columns 0 and 1 may be drawn, so the pixel set at column 1 lands and the one at column 5
  // is dropped.
  const Rect clip = MakeRect(0, 0, 2, 6);
  ClipRect(&clip);
  SetCPixel(1, 1, &raster_test::kRedRGB);
  SetCPixel(5, 1, &raster_test::kRedRGB);
  RGBColor read{};
  GetCPixel(1, 1, &read);
  EXPECT_EQ(read.red, 0xFFFF);
  EXPECT_EQ(read.green, 0);
  GetCPixel(5, 1, &read);
  // White and red both have full red, so green is what tells them apart. The clip limits drawing
  // but not reading: column 5 still reads as white.
  EXPECT_EQ(read.green, 0xFFFF);
  GetCPixel(100, 1, &read);  // outside reads black
  EXPECT_EQ(read.red, 0);
  EXPECT_EQ(Art()[1], ".r......");
}

// While a region is open, frames and lines are recorded, not drawn.
TEST_F(ShapeTest, OpenRegionRecordsInsteadOfDrawing) {
  OpenRgn();
  FrameRect(&kInner);
  // CloseRgn writes the recorded outline into a region that must already exist.
  RgnHandle recorded = NewRgn();
  CloseRgn(recorded);
  EXPECT_EQ(Art(), (Rows{"........", "........", "........", "........", "........", "........"}));
  Rect box{};
  GetRegionBounds(recorded, &box);
  // The recorded region has the bounds of the whole rectangle, not of an inset frame.
  EXPECT_TRUE(EqualRect(&box, &kInner));
  DisposeRgn(recorded);
}

TEST_F(ShapeTest, DrawingCallsAreLogged) {
  sim::SetOpLog(true);
  PaintRect(&kInner);
  FrameOval(&kSquare);
  MoveTo(1, 2);
  LineTo(3, 4);
  // Rectangles are logged as top, left, bottom, right and points as row, column, the reverse of
  // the arguments: MoveTo(1, 2) shows up as (2, 1). MoveTo draws nothing and has no entry of its
  // own.
  EXPECT_EQ(sim::OpLog(), (std::vector<std::string>{"PaintRect GWorld 1 (1, 1, 5, 7)",
                                                    "FrameOval GWorld 1 (0, 0, 6, 6)",
                                                    "LineTo GWorld 1 (2, 1) -> (4, 3)"}));
  sim::ClearOpLog();
  EXPECT_TRUE(sim::OpLog().empty());
  // With logging off, the next paint must leave the cleared log empty.
  sim::SetOpLog(false);
  PaintRect(&kInner);
  EXPECT_TRUE(sim::OpLog().empty());
}

}  // namespace
