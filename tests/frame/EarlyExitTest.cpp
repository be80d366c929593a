// A host that leaves without "Shutdown" while a client's dialog lives, as a crash path or a test
// harness that stops early does: the module's statics are destroyed at exit, or when the host
// closes the module first, in whatever order the process destroys them.
#include <cstdlib>
#include <string_view>

#include <DialogStyles.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <kxhost/ClientPlugin.h>
#include <kxhost/Host.h>
#include <sim/World.h>
#include <zek/ZEKCustomItemMessage.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

namespace {

constexpr char kOwnItemType[] = "Early Exit Button";
constexpr ZEKRect kItemBounds{10, 10, 30, 90};
constexpr int kSetupFailed = 3;

int notifications = 0;

void CountNotifier(ZEKItemRef, ZEKNotifierRef notifier) {
  if (notifier != nullptr) ++notifications;
}

unsigned char KeepTimer(void*, uint32_t) {
  return 1;
}

// Leaves a shown dialog behind with a built-in item, an item of its own type, a pending timer and
// a pending keyboard order, after a notifier was delivered to one of the items.
class DialogClient : public kxhost::ClientPlugin {
 public:
  bool LeaveDialog() {
    const ZEKDialogRef dialog =
        dialogs_->Create(Ref(), "Early Exit", 0, kDocumentStyle, nullptr, 0, 0);
    if (dialog == nullptr) return false;
    const ZEKItemRef box =
        dialogs_->CreateItem(dialog, 1, "ZEK Text Check Box Type", &kItemBounds, nullptr, 0, 0);
    const ZEKItemRef own =
        dialogs_->CreateItem(dialog, 2, kOwnItemType, &kItemBounds, nullptr, 0, 0);
    if (box == nullptr || own == nullptr) return false;
    items_->SetNotifyProc(box, &CountNotifier);
    items_->SendNotify(box, "ZEK User Changed Notifier");
    dialogs_->Show(dialog, 1);
    return notifications == 1 && items_->SetNextItem(own, box) == 0 &&
           dialogs_->CreateTimer(dialog, 1000, 0, &KeepTimer, nullptr) != 0;
  }

 protected:
  KXErr OnStartup(KXMessageData& message) override {
    dialogs_ = Acquire<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, 9);
    items_ = Acquire<ZEKItemSuite10>(ZEK_ITEM_SUITE, 10);
    if (dialogs_ == nullptr || items_ == nullptr) return LastError();
    return dialogs_->RegisterItemType(message.self, kOwnItemType);
  }

  // Items of its own type are push buttons.
  KXErr OnMessage(const char*, const char* selector, KXMessageData* message) override {
    if (message == nullptr || std::string_view(selector) != ZEK_CREATE_CUSTOM_ITEM_SELECTOR) {
      return 0;
    }
    auto& create = *reinterpret_cast<ZEKCreateCustomItemMessage*>(message);
    create.item = dialogs_->CreateItem(create.dialog, create.itemID, "ZEK Text Push Button Type",
                                       &create.bounds, create.init, create.userData, 0);
    return 0;
  }

 private:
  const ZEKDialogSuite9* dialogs_ = nullptr;
  const ZEKItemSuite10* items_ = nullptr;
};

// What a host keeps for its whole life: never destroyed, so it is still there while the module's
// statics go at exit.
struct ExitingHost {
  kxhost::Host host;
  DialogClient client;
};
ExitingHost* exitingHost = nullptr;

enum class Exit { kModuleLoaded, kModuleClosed };

// Runs in the death test's child: starts the module and the client, leaves the dialog open and
// exits without "Shutdown".
[[noreturn]] void ExitWithDialogOpen(Exit how) {
  sim::Reset();
  exitingHost = new ExitingHost;
  kxhost::Host& host = exitingHost->host;
  const KXPluginRef module =
      host.LoadPlugin(ZEK_PLUGIN_PATH, {"ZEK Dialog Manager", "ZEKDialogs.bundle"});
  exitingHost->client.Register(host, {"Client", "Client.plugin"});
  if (host.StartAll() != 0 || !exitingHost->client.LeaveDialog()) std::exit(kSetupFailed);
  if (how == Exit::kModuleClosed) host.UnloadLibrary(module);
  std::exit(0);
}

// Exit code 0 also means the leak check found nothing; the report is on stderr either way.
const auto kNoSanitizerReport = testing::Not(
    testing::AnyOf(testing::HasSubstr("Sanitizer"), testing::HasSubstr("runtime error")));

TEST(EarlyExitTest, ExitWithTheModuleLoadedDestroysItsStaticsCleanly) {
  EXPECT_EXIT(ExitWithDialogOpen(Exit::kModuleLoaded), testing::ExitedWithCode(0),
              kNoSanitizerReport);
}

TEST(EarlyExitTest, ClosingTheModuleBeforeExitDestroysItsStaticsCleanly) {
  EXPECT_EXIT(ExitWithDialogOpen(Exit::kModuleClosed), testing::ExitedWithCode(0),
              kNoSanitizerReport);
}

}  // namespace
