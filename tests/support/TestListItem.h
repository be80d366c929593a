// A list item that owns its list, as a list box's list item does.
#pragma once

#include <memory>

#include "model/lists/ZEKList.h"
#include "tests/support/TestModelItem.h"

class TestListItem : public TestModelItem {
 public:
  TestListItem(ZEKDialog* dialog, const ZEKRect& bounds)
      : TestModelItem(dialog, 1, kUserType, bounds), list_(std::make_unique<ZEKList>(this)) {}
  ~TestListItem() override {
    BeginDestroy();
    list_.reset();
  }
  ZEKList* GetList() override { return list_.get(); }
  ZEKList& List() { return *list_; }

 private:
  std::unique_ptr<ZEKList> list_;
};
