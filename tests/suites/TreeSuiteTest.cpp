// The hierarchy list and list entry suites on real trees: handles from the item, level and entry
// sides through three levels, lookups at the edges, attaching and unlinking, the recursive
// settings, text copy-outs and their sizes, booleans, pictures, destruction and the default
// notification, and the entries' timers.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "TreeSuiteFixture.h"

#include "frame/KXErrException.h"
#include "handles/Verify.h"
#include "model/dialogs/TickClock.h"
#include "model/dialogs/TimerTable.h"
#include "suites/ItemHandles.h"

namespace {

// Drives hierarchy lists through the suite tables tree_ and entry_, and checks the answers against
// direct calls such as handle verification and the timer table. A test builds a single level or a
// three-level tree with the base class, changes it through one suite and reads it back through
// either. Handles of the wrong kind are expected to give null, -1 or untouched outputs, while the
// Verify functions throw. Procedures handed to the suites are plain function pointers, so those
// tests record into globals or static locals that must be reset before use.
class TreeSuiteTest : public TreeSuiteFixture {
 protected:
  std::string TextOf(ZEKListEntryRef entry) {
    char buffer[512] = {};
    entry_->GetText(entry, buffer, sizeof buffer);
    return buffer;
  }
  // The ids of the level's entries, in order.
  std::vector<int32_t> IdsOf(ZEKHierarchyListRef level) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < tree_->CountEntries(level); ++i)
      ids.push_back(entry_->GetID(tree_->GetEntryAtIndex(level, i)));
    return ids;
  }
};

// The expected numbers depend on the tree's shape: a root of three entries, whose first holds the
// middle level of two, whose first in turn holds the leaves level of one.
TEST_F(TreeSuiteTest, ThreeLevelsLeadToEachOther) {
  const ThreeLevels tree = NewThreeLevels();
  const ZEKListEntryRef branch = tree_->GetEntryAtIndex(tree.root, 0);
  const ZEKListEntryRef middle = tree_->GetEntryAtIndex(tree.middle, 0);
  const ZEKListEntryRef leaf = tree_->GetEntryAtIndex(tree.leaves, 0);
  for (ZEKHierarchyListRef level : {tree.root, tree.middle, tree.leaves})
    EXPECT_NO_THROW(ZEKSpace::VerifyHierarchyListRef(level));
  for (ZEKListEntryRef entry : {branch, middle, leaf})
    EXPECT_NO_THROW(ZEKSpace::VerifyListEntryRef(entry));
  // Down through the child levels and back up through the parent entries.
  EXPECT_EQ(tree_->GetParentEntry(tree.root), nullptr);
  EXPECT_EQ(tree_->GetParentEntry(tree.middle), branch);
  EXPECT_EQ(tree_->GetParentEntry(tree.leaves), middle);
  EXPECT_EQ(entry_->GetChildList(branch), tree.middle);
  EXPECT_EQ(entry_->CreateChildList(branch), tree.middle) << "a second call makes no new level";
  EXPECT_EQ(entry_->GetChildList(leaf), nullptr);
  EXPECT_EQ(entry_->GetList(leaf), tree.leaves);
  EXPECT_EQ(entry_->GetList(branch), tree.root);
  EXPECT_EQ(ZEKItemSuite_GetHierarchyList(tree.item), tree.root);
  // Depth counts levels above; nesting counts shown rows above.
  EXPECT_EQ(entry_->GetDepth(branch), 0);
  EXPECT_EQ(entry_->GetDepth(middle), 1);
  EXPECT_EQ(entry_->GetDepth(leaf), 2);
  EXPECT_EQ(entry_->GetNestingLevel(leaf), 2);
  // The leaf has two entries above it. Hiding the branch's row takes nesting from 2 to 1, while
  // depth stays 2 because the branch is still an ancestor.
  entry_->SetRowHidden(branch, 1);
  EXPECT_EQ(entry_->GetNestingLevel(leaf), 1);
  EXPECT_EQ(entry_->GetDepth(leaf), 2);
  // Inside a box, every level answers the box; every entry the tree item.
  const ZEKRect bounds{0, 0, 90, 110};
  const ZEKItemRef box =
      ZEKItemSuite_Create(dialog_, 9, TestModelItem::kUserType, &bounds, nullptr, 0, 0);
  ZEKItem& treeItem = ZEKSpace::ModelItemOf(tree.item);
  // Levels go by the item's parent at the time of the call: the box while it is set, the tree item
  // itself once it is cleared. Entries ignore the parent.
  treeItem.SetParentItem(&ZEKSpace::ModelItemOf(box));
  for (ZEKHierarchyListRef level : {tree.root, tree.middle, tree.leaves})
    EXPECT_EQ(tree_->GetItem(level), box);
  for (ZEKListEntryRef entry : {branch, middle, leaf})
    EXPECT_EQ(entry_->GetItem(entry), tree.item);
  treeItem.SetParentItem(nullptr);
  EXPECT_EQ(tree_->GetItem(tree.middle), tree.item);
  // Lookups reach into the child levels; the walks count the whole tree.
  EXPECT_EQ(tree_->FindEntryByID(tree.root, 111), leaf);
  // Entries without a child level are the leaves: the one in the deepest level, the middle level's
  // second and the root's second and third make 4. The branch's hidden row does not lower the
  // count.
  EXPECT_EQ(tree_->CountLeafEntries(tree.root), 4);
  EXPECT_EQ(tree_->GetLeafIndex(tree.root, leaf), 0);
  EXPECT_EQ(tree_->GetLeafEntryAtIndex(tree.root, 0), leaf);
  // Collapsing the middle entry takes the leaf out of the expanded rows, though it remains in the
  // tree.
  entry_->Expand(middle, 0);
  EXPECT_EQ(tree_->GetExpandedIndex(tree.root, leaf), -1) << "inside a collapsed branch";
  EXPECT_EQ(tree_->GetLeafIndex(tree.root, reinterpret_cast<ZEKListEntryRef>(tree.root)), -1);
  // Create takes a level handle only.
  EXPECT_EQ(entry_->Create(reinterpret_cast<ZEKHierarchyListRef>(branch)), nullptr);
  EXPECT_EQ(entry_->Create(reinterpret_cast<ZEKHierarchyListRef>(tree.item)), nullptr);
  const ZEKListEntryRef created = entry_->Create(tree.leaves);
  EXPECT_EQ(tree_->GetEntryAtIndex(tree.leaves, 1), created);
  EXPECT_EQ(entry_->GetIndex(created), 1);
}

TEST_F(TreeSuiteTest, IndexesAtTheEdges) {
  const ZEKHierarchyListRef level = NewTree();
  Fill(level, 3);
  // Every index outside the level appends: -1, the count, one past it and the extremes.
  struct Outside {
    // Used as it stands, or added to the current count when pastCount is true: with 4 entries, {0,
    // true} gives index 4.
    int32_t index;
    bool pastCount;
  };
  for (const Outside c : {Outside{-1, false}, Outside{0, true}, Outside{1, true},
                          Outside{INT32_MIN, false}, Outside{INT32_MAX, false}}) {
    const int32_t count = tree_->CountEntries(level);
    const int32_t index = c.pastCount ? count + c.index : c.index;
    const ZEKListEntryRef added = tree_->InsertEntry(level, index);
    EXPECT_EQ(tree_->GetEntryAtIndex(level, count), added) << index;
  }
  EXPECT_EQ(tree_->CountEntries(level), 8);
  // In a level of 8 the last valid index is 7. Reading and unlinking answer null; removing has no
  // answer, so the count afterwards checks it.
  for (int32_t index : {-1, 8, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(tree_->GetEntryAtIndex(level, index), nullptr) << index;
    EXPECT_EQ(tree_->UnlinkEntry(level, index), nullptr) << index;
    tree_->RemoveEntry(level, index);
  }
  EXPECT_EQ(tree_->CountEntries(level), 8);
  // Removing at 3 shifts the later entries down, so five rounds at the same index take out exactly
  // the appended ones.
  for (int32_t extra = 0; extra < 5; ++extra)
    tree_->RemoveEntry(level, 3);
  ASSERT_EQ(IdsOf(level), (std::vector<int32_t>{1, 2, 3}));
  // Moving swaps; to the count means the last; equal or bad indices change nothing.
  tree_->MoveEntry(level, 0, 3);
  EXPECT_EQ(IdsOf(level), (std::vector<int32_t>{3, 2, 1}));
  for (const auto& [from, to] :
       {std::pair{1, 1}, std::pair{-1, 0}, std::pair{0, INT32_MAX}, std::pair{INT32_MIN, 2}})
    tree_->MoveEntry(level, from, to);
  EXPECT_EQ(IdsOf(level), (std::vector<int32_t>{3, 2, 1}));
  for (int32_t id : {INT32_MIN, 0, INT32_MAX})
    EXPECT_EQ(tree_->FindEntryByID(level, id), nullptr) << id;
}

// The order of steps matters: the branch must be unlinked before the attempts to hang it below
// itself, since an entry still in a level is refused anyway.
TEST_F(TreeSuiteTest, AttachingTakesOnlyADetachedEntryOutsideItsOwnBranch) {
  const ThreeLevels tree = NewThreeLevels();
  const ZEKListEntryRef branch = tree_->GetEntryAtIndex(tree.root, 0);
  const ZEKListEntryRef second = tree_->GetEntryAtIndex(tree.root, 1);
  EXPECT_EQ(tree_->AttachEntry(tree.root, nullptr, 0), nullptr);
  EXPECT_EQ(tree_->AttachEntry(tree.leaves, second, 0), nullptr) << "still in a level";
  EXPECT_EQ(tree_->AttachEntry(tree.root, reinterpret_cast<ZEKListEntryRef>(tree.middle), 0),
            nullptr);
  // Unlinked, the branch still verifies; it cannot hang below itself.
  EXPECT_EQ(tree_->UnlinkEntry(tree.root, 0), branch);
  EXPECT_NO_THROW(ZEKSpace::VerifyListEntryRef(branch));
  EXPECT_EQ(tree_->CountEntries(tree.root), 2);
  // Both levels lie below the branch, so attaching there would make it its own ancestor. The
  // leaves level shows that the check goes further than the immediate child level.
  EXPECT_EQ(tree_->AttachEntry(tree.leaves, branch, 0), nullptr);
  EXPECT_EQ(tree_->AttachEntry(tree.middle, branch, 0), nullptr);
  // Another tree takes it, and its branch comes along.
  const ZEKHierarchyListRef other = NewTree();
  EXPECT_EQ(tree_->AttachEntry(other, branch, INT32_MAX), branch);
  EXPECT_EQ(entry_->GetList(branch), other);
  // Child levels move with their entry, so the old leaves handle still works and gives the same
  // entry the new tree finds.
  EXPECT_EQ(tree_->FindEntryByID(other, 111), tree_->GetEntryAtIndex(tree.leaves, 0));
  EXPECT_EQ(tree_->CountEntries(tree.root), 2);
}

KXErr CountingInit(ZEKListEntryRef) {
  return 0;
}
void CountingDraw(ZEKListEntryRef, ZEKDrawerRef) {}

TEST_F(TreeSuiteTest, RecursiveSettingsReachEveryLevelBelow) {
  const ThreeLevels tree = NewThreeLevels();
  // Collapsed first, to show that the recursive setters follow the structure and not the expanded
  // rows.
  entry_->Expand(tree_->GetEntryAtIndex(tree.root, 0), 0);
  tree_->SetInitProc(tree.root, &CountingInit);
  EXPECT_EQ(tree_->GetInitProc(tree.root), &CountingInit);
  EXPECT_EQ(tree_->GetInitProc(tree.middle), nullptr) << "the plain setter sets one level";
  tree_->SetDrawProcRecursive(tree.middle, &CountingDraw);
  tree_->SetEntryHeightRecursive(tree.root, 31);
  tree_->SetIndentationWidthRecursive(tree.root, 12);
  tree_->SetUseDialogBackgroundRecursive(tree.root, 9);
  const ZEKRect text{1, 2, 3, 4};
  tree_->SetBranchTextRectRecursive(tree.root, &text);
  for (ZEKHierarchyListRef level : {tree.root, tree.middle, tree.leaves}) {
    EXPECT_EQ(tree_->GetEntryHeight(level), 31);
    EXPECT_EQ(tree_->GetIndentationWidth(level), 12);
    EXPECT_EQ(tree_->GetUseDialogBackground(level), 1);
    ZEKRect read{};
    tree_->GetBranchTextRect(level, &read);
    EXPECT_EQ(std::memcmp(&read, &text, sizeof read), 0);
  }
  EXPECT_EQ(tree_->GetDrawProc(tree.root), nullptr);
  EXPECT_EQ(tree_->GetDrawProc(tree.leaves), &CountingDraw);
  // Words, and the notifier data a level does not keep.
  tree_->SetUserData(tree.middle, -5);
  EXPECT_EQ(tree_->GetUserData(tree.middle), -5);
  tree_->SetNotifierData(tree.middle, 5);
  EXPECT_EQ(tree_->GetNotifierData(tree.middle), 0);
  // Two offsets of 2147483647 would wrap to -2 in 32 bits, so the total has to stop at INT32_MAX.
  tree_->SetIndentationOffset(tree.middle, INT32_MAX);
  tree_->SetIndentationOffset(tree.leaves, INT32_MAX);
  EXPECT_EQ(tree_->GetTotalIndentation(tree.leaves), INT32_MAX) << "the sum saturates";
  // Null records change nothing.
  tree_->SetEntryTextRect(tree.root, nullptr);
  tree_->SetBranchTextRectRecursive(tree.root, nullptr);
  // Starts as zeros, so the comparison holds only if the call fills in the rectangle set earlier.
  ZEKRect read{};
  tree_->GetBranchTextRect(tree.leaves, &read);
  EXPECT_EQ(std::memcmp(&read, &text, sizeof read), 0);
}

TEST_F(TreeSuiteTest, TextsCopyOutTerminatedInTheLowSixteenBitsOfTheSize) {
  const ZEKHierarchyListRef level = NewTree();
  const ZEKListEntryRef entry = tree_->InsertEntry(level, -1);
  const std::string longText(300, 'x');
  entry_->SetText(entry, longText.c_str());
  EXPECT_EQ(entry_->GetTextLength(entry), 300);
  EXPECT_EQ(entry_->GetTextLengthUnicode(entry), 300);
  EXPECT_EQ(TextOf(entry), longText);
  struct Case {
    int32_t size;
    std::string expected;
  };
  // The size counts the terminator: 5 gives four characters, 1 just the terminator, and 0 writes
  // nothing. 0x10005 and -65531 (0xFFFF0005) both have 5 in their low sixteen bits.
  for (const Case& c : {Case{0, "?????"}, Case{1, ""}, Case{5, "xxxx"}, Case{0x10005, "xxxx"},
                        Case{-65531, "xxxx"}}) {
    char buffer[8];
    std::memset(buffer, '?', sizeof buffer);
    // Ends the string just past the five bytes the largest case may write, so an untouched buffer
    // reads as five question marks.
    buffer[5] = '\0';
    entry_->GetText(entry, buffer, c.size);
    EXPECT_EQ(std::string(buffer), c.expected) << c.size;
  }
  char16_t wide[4];
  // The size is in UTF-16 units, not bytes: the low sixteen bits are 3, leaving two characters and
  // the terminator.
  entry_->GetTextUnicode(entry, wide, 0x10003);
  EXPECT_EQ(std::u16string(wide), u"xx");
  // Null texts and buffers do nothing.
  entry_->SetText(entry, nullptr);
  entry_->SetTextUnicode(entry, nullptr);
  entry_->GetText(entry, nullptr, 10);
  EXPECT_EQ(entry_->GetTextLength(entry), 300);
  // A lone surrogate is kept as given; a key reads as its text.
  const char16_t lone[] = {u'a', 0xD800, 0};
  entry_->SetTextUnicode(entry, lone);
  EXPECT_EQ(entry_->GetTextLengthUnicode(entry), 2);
  entry_->SetText(entry, "$$$/Tree/Leaf=Leaf");
  EXPECT_EQ(TextOf(entry), "Leaf");
  EXPECT_EQ(tree_->FindEntryByText(level, "Leaf"), entry);
  EXPECT_EQ(tree_->FindEntryByTextUnicode(level, u"Leaf"), entry);
  EXPECT_EQ(tree_->FindEntryByText(level, nullptr), nullptr);
}

TEST_F(TreeSuiteTest, BooleansArriveAsZeroOrOne) {
  const ZEKHierarchyListRef level = NewTree();
  const ZEKListEntryRef entry = tree_->InsertEntry(level, -1);
  using Set = void (*)(ZEKListEntryRef, ZEKBool);
  using Get = ZEKBool (*)(ZEKListEntryRef);
  const std::pair<Set, Get> pairs[] = {{entry_->Expand, entry_->IsExpanded},
                                       {entry_->SetRowHidden, entry_->IsRowHidden},
                                       {entry_->SetDescendFlag, entry_->GetDescendFlag},
                                       {entry_->Select, entry_->IsSelected},
                                       {entry_->SetChecked, entry_->IsChecked},
                                       {entry_->Enable, entry_->IsEnabled}};
  // 0x80 is true with its lowest bit clear, so a setter that kept just that bit would read back 0.
  for (const auto& [set, get] : pairs) {
    set(entry, 0x80);
    EXPECT_EQ(get(entry), 1);
    set(entry, 0);
    EXPECT_EQ(get(entry), 0);
  }
  // A separator is disabled both ways.
  entry_->Enable(entry, 1);
  entry_->SetSeparator(entry, 2);
  EXPECT_EQ(entry_->IsSeparator(entry), 1);
  EXPECT_EQ(entry_->IsEnabled(entry), 0);
}

TEST_F(TreeSuiteTest, PicturesReadBackAndTakeIcons) {
  const ZEKHierarchyListRef level = NewTree();
  const ZEKListEntryRef entry = tree_->InsertEntry(level, -1);
  entry_->SetSelectedPictureID(entry, 300, "Leaf");
  int32_t id = 7;
  const char* name = "seven";
  entry_->GetSelectedPictureID(entry, &id, &name);
  EXPECT_EQ(id, 300);
  EXPECT_STREQ(name, "Leaf");
  entry_->GetSelectedPictureID(entry, nullptr, &name);
  entry_->GetSelectedPictureID(entry, &id, nullptr);
  entry_->GetSelectedPictureID(entry, nullptr, nullptr);
  EXPECT_EQ(id, 300);
  // A bad entry leaves both outs alone.
  id = 7;
  entry_->GetSelectedPictureID(reinterpret_cast<ZEKListEntryRef>(level), &id, &name);
  EXPECT_EQ(id, 7);
  // Version 1 reads and writes ids alone, the name cleared.
  const auto* v1 = EntrySuite<ZEKListEntrySuite1>(1);
  v1->SetSelectedPictureIDOnly(entry, 301);
  EXPECT_EQ(v1->GetSelectedPictureIDOnly(entry), 301);
  entry_->GetSelectedPictureID(entry, &id, &name);
  EXPECT_STREQ(name, "");
  // A foreign icon handle is refused; none is taken.
  long notAnIcon[4] = {};
  entry_->SetPictureIcon(entry, reinterpret_cast<ZEKIconRef>(notAnIcon));
  entry_->SetPictureIcon(entry, nullptr);
  EXPECT_EQ(entry_->GetPictureIcon(entry), nullptr);
  EXPECT_EQ(v1->GetSelectedPictureIDOnly(entry), 301) << "the refused icon changed nothing";
  ExpectPicturesTakeIcons(entry_, entry, tree_->InsertEntry(level, -1));
}

struct DestroyLog {
  int calls = 0;
};
// Global because the destroy procedure is a captureless lambda passed as a function pointer, with
// no other way to reach a counter.
DestroyLog gDestroyLog;

// A destroyed entry's handle fails at once; its child level's with it.
TEST_F(TreeSuiteTest, DestroyedEntriesAndLevelsFailVerificationAtOnce) {
  const ThreeLevels tree = NewThreeLevels();
  tree_->SetDestroyProcRecursive(tree.root, [](ZEKListEntryRef) { ++gDestroyLog.calls; });
  gDestroyLog = {};
  const ZEKListEntryRef branch = tree_->GetEntryAtIndex(tree.root, 0);
  entry_->Destroy(branch);
  EXPECT_EQ(gDestroyLog.calls, 4) << "the branch and everything below it";
  EXPECT_THROW(ZEKSpace::VerifyListEntryRef(branch), Tessel::KXErrException);
  EXPECT_THROW(ZEKSpace::VerifyHierarchyListRef(tree.middle), Tessel::KXErrException);
  EXPECT_THROW(ZEKSpace::VerifyHierarchyListRef(tree.leaves), Tessel::KXErrException);
  EXPECT_EQ(IdsOf(tree.root), (std::vector<int32_t>{2, 3}));
  // The handle is stale now; destroying it again must do nothing, so no procedure runs twice.
  entry_->Destroy(branch);
  EXPECT_EQ(gDestroyLog.calls, 4);
  // Deleting a child level leaves the entry without one.
  const ZEKListEntryRef second = tree_->GetEntryAtIndex(tree.root, 0);
  const ZEKHierarchyListRef child = entry_->CreateChildList(second);
  ASSERT_NE(child, nullptr);
  entry_->DeleteChildList(second);
  EXPECT_EQ(entry_->GetChildList(second), nullptr);
  EXPECT_THROW(ZEKSpace::VerifyHierarchyListRef(child), Tessel::KXErrException);
}

// The entry's default handling, handed a notifier, reaches its level.
TEST_F(TreeSuiteTest, DefaultNotifyReachesTheEntrysLevel) {
  const ZEKItemRef item = NewTreeItem();
  const ZEKHierarchyListRef level = ZEKItemSuite_GetHierarchyList(item);
  const ZEKListEntryRef entry = tree_->InsertEntry(level, -1);
  CountingRootLevel& root = dynamic_cast<TreeOwnerItem&>(ZEKSpace::ModelItemOf(item)).Root();
  // Static so that the lambda can use both without a capture, which would stop it converting to a
  // function pointer.
  static const ZEKListEntrySuite4* suite = nullptr;
  static bool passOn = false;
  suite = entry_;
  tree_->SetNotifyProc(level, [](ZEKListEntryRef e, ZEKNotifierRef notifier) {
    if (passOn) suite->DefaultNotify(e, notifier);
  });
  for (bool pass : {false, true}) {
    passOn = pass;
    // Reset each round: the level's default handling runs only if the notify procedure passes the
    // notifier on, giving 0 and then 1.
    root.defaultNotifications = 0;
    entry_->SendNotify(entry, "ZEK Test Notifier");
    EXPECT_EQ(root.defaultNotifications, pass ? 1 : 0) << pass;
  }
  // passOn is still true here, so a null name getting through to the default handling would raise
  // the count to 2.
  entry_->SendNotify(entry, nullptr);
  EXPECT_EQ(root.defaultNotifications, 1);
}

// What an entry's timer procedures were handed.
struct TimerCall {
  ZEKListEntryRef entry;
  uint32_t id;
  int32_t action;
  bool operator==(const TimerCall&) const = default;
};
std::vector<TimerCall> timerCalls;

uint8_t RecordFire(ZEKListEntryRef entry, uint32_t id) {
  timerCalls.push_back({entry, id, 0});
  return 0;
}
void RecordAbort(ZEKListEntryRef entry, uint32_t id, int32_t action) {
  timerCalls.push_back({entry, id, action});
}

TEST_F(TreeSuiteTest, EntryTimersFireAndAbortWithTheEntryAndTheirID) {
  const ZEKListEntryRef entry = tree_->InsertEntry(NewTree(), -1);
  timerCalls.clear();
  // A zero delay makes this timer due as soon as timers run; the next, 100000 ahead, is not yet
  // due and is left for AbortTimer.
  const uint32_t fired = entry_->CreateTimer(entry, 0, 0, &RecordFire, &RecordAbort);
  const uint32_t aborted = entry_->CreateTimer(entry, 100000, 0, &RecordFire, &RecordAbort);
  ASSERT_NE(fired, 0u);
  ASSERT_NE(aborted, 0u);
  TimerTable::RunTimers(nullptr, false, GetTickMilliseconds());
  entry_->AbortTimer(entry, aborted);
  // Exactly two records: a timer that ends through its answer of 0 must not call the abort
  // procedure as well.
  EXPECT_EQ(timerCalls,
            (std::vector<TimerCall>{{entry, fired, 0}, {entry, aborted, TrackerAction::kNone}}));
  EXPECT_EQ(TimerTable::FindTimer(fired), nullptr) << "a procedure answering 0 ends its timer";
  EXPECT_EQ(TimerTable::FindTimer(aborted), nullptr);
}

}  // namespace
