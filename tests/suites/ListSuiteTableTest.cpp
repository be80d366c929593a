// The list and entry suites as a client plug-in sees them: every published table slot by slot
// against the golden layouts, the slots old clients call, and bad handles in every slot of every
// version.
#include <algorithm>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "ListSuiteFixture.h"
#include "SlotSweep.h"
#include "SuiteLayout.h"

#include "handles/BoundaryScope.h"
#include "suites/EntrySuiteEntries.h"
#include "suites/ListSuiteEntries.h"

namespace {

// Checks the suite tables a client plug-in is handed from three sides: their layout, a few slots
// called or read at fixed positions, and the answers they give to handles that stand for no usable
// list or entry. The fixture acquires the tables before each test, so the tests only pick one by
// version and cast it to that version's struct. The layout test ties struct sizes and slot order
// to the golden files, and the tests that index a table as an array of pointers lean on that. The
// last test sends one set of arguments at a time through Sweep for every table, then looks for
// damage in memory and in a good list it kept aside.
class ListSuiteTableTest : public ListSuiteFixture {
 protected:
  // The published slots of a version by their master-list names.
  std::vector<std::string> PublishedNames(const char* suite, int32_t version,
                                          std::span<const ZEKSpace::SuiteSlot> slots) {
    std::vector<std::string> names;
    for (KXProc slot : host().PublishedSlots(suite, version)) {
      // EXPECT, because ASSERT cannot be used in a function that returns a value; a slot left at
      // the host's undefined procedure is reported and the walk goes on.
      EXPECT_NE(slot, host().Undefined(plugin()));
      names.push_back(EntryNameOf(slots, slot));
    }
    return names;
  }
};

TEST_F(ListSuiteTableTest, EveryVersionMatchesItsGoldenLayoutSlotBySlot) {
  struct Suite {
    const char* name;
    const char* golden;
    std::span<const ZEKSpace::SuiteSlot> slots;
    // Indexed by version less one: sizes[0] is version 1.
    std::vector<std::size_t> sizes;
  };
  const Suite suites[] = {
      {ZEK_LIST_SUITE,
       "list_suite_layout.txt",
       ZEKSpace::kListSuiteSlots,
       {sizeof(ZEKListSuite1), sizeof(ZEKListSuite2), sizeof(ZEKListSuite3),
        sizeof(ZEKListSuite4)}},
      {ZEK_ENTRY_SUITE,
       "entry_suite_layout.txt",
       ZEKSpace::kEntrySuiteSlots,
       {sizeof(ZEKEntrySuite1), sizeof(ZEKEntrySuite2), sizeof(ZEKEntrySuite3),
        sizeof(ZEKEntrySuite4), sizeof(ZEKEntrySuite5), sizeof(ZEKEntrySuite6)}},
  };
  for (const Suite& suite : suites) {
    const auto golden = ReadSuiteLayout(suite.golden);
    // Stops here when the golden file and the structs disagree on the number of versions, before
    // the lookup by version below.
    ASSERT_EQ(golden.size(), suite.sizes.size()) << suite.name;
    // Names gathered over all versions; a set, so a slot that appears in several tables counts
    // once.
    std::set<std::string> used;
    for (const auto& [version, expected] : golden) {
      SCOPED_TRACE(testing::Message() << suite.name << " " << version);
      // Each member of a suite struct is one procedure pointer, so a layout of 3 names asks for 3
      // * sizeof(KXProc) bytes. A member added to the struct but not to the golden file fails
      // here.
      EXPECT_EQ(suite.sizes.at(static_cast<size_t>(version - 1)), expected.size() * sizeof(KXProc));
      // Compares whole vectors, so order counts as well as content: two swapped slots fail.
      EXPECT_EQ(PublishedNames(suite.name, version, suite.slots), expected);
      used.insert(expected.begin(), expected.end());
    }
    // Every entry of the master list sits in some table.
    EXPECT_EQ(used.size(), suite.slots.size()) << suite.name;
  }
}

TEST_F(ListSuiteTableTest, OnlyTheBuiltVersionsArePublished) {
  // The numbers on either side of each range: the list suite has 1 to 4, the entry suite 1 to 6.
  for (const auto& [name, version] :
       {std::pair{ZEK_LIST_SUITE, 0}, std::pair{ZEK_LIST_SUITE, 5}, std::pair{ZEK_ENTRY_SUITE, 0},
        std::pair{ZEK_ENTRY_SUITE, 7}}) {
    // Fresh for each pass, so a pointer handed out together with an error would show.
    const void* suite = nullptr;
    EXPECT_NE(host().Basic(client_)->AcquireSuite(name, version, &suite), 0) << name << version;
    EXPECT_EQ(suite, nullptr);
  }
}

// Slots that moved between versions, as clients bound to the old tables call them.
TEST_F(ListSuiteTableTest, OldClientsFindTheirSlots) {
  const auto* v1 = EntrySuite<ZEKEntrySuite1>(1);
  const auto* v2 = EntrySuite<ZEKEntrySuite2>(2);
  // Reads the table as a plain array, so an index is the slot's position counted from zero,
  // whatever the struct calls that member.
  const auto* slots1 = reinterpret_cast<const void* const*>(v1);
  const auto* slots2 = reinterpret_cast<const void* const*>(v2);
  const auto* slots4 = reinterpret_cast<const void* const*>(EntrySuite<ZEKEntrySuite4>(4));
  const auto* slots5 = reinterpret_cast<const void* const*>(EntrySuite<ZEKEntrySuite5>(5));
  const auto* slots6 = reinterpret_cast<const void* const*>(entry_);
  EXPECT_EQ(slots1[41], reinterpret_cast<const void*>(&ZEKEntrySuite_ScrollIntoView));
  // The same procedure sits at 41 in version 1 and at 14 in version 2, so a client must index with
  // the layout of the version it acquired.
  EXPECT_EQ(slots1[41], slots2[14]);
  EXPECT_EQ(slots2[31], reinterpret_cast<const void*>(&ZEKEntrySuite_InvalidateRect));
  EXPECT_EQ(slots4[33], reinterpret_cast<const void*>(&ZEKEntrySuite_SetPictureID));
  EXPECT_EQ(slots5[46], reinterpret_cast<const void*>(&ZEKEntrySuite_SetTextUnicode));
  EXPECT_EQ(slots6[59], reinterpret_cast<const void*>(&ZEKEntrySuite_UnsupportedReturnsMinusOne));
  const auto* list1 = reinterpret_cast<const void* const*>(Suite<ZEKListSuite1>(1));
  EXPECT_EQ(list1[0], reinterpret_cast<const void*>(&ZEKListSuite_LoadFromResourceID));
  EXPECT_EQ(list1[1], reinterpret_cast<const void*>(&ZEKListSuite_GetResourceID));
}

TEST_F(ListSuiteTableTest, ReservedSlotsLookAtNothing) {
  const auto* v3 = EntrySuite<ZEKEntrySuite3>(3);
  // None of these is a handle, so a slot that followed its argument would touch bad memory.
  // INTPTR_MAX must also come back at full pointer width.
  for (intptr_t first : {intptr_t{0}, intptr_t{7}, intptr_t{-3}, INTPTR_MAX}) {
    EXPECT_EQ(v3->UnsupportedReturnsZero(first), 0);
    EXPECT_EQ(v3->UnsupportedNoOpA(first), first);
    EXPECT_EQ(v3->UnsupportedNoOpB(first), first);
    EXPECT_EQ(entry_->UnsupportedNoOpC(first), first);
    EXPECT_EQ(entry_->UnsupportedReturnsMinusOne(first), -1);
  }
}

// The list and entry handles a sweep passes.
using SweepArguments = SlotSweepArguments<ZEKListRef, ZEKEntryRef>;

// What a failed entry answers: zero; the reserved slots answer their first argument (0 here),
// or -1.
int64_t ExpectedNeutral(const std::string& name) {
  // Matches the exact slot name; a new slot with another nonzero answer needs its own case here.
  return name == "UnsupportedReturnsMinusOne" ? -1 : 0;
}

template <typename Suite>
void Sweep(const Suite* suite, const SweepArguments& a){
    ZEK_NEUTRAL_SWEEP_VERSION(ZEK_LIST, ZEKListSuite, 1)
        ZEK_NEUTRAL_SWEEP_VERSION(ZEK_LIST, ZEKListSuite, 2)
            ZEK_NEUTRAL_SWEEP_VERSION(ZEK_LIST, ZEKListSuite, 3)
                ZEK_NEUTRAL_SWEEP_VERSION(ZEK_LIST, ZEKListSuite, 4)
                    ZEK_NEUTRAL_SWEEP_VERSION(ZEK_ENTRY, ZEKEntrySuite, 1)
                        ZEK_NEUTRAL_SWEEP_VERSION(ZEK_ENTRY, ZEKEntrySuite, 2)
                            ZEK_NEUTRAL_SWEEP_VERSION(ZEK_ENTRY, ZEKEntrySuite, 3)
                                ZEK_NEUTRAL_SWEEP_VERSION(ZEK_ENTRY, ZEKEntrySuite, 4)
                                    ZEK_NEUTRAL_SWEEP_VERSION(ZEK_ENTRY, ZEKEntrySuite, 5)
                                        ZEK_NEUTRAL_SWEEP_VERSION(ZEK_ENTRY, ZEKEntrySuite, 6)}

// Every slot of every version, with null, retired, freed, foreign and other-kind handles: the
// neutral result, and nothing written through the caller's pointers.
TEST_F(ListSuiteTableTest, BadHandlesGiveNeutralResultsInEverySlot) {
  // The good list: its handles are also passed as the wrong kind below, and its state is checked
  // at the end.
  const ZEKItemRef item = NewListItem();
  const ZEKListRef list = ZEKItemSuite_GetList(item);
  ASSERT_NE(list, nullptr);
  Fill(list, 3);
  const ZEKEntryRef entry = list_->GetEntryAtIndex(list, 0);
  // Target for the slots' out-pointers. The fill makes a stray write visible, and the alignment
  // suits whatever type a slot takes the address for.
  alignas(16) unsigned char guard[512];
  std::memset(guard, 0xA5, sizeof guard);
  // Readable memory that is no handle; it must still be all zeros after the sweeps.
  long foreign[8] = {};

  const ZEKItemRef freedItem = NewListItem(2);
  const ZEKListRef freedList = ZEKItemSuite_GetList(freedItem);
  const ZEKEntryRef freedEntry = list_->InsertEntry(freedList, -1);
  // No outer call is open here, so the item is gone when this returns, and the list and entry
  // handles taken before it are stale. The block further down covers the state in between.
  ZEKItemSuite_Destroy(freedItem);
  const auto sweepAll = [&](const SweepArguments& arguments) {
    Sweep(Suite<ZEKListSuite1>(1), arguments);
    Sweep(Suite<ZEKListSuite2>(2), arguments);
    Sweep(Suite<ZEKListSuite3>(3), arguments);
    Sweep(list_, arguments);
    Sweep(EntrySuite<ZEKEntrySuite1>(1), arguments);
    Sweep(EntrySuite<ZEKEntrySuite2>(2), arguments);
    Sweep(EntrySuite<ZEKEntrySuite3>(3), arguments);
    Sweep(EntrySuite<ZEKEntrySuite4>(4), arguments);
    Sweep(EntrySuite<ZEKEntrySuite5>(5), arguments);
    Sweep(entry_, arguments);
  };
  // The first two cases differ only in the out-pointer, so null handles are tried both with and
  // without somewhere to write.
  const std::vector<SweepArguments> cases = {
      {nullptr, nullptr, nullptr, nullptr},
      {nullptr, nullptr, nullptr, guard},
      {freedList, freedEntry, nullptr, guard},
      {reinterpret_cast<ZEKListRef>(foreign), reinterpret_cast<ZEKEntryRef>(foreign), foreign,
       guard},
      // An item as a list and as an entry.
      {reinterpret_cast<ZEKListRef>(item), reinterpret_cast<ZEKEntryRef>(item), dialog_, guard},
      // A list as an entry and an entry as a list.
      {reinterpret_cast<ZEKListRef>(entry), reinterpret_cast<ZEKEntryRef>(list), list, guard},
  };
  for (const SweepArguments& arguments : cases)
    sweepAll(arguments);
  {
    // Retired but not yet freed: destroyed inside a call still on the stack.
    ZEKSpace::BoundaryScope outer;
    // Made and destroyed while outer is open, and swept before the block ends, since closing the
    // scope would end the retired state this case is about.
    const ZEKItemRef retiredItem = NewListItem(3);
    const ZEKListRef retiredList = ZEKItemSuite_GetList(retiredItem);
    const ZEKEntryRef retiredEntry = list_->InsertEntry(retiredList, -1);
    ZEKItemSuite_Destroy(retiredItem);
    sweepAll({retiredList, retiredEntry, nullptr, guard});
  }
  // Read after the last sweep, so it covers the retired case too.
  for (unsigned char byte : guard)
    ASSERT_EQ(byte, 0xA5);
  EXPECT_EQ(std::count(std::begin(foreign), std::end(foreign), 0L), 8);
  // The swapped cases passed live handles of this list, so a slot that took one for its own kind
  // could have changed it.
  EXPECT_EQ(list_->CountEntries(list), 3) << "the good list is unharmed";
  EXPECT_EQ(entry_->GetID(entry), 1);
}

}  // namespace
