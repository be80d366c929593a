// A tree level as a container: shapes, settings and their inheritance, insertion, moving,
// finding, attaching and the lifetime of entries and levels.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "TreeFixture.h"

namespace {

// Exercises a tree level as an owner of entries, from single insertions to a thousand nested
// levels and a hundred thousand siblings. The tests add entries through one helper that gives them
// an ID, then read the IDs back in order or ask the level for indices, counts and heights. After
// structural changes several of them also have the level confirm its cached values, since a stale
// count could otherwise go unnoticed. Entries are held by reference, so a reference must not be
// used once its entry has been removed.
class ZEKHierarchyListStorageTest : public TreeFixture {
 protected:
  // The default index of -1 appends. The level keeps ownership; the reference is for further
  // set-up by the caller.
  ZEKListEntry& Add(ZEKHierarchyList& level, int32_t id, int32_t index = -1) {
    ZEKListEntry* entry = level.InsertEntry(index);
    entry->SetID(id);
    return *entry;
  }
  static std::vector<int32_t> Ids(const ZEKHierarchyList& level) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < level.CountEntries(); ++i)
      ids.push_back(level.GetEntryAtIndex(i)->GetID());
    return ids;
  }
};

TEST_F(ZEKHierarchyListStorageTest, AChainThousandsDeepIsBuiltWalkedAndDestroyed) {
  ZEKHierarchyList* level = &tree();
  ZEKListEntry* deepest = nullptr;
  for (int32_t depth = 0; depth < 1000; ++depth) {
    deepest = &Add(*level, depth + 1);
    // Inserted in front, so the entry just added moves to index 1. Each level then holds a leaf
    // with a negative ID followed by the entry that carries the next level.
    Add(*level, -depth - 1, 0);
    // The last level gets no child, so the deepest entry is a leaf itself.
    if (depth + 1 < 1000) level = deepest->CreateChildList();
  }
  EXPECT_EQ(deepest->GetDepth(), 999);
  EXPECT_EQ(deepest->GetNestingLevel(), 999);
  EXPECT_EQ(deepest->GetRootList(), &tree());
  // One leaf in front on each of 1000 levels, plus the deepest entry. That entry comes last in the
  // walk, hence leaf index 1000 and, among 2000 rows, expanded index 1999.
  EXPECT_EQ(tree().CountLeafEntries(), 1001);
  EXPECT_EQ(tree().CountExpandedEntries(), 2000);
  EXPECT_EQ(tree().GetLeafIndex(deepest), 1000);
  EXPECT_EQ(tree().GetExpandedIndex(deepest), 1999);
  EXPECT_EQ(tree().GetLeafEntryAtIndex(1000), deepest);
  EXPECT_EQ(tree().FindEntryByID(1000), deepest);
  EXPECT_EQ(tree().GetRowsHeight(0, -1), 2000 * 20);
  EXPECT_TRUE(tree().CachesHold());
  // Collapsing the top branch hides the whole chain from the expanded walk.
  tree().GetEntryAtIndex(1)->Expand(false);
  EXPECT_EQ(tree().CountExpandedEntries(), 2);
  EXPECT_EQ(tree().GetExpandedIndex(deepest), -1);
  EXPECT_TRUE(tree().CachesHold());
}

TEST_F(ZEKHierarchyListStorageTest, AHundredThousandSiblingsKeepTheirIndicesWithoutRenumbering) {
  // The counter belongs to the class and not to this tree, so the test compares it with its
  // starting value and not with zero.
  const uint64_t renumbered = ZEKHierarchyList::Counters().renumbered;
  for (int32_t i = 0; i < 100000; ++i)
    Add(tree(), i + 1);
  EXPECT_EQ(ZEKHierarchyList::Counters().renumbered, renumbered);
  EXPECT_EQ(tree().GetEntryAtIndex(99999)->GetIndex(), 99999);
  // IDs run one ahead of the indices, so the search for 100000 begins right at index 99999.
  EXPECT_EQ(tree().FindEntryByID(100000), tree().GetEntryAtIndex(99999));
  ZEKRect extent{};
  tree().GetExtent(extent);
  // 100000 rows of 20 make 2000000, more than a 16-bit coordinate holds, so the extent stops at
  // the largest value. The row height below is 64 bits wide and gives the full sum.
  EXPECT_EQ(extent.bottom, 32767);
  EXPECT_EQ(tree().GetRowsHeight(0, -1), int64_t{100000} * 20);
  tree().RemoveAllEntries();
  EXPECT_EQ(ZEKHierarchyList::Counters().renumbered, renumbered);
  EXPECT_EQ(tree().CountEntries(), 0);
}

TEST_F(ZEKHierarchyListStorageTest, InsertionOutsideTheLevelAppendsAndMovesSwap) {
  for (int32_t id = 1; id <= 3; ++id)
    Add(tree(), id);
  struct Case {
    int32_t index;
    std::vector<int32_t> ids;
  };
  // With three entries, index 3 is already past the end and appends like the negative and the huge
  // values. Index 2 puts the new entry in front of the one with ID 3.
  const Case cases[] = {
      {-1, {1, 2, 3, 9}},        {3, {1, 2, 3, 9}}, {4, {1, 2, 3, 9}}, {INT32_MIN, {1, 2, 3, 9}},
      {INT32_MAX, {1, 2, 3, 9}}, {0, {9, 1, 2, 3}}, {2, {1, 2, 9, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ZEKListEntry& added = Add(tree(), 9, c.index);
    EXPECT_EQ(Ids(tree()), c.ids);
    EXPECT_EQ(added.GetIndex(),
              static_cast<int32_t>(std::find(c.ids.begin(), c.ids.end(), 9) - c.ids.begin()));
    // Takes the added entry out again, so that each case starts from 1, 2, 3.
    tree().RemoveEntry(added.GetIndex());
  }
  // Index 3 is past the end and counts as the last entry. The two change places: 1, 2, 3 becomes
  // 3, 2, 1, where shifting the rest along would have given 2, 3, 1.
  tree().MoveEntry(0, 3);
  EXPECT_EQ(Ids(tree()), (std::vector<int32_t>{3, 2, 1}));
  // None of these pairs may alter the order: equal indices, a negative one on either side, or both
  // beyond the end.
  for (const auto& [from, to] : std::vector<std::pair<int32_t, int32_t>>{
           {1, 1}, {-1, 0}, {0, -1}, {3, 4}, {INT32_MIN, INT32_MAX}}) {
    tree().MoveEntry(from, to);
  }
  EXPECT_EQ(Ids(tree()), (std::vector<int32_t>{3, 2, 1}));
  tree().RemoveEntry(3);
  tree().RemoveEntry(-1);
  EXPECT_EQ(tree().CountEntries(), 3);
  EXPECT_TRUE(tree().CachesHold());
}

TEST_F(ZEKHierarchyListStorageTest, IdsAreFoundInTheWalkFromTheirIndexIntoCollapsedBranches) {
  // Ids out of order, a duplicate 7 and one deep in a collapsed branch.
  Add(tree(), 5);
  ZEKListEntry& branch = Add(tree(), 2);
  Add(tree(), 7);
  // Inserted at index 1, which gives the order 5, 7, 2, 7 with the branch at index 2.
  Add(tree(), 7, 1);
  ZEKHierarchyList& child = *branch.CreateChildList();
  ZEKListEntry& deep = Add(child, 42);
  branch.Expand(false);
  EXPECT_EQ(tree().FindEntryByID(42), &deep);
  // ID 5 would start at index 4, clamped to 3, so the walk has to come back to the front to find
  // it.
  EXPECT_EQ(tree().FindEntryByID(5), tree().GetEntryAtIndex(0));
  // The walk starts at index 6, clamped to the last entry: the later 7 is met first.
  EXPECT_EQ(tree().FindEntryByID(7), tree().GetEntryAtIndex(3));
  EXPECT_EQ(tree().FindEntryByID(2), &branch);
  for (const int32_t id : {0, INT32_MIN, INT32_MAX, 6})
    EXPECT_EQ(tree().FindEntryByID(id), nullptr) << id;
  // An empty level has no last entry to clamp to, so the search must end in null.
  ZEKHierarchyList empty(nullptr, nullptr);
  EXPECT_EQ(empty.FindEntryByID(1), nullptr);
}

TEST_F(ZEKHierarchyListStorageTest,
       AChildLevelCopiesItsParentsSettingsAndRecursiveSettersReachAll) {
  ZEKHierarchyList& root = tree();
  root.SetMask(0x6);
  root.SetEntryHeight(17);
  root.SetEntryTextRect({1, 2, 3, 4});
  root.SetIndentationWidth(12);
  root.SetIndentationOffset(5);
  root.SetBackgroundColor(3);
  root.SetTypeAheadDelay(99);
  root.SetMultiSelect(true);
  root.SetFlags(ZEKHierarchyList::kFlagTextHighlight);
  ZEKListEntry& a = Add(root, 1);
  // The child takes its settings at this moment, so everything set on the root has to come before
  // this call.
  ZEKHierarchyList& child = *a.CreateChildList();
  EXPECT_EQ(a.CreateChildList(), &child) << "a second call keeps the level";
  EXPECT_EQ(child.GetMask(), 0x6u);
  EXPECT_EQ(child.GetEntryHeight(), 17);
  EXPECT_TRUE(ZEKGeometry::RectsEqual(child.GetEntryTextRect(), {1, 2, 3, 4}));
  // An unset branch rectangle arrives as the entry text rectangle.
  EXPECT_TRUE(ZEKGeometry::RectsEqual(child.GetBranchTextRect(), {1, 2, 3, 4}));
  EXPECT_EQ(child.GetIndentationWidth(), 12);
  // The offset is not copied as the child's own; the root's 5 shows up in the total instead. The
  // background is not taken over unchanged either: 3 arrives as 13. The type-ahead delay of 99 is
  // not inherited at all.
  EXPECT_EQ(child.GetIndentationOffset(), 0);
  EXPECT_EQ(child.GetTotalIndentation(), 5);
  EXPECT_EQ(child.GetBackgroundColor(), 13);
  EXPECT_EQ(child.GetTypeAheadDelay(), ZEKHierarchyList::kDefaultTypeAheadDelay);
  EXPECT_TRUE(child.IsMultiSelect());
  EXPECT_EQ(child.GetFlags(), ZEKHierarchyList::kFlagTextHighlight);

  ZEKHierarchyList& grandchild = *Add(child, 2).CreateChildList();
  root.SetMaskRecursive(0x2);
  root.SetEntryHeightRecursive(0);
  root.SetFlagsRecursive(ZEKHierarchyList::kFlagNoBranches);
  for (const ZEKHierarchyList* level : {&root, &child, &grandchild}) {
    EXPECT_EQ(level->GetMask(), 0x2u);
    EXPECT_EQ(level->GetEntryHeight(), 20) << "0 reads as 20";
  }
  // The no-branches flag is dropped where branches are, kept where none are.
  EXPECT_EQ(root.GetFlags(), 0u);
  EXPECT_EQ(grandchild.GetFlags(), ZEKHierarchyList::kFlagNoBranches);
  // The flag kept by the grandchild makes it refuse new branches, and the caller gets null.
  EXPECT_EQ(Add(grandchild, 3).CreateChildList(), nullptr);
  EXPECT_TRUE(root.CachesHold());
}

TEST_F(ZEKHierarchyListStorageTest, AttachingRefusesNullAttachedEntriesAndCycles) {
  ZEKListEntry& a = Add(tree(), 1);
  ZEKHierarchyList& child = *a.CreateChildList();
  ZEKListEntry& a1 = Add(child, 2);
  ZEKHierarchyList& grandchild = *a1.CreateChildList();
  Add(grandchild, 3);
  EXPECT_EQ(tree().AttachEntry(nullptr, 0), nullptr);
  EXPECT_EQ(child.AttachEntry(&a1, 0), nullptr) << "an entry in a level is refused";

  // Unlinking takes the entry out without destroying it or its branch, which is why it can still
  // be questioned and attached elsewhere.
  ZEKListEntry* unlinked = tree().UnlinkEntry(0);
  ASSERT_EQ(unlinked, &a);
  EXPECT_EQ(a.GetList(), nullptr);
  EXPECT_EQ(a.GetIndex(), -1);
  EXPECT_EQ(a.GetDepth(), 0);
  EXPECT_EQ(a.CreateChildList(), nullptr) << "a detached entry has no level to branch in";
  EXPECT_EQ(a.GetChildList(), &child) << "the branch goes with the entry";
  EXPECT_EQ(grandchild.AttachEntry(&a, 0), nullptr) << "into its own branch: a cycle";
  // A refused attachment leaves the entry detached, ready for the next attempt.
  EXPECT_EQ(a.GetList(), nullptr);

  ZEKHierarchyList other(nullptr, nullptr);
  EXPECT_EQ(other.AttachEntry(&a, -1), &a) << "another tree takes it";
  EXPECT_EQ(a.GetRootList(), &other);
  // The new root must reach levels further down as well, not just the entry attached. Its single
  // leaf is the entry with ID 3.
  EXPECT_EQ(grandchild.GetRootList(), &other);
  EXPECT_EQ(other.CountLeafEntries(), 1);
  EXPECT_TRUE(other.CachesHold());
  EXPECT_TRUE(tree().CachesHold());
}

// Destroy procedures that delete siblings while a level empties, and anchors in dying branches.
ZEKHierarchyList* gEmptied = nullptr;

// The procedure receives just the entry, so the level comes from the global, which must be set
// before the first entry dies. The count check stops the nested removals once the level is empty.
void DeleteLastSibling(ZEKListEntryRef) {
  if (gEmptied->CountEntries() > 0) gEmptied->RemoveEntry(gEmptied->CountEntries() - 1);
}

TEST_F(ZEKHierarchyListStorageTest, DestroyProceduresMayDeleteSiblingsWhileTheLevelEmpties) {
  for (int32_t id = 1; id <= 6; ++id)
    Add(tree(), id);
  gEmptied = &tree();
  tree().SetDestroyProc(&DeleteLastSibling);
  tree().RemoveAllEntries();
  EXPECT_EQ(tree().CountEntries(), 0);
  EXPECT_EQ(tree().GetFirstVisibleRow(), ZEKHierarchyList::kOffChain);
  EXPECT_TRUE(tree().CachesHold());
  // The procedure uses this pointer without a null check, so it may be cleared only now that no
  // entry is left.
  gEmptied = nullptr;
}

TEST_F(ZEKHierarchyListStorageTest, AnAnchorInADeletedBranchIsCleared) {
  const auto dropped = [](ZEKListEntry& branch) { branch.DeleteChildList(); };
  const auto removed = [this](ZEKListEntry& branch) { tree().RemoveEntry(branch.GetIndex()); };
  const auto destroyed = [](ZEKListEntry& branch) { EXPECT_EQ(branch.Destroy(), 0); };
  for (const auto& kill :
       std::vector<std::function<void(ZEKListEntry&)>>{dropped, removed, destroyed}) {
    ZEKListEntry& branch = Add(tree(), 1);
    // The anchor sits two levels below the branch, so clearing it takes more than a look at the
    // direct children.
    ZEKListEntry& anchor = Add(*Add(*branch.CreateChildList(), 2).CreateChildList(), 3);
    tree().SetTreeActiveEntry(&anchor);
    kill(branch);
    EXPECT_EQ(tree().GetTreeActiveEntry(), nullptr);
    // Dropping the child list leaves the branch entry itself in the tree, so it is removed before
    // the next round.
    tree().RemoveAllEntries();
  }
}

TEST_F(ZEKHierarchyListStorageTest, RemovingEntriesKeepsTheFirstVisibleRowOnItsEntry) {
  for (int32_t id = 1; id <= 5; ++id)
    Add(tree(), id);
  // Row 3 shows the entry with ID 4. Removing a row above makes it row 2, and inserting one above
  // makes it row 3 again.
  tree().SetTopRow(3);
  tree().RemoveEntry(0);
  EXPECT_EQ(tree().GetFirstVisibleRow(), 2);
  EXPECT_EQ(tree().GetEntryAtIndex(2)->GetID(), 4);
  Add(tree(), 9, 0);
  EXPECT_EQ(tree().GetFirstVisibleRow(), 3);
  EXPECT_EQ(tree().GetEntryAtIndex(3)->GetID(), 4);
  // Removal from the end takes the first visible entry away too, so the row has to fall back to
  // the one entry left.
  while (tree().CountEntries() > 1)
    tree().RemoveEntry(tree().CountEntries() - 1);
  EXPECT_EQ(tree().GetFirstVisibleRow(), 0);
  tree().RemoveEntry(0);
  EXPECT_EQ(tree().GetFirstVisibleRow(), ZEKHierarchyList::kOffChain);
}

}  // namespace
