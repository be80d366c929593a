// Buffered rows (owner style 0x20) of flat lists and trees: a row is drawn into the list's row
// image and reaches the target through the host's graphics manager in one piece; the image is
// kept while rows keep its size.
#include <gtest/gtest.h>

#include <BlittingGraphicsManager.h>

#include "ListFixture.h"
#include "RowTarget.h"
#include "TreeFixture.h"

namespace {

constexpr int32_t kBuffered = 0x20;
// The row the entries draw in, at the target's top left.
constexpr ZEKRect kRow{0, 0, 20, 100};

using FlatBufferedRows = ListFixture;

TEST_F(FlatBufferedRows, ARowReachesTheTargetThroughItsImage) {
  const BlittingGraphicsManager host;
  const RowTarget target;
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
  const RowTarget target;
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
  const RowTarget first;
  DrawRowInto(first, E("A"), kRow);
  EXPECT_TRUE(host.Draws().empty());
  EXPECT_GT(first.Ink(kRow), 0);
  const ZEKImage* image = tree().OffscreenImage().Get();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetWidth(), 100);
  EXPECT_EQ(image->GetHeight(), 20);

  const RowTarget second;
  DrawRowInto(second, E("A"), kRow);
  ASSERT_EQ(host.Draws().size(), 1u);
  EXPECT_EQ(tree().OffscreenImage().Get(), image);
  // The image's drawer has the small font, so only the ink's presence compares.
  EXPECT_GT(second.Ink(kRow), 0);
  EXPECT_EQ(second.Pixel(99, 19), first.Pixel(99, 19));
  EXPECT_EQ(second.Pixel(50, 20), kRedPixel);
}

}  // namespace
