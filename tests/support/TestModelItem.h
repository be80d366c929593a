// The item of the object model with its platform operations filled in for tests: it records what
// it is asked in its log, draws on Redraw (clearing its needs-update flag), answers the front-
// window query and places tool tips as told, and takes the focus on activation when it is a text
// item. The factory makes it under any type name it is registered for.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKItemFactory.h"

class TestModelItem : public ZEKItem {
 public:
  static constexpr const char* kUserType = "ZEK User Type";

  TestModelItem(ZEKDialog* dialog, int32_t id, const char* typeName = kUserType,
                const ZEKRect& bounds = {}, InitProc init = {}, uintptr_t userData = 0,
                uint32_t options = 0)
      : ZEKItem(dialog, id, typeName, bounds, init, userData, options) {}
  explicit TestModelItem(const ZEKItemFactory::Arguments& a)
      : TestModelItem(&a.dialog, a.id, a.typeName, a.bounds, a.init, a.userData, a.options) {}
  ~TestModelItem() override { BeginDestroy(); }

  static ZEKItem* Make(const ZEKItemFactory::Arguments& arguments) {
    return new TestModelItem(arguments);
  }
  // The model factory makes test items under the name from now on (once per process).
  static void RegisterAs(const char* typeName) {
    ZEKItemFactory::Model().Register(typeName, &Make);
  }

  void Redraw() override {
    Draw(nullptr);
    needsUpdate_ = false;
    Record("Redraw");
  }
  void Invalidate() override {
    needsUpdate_ = true;
    Record("Invalidate");
  }
  void InvalidateRect(const ZEKRect&) override {
    needsUpdate_ = true;
    Record("InvalidateRect");
  }
  void Update() override {
    if (needsUpdate_) Redraw();
  }
  OpaqueWindowPtr* GetWindowRef() const override { return window_; }
  void SetWindowRef(OpaqueWindowPtr* window) override { window_ = window; }
  // Moves the point by the offset set, (0, 0) unless told.
  void PlaceToolTip(ZEKPoint& point, ZEKPoint size) override {
    Record("PlaceToolTip " + std::to_string(size.h) + "x" + std::to_string(size.v));
    point.h = static_cast<int16_t>(point.h + placeOffset_.h);
    point.v = static_cast<int16_t>(point.v + placeOffset_.v);
  }
  bool IsDialogWindowInFront() const override { return inFront_; }
  bool IsTextItem() const override { return textItem_; }
  // A text item takes the focus and gives it up.
  int32_t Activate(bool activate) override {
    Record(activate ? "Activate 1" : "Activate 0");
    if (!textItem_ || GetParentDialog() == nullptr) return 0;
    ZEKDialog& dialog = *GetParentDialog();
    if (activate) dialog.SetFocusItem(this);
    if (!activate && dialog.GetFocusItem() == this) dialog.SetFocusItem(nullptr);
    return 0;
  }
  void SelectAll() override {
    Record("SelectAll");
    ZEKItem::SelectAll();
  }
  void SetTextItemFlag(bool flag) override { textItemFlag_ = flag; }
  bool GetTextItemFlag() const override { return textItemFlag_; }
  void ChildKnownChanged(ZEKItem* child, bool known) override {
    Record("ChildKnownChanged " + std::to_string(child->GetID()) + " " + std::to_string(known));
  }
  void ChildValueChanged(ZEKItem* child, float value) override {
    Record("ChildValueChanged " + std::to_string(child->GetID()) + " " + std::to_string(value));
  }
  void ChildTextChanged(ZEKItem* child, const ZEKString& text) override {
    Record("ChildTextChanged " + std::to_string(child->GetID()) + " " + text.NarrowData());
  }

  void SetInFront(bool inFront) { inFront_ = inFront; }
  void SetPlaceOffset(ZEKPoint offset) { placeOffset_ = offset; }
  void SetTextItem(bool textItem) { textItem_ = textItem; }
  bool NeedsUpdate() const { return needsUpdate_; }

  // The log, oldest first; Take empties it.
  const std::vector<std::string>& Log() const { return log_; }
  std::vector<std::string> Take() { return std::exchange(log_, {}); }
  long Count(const std::string& entry) const { return std::count(log_.begin(), log_.end(), entry); }

 protected:
  void ApplyCursor(uintptr_t, int32_t id) override { Record("Cursor " + std::to_string(id)); }
  void Record(std::string entry) { log_.push_back(std::move(entry)); }

 private:
  OpaqueWindowPtr* window_ = nullptr;
  bool needsUpdate_ = false;
  bool inFront_ = true;
  ZEKPoint placeOffset_{};
  bool textItem_ = false;
  bool textItemFlag_ = false;
  std::vector<std::string> log_;
};
