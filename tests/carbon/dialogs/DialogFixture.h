// Platform dialogs made through ZEKDialog::Create in the in-process host, by a client plug-in with
// a resource file of its own. The dialogs made here record the notifiers they get.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <mac/Resources.h>
#include <sim/Resources.h>

#include "DialogStyles.h"
#include "InProcessHostFixture.h"
#include "TestModelItem.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/PaletteWindowClass.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKNotifier.h"

class RecordingMacDialog : public MacDialog {
 public:
  using MacDialog::MacDialog;

  static ZEKDialog* Make(KXPluginRef plugin, int32_t id, int32_t style, InitProc init,
                         uintptr_t userData, uint32_t options) {
    return new RecordingMacDialog(plugin, id, style, init, userData, options);
  }

  void DefaultNotify(ZEKNotifier* notifier) override {
    notifiers.push_back(notifier->GetItem() != nullptr
                            ? std::to_string(notifier->GetItem()->GetID()) + " " +
                                  notifier->GetType()
                            : notifier->GetType());
    MacDialog::DefaultNotify(notifier);
  }

  std::vector<std::string> notifiers;
};

class DialogFixture : public InProcessHostFixture {
 protected:
  // Starts with the context option word; the dialogs made then record their notifiers.
  ZEKContext& StartWith(uint32_t options = 0) {
    host().HostInit().options = options;
    ZEKContext& context = Start();
    ZEKDialog::SetFactory(&RecordingMacDialog::Make);
    return context;
  }
  void SendStarted() { EXPECT_EQ(host().ZEKStarted(plugin()), 0); }

  RecordingMacDialog* New(int32_t style, int32_t id = 0, uint32_t options = 0) {
    return static_cast<RecordingMacDialog*>(
        ZEKDialog::Create(client(), "Test", id, style, {}, 0, options));
  }
  // The code Create throws, 0 when it made the dialog.
  KXErr CreateError(int32_t style, int32_t id) {
    try {
      New(style, id);
    } catch (const Tessel::KXErrException& e) {
      return e.Code();
    }
    return 0;
  }
  std::pair<int32_t, int32_t> LastLoadError() {
    int32_t code = 0, detail = 0;
    ZEKContext::Get()->GetLastLoadError(code, detail);
    return {code, detail};
  }

  KXPluginRef client() const { return client_; }
  void AddResource(ResType type, int16_t id, std::vector<uint8_t> bytes) {
    host().ResourceFile(client_).Add(type, id, std::move(bytes));
  }

  void AddClients(std::vector<KXPluginRef>& clients) override { client_ = AddQuietClient(clients); }
  void BeforeFinish() override {
    ZEKDialogList::Global().DeleteAll();
    DisposeRegionPool();
    // The platform shutdown does not take the palette window class back yet; each world needs
    // its own.
    UnregisterPaletteWindowClass();
  }

 private:
  KXPluginRef client_ = nullptr;
};

// A 'DLOG' record: bounds, procID, visible, close box, refCon, the item list's ID and the title.
inline std::vector<uint8_t> DialogRecord(int16_t top, int16_t left, int16_t bottom, int16_t right,
                                         int16_t itemListID, const std::string& title) {
  return sim::DialogTemplate(Rect{top, left, bottom, right}, itemListID, title);
}

// An empty item list: the count minus one is -1.
inline std::vector<uint8_t> EmptyItemList() {
  return sim::DialogItemList({});
}
