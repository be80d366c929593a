// A client plug-in that builds and runs dialogs through the dialog, item and notifier suites as a
// plug-in would: only handles and the acquired tables. The platform is seen only through the
// stand-in's observers, and the user only through scripted input.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <DialogStyles.h>
#include <InProcessHostFixture.h>
#include <gtest/gtest.h>
#include <sim/sim.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKNotifierSuite.h>
#include "HeldSuites.h"

class ScenarioFixture : public InProcessHostFixture {
 public:  // procedures given to the suites reach the client through Current()
  static constexpr int32_t kOK = 7, kCancel = 9, kGrid = 3, kSnap = 4;
  static constexpr const char* kPushButton = "ZEK Text Push Button Type";
  static constexpr const char* kCheckBox = "ZEK Text Check Box Type";
  static constexpr UInt32 kUserPause = 200;
  static constexpr const char* kUserChanged = "ZEK User Changed Notifier";

  // The preferences dialog: OK (the default) and Cancel, two check boxes.
  struct Prefs {
    ZEKDialogRef dialog = nullptr;
    ZEKItemRef ok = nullptr, cancel = nullptr, grid = nullptr, snap = nullptr;
    ZEKUserData userData = 0;
    const char* name = nullptr;
  };
  // What the test adds once the dialog is built: scripted input, procedures, checks.
  using Script = std::function<void(Prefs&)>;

  struct Counts {
    std::size_t controls, actions, strings;
    bool operator==(const Counts&) const = default;
  };

  void AddClients(std::vector<KXPluginRef>& clients) override {
    client_ = AddQuietClient(clients, {"Prefs Client", "Prefs.plugin"});
  }
  void SetUp() override {
    InProcessHostFixture::SetUp();
    BeforeStart();
    Start();
    current_ = this;
    dialogs = Acquire<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, 9);
    items = Acquire<ZEKItemSuite10>(ZEK_ITEM_SUITE, 10);
    notifiers = Acquire<ZEKNotifierSuite2>(ZEK_NOTIFIER_SUITE, 2);
  }
  // Configures the host before the dialog manager starts.
  virtual void BeforeStart() {}
  void BeforeFinish() override {
    held_.ReleaseAll(host(), client_);
    current_ = nullptr;
  }

  template <typename Suite>
  const Suite* Acquire(const char* name, int32_t version) {
    return held_.Acquire<Suite>(host(), client_, name, version);
  }

  // Runs the preferences dialog modally through Modal; the script runs at the end of its init.
  int32_t RunPrefs(Script script, ZEKUserData userData = 0x5EED) {
    script_ = std::move(script);
    return dialogs->Modal(client_, "Prefs", 0, kModalStyle, &BuildPrefs, userData, 0);
  }
  // The first run makes what lives for the process (handler procedures, pooled regions): counts
  // are compared after one.
  void WarmUp() {
    ASSERT_EQ(RunPrefs([](Prefs& p) { Current().EndAfterInput(p, kCancel); }), kCancel);
  }
  // Ends the run with id once the input so far has been played.
  void EndAfterInput(const Prefs& p, int32_t id) {
    sim::Input().Call([this, dialog = p.dialog, id] { dialogs->EndModal(dialog, id, 0); });
  }

  // The init procedure of the preferences dialog.
  static KXErr BuildPrefs(ZEKDialogRef dialog) {
    ScenarioFixture& f = Current();
    f.prefs = Prefs{dialog};
    f.prefs.userData = f.dialogs->GetUserData(dialog);
    f.prefs.name = f.dialogs->GetDialogName(dialog);
    f.dialogs->SetDefaultItemID(dialog, kOK);
    f.dialogs->SetCancelItemID(dialog, kCancel);
    f.AddItems(f.prefs, [&](int32_t id, const char* type, const ZEKRect& bounds) {
      return f.dialogs->CreateItem(dialog, id, type, &bounds, nullptr, 0, 0);
    });
    if (f.script_) f.script_(f.prefs);
    return 0;
  }
  // Makes the four items with create(id, type, bounds) and titles them.
  template <typename Create>
  void AddItems(Prefs& p, Create create) {
    struct Row {
      ZEKItemRef Prefs::*item;
      int32_t id;
      const char* type;
      const char* title;
      ZEKRect bounds;
    };
    static constexpr Row kRows[] = {
        {&Prefs::grid, kGrid, kCheckBox, "Show grid", {10, 10, 28, 150}},
        {&Prefs::snap, kSnap, kCheckBox, "Snap to grid", {32, 10, 50, 150}},
        {&Prefs::cancel, kCancel, kPushButton, "Cancel", {70, 20, 90, 90}},
        {&Prefs::ok, kOK, kPushButton, "OK", {70, 110, 90, 180}},
    };
    for (const Row& row : kRows) {
      p.*row.item = create(row.id, row.type, row.bounds);
      items->SetText(p.*row.item, row.title);
    }
  }

  // The item's centre on the screen, from its bounds and its dialog's conversion.
  Point ScreenCenter(ZEKItemRef item) {
    ZEKRect r{};
    items->GetBoundsRect(item, &r);
    ZEKPoint point{static_cast<int16_t>((r.top + r.bottom) / 2),
                   static_cast<int16_t>((r.left + r.right) / 2)};
    dialogs->LocalToScreenPoint(items->GetDialog(item), &point);
    return {point.v, point.h};
  }
  // A user's click: a pause first, so the events of one click are handled before the next.
  void Click(ZEKItemRef item) { sim::Input().After(kUserPause).Click(ScreenCenter(item)); }

  // The platform control showing the item, found by its title in the item's window.
  ControlRef ControlOf(ZEKItemRef item) {
    char title[64] = {};
    items->GetText(item, title, sizeof title);
    ControlRef control = sim::FindControlTitled(items->GetWindowRef(item), title);
    if (control == nullptr) ADD_FAILURE() << "no control titled " << title;
    return control;
  }

  std::string TypeOf(ZEKNotifierRef notifier) {
    char type[256] = {};
    notifiers->GetNotifierType(notifier, type, sizeof type);
    return type;
  }
  static Counts LiveCounts() {
    return {sim::LiveControls(), sim::LiveCount(sim::ObjectKind::ControlActionUPP),
            sim::LiveCount(sim::ObjectKind::CFString)};
  }
  // Plug-in scopes the host saw entered and not left.
  int32_t OpenScopes() {
    int32_t open = 0;
    for (const kxhost::Imbalance& row : host().Balance()) {
      if (row.what == "enter") open += row.count;
    }
    return open;
  }

  static ScenarioFixture& Current() { return *current_; }

  KXPluginRef client_ = nullptr;
  const ZEKDialogSuite9* dialogs = nullptr;
  const ZEKItemSuite10* items = nullptr;
  const ZEKNotifierSuite2* notifiers = nullptr;
  Prefs prefs;

 private:
  static inline ScenarioFixture* current_ = nullptr;
  Script script_;
  HeldSuites held_;
};
