// The item list: moving, next free ids, lookup by id with bounded comparisons, item indexes,
// neighbours, and a caller's walk that survives every operation.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "TestModelItem.h"
#include "frame/ErrorCodes.h"
#include "handles/ItemAdapterMap.h"
#include "model/dialogs/ZEKItemList.h"

namespace {

// Helpers to fill a list and read it back. The list owns the items it holds and deletes them with
// itself, but an item taken out with Remove belongs to the caller, which is why the tests delete
// it themselves.
class ItemListTest : public ModelFixture {
 protected:
  // A list owning one item per id, in that order.
  static void Fill(ZEKItemList& list, std::initializer_list<int32_t> ids) {
    // A failed ASSERT returns from Fill alone, not from the test that called it, and needs a
    // function that returns void.
    for (int32_t id : ids)
      ASSERT_EQ(list.Append(new TestModelItem(nullptr, id)), kErrNone);
  }
  static std::vector<int32_t> IDs(ZEKItemList& list) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.Count(); ++i)
      ids.push_back(At(list, i)->GetID());
    return ids;
  }
  // ElementAddress gives the address of the slot, which is read and cast back to an item. The
  // index must lie between 0 and Count() - 1, because the result is dereferenced unchecked.
  static ZEKItem* At(ZEKItemList& list, int32_t index) {
    return static_cast<ZEKItem*>(*list.ElementAddress(index));
  }
};

TEST_F(ItemListTest, MoveItemPutsTheItemBeforeTheElementThatWasAtThePosition) {
  struct Case {
    int32_t from;
    int32_t position;
    KXErr result;
    std::vector<int32_t> order;
  };
  // The position refers to the order before the move. From 0 to 2, item 1 goes in front of item 3,
  // which was at index 2, and ends at index 1. Position 4, the count, means the end; anything
  // outside 0 to 4 is refused and leaves the order alone.
  const Case cases[] = {
      {0, 2, kErrNone, {2, 1, 3, 4}},
      {3, 1, kErrNone, {1, 4, 2, 3}},
      {1, 1, kErrNone, {1, 2, 3, 4}},
      {0, 4, kErrNone, {2, 3, 4, 1}},
      {2, 0, kErrNone, {3, 1, 2, 4}},
      {0, -1, kErrToolkitParameter, {1, 2, 3, 4}},
      {0, 5, kErrToolkitParameter, {1, 2, 3, 4}},
      {0, INT32_MIN, kErrToolkitParameter, {1, 2, 3, 4}},
      {0, INT32_MAX, kErrToolkitParameter, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    ZEKItemList list;
    Fill(list, {1, 2, 3, 4});
    EXPECT_EQ(list.MoveItem(At(list, c.from), c.position), c.result);
    EXPECT_EQ(IDs(list), c.order) << c.from << " to " << c.position;
  }
}

TEST_F(ItemListTest, MoveItemRefusesNullAndAbsentItems) {
  ZEKItemList list;
  Fill(list, {1, 2});
  // This item lives on the stack, so it must never get into a list, which would delete it.
  TestModelItem stranger(nullptr, 9);
  EXPECT_EQ(list.MoveItem(nullptr, 0), kErrToolkitParameter);
  EXPECT_EQ(list.MoveItem(&stranger, 0), kErrToolkitParameter);
  EXPECT_EQ(list.Remove(&stranger), kErrNotFound);
  EXPECT_EQ(list.Remove(nullptr), kErrNotFound);
  EXPECT_EQ(list.Append(nullptr), kErrToolkitParameter);
  EXPECT_EQ(IDs(list), (std::vector<int32_t>{1, 2}));
}

TEST_F(ItemListTest, NextFreeIDSkipsTheReservedIdsAndNeverOverflows) {
  struct Case {
    std::initializer_list<int32_t> ids;
    bool negative;
    int32_t next;
  };
  // The positive answer is one above the largest id and at least 1; gaps are not filled, so 1, 2,
  // 5 gives 6. The negative answer is one below the smallest id and at most -9, which keeps -1 to
  // -8 out. When the largest or smallest int32_t is already in use, the answer is 0, meaning that
  // there is no next id.
  const Case cases[] = {
      {{}, false, 1},          {{}, true, -9},
      {{1, 2, 5}, false, 6},   {{1, 2, -12}, true, -13},
      {{1, 2}, true, -9},      {{-8, -7, -6, -5, -4, -3, -2, -1}, true, -9},
      {{-7}, true, -9},        {{0}, false, 1},
      {{-5, -3}, false, 1},    {{INT32_MAX - 1}, false, INT32_MAX},
      {{INT32_MAX}, false, 0}, {{INT32_MIN + 1}, true, INT32_MIN},
      {{INT32_MIN}, true, 0},
  };
  for (const Case& c : cases) {
    ZEKItemList list;
    Fill(list, c.ids);
    EXPECT_EQ(list.GetNextFreeID(c.negative), c.next) << c.ids.size() << " " << c.negative;
  }
}

TEST_F(ItemListTest, NextFreeIDFollowsRemovalsMovesAndIdChanges) {
  ZEKItemList list;
  Fill(list, {1, 2, 3});
  EXPECT_EQ(list.GetNextFreeID(false), 4);
  ZEKItem* last = At(list, 2);
  ASSERT_EQ(list.MoveItem(last, 0), kErrNone);
  EXPECT_EQ(list.GetNextFreeID(false), 4);
  ASSERT_EQ(list.Remove(last), kErrNone);
  EXPECT_EQ(list.GetNextFreeID(false), 3);
  delete last;
  // SetID is called on the item, not on the list, so any largest or smallest id the list remembers
  // has to follow such a change too. The ids are now -20 and 2, giving 3 and -21.
  At(list, 0)->SetID(-20);
  EXPECT_EQ(list.GetNextFreeID(false), 3);
  EXPECT_EQ(list.GetNextFreeID(true), -21);
  At(list, 1)->SetID(40);
  EXPECT_EQ(list.GetNextFreeID(false), 41);
}

TEST_F(ItemListTest, FindByIDFindsTheIdWhereverItSits) {
  ZEKItemList inOrder;
  Fill(inOrder, {1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(inOrder.FindByID(7), At(inOrder, 6));
  // Id 7 sits at index 0 here, while index 6, where it would be in a list numbered from 1, holds
  // 70. A search that starts from the id as a hint still has to reach the front.
  ZEKItemList behindLarger;
  Fill(behindLarger, {7, 20, 30, 40, 50, 60, 70, 80});
  EXPECT_EQ(behindLarger.FindByID(7), At(behindLarger, 0));
  ZEKItemList special;
  Fill(special, {INT32_MIN, -8, -7, -1, 0, INT32_MAX});
  for (int32_t id : {INT32_MIN, -8, -7, -1, 0, INT32_MAX}) {
    ASSERT_NE(special.FindByID(id), nullptr) << id;
    EXPECT_EQ(special.FindByID(id)->GetID(), id);
  }
  for (int32_t id : {-6, 1, INT32_MAX - 1})
    EXPECT_EQ(special.FindByID(id), nullptr) << id;
  ZEKItemList empty;
  EXPECT_EQ(empty.FindByID(1), nullptr);
}

// FindIndexOfID reads ids through a callback, so the test can count the reads and check each
// index. The lists include rising, falling, mixed and extreme ids.
TEST_F(ItemListTest, FindByIDComparesAtMostCountIds) {
  const std::vector<std::vector<int32_t>> lists = {
      {1, 2, 3, 4, 5},
      {5, 4, 3, 2, 1},
      {3, 1, 5, 2, 4},
      {-9, -10, -11, -12},
      {2, 3, 4, 5, 1},
      {INT32_MAX, INT32_MIN},
      {42},
  };
  for (const std::vector<int32_t>& ids : lists) {
    const auto count = static_cast<int32_t>(ids.size());
    for (int32_t wanted : {INT32_MIN, -12, -1, 0, 1, 3, 5, 6, 42, INT32_MAX}) {
      int32_t compares = 0;
      const int32_t index = ZEKItemList::FindIndexOfID(count, wanted, [&](int32_t i) {
        ++compares;
        EXPECT_GE(i, 0);
        EXPECT_LT(i, count);
        return ids[static_cast<size_t>(i)];
      });
      EXPECT_LE(compares, count);
      if (index >= 0) {
        EXPECT_EQ(ids[static_cast<size_t>(index)], wanted);
      } else {
        EXPECT_EQ(std::count(ids.begin(), ids.end(), wanted), 0);
        // A miss takes exactly count reads: fewer would mean that the search gave up before seeing
        // every id, and more that it read one twice.
        EXPECT_EQ(compares, count);
      }
    }
  }
}

TEST_F(ItemListTest, LongListsFindWhatTheWalkFindsAcrossEveryChange) {
  ZEKItemList list;
  std::vector<int32_t> ids(64);
  std::iota(ids.begin(), ids.end(), 1);
  // The fixed seed gives the same order on every run with the same library, so a failure can be
  // repeated.
  std::shuffle(ids.begin(), ids.end(), std::mt19937(3));
  for (int32_t id : ids)
    ASSERT_EQ(list.Append(new TestModelItem(nullptr, id)), kErrNone);
  // Compares FindByID with a search over ids read afresh from the items, so anything the list
  // remembers about ids shows up here once it is stale. The range -2 to 70 includes absent ids on
  // both sides.
  auto expectWalkResults = [&list](const char* step) {
    for (int32_t id = -2; id <= 70; ++id) {
      const int32_t index = ZEKItemList::FindIndexOfID(
          list.Count(), id, [&list](int32_t i) { return At(list, i)->GetID(); });
      EXPECT_EQ(list.FindByID(id), index >= 0 ? At(list, index) : nullptr) << step << " " << id;
    }
  };
  expectWalkResults("shuffled");
  ZEKItem* removed = list.FindByID(30);
  ASSERT_EQ(list.Remove(removed), kErrNone);
  delete removed;
  expectWalkResults("removed");
  ASSERT_EQ(list.Prepend(new TestModelItem(nullptr, 66)), kErrNone);
  ASSERT_EQ(list.MoveItem(At(list, 0), 40), kErrNone);
  expectWalkResults("added and moved");
  list.FindByID(12)->SetID(67);
  expectWalkResults("renumbered");
  // Together with the original, three items now have id 5. FindByID must pick the same one as the
  // search, and again after the one at index 20 is gone.
  ASSERT_EQ(list.InsertAt(20, new TestModelItem(nullptr, 5)), kErrNone);
  ASSERT_EQ(list.Append(new TestModelItem(nullptr, 5)), kErrNone);
  expectWalkResults("duplicated");
  ZEKItem* duplicate = At(list, 20);
  ASSERT_EQ(list.Remove(duplicate), kErrNone);
  delete duplicate;
  expectWalkResults("one duplicate left");
}

// Items are looked up by address here, not by id, and the plain list's own IndexOf supplies the
// expected index.
TEST_F(ItemListTest, LongListsGiveTheIndexTheWalkGivesAcrossEveryChange) {
  ZEKItemList list;
  for (int32_t id = 1; id <= 64; ++id)
    ASSERT_EQ(list.Append(new TestModelItem(nullptr, id)), kErrNone);
  TestModelItem stranger(nullptr, 99);
  auto removeAt = [&list](int32_t index) {
    ZEKItem* removed = At(list, index);
    ASSERT_EQ(list.Remove(removed), kErrNone);
    delete removed;
  };
  struct Step {
    const char* name;
    std::function<void()> change;
  };
  // The steps build on one another: each changes the list that the previous one left, so their
  // order matters. The count goes from 64 to 66, back down to 63 and so on. While an item is held
  // twice, at indexes 3 and 41, the lower index is the answer for both; the next step takes out
  // one entry without deleting the item, which is still in the list.
  const Step steps[] = {
      {"unchanged", [] {}},
      {"appended", [&] { ASSERT_EQ(list.Append(new TestModelItem(nullptr, 65)), kErrNone); }},
      {"prepended", [&] { ASSERT_EQ(list.Prepend(new TestModelItem(nullptr, 66)), kErrNone); }},
      {"first removed", [&] { removeAt(0); }},
      {"last removed", [&] { removeAt(list.Count() - 1); }},
      {"removed inside", [&] { removeAt(30); }},
      {"inserted inside",
       [&] { ASSERT_EQ(list.InsertAt(10, new TestModelItem(nullptr, 67)), kErrNone); }},
      {"moved back", [&] { ASSERT_EQ(list.MoveItem(At(list, 5), 50), kErrNone); }},
      {"moved forward", [&] { ASSERT_EQ(list.MoveItem(At(list, 50), 0), kErrNone); }},
      {"moved to the end", [&] { ASSERT_EQ(list.MoveItem(At(list, 0), list.Count()), kErrNone); }},
      // The items the move pushed back sit one behind their ordinals, which must not pass for
      // the new first item's.
      {"moved forward, the first two removed, one prepended",
       [&] {
         ASSERT_EQ(list.MoveItem(At(list, 40), 1), kErrNone);
         removeAt(0);
         removeAt(0);
         ASSERT_EQ(list.Prepend(new TestModelItem(nullptr, 68)), kErrNone);
       }},
      {"held twice", [&] { ASSERT_EQ(list.InsertAt(3, At(list, 40)), kErrNone); }},
      {"held once again", [&] { ASSERT_EQ(list.Remove(At(list, 3)), kErrNone); }},
      {"removed first by the plain list", [&] { delete list.RemoveFirst(); }},
      {"emptied from the front to 40",
       [&] {
         while (list.Count() > 40)
           removeAt(0);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    // Rounds enough for the walks to build the positions and renumber stale ones.
    for (int round = 0; round < 3; ++round) {
      for (int32_t i = 0; i < list.Count(); ++i) {
        ZEKItem* item = At(list, i);
        // The cast to DList asks the plain list for the same item, and the two answers must agree
        // at every index.
        ASSERT_EQ(list.IndexOf(item), static_cast<DList&>(list).IndexOf(item)) << i;
      }
      ASSERT_EQ(list.IndexOf(&stranger), -1);
    }
  }
}

// Null stands for an end of the list as well as for an item that is not in it, so a caller cannot
// tell these cases apart by the result.
TEST_F(ItemListTest, NeighboursAreNullAtTheEndsAndForStrangers) {
  ZEKItemList list;
  Fill(list, {1, 2, 3});
  TestModelItem stranger(nullptr, 9);
  EXPECT_EQ(list.GetItemAfter(At(list, 0)), At(list, 1));
  EXPECT_EQ(list.GetItemBefore(At(list, 2)), At(list, 1));
  EXPECT_EQ(list.GetItemAfter(At(list, 2)), nullptr);
  EXPECT_EQ(list.GetItemBefore(At(list, 0)), nullptr);
  EXPECT_EQ(list.GetItemAfter(nullptr), nullptr);
  EXPECT_EQ(list.GetItemBefore(&stranger), nullptr);
}

TEST_F(ItemListTest, ACallersWalkGoesOnUnchangedAcrossEveryOperation) {
  ZEKItemList list;
  Fill(list, {1, 2, 3, 4, 5});
  std::vector<int32_t> visited;
  for (list.ResetCursor(); list.HasMore(); list.Next()) {
    ZEKItem* item = list.GetAtCursor();
    visited.push_back(item->GetID());
    if (item->GetID() != 2) continue;
    list.FindByID(5);
    list.GetNextFreeID(false);
    list.GetItemAfter(item);
    list.GetItemBefore(item);
    list.IndexOf(item);
    // Both moves leave the order as it is: item 5 goes to its own index 4, and item 2 goes before
    // the element at index 2, where it already stands. The walk should therefore still visit 1 to
    // 5, each once.
    EXPECT_EQ(list.MoveItem(At(list, 4), 4), kErrNone);
    EXPECT_EQ(list.MoveItem(item, 2), kErrNone);
  }
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(ItemListTest, RemovingDuringAWalkGoesOnWithTheFollowingItem) {
  // Removes the item before the cursor, at it and after it. Taking out 1 or 2 shifts the later
  // items down by one, so the cursor has to step back as well, or Next would skip 3. Item 2 is
  // recorded before it is removed, so only the removal of 3 shortens the visited list.
  for (int32_t removed : {1, 2, 3}) {
    ZEKItemList list;
    Fill(list, {1, 2, 3, 4});
    std::vector<int32_t> visited;
    for (list.ResetCursor(); list.HasMore(); list.Next()) {
      ZEKItem* item = list.GetAtCursor();
      visited.push_back(item->GetID());
      if (item->GetID() != 2) continue;
      ZEKItem* gone = list.FindByID(removed);
      ASSERT_EQ(list.Remove(gone), kErrNone);
      delete gone;
    }
    std::vector<int32_t> expected{1, 2, 3, 4};
    if (removed == 3) expected = {1, 2, 4};
    EXPECT_EQ(visited, expected) << removed;
  }
}

TEST_F(ItemListTest, TheListDeletesTheItemsStillInIt) {
  std::vector<ZEKItem*> items;
  {
    ZEKItemList list;
    Fill(list, {1, 2, 3});
    for (int32_t i = 0; i < list.Count(); ++i)
      items.push_back(At(list, i));
    // Finding every item in the map beforehand gives the null results after the list is gone their
    // meaning. By then the pointers are dangling and serve only as keys for the lookup; they must
    // not be dereferenced.
    for (ZEKItem* item : items)
      ASSERT_NE(ZEKSpace::ItemAdapterMap::Instance().Find(item), nullptr);
  }
  for (ZEKItem* item : items)
    EXPECT_EQ(ZEKSpace::ItemAdapterMap::Instance().Find(item), nullptr);
}

}  // namespace
