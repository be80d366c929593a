// Pixel stores, transfer modes, patterns, clipping and the shared raster primitives.
#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>

#include <memory>

#include "RasterFixture.h"
#include "core/Records.h"
#include "qd/PixelStore.h"
#include "qd/Ports.h"
#include "qd/Raster.h"

namespace {

using raster_test::MakeRect;
using raster_test::RasterTest;
using raster_test::Rows;

TEST(PixelStoreTest, ColoursRoundTripAtEachDepth) {
  struct Case {
    int depth;
    uint32_t written;
    uint32_t read;
  };
  // At depth 16, 0x34 keeps its top five bits, 00110, and repeats the first three of them below:
  // 00110001, or 0x31. At depth 8 the cube's channels are multiples of 0x33, so 0x32, 0x98 and
  // 0xCD go to 0x33, 0x99 and 0xCC.
  const Case cases[] = {
      {32, 0x12345678, 0x12345678},  // all four bytes kept
      {16, 0xFF123456, 0xFF103152},  // 5 bits a channel, widened by repeating the top bits
      {16, 0xFFFFFFFF, 0xFFFFFFFF}, {8, 0xFF3399CC, 0xFF3399CC},  // a cube colour
      {8, 0xFF3298CD, 0xFF3399CC},                                // the nearest cube colour
      {8, 0xFF111111, 0xFF131313},                                // the nearest grey of the ramp
      {8, 0xFF000000, 0xFF000000},  {1, 0xFF404040, 0xFF000000},  // dark is set
      {1, 0xFFC0C0C0, 0xFFFFFFFF},
  };
  for (const Case& c : cases) {
    // Nine columns put the tested pixel in the last column of the last row, and at depth 1 in the
    // second byte of that row.
    qd::PixelStore store(9, 2, c.depth);
    store.Set(8, 1, c.written);
    EXPECT_EQ(store.Get(8, 1), c.read)
        << "depth " << c.depth << " colour " << std::hex << c.written;
  }
}

TEST(PixelStoreTest, StartsAsCDBytesAndKeepsPixelsOnResize) {
  qd::PixelStore store(3, 2, 32);
  EXPECT_EQ(store.RowBytes(), 12);
  EXPECT_EQ(store.Get(2, 1), 0xCDCDCDCDu);
  store.FillSpan(1, -5, 50, 0xFF00FF00);  // clipped to the row
  // Widening changes the row length from 12 to 16 bytes, so pixel (2, 1) moves from byte 20 to
  // byte 24. Rows have to be copied one by one, and the added column and row get the 0xCD fill.
  store.Resize(4, 3);
  EXPECT_EQ(store.Get(2, 1), 0xFF00FF00u);
  EXPECT_EQ(store.Get(3, 1), 0xCDCDCDCDu);
  EXPECT_EQ(store.Get(0, 2), 0xCDCDCDCDu);
  EXPECT_EQ(store.Get(4, 0), 0u);  // outside reads 0
  store.Set(-1, 0, 0xFF000000);    // and writes nothing
}

TEST(PixelStoreTest, OneBitRowsPackLeftmostPixelHigh) {
  qd::PixelStore store(10, 1, 1);
  // Ten bits need two bytes, but rows are padded to a multiple of four.
  EXPECT_EQ(store.RowBytes(), 4);
  store.FillSpan(0, 0, 10, 0xFFFFFFFF);
  store.FillSpan(0, 1, 3, 0xFF000000);
  // Black sets a bit and white clears it. Pixels 1 and 2 are black, giving 01100000, or 0x60. In
  // the next byte only the top two bits belong to pixels 8 and 9; the mask leaves out the padding.
  EXPECT_EQ(store.Bytes()[0], 0x60);
  EXPECT_EQ(store.Bytes()[1] & 0xC0, 0);
}

// Pen pattern ##..##.. over a row that is ....####, in each mode.
TEST_F(RasterTest, TransferModesCombinePatternAndPixels) {
  struct Case {
    SInt16 mode;
    const char* row;
  };
  // The or modes keep black from either side, the xor modes flip pixels under set bits, and the
  // bic modes whiten them. grayishTextOr writes grey under set bits even where the row was black,
  // and leaves the rest alone. The unknown mode 100 acts as patCopy.
  const Case cases[] = {
      {patCopy, "##..##.."},     {srcCopy, "##..##.."},       {patOr, "##..####"},
      {srcOr, "##..####"},       {patXor, "##....##"},        {srcXor, "##....##"},
      {patBic, "......##"},      {srcBic, "......##"},        {notPatCopy, "..##..##"},
      {transparent, "##..####"}, {grayishTextOr, "gg..gg##"}, {100, "##..##.."},
  };
  const Pattern pattern{{0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC}};
  const Rect row = MakeRect(0, 0, 8, 1);
  const Rect right = MakeRect(4, 0, 8, 1);
  for (const Case& c : cases) {
    // The pen is reset first because the last case's pattern and mode would otherwise shape the
    // black half painted two lines below.
    PenNormal();
    EraseRect(&row);
    PaintRect(&right);
    PenPat(&pattern);
    PenMode(c.mode);
    PaintRect(&row);
    EXPECT_EQ(Art()[0], c.row) << "mode " << c.mode;
  }
}

TEST_F(RasterTest, XorAndInvertTwiceRestore) {
  const Rect a = MakeRect(1, 1, 6, 5);
  // The second rectangle covers part of the first (columns 3 to 5, rows 1 and 2) and white pixels
  // around it, so inverting is tried on both colours.
  const Rect b = MakeRect(3, 0, 8, 3);
  PaintRect(&a);
  const Rows before = Art();
  InvertRect(&b);
  EXPECT_NE(Art(), before);
  InvertRect(&b);
  EXPECT_EQ(Art(), before);
  Pattern gray{};
  PenPat(GetQDGlobalsGray(&gray));
  PenMode(patXor);
  PaintRect(&b);
  PaintRect(&b);
  EXPECT_EQ(Art(), before);
}

TEST_F(RasterTest, DrawingWritesOpaquePixels) {
  GWorldPtr fresh = NewWorld(MakeRect(0, 0, 2, 2));
  EXPECT_EQ(sim::PortPixel(fresh, 0, 0), 0xCDCDCDCDu);
  SetGWorld(fresh, nullptr);
  const Rect one = MakeRect(0, 0, 1, 1);
  // Each channel becomes 0xFF - 0xCD = 0x32, while the alpha byte is set to 0xFF and not inverted
  // along with them.
  InvertRect(&one);
  EXPECT_EQ(sim::PortPixel(fresh, 0, 0), 0xFF323232u);
  RGBForeColor(&raster_test::kRedRGB);
  PaintRect(&one);
  EXPECT_EQ(sim::PortPixel(fresh, 0, 0), raster_test::kRed);
  SetGWorld(world_, nullptr);
}

// Pattern bits belong to local coordinates, wherever the shape starts and wherever the origin is.
TEST_F(RasterTest, PatternsAlignToLocalCoordinates) {
  // A diagonal: row n of the pattern sets column n. Filling from (2, 3) must therefore start at
  // column 3, not at the rectangle's own corner.
  const Pattern pattern{{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}};
  const Rect lower = MakeRect(2, 3, 8, 6);
  FillRect(&lower, &pattern);
  EXPECT_EQ(Art(), (Rows{"........", "........", "........", "...#....", "....#...", ".....#.."}));
  EraseRect(&bounds_);
  SetOrigin(2, 1);  // local (2, 1) is the top left pixel now
  Rect all{};
  GetPortBounds(world_, &all);
  // The top pixel row is now local v 1, whose set bits fall at h 1 and h 9. Only h 9 is in the
  // port, and it is pixel column 9 - 2 = 7.
  FillRect(&all, &pattern);
  EXPECT_EQ(Art(), (Rows{".......#", "#.......", ".#......", "..#.....", "...#....", "....#..."}));
  SetOrigin(0, 0);
}

TEST_F(RasterTest, BackPatternAndColourErase) {
  const RGBColor back{0x7F7F, 0x7F7F, 0x7F7F};
  RGBBackColor(&back);
  const Rect left = MakeRect(0, 0, 2, 1);
  EraseRect(&left);
  Pattern black{};
  BackPat(GetQDGlobalsBlack(&black));  // set bits draw in the fore colour
  const Rect middle = MakeRect(2, 0, 4, 1);
  EraseRect(&middle);
  PixPatHandle red = NewPixPat();
  MakeRGBPat(red, &raster_test::kRedRGB);
  BackPixPat(red);
  // The caller's handle goes before the pattern is used, and the erase below must still come out
  // red.
  DisposePixPat(red);
  const Rect right = MakeRect(4, 0, 6, 1);
  EraseRect(&right);
  // The last two pixels were never touched and show the white of the fixture's erase.
  EXPECT_EQ(Art()[0], "gg##rr..");
}

// Drawing lands in clip ∩ visible region ∩ bounds.
TEST_F(RasterTest, ClipsToClipVisibleRegionAndBounds) {
  // Clip and visible region share columns 2 to 4 in rows 1 to 3. The notch removes columns 3 and 4
  // from row 2, so only column 2 is left there.
  const Rect clip = MakeRect(-5, 1, 5, 20);
  ClipRect(&clip);
  RgnHandle visible = NewRgn();
  RgnHandle notch = NewRgn();
  SetRectRgn(visible, 2, 0, 8, 4);
  SetRectRgn(notch, 3, 2, 5, 3);
  DiffRgn(visible, notch, visible);
  SetPortVisibleRegion(world_, visible);
  const Rect everything = MakeRect(-100, -100, 100, 100);
  PaintRect(&everything);
  EXPECT_EQ(Art(), (Rows{"........", "..###...", "..#.....", "..###...", "........", "........"}));

  // The region path and the rectangle path clip alike.
  EraseRect(&bounds_);
  RgnHandle shape = NewRgn();
  RectRgn(shape, &everything);
  PaintRgn(shape);
  EXPECT_EQ(Art(), (Rows{"........", "..###...", "..#.....", "..###...", "........", "........"}));
  for (RgnHandle rgn : {visible, notch, shape})
    DisposeRgn(rgn);
}

TEST_F(RasterTest, UnclippedFillsKeepToVisibleRegionAndBounds) {
  // With an empty clip, ordinary drawing leaves no mark, so any red below must come from the
  // unclipped fill.
  const Rect nothing = MakeRect(0, 0, 0, 0);
  ClipRect(&nothing);
  RgnHandle visible = NewRgn();
  SetRectRgn(visible, 0, 0, 3, 2);
  SetPortVisibleRegion(world_, visible);
  OpaqueGrafPtr* port = qd::VerifyPort(world_, "test");
  // The fill skips the clip but still meets the visible region: (1, 1) to (50, 50) within (0, 0)
  // to (3, 2) leaves columns 1 and 2 of row 1.
  qd::FillRegionUnclipped(*port, qd::RegionOfRect(MakeRect(1, 1, 50, 50)), raster_test::kRedRGB);
  qd::PaintLocalRect(*port, MakeRect(0, 0, 8, 6), raster_test::kRedRGB, srcCopy);  // clipped away
  EXPECT_EQ(Art(), (Rows{"........", ".rr.....", "........", "........", "........", "........"}));
  DisposeRgn(visible);
}

// A window's port sees its part of the window's store: local (0, 0) is store pixel storeOffset.
TEST_F(RasterTest, SharedStorePortsDrawAtTheirOffset) {
  // The store is larger than the 3 x 2 port on every side, so drawing that strays over any edge
  // would overwrite 0xCD bytes. It is a local that the port draws into, so the port's record is
  // disposed before the test ends.
  qd::PixelStore store(6, 4, 32);
  const Rect bounds = MakeRect(0, 0, 3, 2);
  qd::PixMapRecord* map = core::AddRecord(std::make_unique<qd::PixMapRecord>(bounds, 32));
  // Both points are v first: the port begins at store row 1, column 2, and its local (0, 0) is at
  // global v 50, h 60.
  OpaqueGrafPtr* port = core::AddRecord(std::make_unique<OpaqueGrafPtr>(
      sim::ObjectKind::WindowPort, bounds, *map, nullptr, store, Point{1, 2}, Point{50, 60}));
  SetPort(port);
  const Rect everything = MakeRect(-9, -9, 9, 9);
  PaintRect(&everything);
  Point pt{0, 0};
  LocalToGlobal(&pt);
  EXPECT_EQ(pt.h, 60);
  EXPECT_EQ(pt.v, 50);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
      EXPECT_EQ(store.Get(x, y), inside ? raster_test::kBlack : 0xCDCDCDCDu) << x << ", " << y;
    }
  }
  // The base address is the port's first pixel, not the store's: one row of 6 * 4 = 24 bytes, then
  // two pixels of 4 bytes.
  EXPECT_EQ(GetPixBaseAddr(map->AsHandle()), reinterpret_cast<Ptr>(store.Bytes() + 24 + 8));
  // Another port has to be current before this one's record goes away.
  SetGWorld(world_, nullptr);
  core::DisposeRecord(*map);
  core::DisposeRecord(*port);
}

TEST_F(RasterTest, GWorldPixelsAreAddressableThroughThePixMap) {
  for (const short depth : {8, 16, 32}) {
    // The bounds do not start at zero, so (14, 22) is the bottom right pixel: column 4, row 2 of
    // the store.
    GWorldPtr world = NewWorld(MakeRect(10, 20, 15, 23), depth);
    SetGWorld(world, nullptr);
    // Channels that are either full or zero read back exactly at all three depths, so one expected
    // value serves them all.
    const RGBColor magenta{0xFFFF, 0, 0xFFFF};
    SetCPixel(14, 22, &magenta);
    EXPECT_EQ(sim::PortPixel(world, 14, 22), 0xFFFF00FFu) << depth;
    PixMapHandle map = GetPortPixMap(world);
    EXPECT_EQ(GetPixDepth(map), depth);
    const long rowBytes = GetPixRowBytes(map);
    EXPECT_EQ(rowBytes & 0x8000, 0x8000);
    // The width in bits is rounded up to whole 32-bit words. Five pixels take 8 bytes at depth 8,
    // 12 at depth 16 and 20 at depth 32.
    EXPECT_EQ(rowBytes & 0x3FFF, (5 * depth + 31) / 32 * 4);
    if (depth == 32) {
      // Two rows down and four pixels along. The bytes lie in memory as alpha, red, green, blue,
      // whatever the byte order of the host.
      const auto* pixel =
          reinterpret_cast<const uint8_t*>(GetPixBaseAddr(map)) + 2 * (rowBytes & 0x3FFF) + 4 * 4;
      EXPECT_EQ(pixel[0], 0xFF);
      EXPECT_EQ(pixel[1], 0xFF);
      EXPECT_EQ(pixel[2], 0x00);
      EXPECT_EQ(pixel[3], 0xFF);
    }
  }
  SetGWorld(world_, nullptr);
}

// Row bytes carry the pixel-map flag at every depth; depth 0 takes the main screen's (32).
TEST_F(RasterTest, GWorldRowBytesKeepTheFlagAtEveryDepth) {
  const struct {
    short asked;
    short depth;
  } cases[] = {{0, 32}, {1, 1}, {8, 8}, {16, 16}, {32, 32}};
  for (const auto& c : cases) {
    // A width of 37 leaves a partial word at depths 1, 8 and 16, so the rounding is exercised:
    // depth 1 gives (37 + 31) / 32 * 4 = 8 bytes.
    GWorldPtr world = NewWorld(MakeRect(0, 0, 37, 2), c.asked);
    PixMapHandle map = GetGWorldPixMap(world);
    // Both accessors must return the same handle; the test stops here if they do not, since the
    // checks below use it.
    ASSERT_EQ(map, GetPortPixMap(world)) << c.asked;
    EXPECT_EQ(GetPixDepth(map), c.depth) << c.asked;
    const long rowBytes = GetPixRowBytes(map);
    EXPECT_EQ(rowBytes & 0x8000, 0x8000) << c.asked;
    EXPECT_EQ(rowBytes & 0x3FFF, (37 * c.depth + 31) / 32 * 4) << c.asked;
    EXPECT_TRUE(LockPixels(map)) << c.asked;
    UnlockPixels(map);
  }
}

TEST_F(RasterTest, GWorldDepthsRoundTripColours) {
  struct Case {
    short depth;
    RGBColor written;
    RGBColor read;
  };
  // Each channel loses its low byte on the way in and is widened on the way out by repeating the
  // stored byte: 0x1234 reads back as 0x1212 at depth 32. At depth 16, 0x9A is first cut to five
  // bits and becomes 0x9C, hence 0x9C9C.
  const Case cases[] = {
      {8, {0x3333, 0x9999, 0xCCCC}, {0x3333, 0x9999, 0xCCCC}},   // a cube colour
      {8, {0x3000, 0x9A00, 0xD000}, {0x3333, 0x9999, 0xCCCC}},   // its neighbours
      {16, {0x1234, 0x5678, 0x9ABC}, {0x1010, 0x5252, 0x9C9C}},  // 5-5-5
      {32, {0x1234, 0x5678, 0x9ABC}, {0x1212, 0x5656, 0x9A9A}},
  };
  for (const Case& c : cases) {
    GWorldPtr world = NewWorld(MakeRect(0, 0, 1, 1), c.depth);
    SetGWorld(world, nullptr);
    SetCPixel(0, 0, &c.written);
    RGBColor read{};
    GetCPixel(0, 0, &read);
    EXPECT_EQ(read.red, c.read.red) << c.depth;
    EXPECT_EQ(read.green, c.read.green) << c.depth;
    EXPECT_EQ(read.blue, c.read.blue) << c.depth;
  }
  SetGWorld(world_, nullptr);
}

}  // namespace
