// The dialog suite as a client plug-in sees it: every published table slot by slot against the
// layout written out in data/, bad handles and handles of no back end in every slot of every
// version, and real calls.
#include <zek/ZEKDialogSuite.h>
#include <zek/ZEKItemSuite.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <DialogStyles.h>
#include <TestModelDialog.h>
#include <TestModelItem.h>
#include <gtest/gtest.h>

#include "SuiteClientFixture.h"
#include "SuiteLayout.h"
#include "tests/handles/TestRef.h"

#include "handles/BoundaryScope.h"
#include "handles/Verify.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItemFactory.h"
#include "suites/DialogAdapter.h"
#include "suites/DialogSuiteEntries.h"
#include "suites/DialogSuiteEntry.h"
#include "suites/ItemHandles.h"

namespace {

// Passed to the fixture's constructor and used as the default type in NewItem, so plain items are
// created under this name unless a test asks for another.
constexpr const char* kTestItemType = "ZEK Dialog Suite Test Type";
constexpr ZEKRect kZeroRect{};

// One slot called with the handle and zeros for everything else; its result must be the neutral
// one, except that Validate answers validated (the handle itself when it verifies). Creators that
// take no dialog handle are left out, apart from the code entries.
template <typename R>
void SweepSlot(R (*entry)(), ZEKDialogRef, ZEKDialogRef, const char*, const auto&) {
  // A slot without parameters has no handle to refuse, so it is only called and its result is
  // ignored.
  entry();
}
// The first parameter type decides what happens. Slots that take a dialog get the handle under
// test, slots that return KXErr without taking one get zeros, and other slots are not called.
// Rest{}... value-initializes each remaining argument, so numbers become 0 and pointers become
// null.
template <typename R, typename First, typename... Rest>
void SweepSlot(R (*entry)(First, Rest...), ZEKDialogRef handle, ZEKDialogRef validated,
               const char* name, const auto& neutral) {
  if constexpr (std::is_same_v<First, ZEKDialogRef>) {
    if constexpr (std::is_void_v<R>) {
      entry(handle, Rest{}...);
    } else if constexpr (std::is_same_v<decltype(entry), decltype(&ZEKDialogSuite_Validate)>) {
      // This branch covers every slot with the same signature as Validate, so the address
      // comparison picks out Validate itself. The others still have to return their neutral value.
      // The branch passes the handle alone because the signature has no further parameters.
      EXPECT_EQ(entry(handle), entry == &ZEKDialogSuite_Validate ? validated : neutral) << name;
    } else {
      EXPECT_EQ(entry(handle, Rest{}...), neutral) << name;
    }
  } else if constexpr (std::is_same_v<R, KXErr>) {
    // An entry of this kind is compared with its listed neutral code, not with 0, because a KXErr
    // result may be an error even when every argument is zero.
    EXPECT_EQ(entry(First{}, Rest{}...), neutral) << name;
  }
}

// One slot of a live handle called with zeros and null pointers for everything else, for no
// result in particular; Destroy is left out, so the handle stays live through the sweep.
template <typename R, typename... Rest>
void CallSlot(R (*entry)(Rest...), ZEKDialogRef, const char*) {
  // Chosen for slots whose first parameter is not a dialog handle. They are skipped, and the cast
  // only marks the parameter as used.
  static_cast<void>(entry);
}
// More specialized than the overload above, so overload resolution prefers it whenever the first
// parameter is a ZEKDialogRef.
template <typename R, typename... Rest>
void CallSlot(R (*entry)(ZEKDialogRef, Rest...), ZEKDialogRef handle, const char* name) {
  // The slot is recognized by the name the table macro passes in, so a renamed Destroy slot would
  // no longer be skipped and would end the handle in the middle of the sweep.
  if (std::strcmp(name, "Destroy") != 0) entry(handle, Rest{}...);
}

// Visits every slot of the version's table as visit(entry, name, neutral result).
#define ZEK_SWEEP_SLOT(Name, Result, Params, neutral) \
  visit(suite->Name, #Name, ZEKSpace::DialogNeutral::Name);
// Each version has its own macro list, and the expansion names members that a different suite
// struct may lack. The if constexpr branches keep the lists that do not belong to Suite from being
// instantiated. A new version needs a branch here as well as a line in VisitEveryVersion; without
// the branch, the sweep compiles and visits nothing for it.
template <typename Suite, typename Visit>
void SweepVersion(const Suite* suite, Visit visit) {
  if constexpr (std::is_same_v<Suite, ZEKDialogSuite2>) {
    ZEK_DIALOG_V2(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKDialogSuite3>) {
    ZEK_DIALOG_V3(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKDialogSuite4>) {
    ZEK_DIALOG_V4(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKDialogSuite5>) {
    ZEK_DIALOG_V5(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKDialogSuite6>) {
    ZEK_DIALOG_V6(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKDialogSuite7>) {
    ZEK_DIALOG_V7(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKDialogSuite8>) {
    ZEK_DIALOG_V8(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKDialogSuite9>) {
    ZEK_DIALOG_V9(ZEK_SWEEP_SLOT)
  }
}
#undef ZEK_SWEEP_SLOT

class DialogSuiteTest : public SuiteClientFixture {
 protected:
  // The versions that must be published. The constructor hands them to the fixture, and the layout
  // test expects exactly one golden entry for each, so the list and the data file have to change
  // together.
  static constexpr std::array<int32_t, 8> kVersions = {2, 3, 4, 5, 6, 7, 8, 9};

  DialogSuiteTest()
      : SuiteClientFixture(ZEK_DIALOG_SUITE, {kVersions.begin(), kVersions.end()}, kTestItemType) {}

  // The base set-up comes first because the version 9 table is looked up through the fixture. Most
  // direct calls in the tests go through this newest table.
  void SetUp() override {
    SuiteClientFixture::SetUp();
    suite_ = Suite<ZEKDialogSuite9>(9);
  }
  // The visitor is passed by value to each sweep, so a visitor that gathers results must do so
  // through references, as the lambdas here do.
  template <typename Visit>
  void VisitEveryVersion(Visit visit) {
    SweepVersion(Suite<ZEKDialogSuite2>(2), visit);
    SweepVersion(Suite<ZEKDialogSuite3>(3), visit);
    SweepVersion(Suite<ZEKDialogSuite4>(4), visit);
    SweepVersion(Suite<ZEKDialogSuite5>(5), visit);
    SweepVersion(Suite<ZEKDialogSuite6>(6), visit);
    SweepVersion(Suite<ZEKDialogSuite7>(7), visit);
    SweepVersion(Suite<ZEKDialogSuite8>(8), visit);
    SweepVersion(Suite<ZEKDialogSuite9>(9), visit);
  }
  // The second argument is the answer expected from Validate: null for a handle that must be
  // refused, the handle itself for one that verifies. All other slots are held to their neutral
  // results either way.
  void SweepEveryVersion(ZEKDialogRef handle, ZEKDialogRef validated) {
    VisitEveryVersion([&](auto entry, const char* name, const auto& neutral) {
      SweepSlot(entry, handle, validated, name, neutral);
    });
  }
  // Only for handles that do not verify, since null is expected from Validate. The sweep passes
  // null for out pointers, so the calls after it supply real records to show that a refused handle
  // leaves them unwritten.
  void SweepAll(ZEKDialogRef handle) {
    SweepEveryVersion(handle, nullptr);
    // The out records of a failing call stay as they were.
    ZEKRect rect{1, 2, 3, 4};
    suite_->GetBoundsRect(handle, &rect);
    EXPECT_EQ(rect.bottom, 3);
    // The address of rect serves as a recognizable non-null value. If the call cleared the result
    // to null or stored another handle, the comparison after it would fail.
    ZEKItemRef item = reinterpret_cast<ZEKItemRef>(&rect);
    EXPECT_EQ(suite_->GetFirstItem(handle, &item), ZEK_DIALOG_ERR_PARM);
    EXPECT_EQ(item, reinterpret_cast<ZEKItemRef>(&rect));
    char text[4] = "abc";
    suite_->GetText(handle, text, sizeof text);
    EXPECT_STREQ(text, "abc");
  }
  // The id 1000 is what GetID must still return in the bad-handle test after the sweeps.
  ZEKDialogRef NewDialog() {
    return suite_->Create(client_, "Suite", 1000, kPaletteStyle, nullptr, 0, 0);
  }
  ZEKItemRef NewItem(ZEKDialogRef dialog, int32_t id, const char* type = kTestItemType) {
    return suite_->CreateItem(dialog, id, type, &kZeroRect, nullptr, 0, 0);
  }
  // The downcast is unchecked, so pass only a live handle made by Create. A toolkit dialog or a
  // test back end must not come through here.
  static ZEKDialog* ModelOf(ZEKDialogRef dialog) {
    return static_cast<ZEKSpace::DialogAdapter*>(ZEKSpace::VerifyDialogRef(dialog))->GetDialog();
  }

  const ZEKDialogSuite9* suite_ = nullptr;
};

TEST_F(DialogSuiteTest, PublishedBlocksMatchTheGoldenLayout) {
  // Reads slot names by version. The size is compared before the loop so that a version missing
  // from or added to the data file is noticed.
  const auto layout = ReadSuiteLayout("dialog_suite_layout.txt");
  ASSERT_EQ(layout.size(), kVersions.size());
  // Address and byte size of each table as the suite defines it, to be compared with the block the
  // host has published.
  const std::map<int32_t, std::pair<const void*, std::size_t>> tables = {
      {2, {&kZEKDialogSuite2, sizeof kZEKDialogSuite2}},
      {3, {&kZEKDialogSuite3, sizeof kZEKDialogSuite3}},
      {4, {&kZEKDialogSuite4, sizeof kZEKDialogSuite4}},
      {5, {&kZEKDialogSuite5, sizeof kZEKDialogSuite5}},
      {6, {&kZEKDialogSuite6, sizeof kZEKDialogSuite6}},
      {7, {&kZEKDialogSuite7, sizeof kZEKDialogSuite7}},
      {8, {&kZEKDialogSuite8, sizeof kZEKDialogSuite8}},
      {9, {&kZEKDialogSuite9, sizeof kZEKDialogSuite9}}};
  for (int32_t version : kVersions) {
    SCOPED_TRACE(version);
    const auto& names = layout.at(version);
    const auto slots = host().PublishedSlots(ZEK_DIALOG_SUITE, version);
    // Both sizes are asserted before anything is indexed or compared: the first keeps names[i] in
    // range, the second keeps memcmp inside both tables.
    ASSERT_EQ(slots.size(), names.size());
    ASSERT_EQ(slots.size_bytes(), tables.at(version).second);
    // The pointer the client acquired has to be the published block itself, while the memcmp below
    // checks its contents against the suite's own table.
    EXPECT_EQ(suites_.at(version), static_cast<const void*>(slots.data()));
    EXPECT_EQ(std::memcmp(slots.data(), tables.at(version).first, slots.size_bytes()), 0);
    // Collects the entry addresses. If two slots held the same function, the set would end up
    // smaller than the table.
    std::set<KXProc> distinct;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      EXPECT_NE(slots[i], nullptr) << i;
      EXPECT_NE(slots[i], host().Undefined(plugin())) << i;
      EXPECT_EQ(EntryNameOf(ZEKSpace::kDialogSuiteSlots, slots[i]), names[i]) << "slot " << i;
      distinct.insert(slots[i]);
    }
    EXPECT_EQ(distinct.size(), slots.size());
  }
  // Versions 1 and 10 lie just outside the published range of 2 to 9, so acquiring either must
  // give a non-zero error.
  const void* missing = nullptr;
  EXPECT_NE(host().Basic(client_)->AcquireSuite(ZEK_DIALOG_SUITE, 1, &missing), 0);
  EXPECT_NE(host().Basic(client_)->AcquireSuite(ZEK_DIALOG_SUITE, 10, &missing), 0);
}

TEST_F(DialogSuiteTest, EverySlotAnswersNeutrallyForBadHandles) {
  SweepAll(nullptr);
  // The address of a plain local is non-null but was never issued as a handle.
  int local = 0;
  SweepAll(reinterpret_cast<ZEKDialogRef>(&local));
  ZEKDialogRef owner = NewDialog();
  ASSERT_NE(owner, nullptr);
  ZEKItemRef item = suite_->CreateItem(owner, 3, kTestItemType, &kZeroRect, nullptr, 0, 0);
  ASSERT_NE(item, nullptr);
  // A live handle of the wrong kind: the item exists, yet every dialog slot has to refuse it.
  SweepAll(reinterpret_cast<ZEKDialogRef>(item));

  ZEKDialogRef gone = NewDialog();
  {
    ZEKSpace::BoundaryScope call;  // the handle stays retired, not freed, while a call is open
    suite_->Destroy(gone);
    SweepAll(gone);
  }
  // The same handle once more after the scope has closed, so both the retired and the freed state
  // are swept.
  SweepAll(gone);
  // The sweeps call Destroy too. The owner still answers with its id, so passing its item's handle
  // did not take the dialog down.
  EXPECT_EQ(suite_->GetID(owner), 1000);
}

// Toolkit dialog handles: a live one takes every slot with zeros and null pointers unharmed; a
// destroyed one, retired and then freed, answers neutrally everywhere.
TEST_F(DialogSuiteTest, ToolkitDialogHandlesTakeEverySlotOfEveryVersion) {
  const ZEKDialogRef live = suite_->CreateRYXDialog(client_, "Sweep", 0, 1, nullptr, 0, 0);
  ASSERT_NE(live, nullptr);
  // Gives the dialog one item, so that the slots dealing with items do not run only against an
  // empty dialog.
  ZEKItemRef item = NewItem(live, 3, "ZEK Text Push Button Type");
  ASSERT_NE(item, nullptr);
  // The neutral value is dropped here because a live dialog may rightly answer something else.
  // What counts is that the calls return and that Validate still accepts the handle afterwards.
  VisitEveryVersion(
      [&](auto entry, const char* name, const auto&) { CallSlot(entry, live, name); });
  EXPECT_EQ(suite_->Validate(live), live);
  suite_->Destroy(live);

  const ZEKDialogRef gone = suite_->CreateRYXDialog(client_, "Sweep", 0, 1, nullptr, 0, 0);
  ASSERT_NE(gone, nullptr);
  {
    ZEKSpace::BoundaryScope call;
    suite_->Destroy(gone);
    SweepAll(gone);
  }
  SweepAll(gone);
}

TEST_F(DialogSuiteTest, CallsReachTheDialog) {
  ZEKDialogRef dialog = NewDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(suite_->Validate(dialog), dialog);
  EXPECT_STREQ(suite_->GetDialogName(dialog), "Suite");
  EXPECT_EQ(suite_->GetPluginRef(dialog), client_);

  // Has bits set in both 32-bit halves, so a slot that cut user data to 32 bits would return a
  // different value. Reading it back through version 2 checks the oldest table for the same.
  const ZEKUserData wide = static_cast<ZEKUserData>(0x123456789ABCDEF0);
  suite_->SetUserData(dialog, wide);
  EXPECT_EQ(suite_->GetUserData(dialog), wide);
  EXPECT_EQ(Suite<ZEKDialogSuite2>(2)->GetUserData(dialog), wide);

  suite_->SetDefaultItemID(dialog, 7);
  EXPECT_EQ(suite_->GetDefaultItemID(dialog), 7);
  // Looks at the model object directly, which shows that the id went to the dialog and was not
  // merely kept by the suite layer.
  auto* model = static_cast<TestModelDialog*>(ModelOf(dialog));
  EXPECT_EQ(model->GetDefaultButtonID(), 7);

  // Any non-zero truth value must read back as exactly 1. Updates are switched off before each
  // value, so the state left by the previous round cannot satisfy the check.
  for (ZEKBool truth : {ZEKBool{2}, ZEKBool{0xFF}}) {
    suite_->SetUpdateEnabled(dialog, 0);
    suite_->SetUpdateEnabled(dialog, truth);
    EXPECT_EQ(suite_->IsUpdateEnabled(dialog), 1);
  }

  // Starts out non-null, so the null seen afterwards must have been written by the call. An empty
  // dialog is a success with no item, whereas a null out pointer is an error.
  ZEKItemRef first = reinterpret_cast<ZEKItemRef>(&first);
  EXPECT_EQ(suite_->GetFirstItem(dialog, &first), 0);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(suite_->GetFirstItem(dialog, nullptr), ZEK_DIALOG_ERR_PARM);
  ZEKItemRef a = suite_->CreateItem(dialog, 3, kTestItemType, &kZeroRect, nullptr, 0, 0);
  ZEKItemRef b = suite_->CreateItem(dialog, 4, kTestItemType, &kZeroRect, nullptr, 0, 0);
  EXPECT_EQ(suite_->GetItem(dialog, 4), b);
  EXPECT_EQ(suite_->GetNextItem(dialog, nullptr), a);
  // The dialog holds two items here. These indexes are refused with the toolkit's parameter error,
  // while index 0 moves b to the front, so that asking for the item after null changes from a to
  // b.
  for (int32_t index : {-1, 3, INT32_MAX}) {
    EXPECT_EQ(suite_->SetItemIndex(dialog, b, index), kErrToolkitParameter) << index;
  }
  EXPECT_EQ(suite_->SetItemIndex(dialog, b, 0), 0);
  EXPECT_EQ(suite_->GetNextItem(dialog, nullptr), b);
  EXPECT_EQ(suite_->CreateItem(dialog, 5, "ZEK No Such Type", &kZeroRect, nullptr, 0, 0), nullptr);
  EXPECT_EQ(suite_->CreateItem(dialog, 5, nullptr, &kZeroRect, nullptr, 0, 0), nullptr);
  // Neither failed creation may leave an item behind under id 5.
  EXPECT_EQ(suite_->GetItem(dialog, 5), nullptr);

  suite_->Destroy(dialog);
  // Neutral results differ by slot: the style gives -1, the id 0 and the forced-on-screen query 1.
  // A zeroed return value would therefore not do for all of them.
  EXPECT_EQ(suite_->GetDialogStyle(dialog), -1);
  EXPECT_EQ(suite_->GetID(dialog), 0);
  EXPECT_EQ(suite_->IsForcedOnScreen(dialog), 1);
}

TEST_F(DialogSuiteTest, TextCopiesStayInsideTheirLength) {
  ZEKDialogRef dialog = NewDialog();
  suite_->SetText(dialog, "Hello");
  EXPECT_EQ(suite_->GetTextLength(dialog), 5);
  EXPECT_EQ(suite_->GetTextLengthW(dialog), 5);
  // The length counts the terminator. With 2 the copy is "H" and a zero, with 1 only the zero, and
  // with 0 or -1 nothing may be written. The values 65535, 65536 and 70000 go up to and past the
  // 16-bit limit.
  for (int32_t length : {-1, 0, 1, 2, 65535, 65536, 70000}) {
    SCOPED_TRACE(length);
    // Sixteen elements longer than the largest length tested, so that even at 70000 there are
    // filler characters left that would reveal an overrun.
    std::vector<char> buffer(70016, 'x');
    suite_->GetText(dialog, buffer.data(), length);
    const std::size_t used = length > 0 ? static_cast<std::size_t>(length) : 0;
    for (std::size_t i = used; i < buffer.size(); ++i)
      ASSERT_EQ(buffer[i], 'x') << i;
    if (length >= 1) {
      EXPECT_EQ(std::string(buffer.data()), std::string("Hello").substr(0, used - 1));
    }
    // For the UTF-16 call the length counts char16_t units, not bytes, so the same filler check
    // applies with the same numbers.
    std::vector<char16_t> wide(70016, u'x');
    suite_->GetTextW(dialog, wide.data(), length);
    for (std::size_t i = used; i < wide.size(); ++i)
      ASSERT_EQ(wide[i], u'x') << i;
    if (length >= 1) {
      // The terminator follows either the cut text or the whole of it: index 1 for length 2, index
      // 5 for length 70000.
      EXPECT_EQ(wide[std::min<std::size_t>(used - 1, 5)], 0);
    }
  }
  // A null buffer is ignored, and setting a null text keeps the old one, so the length is still 5.
  suite_->GetText(dialog, nullptr, 10);
  suite_->SetText(dialog, nullptr);
  EXPECT_EQ(suite_->GetTextLength(dialog), 5);
}

// A title held in one form reads in the other, as the item's text does: a translated title comes
// as UTF-16 text and a plug-in reads it in 8 bits.
TEST_F(DialogSuiteTest, TextReadsInTheOtherFormThanItWasSet) {
  ZEKDialogRef dialog = NewDialog();
  char narrow[16] = {};
  suite_->SetTextW(dialog, u"Find Text");
  suite_->GetText(dialog, narrow, sizeof narrow);
  EXPECT_STREQ(narrow, "Find Text");
  char16_t wide[16] = {};
  // Shorter than the title set before it, so characters left over from "Find Text" would show up
  // in the comparison.
  suite_->SetText(dialog, "Find");
  suite_->GetTextW(dialog, wide, 16);
  EXPECT_EQ(std::u16string(wide), u"Find");
}

// The dialog builds the group from its own plug-in's resources: the plug-in and the pointer
// passed in must be there but are not used, nor is the first word.
TEST_F(DialogSuiteTest, GroupsFromResourcesGoToTheDialogWithIDUserDataAndOptions) {
  ZEKDialogRef dialog = NewDialog();
  int data = 0;
  // Empties the log so that the comparison at the end sees only the calls made by this test.
  TestModelDialog::Take();
  EXPECT_EQ(suite_->CreateItemGroupFromResource(dialog, client_, &data, 128, 1, 2, 3), nullptr);
  EXPECT_EQ(suite_->CreateItemGroupFromResource(dialog, nullptr, &data, 128, 1, 2, 3), nullptr);
  EXPECT_EQ(suite_->CreateItemGroupFromResource(dialog, client_, nullptr, 128, 1, 2, 3), nullptr);
  // All three calls return null, so only the log tells them apart. It holds one entry: the calls
  // with a null plug-in or null pointer never got to the dialog. The entry shows 128, 2 and 3, and
  // the 1 is missing from it.
  EXPECT_EQ(TestModelDialog::Take(),
            (TestModelDialog::Log{"Suite: CreateItemGroupFromResource 128 2 3"}));
}

// The toolkit route: a toolkit dialog that the same entries serve, and that a model dialog treats
// as another back end's; its handle goes with Destroy.
TEST_F(DialogSuiteTest, CreateRYXDialogMakesAToolkitDialogTheEntriesServe) {
  ZEKDialogRef dialog = suite_->CreateRYXDialog(client_, "RYX", 2000, 1, nullptr, 0x5A5A, 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(suite_->GetUserData(dialog), 0x5A5A);
  EXPECT_EQ(suite_->GetPluginRef(dialog), client_);
  EXPECT_EQ(suite_->RunModal(dialog), 0) << "a document window does not block";
  ZEKItemRef button =
      suite_->CreateItem(dialog, 1, "ZEK Text Push Button Type", &kZeroRect, nullptr, 0, 0);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(suite_->GetItem(dialog, 1), button);
  EXPECT_EQ(suite_->CreateItem(dialog, 2, "ZEK Text Edit Type", &kZeroRect, nullptr, 0, 0), nullptr)
      << "a type the toolkit back end does not make yet";

  ZEKDialogRef model = NewDialog();
  EXPECT_EQ(suite_->GetNextItem(model, button), nullptr);
  // A toolkit item is known but belongs to a different back end, which gives this code. An item of
  // no back end gives ZEK_DIALOG_ERR_PARM instead, as a later test checks.
  EXPECT_EQ(suite_->SetItemIndex(model, button, 0), (KXErr)KX_FOURCC('!', 'I', 'M', 'P'));
  suite_->DestroyItem(model, button);
  EXPECT_EQ(suite_->GetItem(dialog, 1), button) << "a model dialog leaves a toolkit item alone";

  suite_->Destroy(dialog);
  EXPECT_EQ(suite_->GetUserData(dialog), 0);
  EXPECT_EQ(suite_->RunModal(dialog), 0);
  // Also passes the extreme values of the two integer arguments; a dialog must still come back.
  ZEKDialogRef bare =
      suite_->CreateRYXDialog(nullptr, nullptr, INT32_MIN, INT32_MAX, nullptr, 0, 0);
  EXPECT_NE(bare, nullptr) << "no plug-in, no name: a dialog without resource items";
  suite_->Destroy(bare);
}

// A dialog handle of no back end: it verifies, and every entry that reaches one of its operations
// answers neutrally, also where an item of a real dialog comes along.
TEST_F(DialogSuiteTest, AHandleOfAnotherBackEndGetsNeutralResults) {
  // Lives on the stack and the handle refers to it, so it must outlast every call that uses the
  // handle.
  suites_test::TestDialogRef refusing;
  const ZEKDialogRef handle = ZEKSpace::HandleOf<ZEKSpace::DialogRefTarget>(&refusing);
  // Validate is expected to return the handle itself, unlike in SweepAll, because this handle
  // verifies and only its operations decline.
  SweepEveryVersion(handle, handle);
  ZEKRect rect{1, 2, 3, 4};
  suite_->GetBoundsRect(handle, &rect);
  // Here the rectangle is overwritten with zeros, whereas a handle that does not verify leaves it
  // as it was. GetLastItem, by contrast, leaves its out value alone in this case too.
  EXPECT_EQ(rect.bottom, 0);
  ZEKItemRef out = reinterpret_cast<ZEKItemRef>(&rect);
  EXPECT_EQ(suite_->GetLastItem(handle, &out), ZEK_DIALOG_ERR_PARM);
  EXPECT_EQ(out, reinterpret_cast<ZEKItemRef>(&rect));

  ZEKDialogRef dialog = NewDialog();
  ZEKItemRef item = NewItem(dialog, 3);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(suite_->GetNextItem(handle, item), nullptr);
  EXPECT_EQ(suite_->SetItemIndex(handle, item, 0), ZEK_DIALOG_ERR_PARM);
  EXPECT_EQ(suite_->CreateItemInGroup(handle, item, 4, kTestItemType, &kZeroRect, nullptr, 0, 0),
            nullptr);
  suite_->DestroyItem(handle, item);
  // The item's own dialog still has it, so DestroyItem through the foreign handle had no effect,
  // and no item 4 was created.
  EXPECT_EQ(suite_->GetItem(dialog, 3), item);
  EXPECT_EQ(suite_->GetItem(dialog, 4), nullptr);
}

// Item handles of no back end given to a real dialog: nothing moves, nothing is made.
TEST_F(DialogSuiteTest, ItemsOfNoBackEndLeaveTheDialogAlone) {
  suites_test::TestItemRef refusing;
  const ZEKItemRef stranger = ZEKSpace::HandleOf<ZEKSpace::ItemRefTarget>(&refusing);
  ZEKDialogRef dialog = NewDialog();
  ZEKItemRef item = NewItem(dialog, 3);
  EXPECT_EQ(suite_->GetNextItem(dialog, stranger), nullptr);
  EXPECT_EQ(suite_->GetPreviousItem(dialog, stranger), nullptr);
  EXPECT_EQ(suite_->SetItemIndex(dialog, stranger, 0), ZEK_DIALOG_ERR_PARM);
  EXPECT_EQ(
      suite_->CreateItemInGroup(dialog, stranger, 4, kTestItemType, &kZeroRect, nullptr, 0, 0),
      nullptr);
  suite_->DestroyItem(dialog, stranger);
  // Reuses item as the out value, then checks that the first item is still the one with id 3.
  EXPECT_EQ(suite_->GetFirstItem(dialog, &item), 0);
  EXPECT_EQ(item, suite_->GetItem(dialog, 3));
  EXPECT_EQ(suite_->GetItem(dialog, 4), nullptr);
}

// An item that records the members it is given, made both as an item group and as an item of
// another type.
constexpr const char* kRecordingType = "ZEK Dialog Suite Recording Type";
class RecordingGroup final : public TestModelItem {
 public:
  using TestModelItem::TestModelItem;
  // Has the signature the model factory registers, so the same maker can stand behind more than
  // one type name.
  static ZEKItem* Make(const ZEKItemFactory::Arguments& arguments) {
    return new RecordingGroup(arguments);
  }
  // Only records the pointer and does not call the base, so members lists exactly the items handed
  // to this group. The pointers are not owned.
  void AddItem(ZEKItem* item) override { members.push_back(item); }
  std::vector<ZEKItem*> members;
};

TEST_F(DialogSuiteTest, CreateItemInGroupJoinsOnlyAGroupOfTheSameDialog) {
  // Both names produce the same class. The item called plain thus differs from a real group in its
  // type name alone, which isolates the type check.
  for (const char* type : {ZEKItemType::kItemGroup, kRecordingType}) {
    ZEKItemFactory::Model().Register(type, &RecordingGroup::Make);
  }
  ZEKDialogRef dialog = NewDialog();
  ZEKDialogRef other = NewDialog();
  ZEKItemRef group = NewItem(dialog, 10, ZEKItemType::kItemGroup);
  ZEKItemRef foreign = NewItem(other, 10, ZEKItemType::kItemGroup);
  ZEKItemRef plain = NewItem(dialog, 11, kRecordingType);
  const auto membersOf = [](ZEKItemRef g) {
    // The cast throws if the item is not a RecordingGroup. The lambda returns a copy of the list,
    // so it has to be called again to see later additions.
    return dynamic_cast<RecordingGroup&>(ZEKSpace::ModelItemOf(g)).members;
  };
  const auto createIn = [&](ZEKItemRef g, int32_t id, const char* type) {
    return suite_->CreateItemInGroup(dialog, g, id, type, &kZeroRect, nullptr, 0, 0);
  };

  ZEKItemRef joined = createIn(group, 20, kTestItemType);
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(membersOf(group), std::vector<ZEKItem*>{&ZEKSpace::ModelItemOf(joined)});
  // With a group from another dialog, or with an item that is not a group, the new item is still
  // created but joins nothing. An unknown or null type creates no item at all, and the group keeps
  // its single member.
  EXPECT_NE(createIn(foreign, 21, kTestItemType), nullptr);
  EXPECT_NE(createIn(plain, 22, kTestItemType), nullptr);
  EXPECT_EQ(createIn(group, 23, "ZEK No Such Type"), nullptr);
  EXPECT_EQ(createIn(group, 24, nullptr), nullptr);
  EXPECT_EQ(membersOf(group).size(), 1u);
  EXPECT_TRUE(membersOf(foreign).empty());
  EXPECT_TRUE(membersOf(plain).empty());
  // Item 21 was added to the dialog named in the call, directly after item 20, and not to the
  // dialog that owns the foreign group.
  EXPECT_EQ(suite_->GetItem(dialog, 21), suite_->GetNextItem(dialog, joined));
  EXPECT_EQ(suite_->GetItem(other, 21), nullptr);
}

// The item suite reaches the model dialog behind an object-model dialog handle only.
TEST_F(DialogSuiteTest, OwnerDialogsComeFromObjectModelHandlesOnly) {
  const void* acquired = nullptr;
  ASSERT_EQ(host().Basic(client_)->AcquireSuite(ZEK_ITEM_SUITE, 10, &acquired), 0);
  const auto* items = static_cast<const ZEKItemSuite10*>(acquired);
  suites_test::TestDialogRef refusing;
  ZEKDialogRef dialog = NewDialog();
  ZEKDialogRef owner = NewDialog();
  ZEKItemRef item = NewItem(dialog, 3);

  items->SetOwnerDialog(item, 7, owner);
  EXPECT_EQ(items->GetOwnerDialog(item), owner);
  // The item stores the model dialog itself, and GetOwnerDialog gives back the handle that stands
  // for it.
  EXPECT_EQ(ZEKSpace::ModelItemOf(item).GetOwnerSecond(), ModelOf(owner));
  // Both calls must be dropped whole. The owner stays, and the number stays 7 instead of becoming
  // 8 or 9.
  items->SetOwnerDialog(item, 8, ZEKSpace::HandleOf<ZEKSpace::DialogRefTarget>(&refusing));
  items->SetOwnerDialog(item, 9, nullptr);
  EXPECT_EQ(items->GetOwnerDialog(item), owner);
  EXPECT_EQ(ZEKSpace::ModelItemOf(item).GetOwnerFirst(), 7u);
  // Balances the AcquireSuite call at the top of the test.
  host().Basic(client_)->ReleaseSuite(ZEK_ITEM_SUITE, 10);
}

}  // namespace
