// The cursor of edge items (ids, the owner, the front process) and tool tips placed beside it.
#include <array>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>
#include <mac/QuickDraw.h>
#include <sim/sim.h>

#include "model/dialogs/ZEKBase.h"
#include "tests/carbon/items/EdgeItemFixture.h"

namespace {

// Follows an item's cursor id from its check in SetCursorID to the cursor on screen and to the
// place of a tool tip. SetUp puts a blank, a shaped and a truncated cursor into the plug-in's file
// and adds one item. UpdateCursor makes the item the owner only while the application is in front,
// and ResetCursor gives that up. The owner is shared by all items, so the tests ask ZEKBase for
// it.
constexpr int16_t kClientCursor = 5;
constexpr int16_t kShapedCursor = 7;
constexpr int16_t kShortCursor = 8;  // a 'CURS' one byte short of a cursor

// A cursor whose mask covers rows 2 to 9 from column 3 on, with its hot spot at (1, 1).
std::vector<uint8_t> ShapedCursor() {
  std::array<uint16_t, 16> mask{};
  // The highest bit is column 0, so 0x1FF0 covers columns 3 to 11.
  for (int row = 2; row <= 9; ++row)
    mask[row] = 0x1FF0;
  return sim::Cursor({}, mask, {1, 1});
}

class EdgeItemCursorTest : public EdgeItemFixture {
 protected:
  void SetUp() override {
    EdgeItemFixture::SetUp();
    // A whole cursor is 68 bytes: 32 of image, 32 of mask and 4 for the hot spot. The short one
    // has 67.
    host()
        .ResourceFile(client())
        .Add(FourCC("CURS"), kClientCursor, sim::Cursor({}, {}, {0, 0}))
        .Add(FourCC("CURS"), kShapedCursor, ShapedCursor())
        .Add(FourCC("CURS"), kShortCursor, std::vector<uint8_t>(67, 0xFF));
    item_ = &Add(1);
  }

  uintptr_t Client() const { return reinterpret_cast<uintptr_t>(client()); }
  ProbeItem& item() { return *item_; }

 private:
  ProbeItem* item_ = nullptr;
};

TEST_F(EdgeItemCursorTest, CursorIdsAreCheckedBeforeTheyAreStored) {
  struct Case {
    bool withClient;
    int32_t id;
    bool accepted;
  };
  // Positive ids need a plug-in and a complete resource in its file. Built-in ids need neither,
  // but end at -9. 40000 doesn't fit a 16-bit resource id.
  const Case cases[] = {
      {true, 0, true},
      {true, kClientCursor, true},
      {true, 6, false},  // no such resource
      {true, kShortCursor, false},
      {false, kClientCursor, false},
      {true, 40000, false},
      {true, -1, true},
      {true, -5, true},
      {false, -9, true},
      {true, -10, false},
      {true, std::numeric_limits<int32_t>::min(), false},
  };
  for (const Case& c : cases) {
    // Stores a known id first, so that a refused one can be seen to leave it in place.
    ASSERT_TRUE(item().SetCursorID(0, -2));
    EXPECT_EQ(item().SetCursorID(c.withClient ? Client() : 0, c.id), c.accepted) << c.id;
    // Neither 0 nor the plug-in, so a value left unwritten would show.
    uintptr_t plugin = 1;
    int32_t id = 0;
    item().GetCursorID(plugin, id);
    EXPECT_EQ(id, c.accepted ? c.id : -2) << c.id;
    // Only positive ids keep the plug-in.
    EXPECT_EQ(plugin, c.accepted && c.id > 0 ? Client() : 0u) << c.id;
  }
}

TEST_F(EdgeItemCursorTest, TheOwnersCursorShowsOnlyWhileTheApplicationIsInFront) {
  ASSERT_TRUE(item().SetCursorID(Client(), kClientCursor));
  sim::SetFrontProcess(false);
  item().UpdateCursor();
  EXPECT_EQ(ZEKBase::GetCursorOwner(), nullptr);
  EXPECT_EQ(sim::CurrentCursor(), sim::ShownCursor{});

  sim::SetFrontProcess(true);
  item().UpdateCursor();
  EXPECT_EQ(ZEKBase::GetCursorOwner(), &item());
  EXPECT_EQ(sim::CurrentCursor().kind, sim::ShownCursor::Kind::Resource);
  EXPECT_EQ(sim::CurrentCursor().id, kClientCursor);
  // A new id of the owner shows at once.
  ASSERT_TRUE(item().SetCursorID(0, -2));
  EXPECT_EQ(sim::CurrentCursor().id, 2);

  item().ResetCursor();
  EXPECT_EQ(ZEKBase::GetCursorOwner(), nullptr);
  EXPECT_EQ(sim::CurrentCursor(), sim::ShownCursor{});
}

TEST_F(EdgeItemCursorTest, ToolTipsGoBesideTheCursorAndStayOnTheScreen) {
  // The screen is 1440 x 900.
  struct Case {
    const char* name;
    int32_t cursor;
    ZEKPoint where;
    ZEKPoint size;  // v height, h width
    ZEKPoint placed;
  };
  // The arrow puts a tip 15 below and 1 left of the point; at v 890 that would run past 900, so
  // the tip goes above. The shaped cursor is measured by its mask from the hot spot: 100 - 1 + 9 =
  // 108 down and 100 - 1 + 3 = 102 across. Above it, the top mask row counts: 880 - 1 + 2 - 20 =
  // 861.
  const Case cases[] = {
      {"arrow: below it, one left", 0, {100, 100}, {20, 50}, {115, 99}},
      {"near the right edge", 0, {100, 1390}, {20, 200}, {115, 1440 - 200 - 4}},
      {"at the left edge", 0, {100, 0}, {20, 50}, {115, 0}},
      {"near the bottom: above it", 0, {890, 100}, {20, 50}, {890 - 1 - 20, 99}},
      {"shaped cursor", kShapedCursor, {100, 100}, {20, 50}, {108, 102}},
      {"shaped cursor near the bottom", kShapedCursor, {880, 100}, {20, 50}, {861, 102}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(item().SetCursorID(Client(), c.cursor));
    // PlaceToolTip moves the point it is given, so it gets a copy.
    ZEKPoint where = c.where;
    item().PlaceToolTip(where, c.size);
    EXPECT_EQ(where, c.placed) << c.name;
  }
  // Off every screen the point stays.
  ZEKPoint outside{-500, -500};
  item().PlaceToolTip(outside, {20, 50});
  EXPECT_EQ(outside, (ZEKPoint{-500, -500}));
}

}  // namespace
