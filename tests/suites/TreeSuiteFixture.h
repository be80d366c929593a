// A client plug-in holding every version of the hierarchy list and list entry suites, with
// dialogs of the model's test dialogs and items that each show a tree.
#pragma once

#include <zek/ZEKHierarchyListSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKListEntrySuite.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <TestModelDialog.h>
#include <TestModelItem.h>
#include <gtest/gtest.h>

#include "ListFamilySuiteFixture.h"

#include "handles/DialogAdapterMap.h"
#include "handles/RefTargets.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/lists/ZEKHierarchyList.h"
#include "suites/ItemSuiteEntries.h"

// A root level that counts the default notifications its entries pass on.
class CountingRootLevel : public ZEKHierarchyList {
 public:
  using ZEKHierarchyList::ZEKHierarchyList;
  void DefaultNotifyEntry(ZEKNotifier*) override { ++defaultNotifications; }
  int defaultNotifications = 0;
};

// A test item that shows a tree, as a tree item does.
class TreeOwnerItem : public TestModelItem {
 public:
  static constexpr const char* kType = "ZEK Tree Suite Test Type";

  explicit TreeOwnerItem(const ZEKItemFactory::Arguments& arguments)
      : TestModelItem(arguments), root_(std::make_unique<CountingRootLevel>(this, nullptr)) {}
  ~TreeOwnerItem() override {
    BeginDestroy();
    root_.reset();
  }
  ZEKHierarchyList* GetHierarchyList() override { return root_.get(); }
  CountingRootLevel& Root() { return *root_; }

  static ZEKItem* Make(const ZEKItemFactory::Arguments& arguments) {
    return new TreeOwnerItem(arguments);
  }

 private:
  std::unique_ptr<CountingRootLevel> root_;
};

class TreeSuiteFixture : public ListFamilySuiteFixture<TreeOwnerItem, 4> {
 protected:
  TreeSuiteFixture()
      : ListFamilySuiteFixture(ZEK_HIERARCHY_LIST_SUITE, {1, 2, 3, 4, 5}, ZEK_LIST_ENTRY_SUITE,
                               "Trees") {}

  void SetUp() override {
    ListFamilySuiteFixture::SetUp();
    tree_ = Suite<ZEKHierarchyListSuite5>(5);
    entry_ = EntrySuite<ZEKListEntrySuite4>(4);
  }
  // An item showing a tree, 100 wide and 80 high.
  ZEKItemRef NewTreeItem(int32_t id = 1) { return NewOwnerItem(id); }
  ZEKHierarchyListRef NewTree() { return ZEKItemSuite_GetHierarchyList(NewTreeItem()); }
  // Appends count entries with ids first..first + count - 1 and texts "e<id>".
  void Fill(ZEKHierarchyListRef level, int32_t count, int32_t first = 1) {
    for (int32_t id = first; id < first + count; ++id) {
      const ZEKListEntryRef entry = tree_->InsertEntry(level, -1);
      ASSERT_NE(entry, nullptr);
      entry_->SetID(entry, id);
      entry_->SetText(entry, ("e" + std::to_string(id)).c_str());
    }
  }
  // A root of three entries (ids 1-3); the first has a child level of two (ids 11, 12), whose
  // first has a child level of one (id 111).
  struct ThreeLevels {
    ZEKItemRef item;
    ZEKHierarchyListRef root;
    ZEKHierarchyListRef middle;
    ZEKHierarchyListRef leaves;
  };
  ThreeLevels NewThreeLevels() {
    ThreeLevels tree{NewTreeItem(), nullptr, nullptr, nullptr};
    tree.root = ZEKItemSuite_GetHierarchyList(tree.item);
    Fill(tree.root, 3);
    tree.middle = entry_->CreateChildList(tree_->GetEntryAtIndex(tree.root, 0));
    Fill(tree.middle, 2, 11);
    tree.leaves = entry_->CreateChildList(tree_->GetEntryAtIndex(tree.middle, 0));
    Fill(tree.leaves, 1, 111);
    return tree;
  }

  const ZEKHierarchyListSuite5* tree_ = nullptr;
  const ZEKListEntrySuite4* entry_ = nullptr;
};
