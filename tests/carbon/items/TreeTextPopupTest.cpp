// The full-text popup of tree entries: a cut text under the mouse shows whole, and a click in
// the popup selects as a click on the row would.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <TestTracker.h>

#include "ListBoxRun.h"
#include "carbon/items/ZEKHierarchyListBox.h"
#include "model/lists/ZEKEntryPopupDisplay.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"
#include "tests/carbon/dialogs/ModalFixture.h"

namespace {

using namespace ListBoxRun;

// The fixture shows a dialog whose tree has two entries, one with a text too long for its row and
// one that fits. A test rests the mouse on an entry, then calls the entry's popup tracking
// directly with a tracker that carries a single action. Whatever must happen while the popup is up
// is queued in sim::Input() before that call. Notifiers collect in the shared list heard, which
// SetUp empties.
constexpr uint32_t kFullTextPopups = 0x80000;
constexpr const char* kLongText = "A tree entry text far too long for its row";

void RecordNotifier(ZEKListEntryRef entry, ZEKNotifierRef handle) {
  const ZEKListEntry* e = ZEKListEntry::FromRef(entry);
  // A handle that yields no entry is recorded with id -1, so it still shows up in the comparison.
  Hear(handle, e != nullptr ? e->GetID() : -1);
}

class TreeTextPopupTest : public ModalFixture {
 protected:
  void SetUp() override {
    ModalFixture::SetUp();
    StartWith(kFullTextPopups);
    // Windows other than modal ones show only once the host has started, so this comes before
    // Show.
    SendStarted();
    heard.clear();
    dialog_ = New(kDocumentStyle);
    dialog_->Show(true);
    BelowTheMenuBar(*dialog_);
    box_ = dynamic_cast<ZEKHierarchyListBox*>(
        dialog_->CreateItem(kBoxID, "ZEK Hierarchy List Box Type", {10, 10, 112, 90}, {}, 0, 0));
    // A fatal failure in SetUp keeps the test body from running with a null box_.
    ASSERT_NE(box_, nullptr);
    tree_ = box_->GetHierarchyList();
    tree_->SetEntryHeight(kRowHeight);
    // Texts across the row.
    tree_->SetEntryWidth(0);
    tree_->SetDefaultEntryTextRect();
    for (const char* text : {kLongText, "B"}) {
      ZEKListEntry* entry = tree_->InsertEntry(-1);
      // The id is the count after the insert: 1 for the long text, 2 for "B". The tests look
      // entries up by index, which starts at 0.
      entry->SetID(tree_->CountEntries());
      entry->SetText(ZEKString(text));
    }
    // Set after the loop, when both entries are there to receive the procedure.
    tree_->SetNotifyProcRecursive(&RecordNotifier);
    box_->Redraw();
    sim::PumpUntilIdle();
  }
  void TearDown() override {
    ZEKDialogList::Global().DeleteAll();
    ModalFixture::TearDown();
  }

  // The mouse moved onto the entry's text and left there.
  static Point RestOn(ZEKListEntry& entry) {
    ZEKRect text = entry.GetCachedRect();
    entry.LocalToScreenRect(text);
    // Point takes the vertical coordinate first; 4 pixels in from the corner lies inside the text.
    const Point at{static_cast<int16_t>(text.top + 4), static_cast<int16_t>(text.left + 4)};
    sim::Input().MouseMove(at);
    sim::PumpUntilIdle();
    return at;
  }
  static void Track(ZEKListEntry& entry, int32_t action) {
    TestTracker tracker;
    tracker.SetAction(action);
    entry.TrackFullTextPopup(&tracker);
  }

  RecordingMacDialog* dialog_ = nullptr;
  ZEKHierarchyListBox* box_ = nullptr;
  ZEKHierarchyList* tree_ = nullptr;
};

TEST_F(TreeTextPopupTest, AClickInThePopupOfACutTextSelectsItsEntry) {
  ZEKListEntry& entry = *tree_->GetEntryAtIndex(0);
  ASSERT_TRUE(entry.IsTruncated());
  const Point at = RestOn(entry);
  // The check and the click are only queued here and run in this order during Track, so the popup
  // is inspected before the click closes it.
  sim::Input().Call([&] {
    ZEKEntryPopupDisplay* popup = tree_->GetFullTextPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(std::string(popup->GetText().MemoCString()), kLongText);
    EXPECT_TRUE(entry.IsShowingFullTextPopup());
  });
  sim::Input().Click(at);
  Track(entry, TrackerAction::kMove);
  EXPECT_TRUE(entry.IsSelected());
  EXPECT_FALSE(entry.IsShowingFullTextPopup());
  // One click gives exactly one intermediate and then one user notifier, both from entry 1.
  const std::vector<std::pair<std::string, int32_t>> told{{"ZEK Intermediate Changed Notifier", 1},
                                                          {"ZEK User Changed Notifier", 1}};
  EXPECT_EQ(heard, told);
  EXPECT_EQ(dialog_->GetFocusItem(), tree_->GetRootItem());
}

// A press, or a text that fits, opens nothing: no script is there for a run to use.
TEST_F(TreeTextPopupTest, APressOrAFittingTextOpensNothing) {
  // Each half lacks one condition: the cut text gets a press instead of a move, and the fitting
  // text gets the move.
  RestOn(*tree_->GetEntryAtIndex(0));
  Track(*tree_->GetEntryAtIndex(0), TrackerAction::kMouseDown);
  RestOn(*tree_->GetEntryAtIndex(1));
  Track(*tree_->GetEntryAtIndex(1), TrackerAction::kMove);
  EXPECT_EQ(tree_->GetFullTextPopup(), nullptr);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
