// Texts a client plug-in passes to the suites: the capped notifier type at and over its cap, texts
// without a cap taken whole, and plug-in procedures that rewrite the text's buffer while the call
// runs, in real platform dialogs.
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <DialogStyles.h>
#include <InProcessHostFixture.h>
#include <gtest/gtest.h>
#include <sim/sim.h>
#include <zek/ZEKCustomItemMessage.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>
#include <zek/ZEKNotifierSuite.h>
#include "HeldSuites.h"

namespace {

constexpr const char* kPushButton = "ZEK Text Push Button Type";
constexpr const char* kRewritten = "Rewritten";
constexpr ZEKRect kBounds{10, 10, 30, 110};
// Longest notifier type kept, in characters without the terminator: 255 stays whole, 256 loses its
// last.
constexpr std::size_t kTypeCap = 255;

// The rewriting cases pass text in buffer_, let a plug-in procedure overwrite buffer_ before the
// call returns, and then ask the suites what they kept. The procedures are plain function
// pointers, so they find the fixture through current_, which SetUp sets before the first dialog is
// made and BeforeFinish clears.
class PluginStringsTest : public InProcessHostFixture {
 public:  // the cases' calls and the procedures reach the client through the fixture
  void AddClients(std::vector<KXPluginRef>& clients) override {
    client_ = host().AddPlugin({"Texts", "Texts.plugin"},
                               [this](const char*, const char* selector, KXMessageData* data) {
                                 return Answer(selector, data);
                               });
    clients.push_back(client_);
  }
  void SetUp() override {
    InProcessHostFixture::SetUp();
    Start();
    current_ = this;
    dialogs_ = Acquire<ZEKDialogSuite9>(ZEK_DIALOG_SUITE, 9);
    oldDialogs_ = Acquire<ZEKDialogSuite3>(ZEK_DIALOG_SUITE, 3);
    items_ = Acquire<ZEKItemSuite10>(ZEK_ITEM_SUITE, 10);
    notifiers_ = Acquire<ZEKNotifierSuite2>(ZEK_NOTIFIER_SUITE, 2);
    dialog_ = dialogs_->Create(client_, "Texts", 0, kDocumentStyle, nullptr, 0, 0);
    ASSERT_NE(dialog_, nullptr);
  }
  void BeforeFinish() override {
    held_.ReleaseAll(host(), client_);
    current_ = nullptr;
  }

  template <typename Suite>
  const Suite* Acquire(const char* name, int32_t version) {
    return held_.Acquire<Suite>(host(), client_, name, version);
  }

  // The client's answer to "Create Custom Item": the buffer rewritten, then a push button.
  KXErr Answer(const char* selector, KXMessageData* data) {
    // Other selectors are answered with 0 and leave the buffer alone.
    if (std::strcmp(selector, ZEK_CREATE_CUSTOM_ITEM_SELECTOR) != 0) return 0;
    Rewrite();
    // The item made here goes back to the waiting CreateItem call in m->item. It is built as a
    // push button, so this nested creation does not come back to Answer.
    auto* m = reinterpret_cast<ZEKCreateCustomItemMessage*>(data);
    m->item = dialogs_->CreateItem(m->dialog, m->itemID, kPushButton, &m->bounds, m->init,
                                   m->userData, 0);
    return 0;
  }

  // The buffer the plug-in passes and the procedures that rewrite it.
  static void Rewrite() { std::strcpy(Current().buffer_, kRewritten); }
  static void RewriteOnDialogNotify(ZEKDialogRef, ZEKNotifierRef) { Rewrite(); }
  static KXErr RewriteInInit(ZEKDialogRef) {
    Rewrite();
    return 0;
  }
  // What the notify procedures see: the type after a rewrite of the buffer.
  static void NoteTypeAfterRewrite(ZEKNotifierRef notifier) {
    // Rewriting first and reading second is the point: a notifier that merely pointed into buffer_
    // would now read "Rewritten".
    Rewrite();
    Current().noted_ = Current().TypeOf(notifier);
  }
  static void NoteItemNotifier(ZEKItemRef, ZEKNotifierRef notifier) {
    NoteTypeAfterRewrite(notifier);
  }
  static void NoteDialogNotifier(ZEKDialogRef, ZEKNotifierRef notifier) {
    NoteTypeAfterRewrite(notifier);
  }
  // What a notify procedure learns of the type sent: the type, and whether it is the whole text
  // sent and the text cut at the cap.
  static void NoteSent(ZEKNotifierRef notifier) {
    PluginStringsTest& f = Current();
    // For a type of up to 255 characters the cut text is the whole text, so both answers are true.
    // For 256 the whole text no longer matches and the cut one does.
    const std::string cut = f.sentType_.substr(0, kTypeCap);
    f.sent_ = {f.TypeOf(notifier), f.notifiers_->IsNotifierType(notifier, f.sentType_.c_str()) != 0,
               f.notifiers_->IsNotifierType(notifier, cut.c_str()) != 0};
  }
  static void NoteSentToItem(ZEKItemRef, ZEKNotifierRef notifier) { NoteSent(notifier); }
  static void NoteSentToDialog(ZEKDialogRef, ZEKNotifierRef notifier) { NoteSent(notifier); }
  // The modal dialog's init: notes its name and ends the run once input is played.
  static KXErr NoteNameAndEnd(ZEKDialogRef dialog) {
    PluginStringsTest& f = Current();
    f.noted_ = f.dialogs_->GetDialogName(dialog);
    // Init runs before the modal run starts, so EndModal is queued as input to arrive once the run
    // is going. f names the fixture, not a local, and dialog is copied, so both outlast this
    // function.
    sim::Input().Call([&f, dialog] { f.dialogs_->EndModal(dialog, 1, 0); });
    return 0;
  }

  std::string TypeOf(ZEKNotifierRef notifier) {
    // 16384 bytes, zeroed: room for a type far beyond the cap, so a cut seen here was made by the
    // suite and not by this buffer. A call that writes nothing yields an empty text.
    std::vector<char> type(16384);
    notifiers_->GetNotifierType(notifier, type.data(), static_cast<uint32_t>(type.size()));
    return type.data();
  }
  ZEKItemRef NewButton() {
    return dialogs_->CreateItem(dialog_, 0, kPushButton, &kBounds, nullptr, 0, 0);
  }
  // An active dialog whose notify procedure rewrites the buffer from now on.
  ZEKDialogRef ActiveRewriter() {
    const ZEKDialogRef active =
        dialogs_->Create(client_, "Active", 0, kDocumentStyle, nullptr, 0, 0);
    // Activated before the procedure is set, so the activation does not rewrite the buffer; its
    // later deactivation by a modal dialog does.
    dialogs_->Activate(active, 1);
    dialogs_->SetNotifyProc(active, &RewriteOnDialogNotify);
    return active;
  }

  static PluginStringsTest& Current() { return *current_; }

  KXPluginRef client_ = nullptr;
  const ZEKDialogSuite9* dialogs_ = nullptr;
  const ZEKDialogSuite3* oldDialogs_ = nullptr;
  const ZEKItemSuite10* items_ = nullptr;
  const ZEKNotifierSuite2* notifiers_ = nullptr;
  ZEKDialogRef dialog_ = nullptr;
  char buffer_[64] = {};
  std::string noted_;
  struct Sent {
    std::string type;
    bool isWhole = false, isCut = false;
  };
  std::string sentType_;
  Sent sent_;

 private:
  static inline PluginStringsTest* current_ = nullptr;
  HeldSuites held_;
};

TEST_F(PluginStringsTest, ANotifierTypeAtItsCapIsKeptAndOneOverItIsCut) {
  struct Sender {
    const char* what;
    std::function<void(PluginStringsTest&, const char*)> send;
  };
  const Sender senders[] = {
      {"item",
       [](PluginStringsTest& f, const char* type) {
         const ZEKItemRef item = f.NewButton();
         f.items_->SetNotifyProc(item, &NoteSentToItem);
         f.items_->SendNotify(item, type);
       }},
      {"dialog",
       [](PluginStringsTest& f, const char* type) {
         f.dialogs_->SetNotifyProc(f.dialog_, &NoteSentToDialog);
         f.dialogs_->SendNotify(f.dialog_, type);
         // dialog_ serves all cases, so its procedure is taken off again; the item sender needs no
         // such step, making a new button each time.
         f.dialogs_->SetNotifyProc(f.dialog_, nullptr);
       }},
  };
  struct Case {
    std::size_t length;
    bool kept;
  };
  // Just below, at and just over the cap, and far over it; the two longer ones arrive as 255
  // characters.
  const Case cases[] = {
      {kTypeCap - 1, true}, {kTypeCap, true}, {kTypeCap + 1, false}, {20000, false}};
  for (const Sender& s : senders) {
    for (const Case& c : cases) {
      // Set before the send, since NoteSent compares the notifier with it during the call.
      sentType_ = std::string(c.length, 'n');
      // Cleared so that a notifier which never arrived fails isCut instead of passing on the last
      // case's answers.
      sent_ = {};
      s.send(*this, sentType_.c_str());
      EXPECT_EQ(sent_.type, sentType_.substr(0, kTypeCap)) << s.what << c.length;
      EXPECT_EQ(sent_.isWhole, c.kept) << s.what << c.length;
      EXPECT_TRUE(sent_.isCut) << s.what << c.length;
    }
  }
}

TEST_F(PluginStringsTest, NamesWithoutACapAreTakenWhole) {
  // Far over the notifier type's 255, so a cap of that kind on names would show.
  const std::string longName(20000, 'x');
  const ZEKDialogRef named =
      dialogs_->Create(client_, longName.c_str(), 0, kDocumentStyle, nullptr, 0, 0);
  EXPECT_EQ(dialogs_->GetDialogName(named), longName);
  const ZEKItemRef item = NewButton();
  items_->SetItemType(item, longName.c_str());
  EXPECT_EQ(items_->GetItemType(item), longName);
}

TEST_F(PluginStringsTest, ARewriteOfTheBufferDuringTheCallLeavesTheTextAsItWasAtTheCall) {
  struct Case {
    const char* what;
    const char* given;
    // Makes the call with the buffer and answers the text the system took from it.
    std::function<std::string(PluginStringsTest&)> call;
  };
  const Case cases[] = {
      {"Create, rewritten by the init procedure", "Given",
       [](PluginStringsTest& f) -> std::string {
         // Init overwrites buffer_ inside Create; the name asked for afterwards must still be
         // "Given".
         return f.dialogs_->GetDialogName(
             f.dialogs_->Create(f.client_, f.buffer_, 0, kDocumentStyle, &RewriteInInit, 0, 0));
       }},
      {"Modal, rewritten when the active dialog is deactivated", "Given",
       [](PluginStringsTest& f) {
         const ZEKDialogRef active = f.ActiveRewriter();
         // Opening the modal dialog deactivates the active one, whose procedure overwrites
         // buffer_. NoteNameAndEnd notes the name the new dialog has and ends the run.
         f.dialogs_->Modal(f.client_, f.buffer_, 0, kModalStyle, &NoteNameAndEnd, 0, 0);
         // Destroyed so that the next case starts without a dialog that rewrites the buffer.
         f.dialogs_->Destroy(active);
         return f.noted_;
       }},
      {"ModalWithoutOptions, rewritten when the active dialog is deactivated", "Given",
       [](PluginStringsTest& f) {
         const ZEKDialogRef active = f.ActiveRewriter();
         f.oldDialogs_->ModalWithoutOptions(f.client_, f.buffer_, 0, kModalStyle, &NoteNameAndEnd,
                                            0);
         f.dialogs_->Destroy(active);
         return f.noted_;
       }},
      {"CreateItem of a custom type, rewritten by the registering plug-in", "Gauge Type",
       [](PluginStringsTest& f) -> std::string {
         // Registered from a literal, so the type is known whatever happens to buffer_. CreateItem
         // then asks this client through Answer, which overwrites buffer_; the item still has to
         // carry the registered type, not that of the push button made for it.
         EXPECT_EQ(f.dialogs_->RegisterItemType(f.client_, "Gauge Type"), 0);
         return f.items_->GetItemType(
             f.dialogs_->CreateItem(f.dialog_, 0, f.buffer_, &kBounds, nullptr, 0, 0));
       }},
      {"item SendNotify, rewritten by the notify procedure", "Gauge Notifier",
       [](PluginStringsTest& f) {
         const ZEKItemRef item = f.NewButton();
         f.items_->SetNotifyProc(item, &NoteItemNotifier);
         f.items_->SendNotify(item, f.buffer_);
         return f.noted_;
       }},
      {"dialog SendNotify, rewritten by the notify procedure", "Gauge Notifier",
       [](PluginStringsTest& f) {
         f.dialogs_->SetNotifyProc(f.dialog_, &NoteDialogNotifier);
         f.dialogs_->SendNotify(f.dialog_, f.buffer_);
         f.dialogs_->SetNotifyProc(f.dialog_, nullptr);
         return f.noted_;
       }},
  };
  for (const Case& c : cases) {
    // The case before left "Rewritten" here.
    std::strcpy(buffer_, c.given);
    noted_.clear();
    EXPECT_EQ(c.call(*this), c.given) << c.what;
    // Shows that the rewrite took place; without it, the kept text above would prove nothing.
    EXPECT_STREQ(buffer_, kRewritten) << c.what;
  }
}

}  // namespace
