// A tree item with a scroll bar item beside it, so the tree ranges and scrolls as a tree box's
// does.
#pragma once

#include <memory>

#include <TestModelItem.h>

#include "TreeFixture.h"

class ScrolledTreeFixture : public TreeFixture {
 protected:
  static constexpr ZEKRect kScrollBarBounds{10, 120, 110, 136};

  void SetUp() override {
    TreeFixture::SetUp();
    scrollBar_ = std::make_unique<TestModelItem>(&treeDialog(), 2, TestModelItem::kUserType,
                                                 kScrollBarBounds);
    tree().AttachScrollBar(scrollBar_.get());
  }
  void TearDown() override {
    DestroyTreeItem();
    scrollBar_.reset();
    TreeFixture::TearDown();
  }

 private:
  std::unique_ptr<TestModelItem> scrollBar_;
};
