// A client plug-in holding every version of the list and entry suites, with dialogs of the
// model's test dialogs and items that each own a flat list.
#pragma once

#include <zek/ZEKEntrySuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKListSuite.h>

#include <array>
#include <cstdint>
#include <memory>

#include <TestModelDialog.h>
#include <TestModelItem.h>
#include <gtest/gtest.h>

#include "ListFamilySuiteFixture.h"

#include "handles/DialogAdapterMap.h"
#include "handles/RefTargets.h"
#include "model/lists/ZEKList.h"
#include "suites/ItemSuiteEntries.h"

// A test item that owns a list, as a list item does.
class ListOwnerItem : public TestModelItem {
 public:
  static constexpr const char* kType = "ZEK List Suite Test Type";

  explicit ListOwnerItem(const ZEKItemFactory::Arguments& arguments)
      : TestModelItem(arguments), list_(std::make_unique<ZEKList>(this)) {}
  ~ListOwnerItem() override {
    BeginDestroy();
    list_.reset();
  }
  ZEKList* GetList() override { return list_.get(); }

  static ZEKItem* Make(const ZEKItemFactory::Arguments& arguments) {
    return new ListOwnerItem(arguments);
  }

 private:
  std::unique_ptr<ZEKList> list_;
};

class ListSuiteFixture : public ListFamilySuiteFixture<ListOwnerItem, 6> {
 protected:
  ListSuiteFixture()
      : ListFamilySuiteFixture(ZEK_LIST_SUITE, {1, 2, 3, 4}, ZEK_ENTRY_SUITE, "Lists") {}

  void SetUp() override {
    ListFamilySuiteFixture::SetUp();
    list_ = Suite<ZEKListSuite4>(4);
    entry_ = EntrySuite<ZEKEntrySuite6>(6);
  }
  // An item owning a list, 100 wide and 80 high.
  ZEKItemRef NewListItem(int32_t id = 1) { return NewOwnerItem(id); }
  ZEKListRef NewList() { return ZEKItemSuite_GetList(NewListItem()); }
  // Appends count entries with ids 1..count and texts "e1".."e<count>".
  void Fill(ZEKListRef list, int32_t count) {
    for (int32_t i = 1; i <= count; ++i) {
      const ZEKEntryRef entry = list_->InsertEntry(list, -1);
      ASSERT_NE(entry, nullptr);
      entry_->SetID(entry, i);
      entry_->SetText(entry, ("e" + std::to_string(i)).c_str());
    }
  }

  const ZEKListSuite4* list_ = nullptr;
  const ZEKEntrySuite6* entry_ = nullptr;
};
