// The full-text popup of flat list entries: when it opens, what it shows, what a click in it
// selects and tells, and an entry that goes while its popup runs.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <TestTracker.h>

#include "ListBoxRun.h"
#include "carbon/items/ZEKListBox.h"
#include "handles/Verify.h"
#include "model/lists/ZEKEntryPopupDisplay.h"
#include "model/lists/ZEKList.h"
#include "tests/carbon/dialogs/ModalFixture.h"

namespace {

using namespace ListBoxRun;

constexpr uint32_t kFullTextPopups = 0x80000;
constexpr ZEKRect kNarrowBox{10, 10, 112, 90};
constexpr const char* kLongText = "An entry text far too long for its narrow row";

void RecordNotifier(ZEKEntryRef entry, ZEKNotifierRef handle) {
  Hear(handle, ZEKSpace::VerifyEntryRef(entry)->GetModelEntry()->GetID());
}

class EntryTextPopupTest : public ModalFixture {
 protected:
  void Open(uint32_t options) {
    StartWith(options);
    SendStarted();
    heard.clear();
    dialog_ = New(kDocumentStyle);
    dialog_->Show(true);
    BelowTheMenuBar(*dialog_);
    box_ = dynamic_cast<ZEKListBox*>(
        dialog_->CreateItem(kBoxID, "ZEK List Box Type", kNarrowBox, {}, 0, 0));
    ASSERT_NE(box_, nullptr);
    list_ = box_->GetList();
    list_->SetEntryHeight(kRowHeight);
    for (const char* text : {kLongText, "B"}) {
      ZEKEntry* entry = list_->InsertEntry(-1);
      entry->SetID(list_->CountEntries());
      entry->SetText(ZEKString(text));
    }
    list_->SetNotifyProc(&RecordNotifier);
    box_->Redraw();
    sim::PumpUntilIdle();
  }
  ZEKEntry* Entry(int32_t index) const { return list_->GetEntryAtIndex(index); }

  // The mouse at the middle of the entry's text, with the action, through the entry's popup
  // tracking; the tracker's point is in the list item's coordinates, as the entry gets it.
  void RestOn(ZEKEntry& entry, int32_t action) {
    const ZEKRect text = entry.GetCachedRect();
    ZEKPoint point{static_cast<int16_t>((text.top + text.bottom) / 2),
                   static_cast<int16_t>((text.left + text.right) / 2)};
    entry.LocalToScreenPoint(point);
    const ZEKPoint screen = point;
    auto* item = static_cast<ZEKItem*>(list_->GetItem());
    item->ScreenToLocalPoint(point);
    TestTracker tracker;
    tracker.SetAction(action);
    tracker.SetPoints(point, screen);
    entry.TrackTextPopup(&tracker);
  }
  // A point of the entry's popup, which lies one pixel inside its text on the screen. The mouse
  // moves there first: the popup's run lasts only while the mouse is over it.
  static Point InsidePopup(ZEKEntry& entry) {
    ZEKRect text = entry.GetCachedRect();
    entry.LocalToScreenRect(text);
    return {static_cast<int16_t>(text.top + 4), static_cast<int16_t>(text.left + 4)};
  }
  static void MoveInto(ZEKEntry& entry) {
    sim::Input().MouseMove(InsidePopup(entry));
    sim::PumpUntilIdle();
  }

  RecordingMacDialog* dialog_ = nullptr;
  ZEKListBox* box_ = nullptr;
  ZEKList* list_ = nullptr;
};

// Only a cut text under a resting mouse, with the option, opens a popup; a press does not.
TEST_F(EntryTextPopupTest, OnlyACutTextUnderARestingMouseOpensIt) {
  struct Case {
    const char* what;
    uint32_t options;
    int32_t index;
    int32_t action;
    bool opens;
  } cases[] = {
      {"cut text, mouse resting", kFullTextPopups, 0, TrackerAction::kMove, true},
      {"cut text, mouse pressed", kFullTextPopups, 0, TrackerAction::kMouseDown, false},
      {"text that fits", kFullTextPopups, 1, TrackerAction::kMove, false},
      {"without the option", 0, 0, TrackerAction::kMove, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Open(c.options);
    ASSERT_TRUE(Entry(0)->IsTruncated());
    ASSERT_FALSE(Entry(1)->IsTruncated());
    bool ran = false;
    if (c.opens) {
      MoveInto(*Entry(c.index));
      sim::Input().Call([&] {
        ran = true;
        ZEKEntryPopupDisplay* popup = list_->GetTextPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(std::string(popup->GetText().MemoCString()), kLongText);
        EXPECT_TRUE(Entry(c.index)->IsShowingTextPopup());
        EXPECT_TRUE(popup->GetPopupDialog()->IsVisible());
      });
      sim::Input().Key(0x35);
    }
    RestOn(*Entry(c.index), c.action);
    EXPECT_EQ(ran, c.opens);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(Entry(0)->IsSelected());
  }
}

// A click in the popup selects the entry as a click on its row would, tells both changes and
// leaves the focus on the list.
TEST_F(EntryTextPopupTest, AClickInThePopupSelectsTheEntry) {
  Open(kFullTextPopups);
  ZEKEntry& entry = *Entry(0);
  MoveInto(entry);
  sim::Input().Click(InsidePopup(entry));
  RestOn(entry, TrackerAction::kMove);
  EXPECT_TRUE(entry.IsSelected());
  const std::vector<std::pair<std::string, int32_t>> told{{"ZEK Intermediate Changed Notifier", 1},
                                                          {"ZEK User Changed Notifier", 1}};
  EXPECT_EQ(heard, told);
  EXPECT_EQ(dialog_->GetFocusItem(), list_->GetItem());
}

// The entry removed while its popup runs: the run ends with nothing of it read, and the popup
// no longer shows for anything.
TEST_F(EntryTextPopupTest, AnEntryRemovedWhileItsPopupRunsIsLeftAlone) {
  Open(kFullTextPopups);
  ZEKEntry* entry = Entry(0);
  MoveInto(*entry);
  sim::Input().Call([&] {
    list_->RemoveEntry(0);
    EXPECT_FALSE(list_->GetTextPopup()->GetPopupDialog()->IsVisible());
  });
  sim::Input().Click(InsidePopup(*entry));
  RestOn(*entry, TrackerAction::kMove);
  EXPECT_EQ(list_->CountEntries(), 1);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
