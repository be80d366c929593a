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
#include "suites/IconSuite.h"
#include "suites/ImageSuite.h"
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

  // An entry's pictures take the plug-in's icons as an item's do: the icon is then the picture's
  // (Destroy leaves it, another picture cannot take it, taking it again changes nothing) and goes
  // when the picture is cleared.
  template <typename Suite, typename EntryRef>
  void ExpectPicturesTakeIcons(const Suite* suite, EntryRef entry, EntryRef other) {
    const ZEKIconRef icon = ZEKIconSuite_WrapImage(ZEKImageSuite_Create(4, 3, 0));
    ASSERT_NE(icon, nullptr);
    suite->SetPictureIcon(entry, icon);
    EXPECT_EQ(suite->GetPictureIcon(entry), icon);
    suite->SetPictureIcon(entry, icon);
    EXPECT_EQ(suite->GetPictureIcon(entry), icon);
    ZEKIconSuite_Destroy(icon);
    EXPECT_EQ(ZEKIconSuite_GetWidth(icon), 4) << "the entry keeps its icon";
    suite->SetPictureIcon(other, icon);
    EXPECT_EQ(suite->GetPictureIcon(other), nullptr);
    suite->SetSelectedPictureIcon(entry, icon);
    EXPECT_EQ(suite->GetSelectedPictureIcon(entry), nullptr);
    EXPECT_EQ(suite->GetPictureIcon(entry), icon);
    suite->SetPictureIcon(entry, nullptr);
    EXPECT_EQ(suite->GetPictureIcon(entry), nullptr);
    EXPECT_EQ(ZEKIconSuite_GetWidth(icon), 0) << "the icon goes with the cleared picture";
  }

  ZEKDialogRef dialog_ = nullptr;

 private:
  const char* entrySuiteName_;
  const char* dialogTitle_;
  HeldSuites held_;
  std::array<const void*, EntryVersions> entrySuites_{};
};
