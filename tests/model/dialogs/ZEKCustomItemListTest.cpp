// Custom item types: registration and its codes, items built by the registering plug-in through
// the "Create Custom Item" message, untrusted answers, and the items an unregistration takes.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <zek/ZEKCustomItemMessage.h>

#include "ZEKDialogFixture.h"
#include "frame/ErrorCodes.h"
#include "model/dialogs/ZEKCustomItemList.h"
#include "model/dialogs/ZEKItem.h"

namespace {

// Checks how plug-ins register custom item types, how a dialog has the owning plug-in build an
// item, and how unregistering removes those items. Two plug-ins share one message handler, which
// records a create request in seen_ and then fills in the item through answer_; tests swap answer_
// to play a willing, silent or misbehaving plug-in. CreateItem looks the name up, sends the
// message to the plug-in that registered it and checks the returned handle before giving out an
// item.
constexpr const char* kGauge = "Gauge";
constexpr const char* kMeter = "Meter";
constexpr ZEKRect kBounds{5, 6, 25, 86};

// Starts with a dialog holding items 1 and 2 and with two started plug-ins that have registered no
// type. answer_ is empty at first, which leaves the message's item field as it came.
class ZEKCustomItemListTest : public ZEKDialogFixture {
 protected:
  // What the plug-in saw of one message.
  struct Seen {
    KXPluginRef receiver;
    std::string caller;
    ZEKCreateCustomItemMessage record;
    std::string typeName;
  };
  using Answer = std::function<ZEKItemRef(const ZEKCreateCustomItemMessage&)>;

  void SetUp() override {
    ZEKDialogFixture::SetUp();
    maker_ = AddAnsweringPlugin("Maker");
    other_ = AddAnsweringPlugin("Other");
    dialog_ = &NewDialog("Custom");
    AddItem(*dialog_, 1);
    AddItem(*dialog_, 2);
  }

  KXPluginRef AddAnsweringPlugin(const char* name) {
    const KXPluginRef plugin = host().AddPlugin(
        {name, std::string(name) + ".plugin"},
        [this](const char* caller, const char* selector, KXMessageData* data) -> KXErr {
          // Other selectors get 0 and are not recorded, so the size of seen_ counts create
          // requests.
          if (std::strcmp(selector, ZEK_CREATE_CUSTOM_ITEM_SELECTOR) != 0) return 0;
          auto* message = reinterpret_cast<ZEKCreateCustomItemMessage*>(data);
          // Copied before the answer is written, so the record shows the item field as the plug-in
          // received it. The name is kept as a string so that it compares by content.
          seen_.push_back({data->self, caller, *message, message->typeName});
          if (answer_) message->item = answer_(*message);
          return 0;
        });
    EXPECT_EQ(host().Startup(plugin), 0);
    return plugin;
  }

  static KXErr Register(KXPluginRef plugin, const char* name) {
    return CodeOf([&] { ZEKCustomItemList::RegisterType(plugin, name); });
  }
  static KXErr Unregister(KXPluginRef plugin, const char* name) {
    return CodeOf([&] { ZEKCustomItemList::UnregisterType(plugin, name); });
  }

  // Answers with an item of the test type made in the dialog, as the message asks.
  static Answer MakeIn(ZEKDialog& dialog) {
    // Holds the dialog by reference, so the dialog must outlive the answer. The item is built as
    // kItemType, not as the requested custom type.
    return [&dialog](const ZEKCreateCustomItemMessage& m) {
      return AddItem(dialog, m.itemID, kItemType, m.bounds)->GetItemRef();
    };
  }

  static KXErr NoInit(ZEKItemRef) { return 0; }

  KXPluginRef maker_ = nullptr;
  KXPluginRef other_ = nullptr;
  TestModelDialog* dialog_ = nullptr;
  Answer answer_;
  std::vector<Seen> seen_;
};

TEST_F(ZEKCustomItemListTest, RegistrationCodesFollowPrefixOwnerAndArguments) {
  // Nothing is registered yet, so there is no list, and unregistering reports not found rather
  // than failing on the null.
  EXPECT_EQ(ZEKCustomItemList::Global(), nullptr);
  EXPECT_EQ(Unregister(maker_, kGauge), kErrNotFound);
  struct Case {
    KXPluginRef plugin;
    const char* name;
    KXErr expected;
  };
  // The cases share one list and build on each other. Names that begin with exactly ZEK are
  // refused, while "zek gauge" and "ZEk gauge" pass and count as two different names. A taken name
  // is refused to the other plug-in and to its owner alike.
  const Case cases[] = {
      {maker_, "ZEK Gauge", kErrNotUnique},    {maker_, "ZEK", kErrNotUnique},
      {maker_, "zek gauge", kErrNone},         {maker_, "ZEk gauge", kErrNone},
      {other_, "zek gauge", kErrNotUnique},    {maker_, "zek gauge", kErrNotUnique},
      {nullptr, kGauge, kErrToolkitParameter}, {maker_, nullptr, kErrToolkitParameter},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Register(c.plugin, c.name), c.expected) << (c.name != nullptr ? c.name : "null");
  }
  ASSERT_NE(ZEKCustomItemList::Global(), nullptr);
  EXPECT_EQ(ZEKCustomItemList::Global()->Count(), 2);

  // A different plug-in, no plug-in or no name gets not found and leaves the entry in place, as
  // the owner's successful call afterwards shows.
  EXPECT_EQ(Unregister(other_, "zek gauge"), kErrNotFound);
  EXPECT_EQ(Unregister(nullptr, "zek gauge"), kErrNotFound);
  EXPECT_EQ(Unregister(maker_, nullptr), kErrNotFound);
  EXPECT_EQ(Unregister(maker_, "zek gauge"), kErrNone);
  EXPECT_EQ(Unregister(maker_, "zek gauge"), kErrNotFound);
  // Free again for anyone.
  EXPECT_EQ(Register(other_, "zek gauge"), kErrNone);
}

TEST_F(ZEKCustomItemListTest, UnknownNamesAndEmptyAnswersGiveNoItem) {
  // Before any registration there is no list to ask.
  EXPECT_EQ(dialog_->CreateItem(0, kGauge, kBounds, {}, 0, 0), nullptr);
  ASSERT_EQ(Register(maker_, kGauge), kErrNone);
  // An unregistered name ends at the lookup, so neither plug-in is asked.
  EXPECT_EQ(dialog_->CreateItem(0, kMeter, kBounds, {}, 0, 0), nullptr);
  EXPECT_TRUE(seen_.empty());

  // This time the request goes out, but answer_ is empty, so the item field stays null and the
  // dialog keeps its two items.
  EXPECT_EQ(dialog_->CreateItem(0, kGauge, kBounds, {}, 0, 0), nullptr);
  EXPECT_EQ(seen_.size(), 1u);
  EXPECT_EQ(ItemIDsOf(*dialog_), (std::vector<int32_t>{1, 2}));
}

TEST_F(ZEKCustomItemListTest, TheRegisteringPluginBuildsTheItemFromTheRequest) {
  // A second type with another owner, so that maker_ as the receiver shows the lookup goes by
  // name.
  ASSERT_EQ(Register(other_, kMeter), kErrNone);
  ASSERT_EQ(Register(maker_, kGauge), kErrNone);
  answer_ = MakeIn(*dialog_);
  // Passing 0 leaves the choice of id to the dialog: it holds 1 and 2, so the request carries 3.
  ZEKItem* item = dialog_->CreateItem(0, kGauge, kBounds, &NoInit, 0x1234, 0x55);

  ASSERT_NE(item, nullptr);
  // MakeIn built the item as kItemType, so the registered name was put on it after the plug-in
  // answered.
  EXPECT_STREQ(item->GetItemType(), kGauge);
  EXPECT_EQ(ItemIDsOf(*dialog_), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(dialog_->GetItem(ZEKDialog::kLastItemID), item);
  ASSERT_EQ(seen_.size(), 1u);
  const Seen& seen = seen_[0];
  EXPECT_EQ(seen.receiver, maker_);
  EXPECT_EQ(seen.caller, ZEK_CUSTOM_ITEM_CALLER);
  EXPECT_EQ(seen.record.header.check, kx::FourCC("KXCk"));
  EXPECT_EQ(seen.record.dialog, dialog_->GetDialogRef());
  EXPECT_EQ(seen.record.itemID, 3);
  EXPECT_EQ(seen.typeName, kGauge);
  EXPECT_EQ(seen.record.bounds, kBounds);
  EXPECT_EQ(seen.record.init, &NoInit);
  EXPECT_EQ(seen.record.userData, 0x1234);
  EXPECT_EQ(seen.record.item, nullptr);
  EXPECT_EQ(item->GetBoundsRect(), kBounds);
}

TEST_F(ZEKCustomItemListTest, UntrustedAnswersGiveNoItemAndLeaveEveryDialogAsItWas) {
  ASSERT_EQ(Register(maker_, kGauge), kErrNone);
  TestModelDialog& elsewhere = NewDialog("Elsewhere");
  AddItem(elsewhere, 1);

  // An item made in another dialog goes again.
  answer_ = MakeIn(elsewhere);
  EXPECT_EQ(dialog_->CreateItem(0, kGauge, kBounds, {}, 0, 0), nullptr);
  EXPECT_EQ(ItemIDsOf(elsewhere), (std::vector<int32_t>{1}));

  int notAHandle = 0;
  // An address that is no handle, the live handle of a dialog, and an address one byte past that
  // handle. These end in kErrParameter, whereas the item made in another dialog gave a plain null.
  const ZEKItemRef bogus[] = {
      reinterpret_cast<ZEKItemRef>(&notAHandle),
      reinterpret_cast<ZEKItemRef>(static_cast<void*>(dialog_->GetDialogRef())),
      reinterpret_cast<ZEKItemRef>(reinterpret_cast<uintptr_t>(dialog_->GetDialogRef()) + 1),
  };
  for (ZEKItemRef answer : bogus) {
    answer_ = [answer](const ZEKCreateCustomItemMessage&) { return answer; };
    EXPECT_EQ(CodeOf([&] { dialog_->CreateItem(0, kGauge, kBounds, {}, 0, 0); }), kErrParameter);
  }
  // Asking for its own type again while answering gets the plug-in nothing, not a recursion.
  answer_ = [this](const ZEKCreateCustomItemMessage&) {
    // Runs while the outer request is still open. The inner call returns null without sending a
    // second message, so the answer is null too and seen_ holds one record.
    ZEKItem* again = dialog_->CreateItem(0, kGauge, kBounds, {}, 0, 0);
    return again != nullptr ? again->GetItemRef() : nullptr;
  };
  seen_.clear();
  EXPECT_EQ(dialog_->CreateItem(0, kGauge, kBounds, {}, 0, 0), nullptr);
  EXPECT_EQ(seen_.size(), 1u);
  EXPECT_EQ(ItemIDsOf(*dialog_), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(ItemIDsOf(elsewhere), (std::vector<int32_t>{1}));
}

// Each gauge's destroy procedure takes the next gauge with it, so the walk meets items that went.
TEST_F(ZEKCustomItemListTest, UnregisterDeletesEveryItemOfTheTypeInEveryDialog) {
  ASSERT_EQ(Register(maker_, kGauge), kErrNone);
  ASSERT_EQ(Register(other_, kMeter), kErrNone);
  TestModelDialog& second = NewDialog("Second");
  AddItem(second, 1);
  std::vector<ZEKItem*> gauges;
  // The first and third gauges share a dialog and the second sits in the other one.
  for (TestModelDialog* dialog : {dialog_, &second, dialog_}) {
    answer_ = MakeIn(*dialog);
    gauges.push_back(dialog->CreateItem(0, kGauge, kBounds, {}, 0, 0));
    ASSERT_NE(gauges.back(), nullptr);
  }
  answer_ = MakeIn(second);
  ZEKItem* meter = second.CreateItem(0, kMeter, kBounds, {}, 0, 0);
  ASSERT_NE(meter, nullptr);
  // Static because a lambda that converts to a plain function pointer cannot capture.
  static ZEKItem* victim = nullptr;
  victim = gauges[2];
  // Set on the first gauge alone: destroying it also destroys the third, which the walk has yet to
  // reach in the same dialog. std::exchange empties victim before Destroy runs, so a null victim
  // at the end shows that the procedure ran.
  gauges[0]->SetDestroyProc(+[](ZEKItemRef) { std::exchange(victim, nullptr)->Destroy(); });

  // Collected while the items exist, because the pointers in gauges must not be followed after the
  // unregistration.
  std::vector<const void*> handles;
  for (ZEKItem* gauge : gauges)
    handles.push_back(gauge->GetItemRef());
  EXPECT_EQ(Unregister(maker_, kGauge), kErrNone);

  for (const void* handle : handles)
    EXPECT_FALSE(IsLive(handle));
  EXPECT_EQ(victim, nullptr);
  EXPECT_EQ(ItemIDsOf(*dialog_), (std::vector<int32_t>{1, 2}));
  // The meter shared this dialog with a gauge but is of another type, so it stays.
  EXPECT_EQ(ItemIDsOf(second), (std::vector<int32_t>{1, meter->GetID()}));
  EXPECT_STREQ(meter->GetItemType(), kMeter);
}

}  // namespace
