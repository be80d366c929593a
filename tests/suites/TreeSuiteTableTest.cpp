// The hierarchy list and list entry suites as a client plug-in sees them: every published table
// slot by slot against the golden layouts, the slots old clients call, the reserved slots, and
// bad handles in every slot of every version.
#include <algorithm>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "SlotSweep.h"
#include "SuiteLayout.h"
#include "TreeSuiteFixture.h"

#include "handles/BoundaryScope.h"
#include "suites/HierarchyListSuiteEntries.h"
#include "suites/ListEntrySuiteEntries.h"
#include "tests/handles/TestRef.h"

namespace {

// Looks at the suites in two ways: as lists of slot names to compare with the golden files, and as
// bare arrays of procedure pointers to check by index.
class TreeSuiteTableTest : public TreeSuiteFixture {
 protected:
  // The published slots of a version by their master-list names.
  std::vector<std::string> PublishedNames(const char* suite, int32_t version,
                                          std::span<const ZEKSpace::SuiteSlot> slots) {
    std::vector<std::string> names;
    // Names are gathered in table order, so the result compares position by position with a golden
    // list. A slot still holding the host's undefined procedure is reported, and the walk goes on
    // to the slots after it.
    for (KXProc slot : host().PublishedSlots(suite, version)) {
      EXPECT_NE(slot, host().Undefined(plugin()));
      names.push_back(EntryNameOf(slots, slot));
    }
    return names;
  }
  template <typename Table>
  const void* const* Slots(const Table* table) {
    // Relies on the suite struct holding nothing but procedure pointers, so that slot i of the
    // table is element i of the array.
    return reinterpret_cast<const void* const*>(table);
  }
};

TEST_F(TreeSuiteTableTest, EveryPublishedVersionMatchesItsGoldenLayout) {
  struct Suite {
    const char* name;
    const char* golden;
    std::span<const ZEKSpace::SuiteSlot> slots;
  };
  const Suite suites[] = {
      {ZEK_HIERARCHY_LIST_SUITE, "hierarchy_list_suite_layout.txt",
       ZEKSpace::kHierarchyListSuiteSlots},
      {ZEK_LIST_ENTRY_SUITE, "list_entry_suite_layout.txt", ZEKSpace::kListEntrySuiteSlots},
  };
  for (const Suite& suite : suites) {
    std::set<std::string> used;
    for (const auto& [version, expected] : ReadSuiteLayout(suite.golden)) {
      SCOPED_TRACE(testing::Message() << suite.name << " " << version);
      EXPECT_EQ(PublishedNames(suite.name, version, suite.slots), expected);
      used.insert(expected.begin(), expected.end());
    }
    // The set holds a slot shared by several versions once, so the sizes agree only when the
    // master list has no entry that every version leaves out.
    EXPECT_EQ(used.size(), suite.slots.size()) << suite.name;
  }
  // One version below and one above each published range: 1 to 5 for the hierarchy list suite, 1
  // to 4 for the list entry suite.
  for (const auto& [name, version] :
       {std::pair{ZEK_HIERARCHY_LIST_SUITE, 0}, std::pair{ZEK_HIERARCHY_LIST_SUITE, 6},
        std::pair{ZEK_LIST_ENTRY_SUITE, 0}, std::pair{ZEK_LIST_ENTRY_SUITE, 5}}) {
    const void* suite = nullptr;
    EXPECT_NE(host().Basic(client_)->AcquireSuite(name, version, &suite), 0) << name << version;
    EXPECT_EQ(suite, nullptr);
  }
}

// Slots that moved between versions, as clients bound to the old tables call them.
TEST_F(TreeSuiteTableTest, OldClientsFindTheirSlots) {
  // Slot 0 takes a level and an ID in version 1, but a level, a plug-in, an ID and one more
  // argument in version 5. A client given the wrong table would therefore call with the wrong
  // arguments.
  const auto* tree1 = Slots(Suite<ZEKHierarchyListSuite1>(1));
  EXPECT_EQ(tree1[0], reinterpret_cast<const void*>(&ZEKHierarchyListSuite_LoadFromResourceID));
  EXPECT_EQ(tree1[79], reinterpret_cast<const void*>(&ZEKHierarchyListSuite_AttachEntry));
  EXPECT_EQ(Slots(tree_)[0],
            reinterpret_cast<const void*>(&ZEKHierarchyListSuite_LoadFromResource));
  const auto* entry1 = Slots(EntrySuite<ZEKListEntrySuite1>(1));
  const auto* entry3 = Slots(EntrySuite<ZEKListEntrySuite3>(3));
  const auto* entry4 = Slots(entry_);
  EXPECT_EQ(entry1[44], reinterpret_cast<const void*>(&ZEKListEntrySuite_SetPictureIDOnly));
  EXPECT_EQ(entry3[52], reinterpret_cast<const void*>(&ZEKListEntrySuite_GetTextLength));
  EXPECT_EQ(entry3[53], reinterpret_cast<const void*>(&ZEKListEntrySuite_CreateTimer));
  // CreateTimer moves three slots on, from 53 in version 3 to 56 in version 4, and GetTextUnicode
  // takes its old place.
  EXPECT_EQ(entry4[53], reinterpret_cast<const void*>(&ZEKListEntrySuite_GetTextUnicode));
  EXPECT_EQ(entry4[56], reinterpret_cast<const void*>(&ZEKListEntrySuite_CreateTimer));
}

TEST_F(TreeSuiteTableTest, ReservedSlotsLookAtNothing) {
  const ZEKItemRef item = NewTreeItem();
  const ZEKHierarchyListRef level = ZEKItemSuite_GetHierarchyList(item);
  const ZEKListEntryRef entry = tree_->InsertEntry(level, -1);
  // None of these values is a usable handle, so a slot that followed its argument would fail here.
  // The first slot answers 0 whatever it gets, while the other two hand the value back: 7 gives 7
  // and -3 gives -3.
  for (intptr_t first : {intptr_t{0}, intptr_t{7}, intptr_t{-3}, INTPTR_MAX}) {
    EXPECT_EQ(entry_->UnsupportedReturnsZero(first), 0);
    EXPECT_EQ(entry_->UnsupportedNoOpA(first), first);
    EXPECT_EQ(entry_->UnsupportedNoOpB(first), first);
  }
  EXPECT_EQ(entry_->UnsupportedGetter(entry), 0);
  // Good and bad handles alike: checked, and nothing else.
  entry_->UnsupportedItemCall(entry, item);
  // Wrong kinds on purpose: an entry passed as the item, then a level passed as the entry.
  entry_->UnsupportedItemCall(entry, reinterpret_cast<ZEKItemRef>(entry));
  entry_->UnsupportedItemCall(reinterpret_cast<ZEKListEntryRef>(level), item);
  EXPECT_EQ(tree_->CountEntries(level), 1);
}

// The level and entry handles a sweep passes.
using SweepArguments = SlotSweepArguments<ZEKHierarchyListRef, ZEKListEntryRef>;

// What a failed entry answers: zero; the index lookups -1.
int64_t ExpectedNeutral(const std::string& name) {
  // The lookups need -1 because 0 could be a real index.
  return name == "GetLeafIndex" || name == "GetExpandedIndex" ? -1 : 0;
}

// One template serves all nine tables, five of levels and four of entries. A new suite version
// needs a line here and a call in sweepAll below.
template <typename Suite>
void Sweep(const Suite* suite, const SweepArguments& a){
    ZEK_NEUTRAL_SWEEP_VERSION(ZEK_HIERARCHY_LIST, ZEKHierarchyListSuite, 1)
        ZEK_NEUTRAL_SWEEP_VERSION(ZEK_HIERARCHY_LIST, ZEKHierarchyListSuite, 2)
            ZEK_NEUTRAL_SWEEP_VERSION(ZEK_HIERARCHY_LIST, ZEKHierarchyListSuite, 3)
                ZEK_NEUTRAL_SWEEP_VERSION(ZEK_HIERARCHY_LIST, ZEKHierarchyListSuite, 4)
                    ZEK_NEUTRAL_SWEEP_VERSION(ZEK_HIERARCHY_LIST, ZEKHierarchyListSuite, 5)
                        ZEK_NEUTRAL_SWEEP_VERSION(ZEK_LIST_ENTRY, ZEKListEntrySuite, 1)
                            ZEK_NEUTRAL_SWEEP_VERSION(ZEK_LIST_ENTRY, ZEKListEntrySuite, 2)
                                ZEK_NEUTRAL_SWEEP_VERSION(ZEK_LIST_ENTRY, ZEKListEntrySuite, 3)
                                    ZEK_NEUTRAL_SWEEP_VERSION(ZEK_LIST_ENTRY, ZEKListEntrySuite, 4)}

// Every slot of every version, with null, retired, freed, foreign, misaligned and other-kind
// handles: the neutral result, and nothing written through the caller's pointers.
TEST_F(TreeSuiteTableTest, BadHandlesGiveNeutralResultsInEverySlot) {
  // This tree stays alive throughout: it supplies the handles of the wrong kind and is checked for
  // changes at the end.
  const ThreeLevels tree = NewThreeLevels();
  const ZEKListEntryRef entry = tree_->GetEntryAtIndex(tree.root, 0);
  // Stands in for the caller's out memory. Each byte starts as 0xA5, so a slot that writes some
  // other value through the pointer shows up in the check after the sweeps.
  alignas(16) unsigned char guard[512];
  std::memset(guard, 0xA5, sizeof guard);
  // Readable memory that holds no handle; its zeros are checked afterwards too.
  long foreign[8] = {};

  const ZEKItemRef freedItem = NewTreeItem(2);
  // The level and the entry are taken while the item lives, since they cannot be asked for once it
  // is destroyed.
  const ZEKHierarchyListRef freedLevel = ZEKItemSuite_GetHierarchyList(freedItem);
  const ZEKListEntryRef freedEntry = tree_->InsertEntry(freedLevel, -1);
  ZEKItemSuite_Destroy(freedItem);
  const auto sweepAll = [&](const SweepArguments& arguments) {
    Sweep(Suite<ZEKHierarchyListSuite1>(1), arguments);
    Sweep(Suite<ZEKHierarchyListSuite2>(2), arguments);
    Sweep(Suite<ZEKHierarchyListSuite3>(3), arguments);
    Sweep(Suite<ZEKHierarchyListSuite4>(4), arguments);
    Sweep(tree_, arguments);
    Sweep(EntrySuite<ZEKListEntrySuite1>(1), arguments);
    Sweep(EntrySuite<ZEKListEntrySuite2>(2), arguments);
    Sweep(EntrySuite<ZEKListEntrySuite3>(3), arguments);
    Sweep(entry_, arguments);
  };
  void* const misaligned = reinterpret_cast<void*>(1);
  // Each row gives a level handle, an entry handle, a further pointer and the out memory. The
  // first row has null for the out memory as well, so the slots must cope with null handles and
  // null outs together.
  const std::vector<SweepArguments> cases = {
      {nullptr, nullptr, nullptr, nullptr},
      {nullptr, nullptr, nullptr, guard},
      {freedLevel, freedEntry, nullptr, guard},
      {reinterpret_cast<ZEKHierarchyListRef>(foreign), reinterpret_cast<ZEKListEntryRef>(foreign),
       foreign, guard},
      {static_cast<ZEKHierarchyListRef>(misaligned), static_cast<ZEKListEntryRef>(misaligned),
       misaligned, guard},
      // An item as a level and as an entry.
      {reinterpret_cast<ZEKHierarchyListRef>(tree.item),
       reinterpret_cast<ZEKListEntryRef>(tree.item), dialog_, guard},
      // A level as an entry and an entry as a level.
      {reinterpret_cast<ZEKHierarchyListRef>(entry), reinterpret_cast<ZEKListEntryRef>(tree.middle),
       tree.root, guard},
  };
  for (const SweepArguments& arguments : cases)
    sweepAll(arguments);
  {
    // Retired but not yet freed: destroyed inside a call still on the stack.
    ZEKSpace::BoundaryScope outer;
    const ZEKItemRef retiredItem = NewTreeItem(3);
    const ZEKHierarchyListRef retiredLevel = ZEKItemSuite_GetHierarchyList(retiredItem);
    const ZEKListEntryRef retiredEntry = tree_->InsertEntry(retiredLevel, -1);
    ZEKItemSuite_Destroy(retiredItem);
    // The sweep has to stay inside this block: once outer is gone, these handles would be no
    // different from the freed ones above.
    sweepAll({retiredLevel, retiredEntry, nullptr, guard});
  }
  // ASSERT stops at the first changed byte instead of reporting up to 512 failures.
  for (unsigned char byte : guard)
    ASSERT_EQ(byte, 0xA5);
  EXPECT_EQ(std::count(std::begin(foreign), std::end(foreign), 0L), 8);
  // The rows of wrong kinds passed live handles of this tree, so a slot that mistook one for its
  // own kind could have altered it. The counts, the ID and the child level must be as they were
  // built.
  EXPECT_EQ(tree_->CountEntries(tree.root), 3) << "the good tree is unharmed";
  EXPECT_EQ(tree_->CountEntries(tree.middle), 2);
  EXPECT_EQ(entry_->GetID(entry), 1);
  EXPECT_EQ(entry_->GetChildList(entry), tree.middle);
}

// A live handle whose every operation fails: the rectangle getters zero the caller's rectangle
// first, the picture getters their outs.
TEST_F(TreeSuiteTableTest, AGoodHandleWhoseCallFailsLeavesZeroedOuts) {
  // Unlike the handles of the sweep, these pass the handle check, so the failure comes from the
  // call behind it.
  suites_test::TestHierarchyListRef level;
  suites_test::TestListEntryRef entry;
  const ZEKHierarchyListRef levelRef = ZEKSpace::HandleOf(&level);
  const ZEKListEntryRef entryRef = ZEKSpace::HandleOf(&entry);
  // Starts away from zero, so a getter that leaves the rectangle untouched is told apart from one
  // that clears it.
  const ZEKRect filled{7, 7, 7, 7};
  const ZEKRect zero{};
  // Takes a getter together with its level or entry handle. The second call passes a null
  // rectangle, which must be tolerated although the call fails; the answer rests on the first call
  // alone.
  const auto zeroes = [&](auto get, auto handle) {
    ZEKRect rect = filled;
    get(handle, &rect);
    get(handle, nullptr);
    return std::memcmp(&rect, &zero, sizeof rect) == 0;
  };
  EXPECT_TRUE(zeroes(tree_->GetEntryTextRect, levelRef));
  EXPECT_TRUE(zeroes(tree_->GetBranchTextRect, levelRef));
  EXPECT_TRUE(zeroes(tree_->GetExtent, levelRef));
  EXPECT_TRUE(zeroes(entry_->GetLocalRect, entryRef));
  EXPECT_TRUE(zeroes(entry_->GetExpandArrowRect, entryRef));
  EXPECT_TRUE(zeroes(entry_->GetBoundsRect, entryRef));
  int32_t id = 7;
  const char* name = "seven";
  entry_->GetPictureID(entryRef, &id, &name);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(name, nullptr);
  // A failing call on a good handle ends in the same neutral results as a bad handle: -1 from the
  // two index lookups, null or 0 from the others.
  EXPECT_EQ(tree_->GetLeafIndex(levelRef, entryRef), -1);
  EXPECT_EQ(tree_->GetExpandedIndex(levelRef, entryRef), -1);
  EXPECT_EQ(tree_->InsertEntry(levelRef, 0), nullptr);
  EXPECT_EQ(entry_->GetID(entryRef), 0);
}

}  // namespace
