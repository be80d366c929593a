// Buffered rows (owner style 0x20) of flat lists and trees: a row is drawn into the list's row
// image and reaches the target through the host's graphics manager in one piece; the image is
// kept while rows keep its size.
#include <gtest/gtest.h>

#include <BlittingGraphicsManager.h>
#include <mac/QDOffscreen.h>
#include <sim/QuickDraw.h>

#include "ListFixture.h"
#include "TreeFixture.h"
#include "carbon/drawing/MacDrawer.h"

namespace {

constexpr uint32_t kWhitePixel = 0xFFFFFFFFu;
constexpr uint32_t kRedPixel = 0xFFFF0000u;
constexpr int32_t kBuffered = 0x20;
// The row the entries draw in, at the target's top left.
constexpr ZEKRect kRow{0, 0, 20, 100};

// A red 120 x 40 target world that rows are drawn into.
class Target {
 public:
  Target() {
    const Rect bounds{0, 0, 40, 120};
    NewGWorld(&world_, 32, &bounds, nullptr, nullptr, 0);
    CGrafPtr port = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&port, &device);
    SetGWorld(world_, nullptr);
    const RGBColor red{0xFFFF, 0, 0};
    RGBForeColor(&red);
    PaintRect(&bounds);
    SetGWorld(port, device);
  }
  ~Target() { DisposeGWorld(world_); }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  GWorldPtr World() const { return world_; }
  uint32_t Pixel(short h, short v) const { return sim::PortPixel(world_, h, v); }
  // Pixels of the row that are neither the red target nor the row's white.
  int Ink(const ZEKRect& row) const {
    int ink = 0;
    for (short v = row.top; v < row.bottom; ++v) {
      for (short h = row.left; h < row.right; ++h) {
        const uint32_t pixel = Pixel(h, v);
        ink += pixel != kWhitePixel && pixel != kRedPixel ? 1 : 0;
      }
    }
    return ink;
  }

 private:
  GWorldPtr world_ = nullptr;
};

template <typename Entry>
void DrawRowInto(const Target& target, Entry& entry, const ZEKRect& row) {
  MacDrawer drawer(target.World(), row, 0, false, DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  if constexpr (std::is_same_v<Entry, ZEKListEntry>) {
    entry.DrawRow(&drawer);
  } else {
    entry.Draw(&drawer);
  }
}

using FlatBufferedRows = ListFixture;

TEST_F(FlatBufferedRows, ARowReachesTheTargetThroughItsImage) {
  const BlittingGraphicsManager host;
  const Target target;
  listItem().SetItemStyle(kBuffered);
  ZEKEntry& entry = Add("Row");
  list().SetEntryTextRect(kRow);
  DrawRowInto(target, entry, kRow);
  ASSERT_EQ(host.Draws().size(), 1u);
  EXPECT_FLOAT_EQ(host.Draws()[0].tx, 0.0f);
  EXPECT_EQ(host.Draws()[0].pixels.width, 100);
  EXPECT_EQ(host.Draws()[0].pixels.height, 20);
  // The row's white fill and its text came through; below the row the target is untouched.
  EXPECT_EQ(target.Pixel(99, 19), kWhitePixel);
  EXPECT_GT(target.Ink(kRow), 0);
  EXPECT_EQ(target.Pixel(50, 20), kRedPixel);
  const ZEKImage* image = list().OffscreenImage().Get();
  ASSERT_NE(image, nullptr);
  DrawRowInto(target, entry, kRow);
  EXPECT_EQ(list().OffscreenImage().Get(), image);
  // A row of another size gets an image of its own size.
  DrawRowInto(target, entry, {0, 0, 20, 60});
  ASSERT_EQ(host.Draws().size(), 3u);
  EXPECT_EQ(host.Draws()[2].pixels.width, 60);
  EXPECT_EQ(list().OffscreenImage().Get()->GetWidth(), 60);
}

TEST_F(FlatBufferedRows, UnbufferedRowsDrawStraightToTheTarget) {
  const BlittingGraphicsManager host;
  const Target target;
  ZEKEntry& entry = Add("Row");
  list().SetEntryTextRect(kRow);
  DrawRowInto(target, entry, kRow);
  EXPECT_TRUE(host.Draws().empty());
  EXPECT_GT(target.Ink(kRow), 0);
  EXPECT_EQ(target.Pixel(99, 19), kWhitePixel);
  EXPECT_EQ(list().OffscreenImage().Get(), nullptr);
}

using TreeBufferedRows = TreeFixture;

TEST_F(TreeBufferedRows, ARowOfANewSizeDrawsStraightAndTheNextGoesThroughTheImage) {
  const BlittingGraphicsManager host;
  treeItem().SetItemStyle(kBuffered);
  Build("A");
  tree().SetEntryTextRect(kRow);
  const Target first;
  DrawRowInto(first, E("A"), kRow);
  EXPECT_TRUE(host.Draws().empty());
  EXPECT_GT(first.Ink(kRow), 0);
  const ZEKImage* image = tree().OffscreenImage().Get();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetWidth(), 100);
  EXPECT_EQ(image->GetHeight(), 20);

  const Target second;
  DrawRowInto(second, E("A"), kRow);
  ASSERT_EQ(host.Draws().size(), 1u);
  EXPECT_EQ(tree().OffscreenImage().Get(), image);
  // The image's drawer has the small font, so only the ink's presence compares.
  EXPECT_GT(second.Ink(kRow), 0);
  EXPECT_EQ(second.Pixel(99, 19), first.Pixel(99, 19));
  EXPECT_EQ(second.Pixel(50, 20), kRedPixel);
}

}  // namespace
