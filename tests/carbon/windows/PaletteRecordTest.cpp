// Palette records: making, attaching and freeing them, their lists through the callback block,
// the group queries, and windows whose properties do not hold a record.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <mac/MacWindows.h>

#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PalettePlatformCallbacks.h"
#include "carbon/windows/PaletteWindowData.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"

namespace {

// Follows palette records from creation to shutdown, using the fake host's allocations to show
// that blocks are neither leaked nor left behind. A record embeds one link for its tab group and
// one for its dock, and points to the head of each list, so regrouping or freeing one record
// affects its neighbours. The list tests chain links directly without updating the heads, which
// breaks the group invariants on purpose, and they take the chains apart before teardown. The
// group tests link through the fixture and check BrokenInvariant before relying on the result.
constexpr uint32_t kPlatformFloatingWindows = 0x1000;

class PaletteRecordTest : public PaletteGroupFixture {
 protected:
  // Recognises records by block size alone, so another block of the same size would count too; the
  // tests therefore compare with a count taken beforehand.
  size_t RecordBlocks() {
    const auto blocks = host().Allocations();
    return std::count_if(blocks.begin(), blocks.end(), [](const kxhost::Allocation& a) {
      return a.size == sizeof(PaletteWindowData);
    });
  }
  // Points into the record itself, so it is valid only as long as that record lives.
  PaletteGroupLink* Link(size_t i) { return &RecordOf(i)->tabLink; }
  // The windows of the list from head, as palette indexes.
  std::vector<size_t> Order(PaletteGroupLink* head) {
    std::vector<size_t> order;
    const std::vector<WindowRef> windows = Windows();
    // The size limit ends the walk on a circular list: with four palettes it stops after five
    // entries, which no correct order can equal.
    for (PaletteGroupLink* link = head; link != nullptr && order.size() <= windows.size();
         link = PaletteGroupNext(link)) {
      order.push_back(std::find(windows.begin(), windows.end(), link->window) - windows.begin());
    }
    return order;
  }
  // Three lone tabs' links chained 0, 1, 2.
  PaletteGroupLink* ChainOfThree() {
    // The fourth palette stays unchained, as the link to insert or the one that is not in the
    // list.
    MakePalettes({5, 5, 5, 5});
    Link(0)->next = Link(1);
    Link(1)->next = Link(2);
    return Link(0);
  }
};

TEST_F(PaletteRecordTest, ANewRecordIsAloneFrontAndShowsItsTitleBarUntilFreed) {
  StartWith();
  const size_t before = RecordBlocks();
  const int32_t live = CountLivePaletteRecords();
  MakePalettes({kResizableTabbedPaletteStyle, kDockingPaletteStyle});
  // Two palettes give two blocks: the docking palette gets a record as well.
  EXPECT_EQ(RecordBlocks(), before + 2);
  EXPECT_EQ(CountLivePaletteRecords(), live + 2);
  const PaletteWindowData* record = RecordOf(0);
  ASSERT_NE(record, nullptr);
  // A lone record heads both of its own lists, which is the form the invariants demand of a
  // palette without a group.
  EXPECT_EQ(record->tabHead, &record->tabLink);
  EXPECT_EQ(record->dockHead, &record->dockLink);
  EXPECT_EQ(record->tabLink.window, WindowOf(0));
  EXPECT_EQ(record->dockLink.window, WindowOf(0));
  EXPECT_EQ(record->tabStart, 5);
  EXPECT_EQ(record->isFrontTab, 1);
  EXPECT_EQ(record->titleBarShown, 1);
  EXPECT_EQ(record->previousTitleBarState, 1);
  EXPECT_EQ(record->callbacks, GetPalettePlatformCallbacks());
  EXPECT_FALSE(record->tabRegion.has_value());
  EXPECT_EQ(BrokenInvariant(), "");
  // The docking palette has a record though it is no tabbed frame; freeing takes either.
  EXPECT_FALSE(IsPaletteGrouped(WindowOf(1)));
  FreePaletteRecord(WindowOf(1));
  FreePaletteRecord(WindowOf(0));
  EXPECT_EQ(RecordOf(0), nullptr);
  EXPECT_EQ(RecordOf(1), nullptr);
  // Both counts return to their starting values, so the blocks themselves were released and not
  // merely detached from the windows.
  EXPECT_EQ(RecordBlocks(), before);
  EXPECT_EQ(CountLivePaletteRecords(), live);
}

TEST_F(PaletteRecordTest, WithoutABlockOrMemoryNoRecordIsMade) {
  StartWith(kPlatformFloatingWindows);
  const size_t before = RecordBlocks();
  // Platform floating windows carry no definition block: a record would have nowhere to live.
  MakePalettes({kResizableTabbedPaletteStyle});
  EXPECT_EQ(GetPaletteDefinitionBlock(WindowOf(0)), nullptr);
  EXPECT_EQ(RecordOf(0), nullptr);
  EXPECT_EQ(CreatePaletteRecord(WindowOf(0)), nullptr);
  EXPECT_EQ(RecordBlocks(), before);
  EXPECT_EQ(CreatePaletteRecord(nullptr), nullptr);
  // Freeing must tolerate a window that never had a record.
  FreePaletteRecord(WindowOf(0));
  EXPECT_EQ(BrokenInvariant(), "");
}

TEST_F(PaletteRecordTest, ARefusedAllocationLeavesTheWindowWithoutRecord) {
  StartWith();
  MakePalettes({kResizableTabbedPaletteStyle});
  // The window keeps its definition block but loses its record, so the creation below gets as far
  // as asking for memory.
  FreePaletteRecord(WindowOf(0));
  const int32_t live = CountLivePaletteRecords();
  host().Inject({kxhost::HostCall::kAllocateBlock, kxhost::Trigger::Nth(1)});
  EXPECT_EQ(CreatePaletteRecord(WindowOf(0)), nullptr);
  host().ClearInjections();
  EXPECT_EQ(CountLivePaletteRecords(), live);
  // The query and the layout call must both cope with a window whose record could not be made.
  EXPECT_FALSE(IsFrontTab(WindowOf(0)));
  LayoutTabs(WindowOf(0));
}

TEST_F(PaletteRecordTest, PropertiesOfAnotherSizeReadAsAbsent) {
  StartWith();
  MakePalettes({kResizableTabbedPaletteStyle});
  const WindowRef window = WindowOf(0);
  ASSERT_NE(RecordOf(0), nullptr);
  const Handle data = GetPaletteDefinitionHandle(window);
  const uint16_t variation = GetWindowVariationCode(window);
  // Same value, but four bytes instead of two, so only the stored size can make the variation read
  // as absent.
  const uint32_t wideVariation = variation;
  // Two bytes are too short for a handle; reading them as one would give a wild pointer.
  const uint16_t shortHandle = 1;
  ASSERT_EQ(SetWindowProperty(window, kPaletteCreator, kDefinitionDataTag, sizeof(shortHandle),
                              &shortHandle),
            noErr);
  ASSERT_EQ(SetWindowProperty(window, kPaletteCreator, kVariationTag, sizeof(wideVariation),
                              &wideVariation),
            noErr);
  EXPECT_EQ(GetPaletteDefinitionHandle(window), nullptr);
  EXPECT_EQ(GetPaletteData(window), nullptr);
  // An unreadable variation reads as 0, not as the part of the value that would fit.
  EXPECT_EQ(GetWindowVariationCode(window), 0);
  EXPECT_FALSE(IsPaletteGrouped(window));
  EXPECT_FALSE(IsFrontTab(window));
  EXPECT_EQ(ForEachDockOfWindow(window, &FindFrontTab, nullptr), nullptr);
  // With the property gone altogether, the answer must be the same as with one of the wrong size.
  RemoveWindowProperty(window, kPaletteCreator, kDefinitionDataTag);
  EXPECT_EQ(GetPaletteData(window), nullptr);
  // The real handle and variation go back so that the record can be reached again, also when the
  // palettes are torn down.
  SetPaletteDefinitionHandle(window, data);
  SetWindowVariationCode(window, variation);
  EXPECT_NE(GetPaletteData(window), nullptr);
}

TEST_F(PaletteRecordTest, InsertionPutsTheLinkInFrontOfBeforeOrLeavesTheListAlone) {
  StartWith();
  struct Case {
    const char* what;
    int before;  // a palette index, -1 the head sentinel, -2 null
    std::vector<size_t> order;
  };
  // The first two cases reach the same order by different routes, the sentinel and the head link
  // itself. In the third, link 3 goes between 1 and 2, giving 0, 1, 3, 2.
  const Case cases[] = {
      {"at head", -1, {3, 0, 1, 2}},
      {"before the head", 0, {3, 0, 1, 2}},
      {"in the middle", 2, {0, 1, 3, 2}},
      {"appended", -2, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // ChainOfThree makes four new palettes each time, so every case needs a fresh start for its
    // indexes to begin at 0.
    Restart();
    StartWith();
    PaletteGroupLink* head = ChainOfThree();
    PaletteGroupLink* before = c.before == -1   ? kInsertAtHead
                               : c.before == -2 ? nullptr
                                                : Link(c.before);
    // The order is read from the returned head, because inserting in front makes link 3 the new
    // head and the old one would miss it.
    EXPECT_EQ(Order(PaletteGroupLink::CallKindProc8(head, Link(3), before)), c.order);
    // Each link stands alone again, matching the heads the records still hold, before the next
    // restart.
    Link(0)->next = Link(1)->next = Link(2)->next = Link(3)->next = nullptr;
  }
}

TEST_F(PaletteRecordTest, ListEntriesAtTheirEdges) {
  StartWith();
  PaletteGroupLink* head = ChainOfThree();
  // A before outside the list inserts nothing.
  PaletteGroupLink outside{nullptr, WindowOf(3)};
  EXPECT_EQ(PaletteGroupLink::CallKindProc8(head, Link(3), &outside), head);
  EXPECT_EQ(Order(head), (std::vector<size_t>{0, 1, 2}));
  EXPECT_EQ(Link(3)->next, nullptr);
  // Into an empty list the link becomes the list.
  EXPECT_EQ(PaletteGroupLink::CallKindProc8(nullptr, Link(3), Link(0)), Link(3));
  // Removing a link not in the list changes nothing; the head gives the second.
  EXPECT_EQ(PaletteGroupLink::CallKindProc7(head, Link(3)), head);
  EXPECT_EQ(Order(head), (std::vector<size_t>{0, 1, 2}));
  // Removing the head is the one case where the caller must go on with the returned link; the
  // removed link's next is cleared so that it can be inserted elsewhere.
  PaletteGroupLink* rest = PaletteGroupLink::CallKindProc7(head, Link(0));
  EXPECT_EQ(rest, Link(1));
  EXPECT_EQ(Link(0)->next, nullptr);
  EXPECT_EQ(PaletteGroupLink::CallKindProc7(rest, Link(2)), Link(1));
  EXPECT_EQ(Order(rest), (std::vector<size_t>{1}));
  // Indexes: past the end and negative are null.
  PaletteGroupLink::CallKindProc4(Link(1), Link(0));
  EXPECT_EQ(PaletteGroupCall6(rest, 0), Link(1));
  EXPECT_EQ(PaletteGroupCall6(rest, 1), Link(0));
  EXPECT_EQ(PaletteGroupCall6(rest, 2), nullptr);
  EXPECT_EQ(PaletteGroupCall6(rest, -1), nullptr);
  EXPECT_EQ(PaletteGroupCall6(nullptr, 0), nullptr);
  Link(1)->next = nullptr;
}

TEST_F(PaletteRecordTest, QueriesFindTheFrontTabAndTheOrderAroundIt) {
  StartWith();
  MakePalettes({5, 5, 5, 3});
  LinkTabGroup({0, 1, 2});
  // The front moves from tab 0 to tab 1. Both flags must change, since a tab group has exactly one
  // front tab.
  RecordOf(0)->isFrontTab = 0;
  RecordOf(1)->isFrontTab = 1;
  ASSERT_EQ(BrokenInvariant(), "");
  EXPECT_EQ(FindFrontTabLink(RecordOf(2)->tabHead), Link(1));
  EXPECT_EQ(CallStoredProc(RecordOf(2), &FindFrontTab, nullptr), Link(1));
  EXPECT_TRUE(IsFrontTab(WindowOf(1)));
  EXPECT_FALSE(IsFrontTab(WindowOf(2)));
  EXPECT_EQ(GetTabOrder(RecordOf(0)), TabOrder::kBeforeFront);
  EXPECT_EQ(GetTabOrder(RecordOf(1)), TabOrder::kFront);
  EXPECT_EQ(GetTabOrder(RecordOf(2)), TabOrder::kAfterFront);
  // The result starts as link 3, which is outside the group, so a null found below must have been
  // written by the search and not left over.
  PreviousLinkSearch search{Link(2), Link(3)};
  FindPreviousLink(RecordOf(0)->tabHead, &search);
  EXPECT_EQ(search.found, Link(1));
  // The head has no predecessor.
  search = {Link(0), Link(3)};
  FindPreviousLink(RecordOf(0)->tabHead, &search);
  EXPECT_EQ(search.found, nullptr);
  // A link that is not in the list has no predecessor either, and the search must not report the
  // last link instead.
  search = {Link(3), Link(3)};
  FindPreviousLink(RecordOf(0)->tabHead, &search);
  EXPECT_EQ(search.found, nullptr);
}

TEST_F(PaletteRecordTest, TheGroupRectUnitesEachTabGroupsFrontWindow) {
  StartWith();
  MakePalettes({5, 5, 3});
  MoveWindow(WindowOf(0), 100, 100, false);
  // The tab behind the front one is placed away from the others, so that a union which wrongly
  // included it could show in the result.
  MoveWindow(WindowOf(1), 400, 300, false);
  MoveWindow(WindowOf(2), 50, 600, false);
  LinkTabGroup({0, 1});
  LinkDock({0, 2});
  ASSERT_EQ(BrokenInvariant(), "");
  Rect front{}, docked{}, united{};
  GetWindowBounds(WindowOf(0), kWindowStructureRgn, &front);
  GetWindowBounds(WindowOf(2), kWindowStructureRgn, &docked);
  // The dock is reached through the hidden tab's record, which must hold the same dock head as the
  // front tab's.
  GetPaletteGroupRect(RecordOf(1)->dockHead, &united);
  EXPECT_EQ(united.top, std::min(front.top, docked.top));
  EXPECT_EQ(united.left, std::min(front.left, docked.left));
  EXPECT_EQ(united.bottom, std::max(front.bottom, docked.bottom));
  EXPECT_EQ(united.right, std::max(front.right, docked.right));
  Rect none{1, 1, 1, 1};
  GetPaletteGroupRect(nullptr, &none);
  EXPECT_TRUE(EmptyRect(&none));
}

// A record about to be freed leaves its groups without a call to any window, so that no other
// record keeps a pointer into it and no dying window is shown.
TEST_F(PaletteRecordTest, AFreedRecordLeavesItsGroupsSilently) {
  struct Case {
    const char* what;
    size_t freed;
  };
  // Tab group 0 (front), 1, 2 docked above 3 and the docking-style group 4 below it.
  const Case cases[] = {
      {"the head and front of the top group", 0}, {"a hidden middle tab", 1}, {"the last tab", 2},
      {"a lone group in the dock's middle", 3},   {"the bottom group", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    StartWith();
    MakePalettes({5, 5, 5, 3, 5});
    LinkTabGroup({0, 1, 2});
    LinkDock({0, 3, 4});
    // Tabs behind the front one are hidden, as in a real group, so showing one by mistake would be
    // noticed below.
    for (size_t i : {1, 2})
      HideWindow(WindowOf(i));
    ASSERT_EQ(BrokenInvariant(), "");
    std::vector<bool> visible;
    for (size_t i = 0; i < 5; ++i)
      visible.push_back(IsWindowVisible(WindowOf(i)));
    // Disposal comes before detaching because the record is found through its window; the null
    // attached afterwards keeps the window from pointing at a freed block.
    RecordOf(c.freed)->callbacks->disposePaletteRecordBlock(RecordOf(c.freed));
    AttachPaletteRecord(WindowOf(c.freed), nullptr);
    // When palette 0 is freed, this requires another tab to become head and front and the dock to
    // link that tab's record instead. The freed window has no record and is skipped.
    EXPECT_EQ(BrokenInvariant(), "");
    // The new front tab also stays hidden here: leaving the groups changes only the records, not
    // the windows.
    for (size_t i = 0; i < 5; ++i)
      EXPECT_EQ(IsWindowVisible(WindowOf(i)), visible[i]) << i;
    // Freeing one of tabs 0 to 2 leaves two tabs but still three groups in the dock; freeing 3 or
    // 4 leaves three tabs and two groups.
    const size_t tabs = c.freed <= 2 ? 2 : 3;
    const size_t anyTab = c.freed == 0 ? 1 : 0;
    EXPECT_EQ(Order(RecordOf(anyTab)->tabHead).size(), tabs);
    EXPECT_EQ(Order(RecordOf(anyTab)->dockHead).size(), c.freed <= 2 ? 3u : 2u);
  }
}

TEST_F(PaletteRecordTest, ShutdownFreesTheBlockAndForgetsTheStart) {
  StartWith();
  // Both flags are raised first, so that reading false afterwards proves shutdown cleared them.
  SetPaletteStarted(true);
  SetPaletteEnding(true);
  ASSERT_NE(GetPalettePlatformCallbacks(), nullptr);
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_EQ(GetPalettePlatformCallbacks(), nullptr);
  EXPECT_FALSE(IsPaletteStarted());
  EXPECT_FALSE(IsPaletteEnding());
  // Covers every block the host handed out, not only those of the records.
  EXPECT_TRUE(host().Allocations().empty());
}

}  // namespace
