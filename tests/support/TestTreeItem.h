// An item that shows a tree of its own, as a tree box's list area does, with an optional text
// edit as its child item 3 for editing entries in place.
#pragma once

#include <memory>

#include "model/lists/ZEKHierarchyList.h"
#include "tests/support/TestModelItem.h"

class TestTreeItem : public TestModelItem {
 public:
  TestTreeItem(ZEKDialog* dialog, const ZEKRect& bounds)
      : TestModelItem(dialog, 1, kUserType, bounds),
        tree_(std::make_unique<ZEKHierarchyList>(this, nullptr)) {}
  ~TestTreeItem() override {
    BeginDestroy();
    tree_.reset();
  }
  ZEKHierarchyList* GetHierarchyList() override { return tree_.get(); }
  ZEKItem* GetChildItem(int32_t index) override { return index == 3 ? edit_ : nullptr; }
  ZEKHierarchyList& Tree() { return *tree_; }
  void SetEdit(ZEKItem* edit) { edit_ = edit; }

 private:
  std::unique_ptr<ZEKHierarchyList> tree_;
  ZEKItem* edit_ = nullptr;
};
