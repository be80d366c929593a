/*
 * Passes hand-made event records to DispatchEventRecord and checks its answer, the focus, the
 * spies' logs and the notifiers the dialog recorded. The keyboard tests work on a dialog made
 * active in the model, without showing its window. The frame click tests show a window, queue the
 * rest of the mouse script and only then dispatch the press, because the tracking runs inside that
 * call. Tests that loop over cases with their own dialogs destroy each one before the next pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <mac/Events.h>
#include <mac/MacWindows.h>
#include <sim/Events.h>

#include "DispatchFixture.h"
#include "carbon/dialogs/EventDispatch.h"

namespace {

// Virtual key codes. Key places them above the character, so Tab with '\t' gives the message
// 0x3009.
constexpr uint8_t kTab = 0x30;
constexpr uint8_t kSpace = 0x31;
constexpr const char* kCloseHit = "ZEK Close Hit Notifier";
constexpr const char* kZoomHit = "ZEK Zoom Hit Notifier";
constexpr const char* kMovedByDrag = "ZEK Window Moved By Drag";

using EventDispatchTest = DispatchFixture;

// Stamps the record with the current tick. The message depends on the kind: update and activate
// records carry the window there, while mouse records use the point, vertical coordinate first.
EventRecord Record(EventKind what, uintptr_t message = 0, Point where = {0, 0},
                   uint16_t modifiers = 0) {
  return {what, message, TickCount(), where, modifiers};
}

TEST_F(EventDispatchTest, RecordsThatConcernNoDialogAreLeftToTheHost) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* dialog = New(kPaletteStyle);
  dialog->Show(true);
  const auto window = reinterpret_cast<uintptr_t>(dialog->GetWindowRef());
  // Its address is not a window at all, so the dispatcher has to find that no dialog owns it
  // before using it as one.
  int foreign = 0;
  // Points are vertical first: {5, 100} is 5 down, inside the menu bar, and {700, 1000} is far
  // from the dialog.
  const struct {
    const char* name;
    EventRecord record;
  } cases[] = {
      {"unknown kind 7", Record(7)},
      {"unknown kind 23", Record(kHighLevelEvent)},
      {"unknown kind 99", Record(99)},
      {"update of a foreign window", Record(updateEvt, reinterpret_cast<uintptr_t>(&foreign))},
      {"update of no window", Record(updateEvt, 0)},
      {"activate of a dialog window", Record(activateEvt, window, {0, 0}, activeFlag)},
      {"click in the menu bar", Record(mouseDown, 0, {5, 100})},
      {"click on the desk", Record(mouseDown, 0, {700, 1000})},
      {"key-up of a letter", Key(keyUp, 0x00, 'a')},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DispatchEventRecord(c.record)) << c.name;
    // A record is kept as the last one even when the dispatcher leaves it to the host.
    EXPECT_EQ(GetLastEventRecord().what, c.record.what) << c.name;
  }
  EXPECT_TRUE(dialog->notifiers.empty());
  // The counterpart: an update of the dialog's own window is taken, so the answers above are not a
  // blanket refusal.
  EXPECT_TRUE(DispatchEventRecord(Record(updateEvt, window)));
}

TEST_F(EventDispatchTest, OnlyTheSpaceBarKeyUpReachesTheActiveDialog) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* dialog = Active(kPaletteStyle);
  SpyItem* field = AddField(*dialog, 1);
  // Adds the bit for action -9, with which the space bar's release is tracked below. Or-ing it in
  // keeps the focus bit that AddField set.
  field->SetMask(field->GetMask() | ActionToMask(-9));
  field->Activate(true);

  DispatchEventRecord(Key(keyUp, 0x00, 'a'));
  DispatchEventRecord(Key(keyUp, kTab, '\t'));
  // Checked before the space bar is released, so the single record counted below can only be that
  // one.
  EXPECT_TRUE(field->tracked.empty());
  DispatchEventRecord(Key(keyUp, kSpace, ' '));
  ASSERT_EQ(field->tracked.size(), 1u);
  EXPECT_EQ(field->tracked[0].what, keyUp);
  EXPECT_EQ(field->tracked[0].action, -9);
}

// Tab moves over the items without the focus bit, both ways, wrapping at either end.
TEST_F(EventDispatchTest, TabAndShiftTabWrapOverFocusItems) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* dialog = Active(kModalStyle);
  SpyItem* first = AddField(*dialog, 1);
  SpyItem* skipped = AddField(*dialog, 2);
  // The item stays an editable text item and loses nothing but the focus bit, so that bit alone
  // decides whether Tab visits it.
  skipped->SetMask(skipped->GetMask() & ~SpyItem::kFocusMask);
  SpyItem* last = AddField(*dialog, 3);
  // Spies report keys as handled by default; here they decline, so that Tab is left to move the
  // focus.
  for (SpyItem* item : {first, skipped, last})
    item->handles = false;
  // Starting on item 3 makes the first Tab wrap to item 1. Shift-Tab then wraps back to 3, and the
  // next one passes over 2 to reach 1.
  last->Activate(true);

  EXPECT_TRUE(DispatchEventRecord(Key(keyDown, kTab, '\t')));
  EXPECT_EQ(dialog->GetFocusItem(), first);
  EXPECT_TRUE(DispatchEventRecord(Key(keyDown, kTab, '\t', shiftKey)));
  EXPECT_EQ(dialog->GetFocusItem(), last);
  EXPECT_TRUE(DispatchEventRecord(Key(keyDown, kTab, '\t', shiftKey)));
  EXPECT_EQ(dialog->GetFocusItem(), first);
  // The first item gained the focus twice, by the first and the third key, and its text was
  // selected each time.
  EXPECT_EQ(first->Count("SelectAll"), 2);
}

TEST_F(EventDispatchTest, AFocusItemThatRefusesKeepsTheFocus) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* dialog = Active(kModalStyle);
  SpyItem* stubborn = AddField(*dialog, 1);
  SpyItem* other = AddField(*dialog, 2);
  stubborn->Activate(true);
  // Set only after the item has the focus; from here on Activate(false) returns 1 and changes
  // nothing.
  stubborn->refuses = true;

  // The answer is true although the focus stays where it was, so it does not tell whether the
  // focus moved.
  EXPECT_TRUE(dialog->AdvanceKeyFocus(true));
  EXPECT_EQ(dialog->GetFocusItem(), stubborn);
  // The old item is asked to let go first; after its refusal the next one is not activated at all.
  EXPECT_EQ(other->Count("Activate 1"), 0);
}

// Return, Enter and Escape in a modal dialog press the default or the cancel button.
TEST_F(EventDispatchTest, DefaultAndCancelKeysPressTheirButtons) {
  StartWith(DialogContext::kPlatformFloatingOption);
  const struct {
    const char* name;
    EventRecord key;
    bool cancelButton;
    uint32_t dialogOptions;
    // SimulateClick logs the virtual key that caused the press, so these lists give both the
    // number of presses and the key. An empty list means the button must stay untouched.
    std::vector<uint16_t> okPresses, cancelPresses;
  } cases[] = {
      {"Return", Key(keyDown, 0x24, '\r'), true, 0, {0x24}, {}},
      {"Enter", Key(keyDown, 0x4C, 3), true, 0, {0x4C}, {}},
      {"portable Enter", Key(keyDown, 0x34, 3), true, 0, {0x34}, {}},
      {"Enter with option 0x8", Key(keyDown, 0x4C, 3), true, 0x8, {}, {}},
      {"Escape", Key(keyDown, 0x35, 0x1B), true, 0, {}, {0x35}},
      {"Command-.", Key(keyDown, 0x2F, '.', cmdKey), true, 0, {}, {0x2F}},
      {"Escape without a cancel button", Key(keyDown, 0x35, 0x1B), false, 0, {0x35}, {}},
  };
  for (const auto& c : cases) {
    RecordingMacDialog* dialog = Active(kModalStyle);
    dialog->SetOptions(dialog->GetOptions() | c.dialogOptions);
    SpyItem* ok = AddButton(*dialog, 1, "OK");
    SpyItem* cancel = AddButton(*dialog, 2, "Cancel");
    // The item stays in the dialog but is no push button any more. Escape then falls to the
    // default button, hence 0x35 among the OK presses of that case.
    if (!c.cancelButton) cancel->SetItemType(SpyItem::kType);
    DispatchEventRecord(c.key);
    EXPECT_EQ(ok->presses, c.okPresses) << c.name;
    EXPECT_EQ(cancel->presses, c.cancelPresses) << c.name;
    dialog->Destroy();
  }
}

TEST_F(EventDispatchTest, DisabledDefaultButtonIsNotPressed) {
  StartWith(DialogContext::kPlatformFloatingOption);
  RecordingMacDialog* dialog = Active(kModalStyle);
  SpyItem* ok = AddButton(*dialog, 1, "OK");
  // OK is the dialog's only button, so nothing else could take the Return.
  ok->Enable(false);
  DispatchEventRecord(Key(keyDown, 0x24, '\r'));
  EXPECT_TRUE(ok->presses.empty());
}

// A letter presses the first push button whose title starts with it in upper case, only while
// a focus item that takes no typing has the focus.
TEST_F(EventDispatchTest, ButtonLettersPressTheButtonTitledWithThem) {
  StartWith(DialogContext::kPlatformFloatingOption);
  const struct {
    const char* name;
    const char* focusType;  // null: no focus item
    bool pressed;
  } cases[] = {
      {"check box focused", SpyItem::kType, true},
      {"text edit focused", "ZEK Text Edit Type", false},
      {"no focus item", nullptr, false},
  };
  for (const auto& c : cases) {
    RecordingMacDialog* dialog = Active(kModalStyle);
    // A setting of the dialog, so each pass has to turn it on again for its new one.
    dialog->SetButtonKeysEnabled(true);
    // Made first and with the lower id, so a match that ignored case would press it. The typed 'c'
    // has to be compared as 'C', which only "Cancel" starts with.
    SpyItem* lower = AddButton(*dialog, 3, "cut");
    SpyItem* upper = AddButton(*dialog, 4, "Cancel");
    if (c.focusType != nullptr) {
      SpyItem* focus = AddField(*dialog, 5);
      focus->SetItemType(c.focusType);
      // The focus item declines the letter, so its own tracking does not use up the key.
      focus->handles = false;
      focus->Activate(true);
    }
    DispatchEventRecord(Key(keyDown, 0x08, 'c'));
    EXPECT_TRUE(lower->presses.empty()) << c.name;
    EXPECT_EQ(upper->presses, c.pressed ? std::vector<uint16_t>{0x08} : std::vector<uint16_t>{})
        << c.name;
    dialog->Destroy();
  }
}

// Frame clicks tracked over the script's mouse.
TEST_F(EventDispatchTest, CloseBoxSendsCloseHitOnlyWhenReleasedInside) {
  StartWith(DialogContext::kPlatformFloatingOption);
  SendStarted();  // floating windows show only once the host started
  for (const bool inside : {true, false}) {
    RecordingMacDialog* dialog = New(kPaletteStyle);
    dialog->Show(true);
    // Moved before the box is read, since the region is in global coordinates and would otherwise
    // give the old place.
    BelowTheMenuBar(*dialog);
    const Rect box = RegionBoundsOf(dialog->GetWindowRef(), kWindowCloseBoxRgn);
    const Point down = Center(box);
    // 40 below the box at the same horizontal position, which is clearly outside it.
    const Point up = inside ? down : Point{static_cast<int16_t>(box.bottom + 40), down.h};
    // The record is the press; its release is due at once, so the tracking's first sample sees it
    // and no step is left over for the next case.
    sim::Input().After(0).MouseUp(up);
    // Drops whatever showing the dialog sent, so only the click's notifiers are counted.
    dialog->notifiers.clear();
    // The click is taken in both cases; a release outside only withholds the close hit.
    EXPECT_TRUE(DispatchEventRecord(Record(mouseDown, 0, down)));
    EXPECT_EQ(sim::PendingSteps(), 0u);
    EXPECT_EQ(std::count(dialog->notifiers.begin(), dialog->notifiers.end(), kCloseHit),
              inside ? 1 : 0);
    // Hiding is the close hit's default; the window itself is the dialog's to dispose of.
    EXPECT_EQ(IsWindowVisible(dialog->GetWindowRef()), !inside);
    dialog->Destroy();
  }
}

TEST_F(EventDispatchTest, ZoomBoxSendsZoomHit) {
  StartWith(DialogContext::kPlatformFloatingOption);
  SendStarted();  // floating windows show only once the host started
  RecordingMacDialog* dialog = New(kResizablePaletteStyle);
  dialog->Show(true);
  BelowTheMenuBar(*dialog);
  const Point down = Center(RegionBoundsOf(dialog->GetWindowRef(), kWindowZoomBoxRgn));
  // Released at the point of the press, so the mouse never leaves the zoom box.
  sim::Input().After(0).MouseUp(down);
  dialog->notifiers.clear();
  EXPECT_TRUE(DispatchEventRecord(Record(mouseDown, 0, down)));
  EXPECT_EQ(sim::PendingSteps(), 0u);
  // The zoom hit comes first and once; what follows is its default (the group collapses).
  ASSERT_FALSE(dialog->notifiers.empty());
  EXPECT_EQ(dialog->notifiers.front(), kZoomHit);
  EXPECT_EQ(std::count(dialog->notifiers.begin(), dialog->notifiers.end(), kZoomHit), 1);
}

TEST_F(EventDispatchTest, PlainDragMovesTheWindowAndSaysSo) {
  StartWith(DialogContext::kPlatformFloatingOption);
  SendStarted();  // floating windows show only once the host started
  RecordingMacDialog* dialog = New(kPaletteStyle);
  dialog->Show(true);
  BelowTheMenuBar(*dialog);
  Rect before{};
  GetWindowBounds(dialog->GetWindowRef(), kWindowStructureRgn, &before);
  // 5 down and 60 in from the corner of the whole frame, so the press falls on the title bar and
  // not in the content.
  const Point from{static_cast<int16_t>(before.top + 5), static_cast<int16_t>(before.left + 60)};
  const Point to{static_cast<int16_t>(from.v + 30), static_cast<int16_t>(from.h + 40)};
  // The move has to come before the release, or the drag would end where it began.
  sim::Input().After(0).MouseMove(to).After(0).MouseUp(to);
  dialog->notifiers.clear();
  EXPECT_TRUE(DispatchEventRecord(Record(mouseDown, 0, from)));
  EXPECT_EQ(sim::PendingSteps(), 0u);
  Rect after{};
  GetWindowBounds(dialog->GetWindowRef(), kWindowStructureRgn, &after);
  // The window moves by exactly the mouse's travel, 30 down and 40 to the right.
  EXPECT_EQ(after.top - before.top, 30);
  EXPECT_EQ(after.left - before.left, 40);
  // One notifier for the whole drag, not one for each step of the mouse.
  EXPECT_EQ(std::count(dialog->notifiers.begin(), dialog->notifiers.end(), kMovedByDrag), 1);
}

}  // namespace
