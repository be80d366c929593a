// Dialogs made through ZEKDialog::Create as test dialogs, in the started dialog manager, with
// test items made by the model factory under two test type names. Every dialog left over is
// deleted before the host goes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <DialogStyles.h>
#include <TestModelDialog.h>
#include <TestModelItem.h>

#include "ModelFixture.h"
#include "frame/KXErrException.h"
#include "handles/LiveHandles.h"
#include "model/dialogs/ZEKDialogList.h"

// A test item that also reports being marked default and can refuse to give up the focus with
// a code of its own.
class DialogTestItem : public TestModelItem {
 public:
  explicit DialogTestItem(const ZEKItemFactory::Arguments& arguments) : TestModelItem(arguments) {}
  static ZEKItem* Make(const ZEKItemFactory::Arguments& arguments) {
    return new DialogTestItem(arguments);
  }

  void SetDefault(bool on) override { Record(on ? "SetDefault 1" : "SetDefault 0"); }
  int32_t Activate(bool activate) override {
    if (!activate && refusal_ != 0 && GetParentDialog()->GetFocusItem() == this) return refusal_;
    return TestModelItem::Activate(activate);
  }
  // Takes the focus as a text item that keeps it, answering the code when asked to give it up.
  void HoldFocus(int32_t refusal) {
    SetTextItem(true);
    refusal_ = refusal;
    GetParentDialog()->SetFocusItem(this);
  }

 private:
  int32_t refusal_ = 0;
};

class ZEKDialogFixture : public ModelFixture {
 protected:
  static constexpr const char* kItemType = "ZEK Dialog Test Type";
  static constexpr const char* kPushButtonType = "ZEK Text Push Button Type";

  void SetUp() override {
    ModelFixture::SetUp();
    for (const char* type : {kItemType, kPushButtonType, "ZEK Frame Type", "ZEK Resize Type",
                             "ZEK Text Radio Button Type"}) {
      ZEKItemFactory::Model().Register(type, &DialogTestItem::Make);
    }
    TestModelDialog::Install();
    TestModelDialog::Take();
  }

  void TearDown() override {
    ZEKDialogList::Global().DeleteAll();
    ZEKDialog::SetFactory(nullptr);
    TestModelDialog::Take();
    ModelFixture::TearDown();
  }

  TestModelDialog& NewDialog(const char* name, int32_t style = kPaletteStyle,
                             ZEKBase::InitProc init = {}) {
    return *TestModelDialog::New(client(), name, style, init);
  }

  static DialogTestItem* AddItem(ZEKDialog& dialog, int32_t id, const char* type = kItemType,
                                 const ZEKRect& bounds = {}) {
    return static_cast<DialogTestItem*>(dialog.CreateItem(id, type, bounds, {}, 0, 0));
  }

  // The handle still verifies.
  static bool IsLive(const void* handle) { return ZEKSpace::LiveHandles::Contains(handle); }

  // The log entries that contain the text.
  static std::vector<std::string> Matching(const std::vector<std::string>& log,
                                           const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& entry : log)
      if (entry.find(text) != std::string::npos) found.push_back(entry);
    return found;
  }

  static KXErr CodeOf(auto&& call) {
    try {
      call();
    } catch (const Tessel::KXErrException& e) {
      return e.Code();
    }
    return 0;
  }
};
