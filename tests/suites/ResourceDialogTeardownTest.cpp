// A host that ran a dialog from 'DLOG' and 'DITL', a dialog its reader built from a stored dialog
// resource and a title translated through the plug-in's dictionary: once it shuts down, its books
// balance, the resource chain is as it was before start-up and resource loading is on.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "ScenarioFixture.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

constexpr int32_t kPlatformDialog = 1000;
constexpr int32_t kStoredDialog = 2000;
constexpr int32_t kFind = 1;
constexpr ZEKResourceFormatRecord kRecord{"Scenario dialogs", 1, kx::FourCC("SDlg"), ".sdlg", 0};
// The reader's resource is its own business: here one byte, the number of buttons it makes.
constexpr uint8_t kStoredBytes[] = {2};

// What a dialog was made of when its init procedure ran.
struct Made {
  std::string title;
  std::vector<std::string> items;  // "id type text"
};

class ResourceDialogTeardownTest : public ScenarioFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override {
    client_ = host().AddPlugin({"Find", "Find.bundle"},
                               [this](const char* caller, const char* selector, KXMessageData* m) {
                                 return Answer(caller, selector, m);
                               });
    clients.push_back(client_);
  }
  void BeforeStart() override {
    sim::ResourceFileBuilder file = host().ResourceFile(client_);
    file.Add(kx::FourCC("DLOG"), kPlatformDialog,
             sim::DialogTemplate({40, 40, 140, 300}, kPlatformDialog, "$$$/Find/Title=Find"));
    file.Add(kx::FourCC("DITL"), kPlatformDialog,
             sim::DialogItemList({sim::TextItem(4, {70, 180, 90, 250}, "Find"),
                                  sim::TextItem(8, {16, 16, 32, 64}, "Find:"),
                                  sim::TextItem(16, {17, 75, 31, 245}, "")}));
    host().Files().Add("", "Find.bundle.glx", "$$$/Find/Title=Find Text\n");
    chainBefore_ = sim::ResourceChain();
  }

  // The reader: builds the stored dialog's buttons through the callbacks and the suites.
  KXErr Answer(const char* caller, const char* selector, KXMessageData* data) {
    if (std::strcmp(caller, ZEK_RESOURCE_CALLER) != 0) return 0;
    EXPECT_STREQ(selector, ZEK_READ_RESOURCE_SELECTOR);
    auto* message = reinterpret_cast<ZEKResourceMessage*>(data);
    const auto* procs = static_cast<const ZEKDialogResourceProcs*>(message->callbacks);
    const auto dialog = static_cast<ZEKDialogRef>(message->target);
    ZEKResourceLocation location{};
    if (resources_->FindResource(message->plugin, ZEK_DIALOG_RESOURCE_FORMAT, message->id,
                                 message->name, &location) != 0 ||
        location.size != sizeof kStoredBytes) {
      return kx::FourCC("rErr");
    }
    if (const KXErr error = procs->initDialog(dialog, kModalStyle, message->name); error != 0)
      return error;
    const uint8_t buttons = *static_cast<const uint8_t*>(location.data);
    for (int16_t id = 1; id <= buttons; ++id) {
      const ZEKRect bounds{static_cast<int16_t>(10 + 30 * id), 10,
                           static_cast<int16_t>(30 + 30 * id), 90};
      items->SetText(dialogs->CreateItem(dialog, id, kPushButton, &bounds, nullptr, 0, 0),
                     ("Button " + std::to_string(id)).c_str());
    }
    procs->placeWindow(dialog);
    message->answer = 1;
    return 0;
  }

  // Runs the dialog modally until the scripted Find ends it; what its init procedure saw.
  Made Run(int32_t id) {
    made_ = {};
    EXPECT_EQ(dialogs->Modal(client_, "Find", id, kModalStyle, &Init, 0, 0), kFind) << id;
    return made_;
  }
  static KXErr Init(ZEKDialogRef dialog) {
    auto& f = static_cast<ResourceDialogTeardownTest&>(Current());
    char text[256] = {};
    f.dialogs->GetText(dialog, text, sizeof text);
    f.made_.title = text;
    ZEKItemRef item = nullptr;
    f.dialogs->GetFirstItem(dialog, &item);
    for (; item != nullptr; item = f.dialogs->GetNextItem(dialog, item)) {
      f.items->GetText(item, text, sizeof text);
      f.made_.items.push_back(std::to_string(f.items->GetID(item)) + " " +
                              f.items->GetItemType(item) + " " + text);
    }
    sim::Input().Call([&f, dialog] { f.dialogs->EndModal(dialog, kFind, 0); });
    return 0;
  }

  const ZEKCustomResourceSuite3* resources_ = nullptr;
  std::vector<SInt16> chainBefore_;
  Made made_;
};

TEST_F(ResourceDialogTeardownTest, ShutdownAfterResourceDialogsRestoresChainAndResLoad) {
  resources_ = Acquire<ZEKCustomResourceSuite3>(ZEK_CUSTOM_RESOURCE_SUITE, 3);
  ZEKResourceFormatRef format = nullptr;
  ASSERT_EQ(resources_->RegisterFormat(client_, ZEK_DIALOG_RESOURCE_FORMAT, &kRecord, &format), 0);
  ASSERT_EQ(
      resources_->StoreResourceData(kRecord.description, static_cast<int32_t>(kRecord.version),
                                    reinterpret_cast<uintptr_t>(client_), kStoredDialog,
                                    kStoredBytes, sizeof kStoredBytes),
      0);

  const Made platform = Run(kPlatformDialog);
  EXPECT_EQ(platform.title, "Find Text");
  EXPECT_THAT(platform.items, ElementsAre("1 ZEK Text Push Button Type Find",
                                          "2 ZEK Text Static Type Find:", "3 ZEK Text Edit Type "));
  const Made stored = Run(kStoredDialog);
  EXPECT_THAT(stored.items, ElementsAre("1 ZEK Text Push Button Type Button 1",
                                        "2 ZEK Text Push Button Type Button 2"));
  // The fork search switched loading off on the way.
  EXPECT_THAT(sim::ResLoadChanges(), Contains(false));

  ScenarioFixture::BeforeFinish();  // the client gives its suites back first
  EXPECT_EQ(host().ShutdownAll(), 0);
  EXPECT_THAT(host().Balance(), ::testing::IsEmpty());
  EXPECT_THAT(host().Violations(), ::testing::IsEmpty());
  EXPECT_EQ(sim::ResourceChain(), chainBefore_);
  EXPECT_TRUE(sim::ResLoad());
}

}  // namespace
