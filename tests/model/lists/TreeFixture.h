// A tree's root level in a test item of a test dialog, with a scroll bar item, in the started
// dialog manager on the virtual clock.
#pragma once

#include <cstdint>
#include <memory>

#include <DialogStyles.h>
#include <TestModelDialog.h>
#include <TestModelItem.h>

#include "../dialogs/ModelFixture.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"

class TreeFixture : public ModelFixture {
 protected:
  // 100 wide and 102 high: five rows of 20, and two pixels more.
  static constexpr ZEKRect kTreeBounds{10, 20, 112, 120};
  static constexpr ZEKRect kScrollBarBounds{10, 120, 112, 136};

  void SetUp() override {
    ModelFixture::SetUp();
    TestModelDialog::Install();
    dialog_ = TestModelDialog::New(client(), "Trees", kPaletteStyle);
    dialog_->Show(true);
    item_ = std::make_unique<TestModelItem>(dialog_, 1, TestModelItem::kUserType, kTreeBounds);
    item_->SetWindowRef(reinterpret_cast<OpaqueWindowPtr*>(&windowStandIn_));
    scrollBar_ =
        std::make_unique<TestModelItem>(dialog_, 2, TestModelItem::kUserType, kScrollBarBounds);
    root_ = std::make_unique<ZEKHierarchyList>(item_.get(), nullptr);
    root_->AttachScrollBar(scrollBar_.get());
  }

  void TearDown() override {
    root_.reset();
    scrollBar_.reset();
    item_.reset();
    ZEKDialogList::Global().DeleteAll();
    ZEKDialog::SetFactory(nullptr);
    TestModelDialog::Take();
    ModelFixture::TearDown();
  }

  ZEKHierarchyList& root() { return *root_; }
  TestModelItem& treeItem() { return *item_; }
  TestModelItem& scrollBar() { return *scrollBar_; }

 private:
  int windowStandIn_ = 0;
  TestModelDialog* dialog_ = nullptr;
  std::unique_ptr<TestModelItem> item_;
  std::unique_ptr<TestModelItem> scrollBar_;
  std::unique_ptr<ZEKHierarchyList> root_;
};
