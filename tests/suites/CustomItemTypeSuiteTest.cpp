// Custom item types through the dialog suite: a client plug-in registers a type and answers
// "Create Custom Item" by building a push button through the acquired suites, in real platform
// dialogs.
#include <cstdint>
#include <cstring>
#include <string>

#include <DialogStyles.h>
#include <InProcessHostFixture.h>
#include <gtest/gtest.h>
#include <sim/Resources.h>
#include <zek/ZEKCustomItemMessage.h>
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

#include "frame/ErrorCodes.h"
#include "model/dialogs/ZEKCustomItemList.h"

namespace {

// Registers custom item types with the dialog suite and checks who makes the items, what they
// report and when they go. A CreateItem call for a registered type leads to a message to the
// owning plug-in; Answer() handles it by calling CreateItem again, this time for a push button,
// and hands the result back in the message. client_ owns the types, while rival_ tries to take one
// over and supplies the resources for the last test. SetUp must start the host before it can
// acquire the suites.
constexpr const char* kGauge = "Gauge Type";
constexpr const char* kPushButton = "ZEK Text Push Button Type";
constexpr ZEKRect kBounds{10, 10, 30, 110};

class CustomItemTypeSuiteTest : public InProcessHostFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override {
    client_ = host().AddPlugin({"Gauges", "Gauges.plugin"},
                               [this](const char*, const char* selector, KXMessageData* data) {
                                 return Answer(selector, data);
                               });
    clients.push_back(client_);
    rival_ = AddQuietClient(clients, {"Rival", "Rival.plugin"});
  }
  void SetUp() override {
    InProcessHostFixture::SetUp();
    Start();
    const void* suite = nullptr;
    ASSERT_EQ(host().Basic(client_)->AcquireSuite(ZEK_DIALOG_SUITE, 9, &suite), 0);
    dialogs_ = static_cast<const ZEKDialogSuite9*>(suite);
    ASSERT_EQ(host().Basic(client_)->AcquireSuite(ZEK_ITEM_SUITE, 10, &suite), 0);
    items_ = static_cast<const ZEKItemSuite10*>(suite);
    dialog_ = dialogs_->Create(client_, "Gauges", 0, kDocumentStyle, nullptr, 0, 0);
    ASSERT_NE(dialog_, nullptr);
  }
  // The pointers are tested and then cleared, so a SetUp that stopped early releases only what it
  // acquired, and a repeated call releases nothing.
  void BeforeFinish() override {
    if (dialogs_ != nullptr) host().Basic(client_)->ReleaseSuite(ZEK_DIALOG_SUITE, 9);
    if (items_ != nullptr) host().Basic(client_)->ReleaseSuite(ZEK_ITEM_SUITE, 10);
    dialogs_ = nullptr;
    items_ = nullptr;
  }

  // The client's answer: a push button made as asked, or the planted answer.
  KXErr Answer(const char* selector, KXMessageData* data) {
    // Messages with other selectors, such as those sent while the host starts and dialogs_ is
    // still null, get 0 here and go no further.
    if (std::strcmp(selector, ZEK_CREATE_CUSTOM_ITEM_SELECTOR) != 0) return 0;
    auto* m = reinterpret_cast<ZEKCreateCustomItemMessage*>(data);
    // Creation nests: the outer CreateItem for the custom type is still running while this one
    // makes the push button from the same id, bounds, init and user data.
    m->item = planted_ != nullptr ? planted_
                                  : dialogs_->CreateItem(m->dialog, m->itemID, kPushButton,
                                                         &m->bounds, m->init, m->userData, 0);
    return 0;
  }

  ZEKItemRef NewGauge(ZEKDialogRef dialog, ZEKUserData userData = 0) {
    return dialogs_->CreateItem(dialog, 0, kGauge, &kBounds, nullptr, userData, 0);
  }
  ZEKItemRef LastItem(ZEKDialogRef dialog) {
    ZEKItemRef item = nullptr;
    EXPECT_EQ(dialogs_->GetLastItem(dialog, &item), 0);
    return item;
  }

  KXPluginRef client_ = nullptr;
  KXPluginRef rival_ = nullptr;
  const ZEKDialogSuite9* dialogs_ = nullptr;
  const ZEKItemSuite10* items_ = nullptr;
  ZEKDialogRef dialog_ = nullptr;
  ZEKItemRef planted_ = nullptr;
};

TEST_F(CustomItemTypeSuiteTest, EntriesAnswerTheListsCodes) {
  struct Case {
    KXPluginRef plugin;
    const char* name;
    KXErr registered;
  };
  // The rows depend on their order: the first registers kGauge, which is why rival_ is refused in
  // the second. "ZEK Gauge Type" is refused too, though no earlier row registered that name.
  const Case cases[] = {
      {client_, kGauge, kErrNone},
      {rival_, kGauge, kErrNotUnique},
      {client_, "ZEK Gauge Type", kErrNotUnique},
      {nullptr, kGauge, kErrParameter},
      {client_, nullptr, kErrParameter},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialogs_->RegisterItemType(c.plugin, c.name), c.registered)
        << (c.name != nullptr ? c.name : "null");
  }
  EXPECT_EQ(dialogs_->UnregisterItemType(nullptr, kGauge), kErrParameter);
  // Another plug-in's attempt finds nothing and leaves the type in place, so the owner can still
  // remove it once on the next line.
  EXPECT_EQ(dialogs_->UnregisterItemType(rival_, kGauge), kErrNotFound);
  EXPECT_EQ(dialogs_->UnregisterItemType(client_, kGauge), kErrNone);
  EXPECT_EQ(dialogs_->UnregisterItemType(client_, kGauge), kErrNotFound);
}

TEST_F(CustomItemTypeSuiteTest, TheClientBuildsAPushButtonThatReportsTheCustomType) {
  ASSERT_EQ(dialogs_->RegisterItemType(client_, kGauge), 0);
  const ZEKItemRef gauge = NewGauge(dialog_, 0x77);

  ASSERT_NE(gauge, nullptr);
  // Answer() asked for kPushButton, yet the finished item reports the registered name.
  EXPECT_STREQ(items_->GetItemType(gauge), kGauge);
  EXPECT_EQ(items_->GetDialog(gauge), dialog_);
  EXPECT_EQ(items_->GetUserData(gauge), 0x77);
  EXPECT_EQ(LastItem(dialog_), gauge);
  ZEKItemRef first = nullptr;
  EXPECT_EQ(dialogs_->GetFirstItem(dialog_, &first), 0);
  EXPECT_EQ(first, gauge);  // listed once
  // Creating the inner push button sends no request of its own, so one gauge gives one message.
  int messages = 0;
  for (const kxhost::MessageRecord& m : host().Messages()) {
    if (m.selector != ZEK_CREATE_CUSTOM_ITEM_SELECTOR) continue;
    ++messages;
    EXPECT_EQ(m.to, client_);
    EXPECT_EQ(m.caller, ZEK_CUSTOM_ITEM_CALLER);
  }
  EXPECT_EQ(messages, 1);
}

TEST_F(CustomItemTypeSuiteTest, ABogusAnswerGivesNoItem) {
  ASSERT_EQ(dialogs_->RegisterItemType(client_, kGauge), 0);
  // An ordinary item goes in first, so that LastItem() can show that the two refused answers left
  // nothing behind it.
  const ZEKItemRef kept = dialogs_->CreateItem(dialog_, 0, kPushButton, &kBounds, nullptr, 0, 0);
  int notAnItem = 0;
  planted_ = reinterpret_cast<ZEKItemRef>(&notAnItem);
  EXPECT_EQ(NewGauge(dialog_), nullptr);
  // This is a real handle, but a dialog's and not an item's.
  planted_ = reinterpret_cast<ZEKItemRef>(dialog_);
  EXPECT_EQ(NewGauge(dialog_), nullptr);
  EXPECT_EQ(LastItem(dialog_), kept);
  EXPECT_STREQ(items_->GetItemType(kept), kPushButton);
}

TEST_F(CustomItemTypeSuiteTest, UnregisterDestroysTheTypesItemsInEveryOpenDialog) {
  ASSERT_EQ(dialogs_->RegisterItemType(client_, kGauge), 0);
  const ZEKDialogRef second = dialogs_->Create(client_, "Second", 0, kDocumentStyle, nullptr, 0, 0);
  ASSERT_NE(second, nullptr);
  // The button is not of the custom type, so it must outlast the gauge created after it in the
  // same dialog.
  const ZEKItemRef button = dialogs_->CreateItem(second, 0, kPushButton, &kBounds, nullptr, 0, 0);
  ASSERT_NE(NewGauge(dialog_), nullptr);
  ASSERT_NE(NewGauge(second), nullptr);

  EXPECT_EQ(dialogs_->UnregisterItemType(client_, kGauge), 0);
  EXPECT_EQ(LastItem(dialog_), nullptr);
  EXPECT_EQ(LastItem(second), button);
  EXPECT_STREQ(items_->GetItemType(button), kPushButton);
}

TEST_F(CustomItemTypeSuiteTest, ShutdownDropsTheRegistrations) {
  ASSERT_EQ(dialogs_->RegisterItemType(client_, kGauge), 0);
  // The list exists once a type is registered; after the restart there must be no global list at
  // all.
  ASSERT_NE(ZEKCustomItemList::Global(), nullptr);
  Restart();
  EXPECT_EQ(ZEKCustomItemList::Global(), nullptr);
}

// A 'CNTL' of definition 1090 in another plug-in's dialog resources names the type by its title:
// the type's plug-in makes the item, and the title is not set as its text.
TEST_F(CustomItemTypeSuiteTest, ControlResourceOfTheCustomDefinitionCreatesTheRegisteredType) {
  constexpr const char* kKnob = "Acme Knob";
  ASSERT_EQ(dialogs_->RegisterItemType(client_, kKnob), 0);
  constexpr int16_t kID = 128;
  constexpr uint8_t kControlKind = 7;
  // The resources are linked by id: 'DLOG' 128 names item list 128, whose one item names 'CNTL'
  // 129. A control definition id is sixteen times the definition's resource id plus a variation,
  // so 1090 * 16 = 17440 selects definition 1090 with variation 0.
  host()
      .ResourceFile(rival_)
      .Add(kx::FourCC("DLOG"), kID, sim::DialogTemplate({40, 40, 240, 340}, kID, "Knobs"))
      .Add(kx::FourCC("DITL"), kID,
           sim::DialogItemList({sim::ResourceItem(kControlKind, {10, 10, 30, 110}, 129)}))
      .Add(kx::FourCC("CNTL"), 129,
           sim::ControlTemplate({{}, 0, 0, 0, 1090 * 16, kKnob, std::nullopt}));
  // Counts over the host's whole message log, so the test takes the difference between before and
  // after the dialog is made.
  const auto createMessages = [this] {
    int count = 0;
    for (const kxhost::MessageRecord& m : host().Messages())
      count += m.selector == ZEK_CREATE_CUSTOM_ITEM_SELECTOR ? 1 : 0;
    return count;
  };
  const int before = createMessages();
  ZEKDialogRef knobs = dialogs_->Create(rival_, "Knobs", kID, kDocumentStyle, nullptr, 0, 0);
  ASSERT_NE(knobs, nullptr);
  const ZEKItemRef knob = dialogs_->GetItem(knobs, 1);
  ASSERT_NE(knob, nullptr);
  EXPECT_STREQ(items_->GetItemType(knob), kKnob);
  EXPECT_EQ(items_->GetTextLength(knob), 0);
  ZEKRect bounds{};
  items_->GetBoundsRect(knob, &bounds);
  EXPECT_EQ(bounds.right, 110);
  EXPECT_EQ(createMessages() - before, 1);
  dialogs_->Destroy(knobs);
}

}  // namespace
