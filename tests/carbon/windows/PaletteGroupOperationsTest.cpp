// Palette group operations on real palette dialogs: joins, docks, leaving, front tabs, the
// docking palette, closing, and random runs under the group invariants.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sim/Events.h>

#include "carbon/windows/PaletteGroupOperations.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"

namespace {

using testing::Contains;

// Each test builds a small arrangement of real palettes, runs one or more group operations, and
// compares the resulting tab and dock lists, front tabs, title bars and visibility. The tab and
// dock lists are read from the palettes' own records through Tabs and Dock, which turn linked
// windows into palette indexes. BrokenInvariant then checks all palettes together. Indexes are
// positions in the fixture's list, so closing a palette moves the later ones down by one. The last
// test applies random operations and checks the invariants after every step.
constexpr const char* kCollapse = "ZEK Collapse Notifier";
constexpr const char* kCycle = "ZEK Cycle Notifier";

class PaletteGroupOperationsTest : public PaletteGroupFixture {
 protected:
  void SetUp() override {
    PaletteGroupFixture::SetUp();
    StartWith();
    SendStarted();
  }

  // Palettes of the styles, each shown at its own place.
  void Make(const std::vector<int32_t>& styles) {
    // MakePalettes answers all palettes made so far, so the loop starts at the first new one. The
    // offset grows by 40 with the index, which puts palette 2 80 further along than palette 0 in
    // both directions. Distinct places let a test tell whose place a window has taken over.
    const size_t first = Windows().size();
    MakePalettes(styles);
    for (size_t i = first; i < Windows().size(); ++i) {
      const auto offset = static_cast<int16_t>(40 * i);
      Palette(i)->SetBoundsRect(
          ZEKRect{static_cast<int16_t>(60 + offset), static_cast<int16_t>(40 + offset),
                  static_cast<int16_t>(160 + offset), static_cast<int16_t>(200 + offset)});
      Palette(i)->SetVisible(true);
    }
  }

  bool Shown(size_t i) const { return IsWindowVisible(WindowOf(i)); }
  bool Front(size_t i) const { return RecordOf(i)->isFrontTab != 0; }
  bool TitleBar(size_t i) const { return RecordOf(i)->titleBarShown != 0; }
  Point TopLeft(size_t i) const {
    Rect bounds{};
    // The structure region includes the frame, so this is the corner of the whole window and not
    // of its content. A Point holds the vertical coordinate first.
    GetWindowBounds(WindowOf(i), kWindowStructureRgn, &bounds);
    return {bounds.top, bounds.left};
  }
  ZEKRect Content(size_t i) const { return Palette(i)->GetLocalRect(); }
  // The windows of the list from head, as palette indexes.
  std::vector<size_t> Order(PaletteGroupLink* head) const {
    const std::vector<WindowRef> windows = Windows();
    std::vector<size_t> order;
    // The bound allows one entry more than there are palettes. A looped list therefore still ends,
    // but is too long to equal a correct order: with 3 palettes it stops at 4 entries.
    for (PaletteGroupLink* link = head; link != nullptr && order.size() <= windows.size();
         link = link->next) {
      // A window that is not in the fixture's list gives an index equal to the number of palettes,
      // which matches no expected order.
      order.push_back(std::find(windows.begin(), windows.end(), link->window) - windows.begin());
    }
    return order;
  }
  // Any member of the group will do for i, as each record points to the shared head.
  std::vector<size_t> Tabs(size_t i) const { return Order(RecordOf(i)->tabHead); }
  // The dock list holds one entry for each tab group, its first tab. The other tabs of a group do
  // not appear in it.
  std::vector<size_t> Dock(size_t i) const { return Order(RecordOf(i)->dockHead); }

  // What the dialog's destruction does: it leaves its groups unless the layout is locked.
  void Close(size_t i) {
    RecordingMacDialog* dialog = Palette(i);
    if (!ZEKContext::Get()->IsPaletteLayoutLocked()) PaletteWindowClosing(WindowOf(i));
    // The window is needed for leaving the groups, so that comes first. Forgetting the dialog
    // before it is destroyed keeps Windows and BrokenInvariant from asking a dead dialog for its
    // window. Palettes after i then have an index one lower.
    Forget(dialog);
    dialog->Destroy();
  }

  void Tab(size_t w, size_t t, bool makeFront = true) {
    AddPaletteAsTab(WindowOf(w), WindowOf(t), makeFront, false);
  }
  void DockBelow(size_t w, size_t t, bool quiet = false) {
    DockPaletteBelow(WindowOf(w), WindowOf(t), true, quiet);
  }
};

TEST_F(PaletteGroupOperationsTest, AddingATabShowsOnlyTheFrontAtTheGroupsPlace) {
  for (const bool makeFront : {true, false}) {
    SCOPED_TRACE(makeFront);
    Make({kResizableTabbedPaletteStyle, kResizableTabbedPaletteStyle});
    // Both rounds run in the same world, so the second works on palettes 2 and 3 while the pair of
    // the first round stays in place and is checked along with them.
    const size_t a = Windows().size() - 2, b = a + 1;
    // The place is read before the join, since the palette that becomes visible must appear where
    // the group already was.
    const Point place = TopLeft(a);
    Tab(b, a, makeFront);
    EXPECT_EQ(BrokenInvariant(), "");
    EXPECT_EQ(Tabs(a), (std::vector<size_t>{a, b}));
    EXPECT_EQ(Shown(b), makeFront);
    EXPECT_EQ(Shown(a), !makeFront);
    EXPECT_EQ(Front(b), makeFront);
    EXPECT_EQ(TopLeft(b).h, place.h);
    EXPECT_EQ(TopLeft(b).v, place.v);
  }
}

TEST_F(PaletteGroupOperationsTest, RemovingTheFrontTabShowsTheNextInItsPlaceAndSize) {
  // The removed front tab is in the middle, then last (the first tab takes over).
  const struct {
    size_t removed;
    size_t next;
  } cases[] = {{1, 2}, {2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.removed);
    const size_t base = Windows().size();
    Make(
        {kResizableTabbedPaletteStyle, kResizableTabbedPaletteStyle, kResizableTabbedPaletteStyle});
    Tab(base + 1, base + 0, false);
    Tab(base + 2, base + 0, false);
    // The tabs were added behind the first one, so the palette to be removed is brought to the
    // front first. Its place and size are measured only then, as these are what the next tab must
    // take over.
    BringOwnTabToFront(WindowOf(base + c.removed));
    const Point place = TopLeft(base + c.removed);
    const ZEKRect size = Content(base + c.removed);
    RemovePaletteFromGroup(WindowOf(base + c.removed), WindowOf(base + c.removed));
    EXPECT_EQ(BrokenInvariant(), "");
    const size_t next = base + c.next;
    EXPECT_TRUE(Front(next));
    EXPECT_TRUE(Shown(next));
    EXPECT_EQ(TopLeft(next).h, place.h);
    EXPECT_EQ(TopLeft(next).v, place.v);
    // Width and height are compared rather than the edges, since only the size is to be carried
    // over here; the place is checked by the window's corner above.
    EXPECT_EQ(Content(next).right - Content(next).left, size.right - size.left);
    EXPECT_EQ(Content(next).bottom - Content(next).top, size.bottom - size.top);
    EXPECT_EQ(Tabs(base + c.removed), (std::vector<size_t>{base + c.removed}));
    EXPECT_TRUE(Shown(base + c.removed));
  }
}

TEST_F(PaletteGroupOperationsTest, RemovingTheFirstTabOfALowerGroupKeepsTheDockOrder) {
  Make({kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  DockBelow(1, 0);
  Tab(2, 1);
  DockBelow(3, 0);
  // Palette 3 was docked below 0 yet comes after 1: it goes under the whole dock, not between the
  // two groups. Tab 2 is absent because 1 stands for their tab group.
  ASSERT_EQ(Dock(0), (std::vector<size_t>{0, 1, 3}));
  // Palette 1 holds its tab group's entry in the dock list. When it leaves, 2 must take over that
  // entry between 0 and 3, or the list would lose the groups from there on.
  RemovePaletteFromGroup(WindowOf(1), WindowOf(2));
  EXPECT_EQ(BrokenInvariant(), "");
  EXPECT_EQ(Dock(0), (std::vector<size_t>{0, 2, 3}));
  // Only the top group of a dock shows a title bar. Palette 2 is still in the middle and has none,
  // while 1 now stands alone and gets its own.
  EXPECT_FALSE(TitleBar(2));
  EXPECT_TRUE(TitleBar(1));
}

TEST_F(PaletteGroupOperationsTest, UndockingTheTopGroupGivesTheNextItsTitleBar) {
  Make({kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  DockBelow(1, 0);
  Tab(2, 1);
  ASSERT_FALSE(TitleBar(2));
  UndockPalette(WindowOf(0));
  EXPECT_EQ(BrokenInvariant(), "");
  EXPECT_TRUE(TitleBar(1));
  // Palette 1 is behind 2 in the tab group, but the title bar setting is kept in each record, so
  // the hidden tab must change along with the front one.
  EXPECT_TRUE(TitleBar(2));
  EXPECT_EQ(Dock(2), (std::vector<size_t>{1}));
  EXPECT_EQ(Dock(0), (std::vector<size_t>{0}));
}

// A drop below the docking palette joins the group hanging there; a quiet dock (a restore) puts a
// second group under it.
TEST_F(PaletteGroupOperationsTest, DockingBelowTheDockingPaletteJoinsTheGroupThereOnlyOnADrop) {
  Make({kDockingPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  DockBelow(1, 0);
  ASSERT_EQ(Dock(0), (std::vector<size_t>{0, 1}));
  // Palette 1 already hangs below the docking palette, so this drop makes 2 a tab beside it and
  // the dock list stays at two entries.
  DockBelow(2, 0);
  EXPECT_EQ(BrokenInvariant(), "");
  EXPECT_EQ(Dock(0), (std::vector<size_t>{0, 1}));
  EXPECT_EQ(Tabs(1), (std::vector<size_t>{1, 2}));
  DockBelow(3, 0, true);
  EXPECT_EQ(BrokenInvariant(), "");
  EXPECT_EQ(Dock(0), (std::vector<size_t>{0, 1, 3}));
}

TEST_F(PaletteGroupOperationsTest, SelectingATabFollowsTheDockingPaletteAndTheCollapse) {
  Make({kDockingPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle,
        kTabbedPaletteStyle});
  DockBelow(1, 0);
  EXPECT_TRUE(Palette(1)->IsCollapsed());
  // Docking has collapsed palette 1. It is expanded again so that the later selection has
  // something to collapse.
  Palette(1)->SendNotify("ZEK Expand Notifier");
  Tab(2, 1, false);
  // The front tab again collapses a palette attached to the docking palette.
  Palette(1)->notifiers.clear();
  // Index 0 is palette 1, already in front. Its notifier list was emptied just before, so the
  // collapse from the docking cannot satisfy the check below.
  SelectTab(WindowOf(1), 0);
  EXPECT_THAT(Palette(1)->notifiers, Contains(kCollapse));
  // Another tab of a palette outside it: the front switches; the front again changes nothing.
  Tab(4, 3, false);
  // The index counts within the tab group, so 1 means palette 4 here.
  SelectTab(WindowOf(3), 1);
  EXPECT_TRUE(Front(4));
  EXPECT_TRUE(Shown(4));
  EXPECT_FALSE(Shown(3));
  Palette(4)->notifiers.clear();
  SelectTab(WindowOf(4), 1);
  EXPECT_TRUE(Palette(4)->notifiers.empty());
  EXPECT_EQ(BrokenInvariant(), "");
}

TEST_F(PaletteGroupOperationsTest, SelectingAnotherTabOfACollapsedPaletteCyclesFirst) {
  Make({kResizableTabbedPaletteStyle, kResizableTabbedPaletteStyle});
  Tab(1, 0, false);
  ZEKRect collapsed = Content(0);
  // Setting the bottom to the top leaves the content no height, which is what makes the palette
  // count as collapsed.
  collapsed.bottom = collapsed.top;
  Palette(0)->SetLocalRect(collapsed);
  ASSERT_TRUE(Palette(0)->IsCollapsed());
  SelectTab(WindowOf(0), 1);
  // The notifier is expected at the palette that was in front, not at the one selected.
  EXPECT_THAT(Palette(0)->notifiers, Contains(kCycle));
  EXPECT_TRUE(Front(1));
}

TEST_F(PaletteGroupOperationsTest, ClosingAHiddenTabLeavesTheActiveDialogActive) {
  Make({kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  Tab(1, 0, false);
  ASSERT_FALSE(Shown(1));
  Palette(2)->SelectAndActivate(true);
  ASSERT_TRUE(Palette(2)->IsActive());
  Close(1);
  EXPECT_TRUE(Palette(1)->IsActive());  // the former third palette
  EXPECT_EQ(Tabs(0), (std::vector<size_t>{0}));
  EXPECT_EQ(BrokenInvariant(), "");
}

TEST_F(PaletteGroupOperationsTest, ClosingTheDockingPaletteUndocksItsGroups) {
  Make({kDockingPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  DockBelow(1, 0);
  DockBelow(2, 0, true);
  Close(0);
  EXPECT_EQ(BrokenInvariant(), "");
  // The former palettes 1 and 2 are now 0 and 1. They stay docked to each other, and the upper one
  // gains the title bar that the docking palette's group had before.
  EXPECT_EQ(Dock(0), (std::vector<size_t>{0, 1}));
  EXPECT_TRUE(TitleBar(0));
  // Operations on the rest reach no freed record.
  ShowHidePaletteGroup(WindowOf(1), false);
  ActivatePaletteGroup(WindowOf(0), true);
  EXPECT_EQ(BrokenInvariant(), "");
}

TEST_F(PaletteGroupOperationsTest, ALonePaletteKeepsItsLinksWhenClosed) {
  Make({kTabbedPaletteStyle, kTabbedPaletteStyle});
  Tab(1, 0);
  PaletteWindowData* record = RecordOf(0);
  RemovePaletteFromGroup(WindowOf(1), WindowOf(1));
  // PaletteWindowClosing is called directly instead of through Close, so the dialog and its record
  // still exist for the checks. A lone palette has no group to leave, hence false, and both heads
  // still point to the record's own links.
  EXPECT_FALSE(PaletteWindowClosing(WindowOf(0)));
  EXPECT_EQ(record->tabHead, &record->tabLink);
  EXPECT_EQ(record->dockHead, &record->dockLink);
}

// A window in a group of its own joins another group whole, never cutting or looping its lists.
TEST_F(PaletteGroupOperationsTest, JoiningFromAnotherGroupLeavesThatGroupFirst) {
  Make({kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  Tab(1, 0);
  DockBelow(2, 0);
  Tab(3, 2);
  // Before this the dock is {0, 1} over {2, 3}. Palette 0 must first hand the top group over to 1,
  // then go to the end of the other group, giving {2, 3, 0}.
  Tab(0, 3);  // the head of the top tab group joins a lower group of its own dock
  EXPECT_EQ(BrokenInvariant(), "");
  EXPECT_EQ(Tabs(0), (std::vector<size_t>{2, 3, 0}));
  DockBelow(1, 2);  // a top group with a group below it docks below that group
  EXPECT_EQ(BrokenInvariant(), "");
  EXPECT_EQ(Dock(1), (std::vector<size_t>{2, 1}));
  DockAtHead(WindowOf(1), WindowOf(2));
  EXPECT_EQ(BrokenInvariant(), "");
  EXPECT_EQ(Dock(2), (std::vector<size_t>{1, 2}));
  EXPECT_TRUE(TitleBar(1));
  EXPECT_FALSE(TitleBar(2));
}

TEST_F(PaletteGroupOperationsTest, OperationsOnWindowsWithoutRecordsChangeNothing) {
  Make({kTabbedPaletteStyle, kDocumentStyle});
  // A document window has no palette record, so each operation is tried with it as the window
  // moved, as the target, or both ways round.
  const WindowRef plain = WindowOf(1);
  AddPaletteAsTab(plain, WindowOf(0), true, false);
  AddPaletteAsTab(WindowOf(0), plain, true, false);
  DockPaletteBelow(WindowOf(0), plain, true, false);
  DockAtHead(plain, WindowOf(0));
  InsertTab(plain, &RecordOf(0)->tabLink, true, true);
  MakeFrontTab(nullptr, &RecordOf(0)->tabLink);
  // The group has one tab, so 7 lies past its end and -1 before its start.
  SelectTab(WindowOf(0), 7);
  SelectTab(WindowOf(0), -1);
  RemovePaletteFromGroup(plain, WindowOf(0));
  EXPECT_FALSE(ShowHidePaletteGroup(plain, true));
  EXPECT_FALSE(ActivatePaletteGroup(plain, true));
  EXPECT_FALSE(PaletteWindowClosing(plain));
  EXPECT_FALSE(ShowHidePaletteGroup(nullptr, true));
  EXPECT_EQ(BrokenInvariant(), "");
  EXPECT_EQ(Tabs(0), (std::vector<size_t>{0}));
}

TEST_F(PaletteGroupOperationsTest, InsertedTabsRebuildAGroupInStoredOrder) {
  Make({kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  DockBelow(3, 1, true);
  // The dock is 1 over 3. Inserting before 1 makes 0 the head of the top tab group, so the dock
  // list must now start at 0 as well.
  InsertTab(WindowOf(0), &RecordOf(1)->tabLink, true, false);  // before the top group's head
  // Placed after 0 and not at the end, 2 gives the order 0, 2, 1.
  InsertTab(WindowOf(2), &RecordOf(0)->tabLink, false, true);  // just after it, in front
  EXPECT_EQ(BrokenInvariant(), "");
  EXPECT_EQ(Tabs(1), (std::vector<size_t>{0, 2, 1}));
  EXPECT_EQ(Dock(3), (std::vector<size_t>{0, 3}));
  EXPECT_TRUE(Front(2));
  // Palette 1 has to leave the top group first. As the new head of the lower one it takes over 3's
  // entry in the dock list, which becomes {0, 1}.
  InsertTab(WindowOf(1), &RecordOf(3)->tabLink, true, false);  // at the head of the lower group
  EXPECT_EQ(BrokenInvariant(), "");
  EXPECT_EQ(Dock(3), (std::vector<size_t>{0, 1}));
}

TEST_F(PaletteGroupOperationsTest, ShowHideCoversTheWholeDock) {
  Make({kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  DockBelow(1, 0);
  Tab(2, 1, false);
  // The call goes through palette 2, a hidden tab of the lower group, and must still reach the top
  // group.
  EXPECT_TRUE(ShowHidePaletteGroup(WindowOf(2), false));
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(ShowHidePaletteGroup(WindowOf(2), true));
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Shown(2));  // brought to the front of its tab group
  EXPECT_FALSE(Shown(1));
  EXPECT_EQ(BrokenInvariant(), "");
}

// Freed records never stay linked: destroyed while the layout is locked, and at shutdown.
TEST_F(PaletteGroupOperationsTest, DestroyingGroupedPalettesWhileLockedLeavesNoStaleLinks) {
  Make({kDockingPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  DockBelow(1, 0);
  Tab(2, 1);
  DockBelow(3, 0, true);
  // From here on the layout is locked, so Close skips PaletteWindowClosing and the destruction
  // itself must take the records out of their lists.
  EXPECT_EQ(host().ZEKEnding(plugin()), 0);
  Close(2);
  // This is the docking palette, the head of the dock. The former palettes 1 and 3 remain, now at
  // 0 and 1, and the two calls below walk their links.
  Close(0);
  EXPECT_EQ(BrokenInvariant(), "");
  ShowHidePaletteGroup(WindowOf(0), false);
  ActivatePaletteGroup(WindowOf(1), true);
  // The rest go with the fixture's shutdown.
}

TEST_F(PaletteGroupOperationsTest, RandomOperationsKeepTheInvariants) {
  const std::vector<int32_t> styles = {
      kResizableTabbedPaletteStyle, kResizableTabbedPaletteStyle, kTabbedPaletteStyle,
      kDockingPaletteStyle,         kTabbedPaletteStyle14,        kResizableTabbedPaletteStyle15};
  Make(styles);
  // The seed is fixed, so a failing step can be reached again with the same build. The
  // distribution's results may differ between standard libraries.
  std::mt19937 random(20251228);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  auto coin = [&] { return pick(2) == 1; };
  for (int step = 0; step < 2000; ++step) {
    // Frames poll the mouse as they draw; fresh input keeps the world from counting the run idle.
    if (step % 50 == 0) {
      sim::Input().MouseMove({1, 1});
      sim::PumpUntilIdle();
    }
    const size_t n = Windows().size();
    // Both picks may give the same palette, so operations of a window on itself are covered too.
    const size_t a = pick(n), b = pick(n);
    const WindowRef w = WindowOf(a), t = WindowOf(b);
    // The values 0 to 10 have their own cases, and 11 falls to the default, which closes a palette
    // and makes a new one.
    const size_t op = pick(12);
    switch (op) {
      case 0:
        AddPaletteAsTab(w, t, coin(), coin());
        break;
      case 1:
        DockPaletteBelow(w, t, coin(), coin());
        break;
      case 2:
        DockAtHead(w, t);
        break;
      case 3:
        RemovePaletteFromGroup(w, t);
        break;
      case 4:
        UndockPalette(w);
        break;
      case 5: {
        // A collapsed palette under the docking palette shows in a loop the run has no input for.
        const auto index = static_cast<int32_t>(pick(4));
        // The index may lie past the end of the group. There is no tab then, the guard below does
        // not apply, and SelectTab is called with an index it has to ignore.
        const PaletteGroupLink* tab = PaletteGroupCall6(RecordOf(a)->tabHead, index);
        const ZEKDialog* target = FindDialogByWindow(RecordOf(a)->attachTarget);
        const bool temporaryShow = tab != nullptr && target != nullptr &&
                                   target->GetDialogStyle() == kDockingPaletteStyle &&
                                   FindDialogByWindow(tab->window)->IsCollapsed();
        if (!temporaryShow) SelectTab(w, index);
        break;
      }
      case 6:
        ShowHidePaletteGroup(w, coin());
        break;
      case 7:
        ActivatePaletteGroup(w, coin());
        break;
      case 8:
        InsertTab(w, &RecordOf(b)->tabLink, coin(), coin());
        break;
      case 9:
        BringOwnTabToFront(w);
        break;
      case 10:
        MakeFrontTab(&RecordOf(a)->tabLink, &RecordOf(b)->tabLink);
        break;
      default: {
        // The style is read before the dialog is destroyed. The replacement has the same style and
        // goes to the end of the list, so the number and mix of palettes stay the same through the
        // run.
        const int32_t style = Palette(a)->GetDialogStyle();
        Close(a);
        Make({style});
      }
    }
    const std::string broken = BrokenInvariant();
    // The run stops at the first broken step. After a close, the indexes in the message are those
    // from before it.
    ASSERT_EQ(broken, "") << "step " << step << ", operation " << op << " on " << a << ", " << b;
  }
}

}  // namespace
