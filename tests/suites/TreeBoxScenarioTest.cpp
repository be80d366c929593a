// A tree box in a document dialog, driven only through the suites a plug-in holds: the box hands
// out the root level, three levels hang below it, a level answers the box as its item and an
// entry the tree item inside it; closing the dialog retires every handle of the tree.
#include <zek/ZEKHierarchyListSuite.h>
#include <zek/ZEKListEntrySuite.h>

#include "ScenarioFixture.h"

#include "frame/KXErrException.h"
#include "handles/Verify.h"

namespace {

constexpr const char* kTreeBox = "ZEK Hierarchy List Box Type";

class TreeBoxScenarioTest : public ScenarioFixture {
 protected:
  void SetUp() override {
    ScenarioFixture::SetUp();
    tree_ = Acquire<ZEKHierarchyListSuite5>(ZEK_HIERARCHY_LIST_SUITE, 5);
    entry_ = Acquire<ZEKListEntrySuite4>(ZEK_LIST_ENTRY_SUITE, 4);
  }
  // Appends an entry of the id to the level.
  ZEKListEntryRef Add(ZEKHierarchyListRef level, int32_t id) {
    const ZEKListEntryRef entry = entry_->Create(level);
    entry_->SetID(entry, id);
    return entry;
  }

  const ZEKHierarchyListSuite5* tree_ = nullptr;
  const ZEKListEntrySuite4* entry_ = nullptr;
};

TEST_F(TreeBoxScenarioTest, ThreeLevelsInATreeBoxAnswerTheBoxAndTheTreeItem) {
  ASSERT_NE(dialogs->Create(client_, "Tree", 0, kDocumentStyle, &BuildPrefs, 0, 0), nullptr);
  const ZEKDialogRef dialog = prefs.dialog;
  const ZEKRect bounds{100, 10, 200, 190};
  const ZEKItemRef box = dialogs->CreateItem(dialog, 20, kTreeBox, &bounds, nullptr, 0, 0);
  ASSERT_NE(box, nullptr);
  const ZEKHierarchyListRef root = items->GetHierarchyList(box);
  ASSERT_NE(root, nullptr);
  const ZEKListEntryRef branch = Add(root, 1);
  Add(root, 2);
  const ZEKHierarchyListRef middle = entry_->CreateChildList(branch);
  const ZEKListEntryRef inner = Add(middle, 11);
  const ZEKHierarchyListRef leaves = entry_->CreateChildList(inner);
  const ZEKListEntryRef leaf = Add(leaves, 111);
  EXPECT_EQ(tree_->GetParentEntry(leaves), inner);
  EXPECT_EQ(tree_->GetParentEntry(middle), branch);
  EXPECT_EQ(entry_->GetDepth(leaf), 2);
  EXPECT_EQ(entry_->GetNestingLevel(leaf), 2);
  for (ZEKHierarchyListRef level : {root, middle, leaves})
    EXPECT_EQ(tree_->GetItem(level), box);
  const ZEKItemRef treeItem = entry_->GetItem(leaf);
  ASSERT_NE(treeItem, nullptr);
  EXPECT_NE(treeItem, box);
  EXPECT_EQ(items->GetHierarchyList(treeItem), root);
  EXPECT_EQ(entry_->GetItem(branch), treeItem);
  EXPECT_EQ(tree_->FindEntryByID(root, 111), leaf);
  dialogs->Destroy(dialog);
  for (ZEKHierarchyListRef level : {root, middle, leaves})
    EXPECT_THROW(ZEKSpace::VerifyHierarchyListRef(level), Tessel::KXErrException);
  for (ZEKListEntryRef entry : {branch, inner, leaf})
    EXPECT_THROW(ZEKSpace::VerifyListEntryRef(entry), Tessel::KXErrException);
  EXPECT_EQ(tree_->CountEntries(root), 0);
  EXPECT_EQ(entry_->GetID(leaf), 0);
}

}  // namespace
