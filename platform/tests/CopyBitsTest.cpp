// CopyBits between the pixel maps of ports: offsets, nearest-neighbour scaling, masks, the current
// port's clip, the source modes and depths.
#include <mac/QDOffscreen.h>
#include <mac/QuickDraw.h>

#include "RasterFixture.h"

namespace {

using raster_test::MakeRect;
using raster_test::RasterTest;
using raster_test::Rows;

class CopyBitsTest : public RasterTest {
 protected:
  void SetUp() override {
    RasterTest::SetUp();
    source_ = NewWorld(kSourceBounds);
    Paint(source_, {"r#..", ".rr#"});
  }

  // Paints rows of 'r', '#' and '.' into a port.
  void Paint(CGrafPtr port, const Rows& rows) {
    // SetCPixel draws in the current port, so the caller's port and device are saved here and put
    // back at the end. Tests that go on to clip or draw in world_ rely on that.
    CGrafPtr saved = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&saved, &device);
    SetGWorld(port, nullptr);
    Rect bounds{};
    GetPortBounds(port, &bounds);
    // Only the cells given are painted: a single row of four characters leaves the rest of the
    // port as it was.
    for (short y = 0; y < static_cast<short>(rows.size()); ++y) {
      for (short x = 0; x < static_cast<short>(rows[y].size()); ++x) {
        const char c = rows[y][x];
        const RGBColor color = c == 'r'   ? raster_test::kRedRGB
                               : c == '#' ? RGBColor{0, 0, 0}
                                          : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
        // Cells count from the port's own top left corner, which need not be (0, 0): column 1 of
        // row 0 in source_ is the pixel (21, 10).
        SetCPixel(static_cast<short>(bounds.left + x), static_cast<short>(bounds.top + y), &color);
      }
    }
    SetGWorld(saved, device);
  }

  // The first rectangle is in source_'s coordinates; the second, and the mask, are in world_'s.
  void Copy(const Rect& from, const Rect& to, short mode = srcCopy, RgnHandle mask = nullptr) {
    CopyBits(GetPortBitMapForCopyBits(source_), GetPortBitMapForCopyBits(world_), &from, &to, mode,
             mask);
  }

  static constexpr Rect kSourceBounds{10, 20, 12, 24};  // 4 x 2 at (20, 10)
  GWorldPtr source_ = nullptr;
};

TEST_F(CopyBitsTest, CopiesBetweenLocalRectangles) {
  // Both rectangles are 4 x 2, so nothing is scaled: (20, 10) lands on (3, 1).
  Copy(kSourceBounds, MakeRect(3, 1, 7, 3));
  EXPECT_EQ(Art(), (Rows{"........", "...r#...", "....rr#.", "........", "........", "........"}));
}

TEST_F(CopyBitsTest, ScalesNearestNeighbour) {
  Copy(MakeRect(20, 10, 22, 12), MakeRect(0, 0, 4, 4));  // 2x
  // Each target pixel takes the source pixel under its centre: columns 0.5 · 2 = 1 and 1.5 · 2 = 3
  // of row 1, which are 'r' and '#' in ".rr#".
  Copy(kSourceBounds, MakeRect(4, 4, 6, 5));             // halved
  EXPECT_EQ(Art(), (Rows{"rr##....", "rr##....", "..rr....", "..rr....", "....r#..", "........"}));
}

TEST_F(CopyBitsTest, CopiesAllFourBytes) {
  PixMapHandle map = GetPortPixMap(source_);
  // A pixel is stored as alpha, red, green, blue, so byte 0 can change without touching the
  // colour.
  reinterpret_cast<uint8_t*>(GetPixBaseAddr(map))[0] = 0x12;  // alpha of the top left pixel
  Copy(MakeRect(20, 10, 21, 11), MakeRect(0, 0, 1, 1));
  // One pixel is spread over 2 x 2, and the check at (2, 1) reads the far corner of that block.
  Copy(MakeRect(20, 10, 21, 11), MakeRect(1, 0, 3, 2));  // scaled too
  EXPECT_EQ(sim::PortPixel(world_, 0, 0), 0x12FF0000u);
  EXPECT_EQ(sim::PortPixel(world_, 2, 1), 0x12FF0000u);
}

TEST_F(CopyBitsTest, ClipsToMaskAndToTheCurrentPortsClip) {
  RgnHandle mask = NewRgn();
  SetRectRgn(mask, 0, 0, 2, 6);
  // The mask keeps columns 0 and 1, so "r#.." and ".rr#" arrive as "r#" and ".r".
  Copy(kSourceBounds, MakeRect(0, 0, 4, 2), srcCopy, mask);
  const Rect clip = MakeRect(0, 0, 8, 3);
  ClipRect(&clip);
  // The target covers rows 2 and 3, but the clip ends above row 3, so only "r#.." shows.
  Copy(kSourceBounds, MakeRect(4, 2, 8, 4));
  EXPECT_EQ(Art(), (Rows{"r#......", ".r......", "....r#..", "........", "........", "........"}));

  // A destination that is not the current port is clipped only by its bounds.
  SetGWorld(source_, nullptr);
  // The clip set on world_ above still ends at row 3, yet rows 4 and 5 are drawn. Columns 8 and 9
  // fall outside the port and are lost.
  Copy(kSourceBounds, MakeRect(6, 4, 10, 6));
  EXPECT_EQ(Art()[4], "......r#");
  EXPECT_EQ(Art()[5], ".......r");
  SetGWorld(world_, nullptr);
  DisposeRgn(mask);
}

TEST_F(CopyBitsTest, SourceModes) {
  struct Case {
    short mode;
    const char* row;
  };
  // Source r#.. over ##.r : white source pixels count as clear.
  const Case cases[] = {
      {srcCopy, "r#.."}, {srcOr, "r#.r"}, {srcXor, "...r"}, {srcBic, "...r"}, {transparent, "r#.r"},
  };
  for (const Case& c : cases) {
    // Every mode starts from the same pixels, as the copy before has changed them.
    Paint(world_, {"##.r"});
    Copy(MakeRect(20, 10, 24, 11), MakeRect(0, 0, 4, 1), c.mode);
    EXPECT_EQ(Art()[0].substr(0, 4), c.row) << c.mode;
  }
  // xor twice restores
  Paint(world_, {"#.r#....", "........"});
  // Coloured source pixels flip what is under them: the black at column 0 turns white in the first
  // pass and black again in the second.
  Copy(kSourceBounds, MakeRect(0, 0, 4, 2), srcXor);
  Copy(kSourceBounds, MakeRect(0, 0, 4, 2), srcXor);
  EXPECT_EQ(Art()[0], "#.r#....");
}

TEST_F(CopyBitsTest, LeavesPixelsWithoutSourceAlone) {
  // Only columns 22 and 23 of row 11 exist in the source. They give 'r' and '#', and the other six
  // target pixels keep their white.
  Copy(MakeRect(22, 11, 26, 13), MakeRect(0, 0, 4, 2));   // hangs off the source
  Copy(MakeRect(22, 11, 26, 13), MakeRect(4, 0, 12, 4));  // scaled, too
  EXPECT_EQ(Art(), (Rows{"r#..rr##", "....rr##", "........", "........", "........", "........"}));
}

TEST_F(CopyBitsTest, CopiesWithinOnePort) {
  Paint(world_, {"#.r#...."});
  const Rect from = MakeRect(0, 0, 7, 1);
  const Rect to = MakeRect(1, 0, 8, 1);
  // Source and target overlap by six pixels. A plain left to right copy would read pixels it had
  // just written and smear the first '#' along the row.
  CopyBits(GetPortBitMapForCopyBits(world_), GetPortBitMapForCopyBits(world_), &from, &to, srcCopy,
           nullptr);
  EXPECT_EQ(Art()[0], "##.r#...");
  const Rect down = MakeRect(1, 1, 8, 2);
  CopyBits(GetPortBitMapForCopyBits(world_), GetPortBitMapForCopyBits(world_), &to, &down, srcCopy,
           nullptr);
  EXPECT_EQ(Art()[1], ".#.r#...");
}

TEST_F(CopyBitsTest, ConvertsBetweenDepths) {
  GWorldPtr eight = NewWorld(MakeRect(0, 0, 2, 1), 8);
  const Rect pair = MakeRect(0, 0, 2, 1);
  // This copy halves the picture as it changes the depth; the next one is 1:1, so any difference
  // in colour comes from the conversion.
  CopyBits(GetPortBitMapForCopyBits(source_), GetPortBitMapForCopyBits(eight), &kSourceBounds,
           &pair, srcCopy, nullptr);
  CopyBits(GetPortBitMapForCopyBits(eight), GetPortBitMapForCopyBits(world_), &pair, &pair, srcCopy,
           nullptr);
  EXPECT_EQ(Art()[0], "r#......");  // halved: the source's second row, second and fourth columns
}

TEST_F(CopyBitsTest, RejectsMapsThatAreNotPorts) {
  const PixMap foreign{};
  const Rect r = MakeRect(0, 0, 1, 1);
  {
    sim::ExpectMisuse misuse("CopyBits", "unknown reference");
    CopyBits(&foreign, GetPortBitMapForCopyBits(world_), &r, &r, srcCopy, nullptr);
  }
  {
    sim::ExpectMisuse misuse("CopyBits", "bad argument");
    CopyBits(nullptr, GetPortBitMapForCopyBits(world_), &r, &r, srcCopy, nullptr);
  }
  // Neither refused call has drawn anything.
  EXPECT_EQ(Art()[0], "........");
}

}  // namespace
