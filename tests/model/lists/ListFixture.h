// A flat list in a list item of a test dialog, in the started dialog manager on the virtual
// clock. Entries are made as a plug-in makes them: inserted, then given a text and an id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <DialogStyles.h>
#include <TestListItem.h>
#include <TestModelDialog.h>
#include <TestModelItem.h>

#include "ListDialogFixture.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"

class ListFixture : public ListDialogFixture {
 protected:
  // 100 wide and 102 high: five rows of 20 (rounded), one column.
  static constexpr ZEKRect kListBounds{10, 20, 112, 120};

  void SetUp() override {
    ListDialogFixture::SetUp();
    dialog_ = TestModelDialog::New(client(), "Lists", kPaletteStyle);
    dialog_->Show(true);
    item_ = std::make_unique<TestListItem>(dialog_, kListBounds);
    item_->SetWindowRef(reinterpret_cast<OpaqueWindowPtr*>(&windowStandIn_));
  }

  void TearDown() override {
    item_.reset();
    ListDialogFixture::TearDown();
  }

  TestListItem& listItem() { return *item_; }
  ZEKList& list() { return item_->List(); }
  void DestroyListItem() { item_.reset(); }

  ZEKEntry& Add(const char* text, int32_t id = 0) {
    ZEKEntry* entry = list().InsertEntry(-1);
    entry->SetText(ZEKString(text));
    entry->SetID(id);
    return *entry;
  }
  void AddTexts(const std::vector<std::string>& texts) {
    int32_t id = 1;
    for (const std::string& text : texts)
      Add(text.c_str(), id++);
  }
  std::string TextOf(const ZEKEntry* entry) const {
    return entry != nullptr ? entry->Text().NarrowData() : "(none)";
  }
  std::vector<int32_t> Ids() {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list().CountEntries(); ++i)
      ids.push_back(list().GetEntryAtIndex(i)->GetID());
    return ids;
  }
  // The indexes of the selected entries, in list order.
  std::vector<int32_t> Selected() {
    std::vector<int32_t> selected;
    for (int32_t i = 0; i < list().CountEntries(); ++i) {
      if (list().GetEntryAtIndex(i)->IsSelected()) selected.push_back(i);
    }
    return selected;
  }

 private:
  int windowStandIn_ = 0;
  TestModelDialog* dialog_ = nullptr;
  std::unique_ptr<TestListItem> item_;
};
