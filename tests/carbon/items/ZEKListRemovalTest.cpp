// A flat list's removal, selection hook and item frame on an item of a recording dialog.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EdgeItemFixture.h"
#include "ListOwnerItem.h"
#include "frame/Geometry.h"
#include "model/lists/ZEKList.h"

namespace {

// Exercises how a flat list owned by a dialog item loses entries: by index, which deletes the
// entry, and by pointer, which only unlinks it. The fixture gives each test a new item whose list
// holds four entries, and the tests compare the remaining IDs and the active entry after each
// removal. Two more tests cover the selection hook in single and multi-select lists, and the edge
// rectangles that reach the dialog's invalidation record.
constexpr ZEKRect kListBounds{10, 20, 90, 120};

}  // namespace

class ZEKListRemovalTest : public EdgeItemFixture {
 protected:
  void SetUp() override {
    EdgeItemFixture::SetUp();
    owner_ = std::make_unique<ListOwnerItem>(&dialog(), 9, TestModelItem::kUserType, kListBounds);
    // InsertEntry(-1) appends, so IDs 1 to 4 sit at indexes 0 to 3 and an entry's first index is
    // its ID minus one.
    for (int32_t id = 1; id <= 4; ++id)
      List().InsertEntry(-1)->SetID(id);
  }
  void TearDown() override {
    // The item was built with a pointer to the dialog, so it goes before the base fixture is torn
    // down.
    owner_.reset();
    EdgeItemFixture::TearDown();
  }
  ZEKList& List() { return *owner_->GetList(); }
  std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < List().CountEntries(); ++i)
      ids.push_back(List().GetEntryAtIndex(i)->GetID());
    return ids;
  }

  std::unique_ptr<ListOwnerItem> owner_;
};

TEST_F(ZEKListRemovalTest, RemovingByIndexDeletesAndClearsOnlyTheActiveEntry) {
  List().SetActiveEntry(List().GetEntryAtIndex(2));
  // Valid indexes are 0 to 3. Each of these four misses must leave the list as it was.
  for (const int32_t index : {-1, 4, INT32_MIN, INT32_MAX})
    List().RemoveEntry(index);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4}));
  List().RemoveEntry(0);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 3, 4}));
  // Removing index 0 moved the active entry from index 2 to index 1, yet it stays active: the list
  // follows the entry, not the position.
  ASSERT_NE(List().GetActiveEntry(), nullptr);
  EXPECT_EQ(List().GetActiveEntry()->GetID(), 3);
  // Index 1 now holds ID 3, the active entry, so the active pointer has to be cleared with it or
  // it would refer to a deleted entry.
  List().RemoveEntry(1);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(List().GetActiveEntry(), nullptr);
}

TEST_F(ZEKListRemovalTest, UnlinkingLeavesTheEntryAndIgnoresStrangers) {
  ZEKEntry* third = List().GetEntryAtIndex(2);
  List().SetActiveEntry(third);
  List().RemoveEntryObject(nullptr);
  ZEKList other(nullptr);
  ZEKEntry* stranger = other.InsertEntry(-1);
  List().RemoveEntryObject(stranger);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4}));
  List().RemoveEntryObject(third);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 4}));
  EXPECT_EQ(List().GetActiveEntry(), nullptr);
  // An unlinked entry reports index -1 and belongs to the caller, which has to delete it.
  EXPECT_EQ(third->GetIndex(), -1);
  // Unlinked, the entry goes without touching the list again.
  delete third;
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 4}));
}

TEST_F(ZEKListRemovalTest, SelectionMakesTheEntryActiveOnlyInSingleSelectLists) {
  ZEKEntry* second = List().GetEntryAtIndex(1);
  List().OnEntrySelected(second);
  EXPECT_EQ(List().GetActiveEntry(), second);
  List().OnEntrySelected(nullptr);
  EXPECT_EQ(List().GetActiveEntry(), second);
  List().SetMultiSelect(true);
  List().OnEntrySelected(List().GetEntryAtIndex(3));
  EXPECT_EQ(List().GetActiveEntry(), second);
}

TEST_F(ZEKListRemovalTest, TheItemFrameIsInvalidatedAsFourOnePixelStrips) {
  dialog().invalidated.clear();
  List().InvalidateItemEdges();
  const ZEKRect b = kListBounds;
  // Rectangles are top, left, bottom, right. For {10, 20, 90, 120} the strips are {10, 20, 11,
  // 120}, {10, 20, 90, 21}, {10, 119, 90, 120} and {89, 20, 90, 120}, and the order matters to the
  // loop below.
  const std::vector<ZEKRect> strips = {
      {b.top, b.left, static_cast<int16_t>(b.top + 1), b.right},
      {b.top, b.left, b.bottom, static_cast<int16_t>(b.left + 1)},
      {b.top, static_cast<int16_t>(b.right - 1), b.bottom, b.right},
      {static_cast<int16_t>(b.bottom - 1), b.left, b.bottom, b.right}};
  ASSERT_EQ(dialog().invalidated.size(), strips.size());
  for (size_t i = 0; i < strips.size(); ++i)
    EXPECT_TRUE(ZEKGeometry::RectsEqual(dialog().invalidated[i], strips[i])) << i;
}
