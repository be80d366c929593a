// Coordinates of the current port, ports without a window, and the world's own port.
#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>

#include "RasterFixture.h"
#include "qd/Port.h"
#include "qd/QDState.h"

namespace {

using raster_test::MakeRect;
using raster_test::RasterTest;
using raster_test::Rows;

// Takes h before v, although Point stores v first.
Point Converted(void (*convert)(Point*), short h, short v) {
  Point pt{v, h};
  convert(&pt);
  return pt;
}

TEST_F(RasterTest, SetOriginMovesBoundsAndVisibleRegionButNotClip) {
  // The clip is narrower than the port (4 of 8 columns), so a clip that moved or was reset with
  // the origin would show up in the comparison below.
  const Rect clip = MakeRect(0, 0, 4, 6);
  ClipRect(&clip);
  // The new origin names the top left pixel, and the 8 x 6 size stays: right becomes -3 + 8 = 5
  // and bottom 10 + 6 = 16.
  SetOrigin(-3, 10);
  Rect bounds{};
  GetPortBounds(world_, &bounds);
  const Rect moved = MakeRect(-3, 10, 5, 16);
  EXPECT_TRUE(EqualRect(&bounds, &moved));
  RgnHandle rgn = NewRgn();
  GetPortVisibleRegion(world_, rgn);
  Rect visible{};
  GetRegionBounds(rgn, &visible);
  EXPECT_TRUE(EqualRect(&visible, &bounds));
  GetPortClipRegion(world_, rgn);
  Rect kept{};
  GetRegionBounds(rgn, &kept);
  EXPECT_TRUE(EqualRect(&kept, &clip));
  Rect pixBounds{};
  GetPixBounds(GetPortPixMap(world_), &pixBounds);
  EXPECT_TRUE(EqualRect(&pixBounds, &bounds));
  DisposeRgn(rgn);

  // Filling the new bounds covers exactly the port, less the clip that stayed behind.
  ClipRect(&bounds);
  PaintRect(&bounds);
  EXPECT_EQ(Art(), (Rows{"########", "########", "########", "########", "########", "########"}));
  SetOrigin(0, 0);
}

TEST_F(RasterTest, LocalAndGlobalFollowTheOrigin) {
  // A world created at (20, 5) starts with local and global coordinates equal. Once the origin is
  // (0, 0) they differ by h 20 and v 5, so local (1, 1) is global (21, 6).
  GWorldPtr shifted = NewWorld(MakeRect(20, 5, 30, 9));
  SetGWorld(shifted, nullptr);
  Point pt = Converted(LocalToGlobal, 21, 6);
  EXPECT_EQ(pt.h, 21);
  EXPECT_EQ(pt.v, 6);
  SetOrigin(0, 0);
  pt = Converted(LocalToGlobal, 1, 1);
  EXPECT_EQ(pt.h, 21);
  EXPECT_EQ(pt.v, 6);
  pt = Converted(GlobalToLocal, 21, 6);
  EXPECT_EQ(pt.h, 1);
  EXPECT_EQ(pt.v, 1);
  // Local 32000 now lies 64000 pixels from the left edge, which is 64020 globally and too large
  // for a short, so the result must stop at 32767 instead of wrapping negative.
  SetOrigin(-32000, -32000);
  pt = Converted(LocalToGlobal, 32000, 32000);  // saturates
  EXPECT_EQ(pt.h, 32767);
  EXPECT_EQ(pt.v, 32767);
  SetGWorld(world_, nullptr);
}

class FreePortTest : public sim::SimTest {};

TEST_F(FreePortTest, CoversTheMainScreenAndDrawsIntoItsOwnStore) {
  CGrafPtr port = CreateNewPort();
  Rect bounds{};
  GetPortBounds(port, &bounds);
  EXPECT_TRUE(EqualRect(&bounds, &(*GetMainDevice())->gdRect));
  const long rowBytes = GetPixRowBytes(GetPortPixMap(port));
  // The port is 1440 pixels wide at 4 bytes each, 5760 bytes a row, with the pixel-map flag 0x8000
  // set on top.
  EXPECT_EQ(rowBytes, 0x8000 | (1440 * 4));
  SetPort(port);
  // The rectangle ends at the bottom right corner of the screen, so (1439, 899) is the last pixel
  // of the store. The pixel at h 1399 is just outside and still holds the initial fill, as a new
  // port is not erased.
  const Rect r = MakeRect(1400, 890, 1440, 900);
  PaintRect(&r);
  EXPECT_EQ(sim::PortPixel(port, 1439, 899), raster_test::kBlack);
  EXPECT_EQ(sim::PortPixel(port, 1399, 899), 0xCDCDCDCDu);

  // Disposing the current port falls back to the world's own.
  DisposePort(port);
  GrafPtr current = nullptr;
  GetPort(&current);
  EXPECT_NE(current, port);
  // The second dispose has to be reported as misuse, and the guard must be in scope before the
  // call to catch it.
  sim::ExpectMisuse twice("DisposePort", "double dispose");
  DisposePort(port);
}

TEST_F(FreePortTest, VisibleRegionLimitsDrawing) {
  CGrafPtr port = CreateNewPort();
  SetPort(port);
  RgnHandle visible = NewRgn();
  // Pixel (2, 2) is inside the painted rectangle but just past this region's exclusive right and
  // bottom edges, so it keeps its initial bytes.
  SetRectRgn(visible, 0, 0, 2, 2);
  SetPortVisibleRegion(port, visible);
  const Rect r = MakeRect(0, 0, 4, 4);
  PaintRect(&r);
  EXPECT_EQ(sim::PortPixel(port, 1, 1), raster_test::kBlack);
  EXPECT_EQ(sim::PortPixel(port, 2, 2), 0xCDCDCDCDu);
  DisposeRgn(visible);
  DisposePort(port);
}

// sim::Reset runs for every test, so the world's own port allocates nothing until drawn into.
TEST_F(FreePortTest, WorldPortGetsPixelsOnlyWhenDrawnInto) {
  GrafPtr world = nullptr;
  GetPort(&world);
  // This must be read before any drawing: painting a single pixel is enough to give the store its
  // full 1440 width.
  EXPECT_EQ(qd::State().worldPort->store->Width(), 0);
  const Rect r = MakeRect(0, 0, 1, 1);
  PaintRect(&r);
  EXPECT_EQ(qd::State().worldPort->store->Width(), 1440);
  EXPECT_EQ(sim::PortPixel(world, 0, 0), raster_test::kBlack);
}

TEST_F(FreePortTest, BadPortsAreMisuse) {
  RgnHandle rgn = NewRgn();
  {
    sim::ExpectMisuse misuse("GetPortVisibleRegion", "null reference");
    // Even when the port is null, the caller's region handle is what comes back.
    EXPECT_EQ(GetPortVisibleRegion(nullptr, rgn), rgn);
  }
  GWorldPtr gworld = nullptr;
  const Rect r = MakeRect(0, 0, 2, 2);
  NewGWorld(&gworld, 32, &r, nullptr, nullptr, 0);
  {
    sim::ExpectMisuse misuse("DisposePort", "wrong kind");
    // A GWorld is refused here and remains alive, so DisposeGWorld still has to release it below.
    DisposePort(gworld);
  }
  DisposeGWorld(gworld);
  DisposeRgn(rgn);
}

}  // namespace
