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

#include "HeldSuites.h"
#include "SuiteClientFixture.h"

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

class ListSuiteFixture : public SuiteClientFixture {
 protected:
  static constexpr std::array<int32_t, 4> kListVersions = {1, 2, 3, 4};
  static constexpr std::array<int32_t, 6> kEntryVersions = {1, 2, 3, 4, 5, 6};

  ListSuiteFixture()
      : SuiteClientFixture(ZEK_LIST_SUITE, {kListVersions.begin(), kListVersions.end()},
                           TestModelItem::kUserType) {}

  void SetUp() override {
    SuiteClientFixture::SetUp();
    ZEKItemFactory::Model().Register(ListOwnerItem::kType, &ListOwnerItem::Make);
    for (int32_t version : kEntryVersions) {
      entrySuites_[static_cast<size_t>(version - 1)] =
          held_.Acquire<void>(host(), client_, ZEK_ENTRY_SUITE, version);
    }
    list_ = Suite<ZEKListSuite4>(4);
    entry_ = EntrySuite<ZEKEntrySuite6>(6);
    dialog_ = NewDialog();
  }
  void BeforeFinish() override {
    SuiteClientFixture::BeforeFinish();
    held_.ReleaseAll(host(), client_);
  }

  template <typename T>
  const T* EntrySuite(int32_t version) const {
    return static_cast<const T*>(entrySuites_.at(static_cast<size_t>(version - 1)));
  }

  ZEKDialogRef NewDialog() {
    ZEKDialog* dialog = TestModelDialog::New(client_, "Lists", 2);
    return ZEKSpace::HandleOf(ZEKSpace::DialogAdapterMap::Instance().Find(dialog));
  }
  // An item owning a list, 100 wide and 80 high.
  ZEKItemRef NewListItem(int32_t id = 1) {
    const ZEKRect bounds{0, 0, 80, 100};
    return ZEKItemSuite_Create(dialog_, id, ListOwnerItem::kType, &bounds, nullptr, 0, 0);
  }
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
  ZEKDialogRef dialog_ = nullptr;

 private:
  HeldSuites held_;
  std::array<const void*, 6> entrySuites_{};
};
