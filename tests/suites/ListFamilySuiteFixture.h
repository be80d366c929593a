// A client plug-in holding every version of a list-family suite and of its entry suite, with a
// dialog of the model's test dialogs and items of an owner type that shows the list.
#pragma once

#include <zek/ZEKItemSuite.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <TestModelDialog.h>
#include <TestModelItem.h>

#include "HeldSuites.h"
#include "SuiteClientFixture.h"

#include "handles/DialogAdapterMap.h"
#include "handles/RefTargets.h"
#include "suites/ItemSuiteEntries.h"

template <typename OwnerItem, std::size_t EntryVersions>
class ListFamilySuiteFixture : public SuiteClientFixture {
 protected:
  ListFamilySuiteFixture(const char* suiteName, std::vector<int32_t> versions,
                         const char* entrySuiteName, const char* dialogTitle)
      : SuiteClientFixture(suiteName, std::move(versions), TestModelItem::kUserType),
        entrySuiteName_(entrySuiteName),
        dialogTitle_(dialogTitle) {}

  void SetUp() override {
    SuiteClientFixture::SetUp();
    ZEKItemFactory::Model().Register(OwnerItem::kType, &OwnerItem::Make);
    for (std::size_t i = 0; i < EntryVersions; ++i) {
      entrySuites_[i] =
          held_.Acquire<void>(host(), client_, entrySuiteName_, static_cast<int32_t>(i + 1));
    }
    dialog_ = NewDialog();
  }
  void BeforeFinish() override {
    SuiteClientFixture::BeforeFinish();
    held_.ReleaseAll(host(), client_);
  }

  template <typename T>
  const T* EntrySuite(int32_t version) const {
    return static_cast<const T*>(entrySuites_.at(static_cast<std::size_t>(version - 1)));
  }

  ZEKDialogRef NewDialog() {
    ZEKDialog* dialog = TestModelDialog::New(client_, dialogTitle_, 2);
    return ZEKSpace::HandleOf(ZEKSpace::DialogAdapterMap::Instance().Find(dialog));
  }
  // An item of the owner type, 100 wide and 80 high.
  ZEKItemRef NewOwnerItem(int32_t id) {
    const ZEKRect bounds{0, 0, 80, 100};
    return ZEKItemSuite_Create(dialog_, id, OwnerItem::kType, &bounds, nullptr, 0, 0);
  }

  ZEKDialogRef dialog_ = nullptr;

 private:
  const char* entrySuiteName_;
  const char* dialogTitle_;
  HeldSuites held_;
  std::array<const void*, EntryVersions> entrySuites_{};
};
