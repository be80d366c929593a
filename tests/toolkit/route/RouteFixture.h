// Toolkit dialogs made through the host as plug-ins make them: a reader plug-in registers
// "ZEK Dialog Resource", stores a dialog under (its description, version, itself, 2000) and
// builds the items when asked to read it; a creator plug-in makes the dialog with
// CreateRYXDialog and runs it through the dialog, item and notifier suites. The user is seen only
// through scripted input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <InProcessHostFixture.h>
#include <gtest/gtest.h>
#include <kx/zek_host_abi.h>
#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>
#include <zek/ZEKCustomResourceSuite.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKNotifierSuite.h>

#include "handles/LiveHandles.h"
#include "tests/suites/HeldSuites.h"
#include "toolkit/backend/AdapterTimerTable.h"
#include "toolkit/core/ryx_EventDispatcher.h"

class RouteFixture : public InProcessHostFixture {
 public:  // procedures given to the suites reach the fixture through Current()
  static constexpr int32_t kResourceID = 2000;
  static constexpr uint32_t kFormatVersion = 1;
  static constexpr const char* kDescription = "Route test dialogs";
  static constexpr const char* kPushButton = "ZEK Text Push Button Type";
  static constexpr const char* kCheckBox = "ZEK Text Check Box Type";
  static constexpr const char* kItemGroup = "ZEK Item Group Type";
  static constexpr const char* kUserChanged = "ZEK User Changed Notifier";
  static constexpr UInt32 kUserPause = 200;
  static constexpr ZEKUserData kUserData = static_cast<ZEKUserData>(0x123456789ABCDEF0);
  // The items the reader builds: OK and Cancel, a check box, a group holding a button.
  static constexpr int32_t kOK = 1, kCancel = 2, kBox = 3, kGroup = 10, kInside = 11;

  // What the reader does with a "ZEK Read Resource" message; its answer is the reader's.
  using ReadProc = std::function<KXErr(ZEKResourceMessage&)>;

  // What each test compares before and after: nothing the dialog made may stay.
  struct Counts {
    std::size_t windows, controls, handles, blocks;
    bool operator==(const Counts&) const = default;
  };

  void AddClients(std::vector<KXPluginRef>& clients) override {
    reader_ =
        host().AddPlugin({"Reader", "Reader.plugin"},
                         [this](const char* caller, const char* selector, KXMessageData* message) {
                           return OnReaderMessage(caller, selector, message);
                         });
    clients.push_back(reader_);
    creator_ = AddQuietClient(clients, {"Creator", "Creator.plugin"});
  }
  void SetUp() override {
    // An earlier test's context termination turned the toolkit's dispatch and timers off.
    RYX::EventDispatcher::EnableDispatchForTesting();
    ZEKSpace::AdapterTimerTable::ReopenForTesting();
    InProcessHostFixture::SetUp();
    current_ = this;
    Start();
    dialogs = held_.Acquire<ZEKDialogSuite9>(host(), creator_, ZEK_DIALOG_SUITE, 9);
    items = held_.Acquire<ZEKItemSuite10>(host(), creator_, ZEK_ITEM_SUITE, 10);
    notifiers = held_.Acquire<ZEKNotifierSuite2>(host(), creator_, ZEK_NOTIFIER_SUITE, 2);
    read = [](ZEKResourceMessage& message) { return BuildItems(message); };
  }
  void BeforeFinish() override { held_.ReleaseAll(host(), creator_); }
  void TearDown() override {
    InProcessHostFixture::TearDown();
    current_ = nullptr;
  }

  // The dialog of the reader's resource, as the creator makes it.
  ZEKDialogRef Create(int32_t style = 0, ZEKDialogInitProc init = nullptr,
                      int32_t id = kResourceID) {
    return dialogs->CreateRYXDialog(reader_, "T", id, style, init, kUserData, 0);
  }
  // The standard items through the suites, as a reader builds them from its bytes.
  static KXErr BuildItems(ZEKResourceMessage& message) {
    RouteFixture& f = Current();
    const auto dialog = static_cast<ZEKDialogRef>(message.target);
    struct Row {
      int32_t id;
      const char* type;
      const char* title;
      ZEKRect bounds;
    };
    static constexpr Row kRows[] = {
        {kBox, kCheckBox, "Remember", {10, 10, 28, 150}},
        {kGroup, kItemGroup, "Group", {34, 10, 80, 200}},
        {kCancel, kPushButton, "Cancel", {90, 20, 110, 90}},
        {kOK, kPushButton, "OK", {90, 110, 110, 180}},
    };
    for (const Row& row : kRows) {
      const ZEKItemRef item =
          f.dialogs->CreateItem(dialog, row.id, row.type, &row.bounds, nullptr, 0, 0);
      if (item == nullptr) return kx::FourCCErr("rItm");
      f.items->SetText(item, row.title);
    }
    const ZEKRect inside{44, 20, 64, 120};
    const ZEKItemRef button = f.dialogs->CreateItemInGroup(
        dialog, f.dialogs->GetItem(dialog, kGroup), kInside, kPushButton, &inside, nullptr, 0, 0);
    if (button == nullptr) return kx::FourCCErr("rItm");
    f.items->SetText(button, "Inside");
    return 0;
  }

  // A user's click, after a pause, on the dialog's control with that title.
  void Click(ZEKDialogRef dialog, const char* title) {
    ControlRef control = sim::FindControlTitled(dialogs->GetWindowRef(dialog), title);
    ASSERT_NE(control, nullptr) << "no control titled " << title;
    sim::Input().After(kUserPause);
    sim::Click(control);
  }
  // Has call run once the input so far has played and the user paused.
  static void Then(std::function<void()> call) {
    sim::Input().After(kUserPause).Call(std::move(call));
  }
  // The window's close request, as its close box sends it.
  static void RequestClose(WindowRef window) {
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, kEventClassWindow, kEventWindowClose, 0, 0, &event), noErr);
    SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof window, &window);
    SendEventToEventTarget(event, GetWindowEventTarget(window));
    ReleaseEvent(event);
  }

  std::string TypeOf(ZEKNotifierRef notifier) {
    char type[256] = {};
    notifiers->GetNotifierType(notifier, type, sizeof type);
    return type;
  }
  // The resource messages the host delivered from its record first on.
  std::vector<kxhost::MessageRecord> ResourceMessagesSince(std::size_t first) {
    std::vector<kxhost::MessageRecord> found;
    const auto& all = host().Messages();
    for (std::size_t i = first; i < all.size(); ++i) {
      if (all[i].caller == ZEK_RESOURCE_CALLER) found.push_back(all[i]);
    }
    return found;
  }
  // Every resource message the host delivered.
  std::vector<kxhost::MessageRecord> ResourceMessages() { return ResourceMessagesSince(0); }
  Counts LiveCounts() {
    return {sim::Windows().size(), sim::LiveControls(), ZEKSpace::LiveHandles::Count(),
            host().Allocations().size()};
  }
  // A first dialog made and destroyed: what lives for the process (handlers, interned names)
  // exists before counts are compared.
  void WarmUp() {
    const ZEKDialogRef dialog = Create();
    ASSERT_NE(dialog, nullptr);
    dialogs->Destroy(dialog);
    reads = 0;
  }

  static RouteFixture& Current() { return *current_; }
  KXPluginRef Reader() const { return reader_; }
  KXPluginRef Creator() const { return creator_; }

  const ZEKDialogSuite9* dialogs = nullptr;
  const ZEKItemSuite10* items = nullptr;
  const ZEKNotifierSuite2* notifiers = nullptr;
  // The reader's custom resource suite, held from its start to its shutdown.
  const ZEKCustomResourceSuite3* resources = nullptr;
  ReadProc read;
  int reads = 0;
  void* lastTarget = nullptr;

 private:
  KXErr OnReaderMessage(const char* caller, const char* selector, KXMessageData* message) {
    const std::string call = std::string(caller) + "/" + selector;
    if (call == "KX Interface/Startup") return StartReader(*message);
    if (call == "KX Interface/Shutdown") {
      if (resources != nullptr) message->basic->ReleaseSuite(ZEK_CUSTOM_RESOURCE_SUITE, 3);
      resources = nullptr;
      return 0;
    }
    if (call == std::string(ZEK_RESOURCE_CALLER) + "/" + ZEK_READ_RESOURCE_SELECTOR) {
      auto& record = *reinterpret_cast<ZEKResourceMessage*>(message);
      ++reads;
      lastTarget = record.target;
      return read ? read(record) : 0;
    }
    return 0;
  }
  KXErr StartReader(KXMessageData& message) {
    const void* suite = nullptr;
    const KXErr acquired = message.basic->AcquireSuite(ZEK_CUSTOM_RESOURCE_SUITE, 3, &suite);
    if (acquired != 0) return acquired;
    resources = static_cast<const ZEKCustomResourceSuite3*>(suite);
    const ZEKResourceFormatRecord format{kDescription, kFormatVersion, kx::FourCC("RTST"), ".rtst",
                                         0};
    ZEKResourceFormatRef registeredRef = nullptr;
    const KXErr registered = resources->RegisterFormat(message.self, ZEK_DIALOG_RESOURCE_FORMAT,
                                                       &format, &registeredRef);
    if (registered != 0) return registered;
    static constexpr unsigned char kBytes[] = {'d', 'i', 'a', 'l', 'o', 'g'};
    return resources->StoreResourceData(kDescription, kFormatVersion,
                                        reinterpret_cast<uintptr_t>(message.self), kResourceID,
                                        kBytes, sizeof kBytes);
  }

  static inline RouteFixture* current_ = nullptr;
  KXPluginRef reader_ = nullptr;
  KXPluginRef creator_ = nullptr;
  HeldSuites held_;
};
