// A test item that owns a flat list, as a list box's list area does.
#pragma once

#include <memory>

#include <TestModelItem.h>

#include "model/lists/ZEKList.h"

class ListOwnerItem : public TestModelItem {
 public:
  ListOwnerItem(ZEKDialog* dialog, int32_t id, const char* typeName, const ZEKRect& bounds)
      : TestModelItem(dialog, id, typeName, bounds), list_(std::make_unique<ZEKList>(this)) {}
  ~ListOwnerItem() override {
    BeginDestroy();
    list_.reset();
  }
  ZEKList* GetList() override { return list_.get(); }

 private:
  std::unique_ptr<ZEKList> list_;
};
