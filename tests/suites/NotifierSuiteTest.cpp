// The notifier suite as a client plug-in sees it: both published tables slot by slot, bad handles
// in every slot, and a real notifier read from an item's notify procedure.
#include "suites/NotifierSuite.h"

#include <array>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include <InProcessHostFixture.h>
#include <TestModelDialog.h>
#include <TestModelItem.h>
#include <gtest/gtest.h>

#include "SuiteLayout.h"
#include "handles/DialogAdapterMap.h"
#include "handles/ItemAdapterMap.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKNotifier.h"
#include "suites/NotifierAdapter.h"

namespace {

constexpr const char* kTestItemType = "ZEK Notifier Test Type";

// Slot names of each version, in table order, written out independently of the master list.
const std::vector<std::string> kVersion1Names = {"GetItem", "GetDialog", "IsNotifierType",
                                                 "GetNotifierType"};
const std::vector<std::string> kVersion2Names = {"GetItem", "GetDialog", "IsNotifierType",
                                                 "GetNotifierType", "SkipNextClipboardOperation"};

// Calls an entry with the handle and zeros for everything else; a result must be the neutral one.
template <typename R, typename... A>
void ExpectNeutral(R (*entry)(ZEKNotifierRef, A...), ZEKNotifierRef handle, const char* name) {
  // A void slot has no result to compare; for it, returning at all is the check. A{}... makes a
  // zero or null for each further parameter the slot's type declares.
  if constexpr (std::is_void_v<R>) {
    entry(handle, A{}...);
  } else {
    EXPECT_EQ(entry(handle, A{}...), R{}) << name;
  }
}
// The semicolon belongs to the macro because the version lists expand to bare entries. The
// signature columns go unused: ExpectNeutral deduces them from the slot's pointer. The macro needs
// variables named suite and handle where it expands.
#define ZEK_EXPECT_NEUTRAL(Name, Result, Params, neutral) ExpectNeutral(suite->Name, handle, #Name);

// Every slot of a version given the handle: neutral results, caller's buffer untouched.
template <typename Suite>
void SweepSlots(const Suite* suite, ZEKNotifierRef handle);
template <>
void SweepSlots(const ZEKNotifierSuite1* suite, ZEKNotifierRef handle) {
  ZEK_NOTIFIER_V1(ZEK_EXPECT_NEUTRAL)
}
template <>
void SweepSlots(const ZEKNotifierSuite2* suite, ZEKNotifierRef handle) {
  // The list passes 0 to the skip slot; the extra call below it gives a nonzero byte other than 1.
  ZEK_NOTIFIER_V2(ZEK_EXPECT_NEUTRAL)
  suite->SkipNextClipboardOperation(handle, 0xFF);
}
#undef ZEK_EXPECT_NEUTRAL

template <typename Suite>
void SweepWithArguments(const Suite* suite, ZEKNotifierRef handle) {
  // The sweep passes null types and buffers, which could alone explain a neutral answer. The calls
  // after it pass good arguments, so the bad handle is the one reason left to refuse.
  SweepSlots(suite, handle);
  EXPECT_EQ(suite->IsNotifierType(handle, kUserChangedNotifier), 0);
  char buffer[8] = "intact";
  suite->GetNotifierType(handle, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "intact");
}

// What the notify procedure read through the acquired suite.
struct Seen {
  ZEKItemRef procItem = nullptr;
  ZEKNotifierRef notifier = nullptr;
  ZEKItemRef item = nullptr;
  ZEKDialogRef dialog = nullptr;
  // isNullType starts at 1 so that the expected 0 has to come from the call.
  ZEKBool isUserChanged = 0, isBoundsChanged = 0, isNullType = 1;
  std::string full, cut, tooLarge = "intact", empty = "intact";
};

class NotifierSuiteTest : public InProcessHostFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override { client_ = AddQuietClient(clients); }
  void SetUp() override {
    InProcessHostFixture::SetUp();
    Start();
    // A static's initializer runs once, so the type is registered a single time for all tests of
    // the process.
    static const bool registered = (TestModelItem::RegisterAs(kTestItemType), true);
    (void)registered;
    TestModelDialog::Install();
    v1_ = static_cast<const ZEKNotifierSuite1*>(Acquire(1));
    v2_ = static_cast<const ZEKNotifierSuite2*>(Acquire(2));
    ASSERT_NE(v1_, nullptr);
    ASSERT_NE(v2_, nullptr);
    // seen_ and suite_ are static because a notify procedure has no context argument; they outlast
    // a test, so each SetUp sets them again.
    seen_ = {};
    suite_ = v2_;
  }
  void BeforeFinish() override {
    ZEKDialogList::Global().DeleteAll();
    ZEKDialog::SetFactory(nullptr);
    TestModelDialog::Take();
    for (int32_t version : {1, 2}) {
      // Releases just what Acquire got, to balance its calls; a version that was refused is not
      // released.
      if (acquired_[version]) host().Basic(client_)->ReleaseSuite(ZEK_NOTIFIER_SUITE, version);
    }
  }

  const void* Acquire(int32_t version) {
    const void* suite = nullptr;
    // Indexed by version number, so element 0 of the three stays unused; a refused version is
    // remembered as false.
    acquired_[version] =
        host().Basic(client_)->AcquireSuite(ZEK_NOTIFIER_SUITE, version, &suite) == 0;
    return suite;
  }

  ZEKDialog& NewDialog() { return *TestModelDialog::New(client_, "Notified", 2); }
  static ZEKItem* NewItem(ZEKDialog& dialog, int32_t id) {
    return dialog.CreateItem(id, kTestItemType, {}, {}, 0, 0);
  }
  static ZEKItemRef HandleOfItem(ZEKItem* item) {
    return ZEKSpace::HandleOf(ZEKSpace::ItemAdapterMap::Instance().Find(item));
  }
  static ZEKDialogRef HandleOfDialog(ZEKDialog* dialog) {
    return ZEKSpace::HandleOf(ZEKSpace::DialogAdapterMap::Instance().Find(dialog));
  }

  static inline Seen seen_;
  static inline const ZEKNotifierSuite2* suite_ = nullptr;

  static void ReadNotifier(ZEKItemRef item, ZEKNotifierRef notifier) {
    Seen& s = seen_;
    s.procItem = item;
    s.notifier = notifier;
    s.item = suite_->GetItem(notifier);
    s.dialog = suite_->GetDialog(notifier);
    s.isUserChanged = suite_->IsNotifierType(notifier, kUserChangedNotifier);
    s.isBoundsChanged = suite_->IsNotifierType(notifier, kBoundsChangedNotifier);
    s.isNullType = suite_->IsNotifierType(notifier, nullptr);
    // One byte larger than the biggest size accepted, and zeroed. The sizes tried are 16384, which
    // gives the whole type; 4, which gives three characters and the terminator; and 16385 and 0,
    // which must leave the buffer alone.
    std::vector<char> large(16385, '\0');
    suite_->GetNotifierType(notifier, large.data(), 16384);
    s.full = large.data();
    char cut[4];
    suite_->GetNotifierType(notifier, cut, sizeof cut);
    s.cut = cut;
    std::strcpy(large.data(), "intact");
    suite_->GetNotifierType(notifier, large.data(), 16385);
    s.tooLarge = large.data();
    suite_->GetNotifierType(notifier, large.data(), 0);
    s.empty = large.data();
    // No text edit: nothing to skip, and nothing breaks.
    suite_->SkipNextClipboardOperation(notifier, 1);
  }

  KXPluginRef client_ = nullptr;
  std::array<bool, 3> acquired_{};
  const ZEKNotifierSuite1* v1_ = nullptr;
  const ZEKNotifierSuite2* v2_ = nullptr;
};

TEST_F(NotifierSuiteTest, PublishedBlocksHoldTheMasterListEntriesInTableOrder) {
  // A table is its function pointers and nothing else, 4 in version 1 and 5 in version 2.
  static_assert(sizeof(ZEKNotifierSuite1) == 4 * sizeof(void*));
  static_assert(sizeof(ZEKNotifierSuite2) == 5 * sizeof(void*));
  struct Version {
    int32_t version;
    const void* acquired;
    const void* table;
    const std::vector<std::string>& names;
  };
  for (const Version& v : {Version{1, v1_, &kZEKNotifierSuite1, kVersion1Names},
                           Version{2, v2_, &kZEKNotifierSuite2, kVersion2Names}}) {
    SCOPED_TRACE(v.version);
    const auto slots = host().PublishedSlots(ZEK_NOTIFIER_SUITE, v.version);
    ASSERT_EQ(slots.size(), v.names.size());
    // A plug-in gets the published block itself, whose bytes must equal the table compiled in.
    EXPECT_EQ(v.acquired, static_cast<const void*>(slots.data()));
    EXPECT_EQ(std::memcmp(slots.data(), v.table, slots.size_bytes()), 0);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      // Names come from the slot's address through the master list, so two slots swapped in a
      // table would show up against the handwritten order.
      EXPECT_EQ(EntryNameOf(ZEKSpace::kNotifierSuiteSlots, slots[i]), v.names[i]) << "slot " << i;
    }
  }
  const void* missing = nullptr;
  EXPECT_NE(host().Basic(client_)->AcquireSuite(ZEK_NOTIFIER_SUITE, 3, &missing), 0);
}

TEST_F(NotifierSuiteTest, NotifyProcedureReadsItsNotifierThroughTheSuite) {
  ZEKDialog& dialog = NewDialog();
  ZEKItem* item = NewItem(dialog, 3);
  item->SetNotifyProc(&ReadNotifier);
  // A null type arrives as the user-changed notifier. The procedure has run when SendNotify
  // returns, so seen_ can be read at once.
  item->SendNotify(nullptr);

  const Seen& s = seen_;
  EXPECT_EQ(s.procItem, HandleOfItem(item));
  EXPECT_EQ(s.item, HandleOfItem(item));
  EXPECT_EQ(s.dialog, HandleOfDialog(&dialog));
  EXPECT_EQ(s.isUserChanged, 1);
  EXPECT_EQ(s.isBoundsChanged, 0);
  EXPECT_EQ(s.isNullType, 0);
  EXPECT_EQ(s.full, kUserChangedNotifier);
  EXPECT_EQ(s.cut, "ZEK");
  EXPECT_EQ(s.tooLarge, "intact");
  EXPECT_EQ(s.empty, "intact");
}

TEST_F(NotifierSuiteTest, DialogNotificationHasNoItem) {
  ZEKDialog& dialog = NewDialog();
  ZEKNotifier notifier(nullptr, &dialog, kActivateWindowNotifier);
  const ZEKNotifierRef handle = ZEKSpace::HandleOf(notifier.GetHandle());
  EXPECT_EQ(v1_->GetItem(handle), nullptr);
  EXPECT_EQ(v1_->GetDialog(handle), HandleOfDialog(&dialog));
  EXPECT_EQ(v1_->IsNotifierType(handle, kActivateWindowNotifier), 1);
  // With no item there is no text edit to skip for; the call has only to return.
  v2_->SkipNextClipboardOperation(handle, 1);
}

TEST_F(NotifierSuiteTest, EverySlotOfEveryVersionRefusesBadHandles) {
  ZEKDialog& dialog = NewDialog();
  ZEKItem* item = NewItem(dialog, 3);
  item->SetNotifyProc(&ReadNotifier);
  item->SendNotify(nullptr);
  // The notification is over, so its handle is retired: the notifier is gone while the adapter's
  // storage is still held.
  const ZEKNotifierRef retired = seen_.notifier;
  ASSERT_NE(retired, nullptr);

  // Its address is passed as a handle though it is none; it is still 0 at the end only if no slot
  // wrote through it.
  long local = 0;
  struct Case {
    const char* what;
    ZEKNotifierRef handle;
  };
  const std::array<Case, 4> cases = {{
      {"zero", nullptr},
      {"retired", retired},
      {"foreign", reinterpret_cast<ZEKNotifierRef>(&local)},
      {"wrong kind", reinterpret_cast<ZEKNotifierRef>(HandleOfItem(item))},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SweepWithArguments(v1_, c.handle);
    SweepWithArguments(v2_, c.handle);
  }

  // Once a later notification has come and gone, the first handle's storage is freed too.
  item->SendNotify(kBoundsChangedNotifier);
  SCOPED_TRACE("freed");
  // The second notification freed the first one's storage, so from here the handle must be refused
  // by its value alone, without reading what it points to.
  SweepWithArguments(v1_, retired);
  SweepWithArguments(v2_, retired);
  EXPECT_EQ(local, 0);
}

}  // namespace
