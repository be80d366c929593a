// Text statics and text edits of the object model in the edge-item test dialog. The probe edit
// stands in for a text engine: its shown text is the working text, typing writes only that, and
// its clipboard halves are recorded. Every notifier the items send is recorded in order.
#pragma once

#include <string>
#include <vector>

#include <sim/sim.h>

#include "carbon/items/ZEKTextEdit.h"
#include "carbon/items/ZEKTextStatic.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKItemFactory.h"
#include "model/dialogs/ZEKNotifier.h"
#include "suites/NotifierAdapter.h"
#include "tests/carbon/items/EdgeItemFixture.h"

// The text in 8-bit form, as the host converts it.
inline std::string Narrow(const ZEKString& text) {
  char buffer[1024];
  text.GetCString(buffer, sizeof buffer);
  return buffer;
}

class ProbeTextEdit : public ZEKTextEdit {
 public:
  explicit ProbeTextEdit(const ZEKItemFactory::Arguments& a)
      : ZEKTextEdit(&a.dialog, a.id, a.bounds, a.init, a.userData, a.options) {}

  ZEKString GetText() const override { return WorkingText(); }
  // As an engine does: activating the focused edit again commits it.
  int32_t Activate(bool on) override {
    if (on && commitsOnActivate && GetParentDialog()->GetFocusItem() == this) CommitText(true);
    return ZEKTextEdit::Activate(on);
  }
  void SetText(const ZEKString& text) override {
    ZEKTextEdit::SetText(text);
    WorkingText() = ZEKBase::GetText();
  }
  // What the user typed, not yet committed.
  void Type(const char* text) { WorkingText() = ZEKString(text); }

  void Cut() override { operations.push_back("cut"); }
  void Copy() override { operations.push_back("copy"); }
  void Paste() override { operations.push_back("paste"); }
  void Clear() override { operations.push_back("clear"); }
  bool CanPaste() override { return !clipboard.IsEmpty(); }
  void GetClipboardText(ZEKString& text) override { text = clipboard; }

  ZEKString clipboard;
  std::vector<std::string> operations;
  bool commitsOnActivate = false;
};

class ProbeTextStatic : public ZEKTextStatic {
 public:
  explicit ProbeTextStatic(const ZEKItemFactory::Arguments& a)
      : ZEKTextStatic(&a.dialog, a.id, a.bounds, a.init, a.userData, a.options) {}
  void SetText(const ZEKString& text) override {
    ++textsSet;
    ZEKTextStatic::SetText(text);
  }

  int textsSet = 0;
};

template <typename Item>
ZEKItem* MakeProbe(const ZEKItemFactory::Arguments& arguments) {
  return new Item(arguments);
}

class TextItemFixture : public EdgeItemFixture {
 protected:
  static constexpr const char* kProbeEditType = "ZEK Probe Text Edit Type";
  static constexpr const char* kProbeStaticType = "ZEK Probe Text Static Type";
  static constexpr uint32_t kNumeric = ZEKTextEdit::kNumericOption;

  void SetUp() override {
    EdgeItemFixture::SetUp();
    notifiers().clear();
    ZEKItemFactory::Model().Register(kProbeEditType, &MakeProbe<ProbeTextEdit>);
    ZEKItemFactory::Model().Register(kProbeStaticType, &MakeProbe<ProbeTextStatic>);
  }

  // The messages of the alerts run since the last call; answer the ones expected in advance.
  std::vector<std::string> TakeAlerts() {
    std::vector<std::string> messages;
    const auto& all = sim::Alerts();
    for (std::size_t i = alertsSeen_; i < all.size(); ++i)
      messages.push_back(all[i].message);
    alertsSeen_ = all.size();
    return messages;
  }
  static void AnswerAlerts(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      sim::AnswerAlert(1);
  }

  // The notifier types items with Watch sent, in order.
  static std::vector<std::string>& notifiers() {
    static std::vector<std::string> types;
    return types;
  }
  template <typename Item>
  static Item& Watch(Item& item) {
    item.SetNotifyProc(&Record);
    return item;
  }

  ProbeTextEdit& AddEdit(int32_t id, uint32_t options = kNumeric) {
    return Watch(*static_cast<ProbeTextEdit*>(
        dialog().CreateItem(id, kProbeEditType, {10, 20, 30, 120}, {}, 0, options)));
  }
  ProbeTextStatic& AddStatic(int32_t id) {
    return *static_cast<ProbeTextStatic*>(
        dialog().CreateItem(id, kProbeStaticType, {40, 20, 60, 120}, {}, 0, 0));
  }
  // The edit holds the keyboard focus of the active dialog.
  void Focus(ZEKItem& item) {
    ZEKDialog::SetActiveDialog(&dialog());
    dialog().SetFocusItem(&item);
  }

 private:
  std::size_t alertsSeen_ = 0;

  static void Record(ZEKItemRef, ZEKNotifierRef handle) {
    char type[ZEKNotifier::kTypeSize];
    ZEKSpace::VerifyNotifierRef(handle)->GetNotifierType(type, sizeof type);
    notifiers().push_back(type);
  }
};
