// A tree entry's own state and lifetime: flags, text, pictures, expanding, hiding its row, and
// what a detached entry answers.
#include <gtest/gtest.h>

#include <cstdint>

#include "TreeFixture.h"
#include "frame/KXErrException.h"
#include "model/lists/ZEKIcon.h"
#include "model/lists/ZEKIconFactory.h"

namespace {

// Changes single entries of a tree and reads back both their own answers and what the tree derives
// from them, such as row heights and the text rectangle. The tests insert through the tree, which
// holds the entry from then on, so they delete nothing themselves. The exception is the last test:
// it unlinks its entry and then has to destroy it.
class ZEKListEntryLifecycleTest : public TreeFixture {
 protected:
  static ZEKListEntry& Add(ZEKHierarchyList& level) { return *level.InsertEntry(-1); }
};

TEST_F(ZEKListEntryLifecycleTest, ANewEntryIsExpandedDescendsAndHidingItsRowKeepsItOpen) {
  ZEKListEntry& entry = *tree().InsertEntry(-1);
  EXPECT_TRUE(entry.IsExpanded());
  EXPECT_TRUE(entry.GetDescendFlag());
  EXPECT_TRUE(entry.IsEnabled());
  // Without a child, expanding and collapsing would make no difference to the height.
  Add(*entry.CreateChildList());
  entry.SetRowHidden(true);
  entry.Expand(false);
  EXPECT_TRUE(entry.IsExpanded()) << "a hidden row always shows its children";
  EXPECT_EQ(tree().GetRowsHeight(0, -1), 20) << "only the child's row";
  // A hidden row adds no level, so its children stand at level 0 in its place and move to 1 once
  // the row shows.
  EXPECT_EQ(entry.GetChildList()->GetNestingLevel(), 0);
  entry.SetRowHidden(false);
  // The same call that had no effect on the hidden row does collapse the visible one. The height
  // is 20 both times, but first from the child's row and now from the entry's.
  entry.Expand(false);
  EXPECT_EQ(tree().GetRowsHeight(0, -1), 20) << "only the entry's row";
  EXPECT_EQ(entry.GetChildList()->GetNestingLevel(), 1);
  EXPECT_TRUE(tree().CachesHold());
}

TEST_F(ZEKListEntryLifecycleTest, SeparatorsAreDisabledAndATextMakesAnEntryNormalAgain) {
  ZEKListEntry& entry = *tree().InsertEntry(-1);
  entry.SetSeparator(true);
  EXPECT_TRUE(entry.IsSeparator());
  EXPECT_FALSE(entry.IsEnabled());
  // Setting a text undoes the separator but not the disabling that came with it; a caller who
  // wants the entry usable must enable it.
  entry.SetText(ZEKString("Apple"));
  EXPECT_FALSE(entry.IsSeparator());
  EXPECT_FALSE(entry.IsEnabled()) << "the text does not enable it";
  EXPECT_FALSE(entry.IsTextKey());
  // Leading white space is skipped on both sides; trailing white space counts.
  EXPECT_TRUE(entry.TextEquals("  Apple"));
  EXPECT_FALSE(entry.TextEquals("Apple "));
  // Here the stored text has the leading space, where before it was the text compared with it.
  entry.SetText(ZEKString(" Pear"));
  EXPECT_TRUE(entry.TextEquals("Pear"));
}

TEST_F(ZEKListEntryLifecycleTest, PicturesKeepIdsAndNamesAndTakeIconsNoOtherPictureHolds) {
  ZEKListEntry& entry = *tree().InsertEntry(-1);
  tree().SetEntryWidth(100);
  entry.SetPictureID(ZEKListEntry::PictureKind::kSelected, 130, "star");
  EXPECT_EQ(entry.GetPictureID(ZEKListEntry::PictureKind::kSelected), 130);
  EXPECT_STREQ(entry.GetPictureName(ZEKListEntry::PictureKind::kSelected), "star");
  // A kind that was never set answers an empty name, not null, while its icon is null.
  EXPECT_STREQ(entry.GetPictureName(ZEKListEntry::PictureKind::kNormal), "");
  EXPECT_EQ(entry.GetPictureIcon(ZEKListEntry::PictureKind::kNormal), nullptr);
  // Released from its unique_ptr because the entry takes the icon over; the test does not delete
  // it.
  ZEKIcon* icon = CreateMacIconFromData(ZEKIcon::kColorIcon, 1, 1, &entry).release();
  entry.SetPictureIcon(ZEKListEntry::PictureKind::kDisabled, icon);
  EXPECT_EQ(entry.GetPictureIcon(ZEKListEntry::PictureKind::kDisabled), icon);
  // Setting the same icon again must keep it: deleting the old one first would leave the entry
  // with a dangling pointer.
  entry.SetPictureIcon(ZEKListEntry::PictureKind::kDisabled, icon);
  EXPECT_EQ(entry.GetPictureIcon(ZEKListEntry::PictureKind::kDisabled), icon);
  // One icon in two kinds would have two owners, so the second is refused with an exception.
  EXPECT_THROW(entry.SetPictureIcon(ZEKListEntry::PictureKind::kNormal, icon),
               Tessel::KXErrException);
  entry.SetPictureIcon(ZEKListEntry::PictureKind::kDisabled, nullptr);
  EXPECT_EQ(entry.GetPictureIcon(ZEKListEntry::PictureKind::kDisabled), nullptr);
  // The default text rectangle leaves room for a normal picture only.
  tree().SetDefaultEntryTextRect();
  // Only the selected kind has a picture ID so far, so no room is made for it.
  EXPECT_EQ(tree().GetEntryTextRect().left, 2);
  entry.SetPictureID(ZEKListEntry::PictureKind::kNormal, 128, nullptr);
  tree().SetCursor(0);
  tree().SetDefaultEntryTextRect();
  // The normal picture moves the left edge from 2 to 20; the right edge stays 2 inside the width
  // of 100.
  EXPECT_EQ(tree().GetEntryTextRect().left, 20);
  EXPECT_EQ(tree().GetEntryTextRect().right, 98);
}

TEST_F(ZEKListEntryLifecycleTest, ADetachedEntryAnswersNeutralAndDestroyDeletesIt) {
  ZEKListEntry& entry = *tree().InsertEntry(-1);
  ZEKListEntryRef ref = entry.GetListEntryRef();
  // Unlinking hands the entry back undeleted, so its reference and handle stay good until Destroy.
  ASSERT_EQ(tree().UnlinkEntry(0), &entry);
  EXPECT_EQ(entry.GetIndex(), -1);
  EXPECT_EQ(entry.GetItem(), nullptr);
  EXPECT_EQ(entry.GetPluginRef(), nullptr);
  EXPECT_EQ(entry.GetRootList(), nullptr);
  EXPECT_FALSE(entry.IsInView());
  EXPECT_FALSE(static_cast<bool>(entry.GetDrawProc()));
  // None of these has a list or item to work on now; they must simply return.
  entry.ScrollIntoView();
  entry.Invalidate();
  entry.Expand(false);
  entry.SetRowHidden(true);
  EXPECT_EQ(ZEKListEntry::FromRef(ref), &entry);
  EXPECT_EQ(entry.Destroy(), 0);
  // From here only the handle may be used, as the entry's reference dangles.
  EXPECT_EQ(ZEKListEntry::FromRef(ref), nullptr) << "its handle retires with it";
  EXPECT_EQ(tree().CountEntries(), 0);
}

}  // namespace
