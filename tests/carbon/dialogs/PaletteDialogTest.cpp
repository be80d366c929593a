#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>
#include <sim/Events.h>

#include "carbon/windows/MacPlatform.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/ScreenBounds.h"
#include "tests/carbon/windows/PaletteGroupFixture.h"

namespace {

constexpr uint32_t kTakesKeyboardFocus = 0x80000000;
constexpr uint32_t kPlatformFloatingWindows = 0x1000;

Rect StructureOf(WindowRef window) {
  Rect bounds{};
  GetWindowBounds(window, kWindowStructureRgn, &bounds);
  return bounds;
}

Rect AvailableScreen() {
  Rect screen{};
  GetAvailableWindowPositioningBounds(GetMainDevice(), &screen);
  return screen;
}

int CountOf(const std::vector<std::string>& notifiers, const std::string& type) {
  return static_cast<int>(std::count(notifiers.begin(), notifiers.end(), type));
}

class PaletteDialogTest : public PaletteGroupFixture {
 protected:
  // Started palettes of the styles, each shown.
  std::vector<RecordingMacDialog*> Shown(const std::vector<int32_t>& styles) {
    std::vector<RecordingMacDialog*> palettes = MakePalettes(styles);
    for (RecordingMacDialog* palette : palettes)
      palette->Show(true);
    return palettes;
  }
  // The button goes down at from, as after the click that starts a drag; the script then moves
  // the mouse to to in steps and lets go.
  static void ScriptDrag(Point from, Point to) {
    sim::Input().After(0).MouseDown(from);
    EventRecord click{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &click));
    for (int step = 1; step <= 4; ++step) {
      sim::Input().MouseMove(Point{int16_t(from.v + (to.v - from.v) * step / 4),
                                   int16_t(from.h + (to.h - from.h) * step / 4)});
    }
    sim::Input().MouseUp(to);
  }
  ZEKItem* AddTextEdit(RecordingMacDialog* dialog, int32_t id, int16_t top) {
    ZEKItem* item =
        dialog->CreateItem(id, "ZEK Text Edit Type", {top, 10, int16_t(top + 20), 90}, {}, 0, 0);
    item->SetMask(item->GetMask() | kTakesKeyboardFocus);
    item->Show(true);
    return item;
  }
};

TEST_F(PaletteDialogTest, TabbedAndDockingPalettesGetARecordWithTheirWindow) {
  StartWith();
  struct Case {
    int32_t style;
    bool record;
    uint8_t titleBar;
  };
  for (const Case& c : {Case{2, false, 0}, Case{3, true, 1}, Case{4, false, 0}, Case{5, true, 1},
                        Case{13, true, 0}, Case{14, true, 1}, Case{15, true, 1}}) {
    RecordingMacDialog* dialog = New(c.style);
    const PaletteWindowData* record = GetPaletteData(dialog->GetWindowRef());
    ASSERT_EQ(record != nullptr, c.record) << c.style;
    if (record != nullptr) {
      EXPECT_EQ(record->titleBarShown, c.titleBar) << c.style;
    }
  }
}

TEST_F(PaletteDialogTest, PlatformFloatingWindowsGetNoRecord) {
  StartWith(kPlatformFloatingWindows);
  EXPECT_EQ(GetPaletteData(New(kTabbedPaletteStyle)->GetWindowRef()), nullptr);
}

// Destroyed while the layout is locked, a tab does not leave its group the usual way: its record
// must still be gone from the group before it is freed.
TEST_F(PaletteDialogTest, DestroyWhileLockedUnlinksTheRecord) {
  StartWith();
  SendStarted();
  MakePalettes({kTabbedPaletteStyle, kTabbedPaletteStyle});
  AddPaletteAsTab(WindowOf(1), WindowOf(0), false, false);
  ASSERT_EQ(RecordOf(0)->tabLink.next, &RecordOf(1)->tabLink);
  EXPECT_EQ(host().ZEKEnding(plugin()), 0);
  EXPECT_TRUE(IsPaletteEnding());
  RecordingMacDialog* tab = Palette(1);
  Forget(tab);
  tab->Destroy();
  EXPECT_EQ(BrokenInvariant(), "");
  EXPECT_EQ(RecordOf(0)->tabLink.next, nullptr);
}

// Docked before the start, a group moves under its dock's head only once the host has started.
TEST_F(PaletteDialogTest, StartedStacksTheDocksMadeBeforeIt) {
  StartWith();
  MakePalettes({kTabbedPaletteStyle, kTabbedPaletteStyle});
  Palette(0)->Show(true);
  Palette(1)->Show(true);
  Palette(1)->Move(300, 400);
  DockPaletteBelow(WindowOf(1), WindowOf(0), false, false);
  const Rect unmoved = StructureOf(WindowOf(1));
  EXPECT_EQ(RecordOf(1)->dockHead, RecordOf(0)->dockHead);
  EXPECT_FALSE(IsPaletteStarted());
  SendStarted();
  EXPECT_TRUE(IsPaletteStarted());
  const Rect head = StructureOf(WindowOf(0));
  const Rect stacked = StructureOf(WindowOf(1));
  EXPECT_NE(stacked.top, unmoved.top);
  EXPECT_EQ(stacked.left, head.left);
  EXPECT_EQ(stacked.top, head.bottom - 1);
}

// The dialog list's end at shutdown deletes without Destroy: each record goes out of its groups
// before it is freed, so the next dialog's deletion touches no freed record.
TEST_F(PaletteDialogTest, DeletingEveryDialogFreesGroupedRecordsCleanly) {
  StartWith();
  SendStarted();
  MakePalettes({kTabbedPaletteStyle, kTabbedPaletteStyle, kResizableTabbedPaletteStyle,
                kDockingPaletteStyle});
  AddPaletteAsTab(WindowOf(1), WindowOf(0), false, false);
  DockPaletteBelow(WindowOf(2), WindowOf(0), false, false);
  ASSERT_EQ(BrokenInvariant(), "");
  for (RecordingMacDialog* dialog : MakePalettes({}))
    Forget(dialog);
  ZEKDialogList::Global().DeleteAll();
  EXPECT_EQ(CountLivePaletteRecords(), 0);
}

TEST_F(PaletteDialogTest, NextInGroupIsTheFrontDialogOfTheNextTabGroupAndWraps) {
  StartWith();
  SendStarted();
  Shown({kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  AddPaletteAsTab(WindowOf(1), WindowOf(0), false, false);
  DockPaletteBelow(WindowOf(2), WindowOf(0), false, false);
  ASSERT_EQ(BrokenInvariant(), "");
  ZEKDialog* const front = IsFrontTab(WindowOf(0)) ? Palette(0) : Palette(1);
  ZEKDialog* const hidden = front == Palette(0) ? Palette(1) : Palette(0);
  EXPECT_EQ(front->GetNextInGroup(true), Palette(2));
  EXPECT_EQ(front->GetNextInGroup(false), Palette(2));
  EXPECT_EQ(Palette(2)->GetNextInGroup(true), front);
  EXPECT_EQ(hidden->GetNextInGroup(true), Palette(2));
  EXPECT_EQ(Palette(3)->GetNextInGroup(true), Palette(3));

  Rect dock{};
  GetPaletteGroupRect(RecordOf(2)->dockHead, &dock);
  EXPECT_EQ(ToMacRect(front->GetGroupBoundsRect()).bottom, dock.bottom);
  EXPECT_EQ(ToMacRect(Palette(3)->GetGroupBoundsRect()).top, StructureOf(WindowOf(3)).top);
}

// Tab and Shift-Tab go on in the front dialog of the next docked group and wrap; an undocked
// palette wraps inside itself.
TEST_F(PaletteDialogTest, KeyboardFocusCrossesDockedGroupsAndWraps) {
  StartWith();
  SendStarted();
  std::vector<RecordingMacDialog*> p =
      Shown({kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  ZEKItem* top = AddTextEdit(p[0], 1, 10);
  ZEKItem* below = AddTextEdit(p[1], 1, 10);
  ZEKItem* first = AddTextEdit(p[2], 1, 10);
  ZEKItem* second = AddTextEdit(p[2], 2, 40);
  DockPaletteBelow(WindowOf(1), WindowOf(0), false, false);
  ASSERT_EQ(p[0]->GetNextInGroup(true), p[1]);

  ASSERT_EQ(top->Activate(true), 0);
  EXPECT_TRUE(p[0]->AdvanceKeyFocus(true));
  EXPECT_TRUE(below->IsActive());
  EXPECT_TRUE(p[1]->AdvanceKeyFocus(true));
  EXPECT_TRUE(top->IsActive());
  EXPECT_TRUE(p[0]->AdvanceKeyFocus(false));
  EXPECT_TRUE(below->IsActive());

  ASSERT_EQ(second->Activate(true), 0);
  EXPECT_TRUE(p[2]->AdvanceKeyFocus(true));
  EXPECT_TRUE(first->IsActive());
  EXPECT_TRUE(p[2]->AdvanceKeyFocus(false));
  EXPECT_TRUE(second->IsActive());
}

// The zoom box of a dock collapses the front dialog of each of its tab groups.
TEST_F(PaletteDialogTest, ZoomOfADockCollapsesEveryGroup) {
  StartWith();
  SendStarted();
  Shown({kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  DockPaletteBelow(WindowOf(1), WindowOf(0), false, false);
  DockPaletteBelow(WindowOf(2), WindowOf(1), false, false);
  Palette(1)->SendNotify("ZEK Zoom Hit Notifier");
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(CountOf(Palette(i)->notifiers, "ZEK Collapse Notifier"), 1) << i;
    EXPECT_TRUE(Palette(i)->IsCollapsed()) << i;
  }
  EXPECT_TRUE(Palette(0)->IsGroupCollapsed());
}

// After the start the toggle hides the shown palettes, then shows exactly those again.
TEST_F(PaletteDialogTest, ToggleAfterTheStartHidesThenShowsTheSamePalettes) {
  StartWith();
  SendStarted();
  std::vector<RecordingMacDialog*> p =
      Shown({kTabbedPaletteStyle, kResizableTabbedPaletteStyle, kTabbedPaletteStyle});
  p[2]->Show(false);
  ZEKContext& context = *ZEKContext::Get();
  context.TogglePalettes(false);
  for (RecordingMacDialog* palette : p) {
    EXPECT_FALSE(IsWindowVisible(palette->GetWindowRef()));
  }
  EXPECT_TRUE(p[0]->IsHiddenByHost());
  EXPECT_FALSE(p[2]->IsHiddenByHost());
  context.TogglePalettes(false);
  EXPECT_TRUE(IsWindowVisible(p[0]->GetWindowRef()));
  EXPECT_TRUE(IsWindowVisible(p[1]->GetWindowRef()));
  EXPECT_FALSE(IsWindowVisible(p[2]->GetWindowRef()));
  EXPECT_FALSE(p[0]->IsHiddenByHost());
}

// Nested suspensions hide once; the palettes come back when the last one ends.
TEST_F(PaletteDialogTest, SuspensionsHideOnceAndRestoreAtTheLast) {
  StartWith();
  SendStarted();
  RecordingMacDialog* palette = Shown({kTabbedPaletteStyle}).front();
  ZEKContext& context = *ZEKContext::Get();
  context.HidePalettesForSuspend();
  context.HidePalettesForSuspend();
  EXPECT_EQ(context.GetPaletteSuspensionDepth(), 2);
  EXPECT_FALSE(IsWindowVisible(palette->GetWindowRef()));
  EXPECT_EQ(CountOf(palette->notifiers, "ZEK Hide Window Notifier"), 1);
  RestoreHiddenPalettes(context);
  EXPECT_FALSE(IsWindowVisible(palette->GetWindowRef()));
  RestoreHiddenPalettes(context);
  EXPECT_TRUE(IsWindowVisible(palette->GetWindowRef()));
  EXPECT_FALSE(palette->IsTemporarilyHidden());
  EXPECT_FALSE(palette->IsHiddenByHost());
}

// Showing, hiding and activating one palette of a dock takes the whole dock along.
TEST_F(PaletteDialogTest, ShowAndActivateTakeTheWholeDock) {
  StartWith();
  SendStarted();
  Shown({kTabbedPaletteStyle, kTabbedPaletteStyle, kTabbedPaletteStyle});
  DockPaletteBelow(WindowOf(1), WindowOf(0), false, false);
  Palette(1)->Show(false);
  EXPECT_FALSE(IsWindowVisible(WindowOf(0)));
  EXPECT_FALSE(IsWindowVisible(WindowOf(1)));
  Palette(0)->Show(true);
  EXPECT_TRUE(IsWindowVisible(WindowOf(1)));

  BringToFront(WindowOf(2));
  Palette(1)->Activate(true);
  EXPECT_NE(FrontWindow(), WindowOf(2));
  EXPECT_NE(GetNextWindow(FrontWindow()), WindowOf(2));
}

// A user drag of a palette near the screen's left edge ends 2 pixels inside it.
TEST_F(PaletteDialogTest, ADraggedPaletteSnapsToTheScreenEdge) {
  StartWith();
  SendStarted();
  RecordingMacDialog* palette = Shown({kTabbedPaletteStyle}).front();
  const Rect screen = AvailableScreen();
  palette->Move(int16_t(screen.left + 100), int16_t(screen.top + 100));
  const Rect before = StructureOf(palette->GetWindowRef());
  const Point grab{int16_t(before.top + 5), int16_t(before.left + 40)};
  const int16_t towardEdge = int16_t(screen.left + 5 - before.left);
  ScriptDrag(grab, Point{grab.v, int16_t(grab.h + towardEdge)});
  DragWindow(palette->GetWindowRef(), grab, nullptr);
  EXPECT_EQ(StructureOf(palette->GetWindowRef()).left, screen.left + 2);
  EXPECT_EQ(StructureOf(palette->GetWindowRef()).top, before.top);
}

// A collapse that starts on the screen's bottom edge (its snap offset 1 to 8) keeps the palette
// on it; further up it stays where it is.
TEST_F(PaletteDialogTest, CollapseKeepsAPaletteOnTheScreenBottom) {
  StartWith();
  SendStarted();
  Rect screen{};
  ASSERT_TRUE(GetMainScreenAvailableBounds(screen));
  for (const int16_t offset : {0, 1, 4, 8, 9}) {
    RecordingMacDialog* palette = Shown({kTabbedPaletteStyle}).back();
    const Rect bounds = StructureOf(palette->GetWindowRef());
    const int16_t height = int16_t(bounds.bottom - bounds.top);
    palette->Move(int16_t(screen.left + 200), int16_t(screen.bottom - 2 + offset - height));
    palette->SendNotify("ZEK Collapse Notifier");
    const Rect collapsed = StructureOf(palette->GetWindowRef());
    if (offset >= 1 && offset <= 8) {
      EXPECT_EQ(collapsed.bottom, screen.bottom) << offset;
    } else {
      EXPECT_LT(collapsed.bottom, screen.bottom - 2) << offset;
    }
  }
}

// A new title widens the tab in the tab row.
TEST_F(PaletteDialogTest, RetitlingAGroupedPaletteLaysItsTabOut) {
  StartWith();
  SendStarted();
  RecordingMacDialog* palette = Shown({kTabbedPaletteStyle}).front();
  palette->SetText(ZEKString("A"));
  const int32_t narrow = RecordOf(0)->tabRect.right - RecordOf(0)->tabRect.left;
  palette->SetText(ZEKString("A much longer title"));
  EXPECT_GT(RecordOf(0)->tabRect.right - RecordOf(0)->tabRect.left, narrow);
}

// Dragging the top group of a dock by its title bar moves the groups docked below with it.
TEST_F(PaletteDialogTest, TitleBarDragMovesTheDock) {
  StartWith();
  SendStarted();
  Shown({kTabbedPaletteStyle, kTabbedPaletteStyle});
  DockPaletteBelow(WindowOf(1), WindowOf(0), false, false);
  const Rect top = StructureOf(WindowOf(0));
  const Rect below = StructureOf(WindowOf(1));
  const Point grab{int16_t(top.top + 5), int16_t(top.left + 40)};
  ScriptDrag(grab, Point{int16_t(grab.v + 100), int16_t(grab.h + 150)});
  const EventRecord down{mouseDown, 0, TickCount(), grab, 0};
  ASSERT_EQ(FindWindow(grab, nullptr), inDrag);
  EXPECT_TRUE(Palette(0)->HandleWindowFrameClick(down));
  EXPECT_EQ(StructureOf(WindowOf(0)).left - top.left, 150);
  EXPECT_EQ(StructureOf(WindowOf(1)).left - below.left, 150);
  EXPECT_EQ(StructureOf(WindowOf(1)).top - below.top, StructureOf(WindowOf(0)).top - top.top);
  EXPECT_EQ(CountOf(Palette(0)->notifiers, "ZEK Window Moved By Drag"), 1);
}

}  // namespace
