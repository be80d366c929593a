// The list as a container: defaults, insertion at any index, indexes at both ends and in the
// middle, removal, finding by index, id and text.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "ListFixture.h"

namespace {

class ZEKListStorageTest : public ListFixture {
 protected:
  // Every entry's index is its place in the list.
  void ExpectIndexesHold() {
    for (int32_t i = 0; i < list().CountEntries(); ++i) {
      EXPECT_EQ(list().GetEntryAtIndex(i)->GetIndex(), i);
    }
  }
};

TEST_F(ZEKListStorageTest, ANewListIsEmptyWithDefaultGeometry) {
  EXPECT_EQ(list().CountEntries(), 0);
  EXPECT_EQ(list().GetActiveEntry(), nullptr);
  EXPECT_EQ(list().GetColumns(), 1);
  EXPECT_EQ(list().GetEntryHeight(), 20);
  EXPECT_EQ(list().GetEntryWidth(), 100);
  // The width follows the column mode: 100 in one column, 20 once several are allowed. A list
  // built on nullptr starts at 20 without that call, so the 100 depends on what the fixture's list
  // was given.
  list().SetMultiColumn(true);
  EXPECT_EQ(list().GetEntryWidth(), 20);
  ZEKList lone(nullptr);
  EXPECT_EQ(lone.GetEntryWidth(), 20);
  // Data set on this list is not kept: 7 goes in and 0 comes back.
  lone.SetNotifierData(7);
  EXPECT_EQ(lone.GetNotifierData(), 0u);
  EXPECT_EQ(lone.GetBackgroundColor(), 13);
  lone.SetDivided(true);
  EXPECT_EQ(lone.GetBackgroundColor(), 5);
}

TEST_F(ZEKListStorageTest, InsertionPlacesEntriesAndAppendsForIndexesOutsideTheList) {
  struct Row {
    int32_t index;
    std::vector<int32_t> ids;
  };
  // Each row inserts 9 into the ids 1, 2, 3. Index 3 equals the count and appends, and so do the
  // negative and far too large ones.
  const std::vector<Row> rows = {
      {0, {9, 1, 2, 3}},  {1, {1, 9, 2, 3}},         {2, {1, 2, 9, 3}},         {3, {1, 2, 3, 9}},
      {-1, {1, 2, 3, 9}}, {INT32_MIN, {1, 2, 3, 9}}, {INT32_MAX, {1, 2, 3, 9}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    list().RemoveAllEntries();
    AddTexts({"a", "b", "c"});
    list().InsertEntry(row.index)->SetID(9);
    EXPECT_EQ(Ids(), row.ids);
    ExpectIndexesHold();
  }
}

TEST_F(ZEKListStorageTest, IndexesHoldThroughChangesAtBothEndsAndInTheMiddle) {
  for (int i = 0; i < 20; ++i)
    Add("x", i);
  list().InsertEntry(0)->SetID(100);
  list().InsertEntry(3)->SetID(101);
  list().InsertEntry(18)->SetID(102);
  // The list now holds 23 entries: 0 to 19 plus 100, 101 and 102. The four removals take 100, 19,
  // 101 and 15 in that order, each index counted in the list the previous removal left, so 19
  // entries remain, with 102 among them.
  list().RemoveEntry(0);
  list().RemoveEntry(list().CountEntries() - 1);
  list().RemoveEntry(2);
  list().RemoveEntry(15);
  ExpectIndexesHold();
  EXPECT_EQ(list().CountEntries(), 19);
}

TEST_F(ZEKListStorageTest, AnEntryOutsideTheListHasNoIndex) {
  ZEKEntry& entry = Add("a");
  ZEKList other(nullptr);
  ZEKEntry* foreign = other.InsertEntry(-1);
  ASSERT_NE(foreign, nullptr);
  EXPECT_EQ(list().IndexOfEntry(*foreign), -1);
  EXPECT_FALSE(list().DetachEntry(*foreign));
  // Detaching takes the entry out of the list but leaves it alive, so its index can still be read
  // and the test has to delete it itself.
  EXPECT_TRUE(list().DetachEntry(entry));
  EXPECT_EQ(entry.GetIndex(), -1);
  delete &entry;
  EXPECT_EQ(list().CountEntries(), 0);
}

TEST_F(ZEKListStorageTest, BadIndexesFindNothingAndRemoveNothing) {
  AddTexts({"a", "b"});
  // In a list of two, 2 is the first index past the end. Here -1 is a miss, though InsertEntry
  // takes it as the end of the list.
  for (const int32_t index : {-1, 2, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(list().GetEntryAtIndex(index), nullptr);
    EXPECT_EQ(list().GetSelectedEntryAtIndex(index), nullptr);
    list().RemoveEntry(index);
    EXPECT_EQ(list().CountEntries(), 2);
  }
}

TEST_F(ZEKListStorageTest, FindingByIdWalksFromTheIdsPlaceAndVisitsEveryEntry) {
  struct Row {
    std::vector<int32_t> ids;
    int32_t wanted;
    int32_t index;  // -1: none
  };
  // The starting place matters when an id occurs twice: {0, 5, 0} gives the first 0, while {5, 9,
  // 2, 5} gives index 3 and not the equal id at 0.
  const std::vector<Row> rows = {
      {{3, 8, 1}, 8, 1},
      {{3, 8, 1}, 4, -1},
      {{3, 8, 1}, 3, 0},
      {{1, 2, 3}, 2, 1},
      {{0, 5, 0}, 0, 0},
      {{7, INT32_MIN, 7}, INT32_MIN, 1},
      {{7, INT32_MAX, 7}, INT32_MAX, 1},
      // The walk from the last entry steps forward and wraps: the duplicate at 0 comes first.
      {{5, 9, 2, 5}, 5, 3},
      {{}, 1, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.ids) + " " + std::to_string(row.wanted));
    list().RemoveAllEntries();
    for (const int32_t id : row.ids)
      Add("x", id);
    const ZEKEntry* found = list().FindEntryByID(row.wanted);
    EXPECT_EQ(found != nullptr ? found->GetIndex() : -1, row.index);
  }
}

TEST_F(ZEKListStorageTest, FindingByTextSkipsLeadingWhiteSpace) {
  AddTexts({"", "  pear", "apple"});
  // The blanks are skipped only for the comparison; the entry found still hands out its text with
  // them.
  EXPECT_EQ(TextOf(list().FindEntryByText(ZEKString("pear"))), "  pear");
  EXPECT_EQ(TextOf(list().FindEntryByText(ZEKString("apple"))), "apple");
  EXPECT_EQ(list().FindEntryByText(ZEKString("")), list().GetEntryAtIndex(0));
  EXPECT_EQ(list().FindEntryByText(ZEKString("plum")), nullptr);
  EXPECT_TRUE(list().GetEntryAtIndex(1)->TextEquals("pear"));
}

}  // namespace
