// Editing an entry's text in place in a tree box, through real clicks and keys in modal runs:
// where the edit appears, Return committing, an entry that dies mid-edit, and a dialog closed
// mid-edit.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "TreeRunFixture.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/lists/ZEKInPlaceEdit.h"

namespace {

using namespace ListBoxRun;

constexpr int32_t kEditInPlaceStyle = 0x40;
constexpr UInt16 kReturnKey = 0x24;
constexpr UInt16 kZKey = 6;
// Longer than the double-click time the edit waits for.
constexpr UInt32 kPastDoubleClick = 600;

}  // namespace

class ZEKHierarchyListEditTest : public TreeRunFixture {
 protected:
  // An editable tree of three entries ("1", "2", "3").
  void RunWithTree(const Body& script) {
    TreeRunFixture::RunWithTree(
        kEditInPlaceStyle, [](ZEKHierarchyList& tree) { AddNumberedEntries(tree, 3); },
        &RecordNotifier, script);
  }
  // A point in the text rectangle of visible row n, left of the text, on the screen.
  static Point TextOfRow(ZEKHierarchyListBox& box, int32_t n) {
    return PointInRow(box, n, box.GetHierarchyList()->GetEntryTextRect().left + 4);
  }
  // Press, release 100 ms later, and wait past the double-click time.
  static void ClickAndWait(Point where) {
    sim::Input().MouseDown(where).After(100).MouseUp(where).Wait(kPastDoubleClick);
  }
};

// The edit shows over the entry's text as last drawn; Z and Return give the entry that text and
// the text-changed notifier, and the edit goes away.
TEST_F(ZEKHierarchyListEditTest, TheEditAppearsOverTheTextAndReturnCommits) {
  RunWithTree([](ZEKDialog& dialog, ZEKHierarchyListBox& box, ZEKHierarchyList& tree) {
    ClickAndWait(TextOfRow(box, 1));
    sim::Input().Call([&dialog, &box, &tree] {
      ZEKItem* edit = box.GetChildItem(3);
      ASSERT_NE(edit, nullptr);
      EXPECT_TRUE(edit->IsVisible());
      EXPECT_EQ(ZEKInPlaceEdit::GetItemInUse(), edit);
      ZEKListEntry& entry = *tree.GetEntryAtIndex(1);
      ZEKRect expected = entry.GetCachedRect();
      entry.LocalToScreenRect(expected);
      dialog.ScreenToLocalRect(expected);
      const ZEKRect bounds = edit->GetBoundsRect();
      EXPECT_EQ(bounds.top, expected.top);
      EXPECT_EQ(bounds.left, expected.left);
      EXPECT_EQ(bounds.bottom, expected.bottom);
      EXPECT_EQ(bounds.right, expected.right);
      heard.clear();
    });
    sim::Input().Key(kZKey).Wait(kSettle).Key(kReturnKey).Wait(kSettle).Call([&box, &tree] {
      EXPECT_EQ(tree.GetEntryAtIndex(1)->Text().NarrowData(), std::string("z"));
      EXPECT_NE(std::find(heard.begin(), heard.end(),
                          std::make_pair(std::string(kEntryTextChangedNotifier), 2)),
                heard.end());
      EXPECT_FALSE(box.GetChildItem(3)->IsVisible());
      EXPECT_EQ(ZEKInPlaceEdit::GetItemInUse(), nullptr);
      // The keys go back to the tree, not to the hidden edit.
      EXPECT_EQ(box.GetParentDialog()->GetFocusItem(), box.GetChildItem(2));
    });
  });
}

// The entry dies while its text is edited: Return changes nothing and tells nobody.
TEST_F(ZEKHierarchyListEditTest, AnEntryDestroyedMidEditMakesTheCommitANoOp) {
  RunWithTree([](ZEKDialog&, ZEKHierarchyListBox& box, ZEKHierarchyList& tree) {
    ClickAndWait(TextOfRow(box, 0));
    sim::Input().Call([&box, &tree] {
      ASSERT_TRUE(box.GetChildItem(3)->IsVisible());
      tree.RemoveEntry(0);
      heard.clear();
    });
    sim::Input().Key(kZKey).Wait(kSettle).Key(kReturnKey).Wait(kSettle).Call([&box, &tree] {
      EXPECT_EQ(tree.CountEntries(), 2);
      EXPECT_EQ(tree.GetEntryAtIndex(0)->Text().NarrowData(), std::string("2"));
      for (const auto& note : heard)
        EXPECT_NE(note.first, kEntryTextChangedNotifier);
      EXPECT_FALSE(box.GetChildItem(3)->IsVisible());
    });
  });
}

// A dialog closed while one of its entries is edited leaves no edit in use: the next dialog's
// tree edits again.
TEST_F(ZEKHierarchyListEditTest, ADialogClosedMidEditLeavesEditingWorkingElsewhere) {
  // The run ends, and its dialog goes, while the edit shows.
  RunWithTree([](ZEKDialog&, ZEKHierarchyListBox& box, ZEKHierarchyList&) {
    ClickAndWait(TextOfRow(box, 0));
    sim::Input().Call([&box] { EXPECT_TRUE(box.GetChildItem(3)->IsVisible()); });
  });
  EXPECT_EQ(ZEKInPlaceEdit::GetItemInUse(), nullptr);
  RunWithTree([](ZEKDialog&, ZEKHierarchyListBox& box, ZEKHierarchyList&) {
    ClickAndWait(TextOfRow(box, 2));
    sim::Input().Call([&box] {
      EXPECT_TRUE(box.GetChildItem(3)->IsVisible());
      EXPECT_EQ(ZEKInPlaceEdit::GetItemInUse(), box.GetChildItem(3));
    });
  });
}

// A box hidden or destroyed while its entry is edited leaves no edit in use, and its dialog's
// other tree edits at once.
TEST_F(ZEKHierarchyListEditTest, ABoxHiddenOrDestroyedMidEditLeavesEditingFree) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "hidden");
    RunWithTree([destroy](ZEKDialog& dialog, ZEKHierarchyListBox& box, ZEKHierarchyList&) {
      auto* other = dynamic_cast<ZEKHierarchyListBox*>(dialog.CreateItem(
          kBoxID + 1, "ZEK Hierarchy List Box Type", {10, 160, 112, 300}, {}, 0, 0));
      ASSERT_NE(other, nullptr);
      other->SetItemStyle(kEditInPlaceStyle);
      ZEKHierarchyList& second = *other->GetHierarchyList();
      second.SetEntryHeight(kRowHeight);
      second.SetDefaultEntryTextRect();
      AddNumberedEntries(second, 1);
      ClickAndWait(TextOfRow(box, 0));
      sim::Input().Call([&box, destroy] {
        ASSERT_EQ(ZEKInPlaceEdit::GetItemInUse(), box.GetChildItem(3));
        if (destroy) {
          box.Destroy();
        } else {
          box.Show(false);
          EXPECT_FALSE(box.GetChildItem(3)->IsVisible());
        }
        EXPECT_EQ(ZEKInPlaceEdit::GetItemInUse(), nullptr);
      });
      ClickAndWait(TextOfRow(*other, 0));
      sim::Input().Call(
          [other] { EXPECT_EQ(ZEKInPlaceEdit::GetItemInUse(), other->GetChildItem(3)); });
    });
  }
}
