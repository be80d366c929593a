// The item suite as a client plug-in sees it: every published table slot by slot against a
// layout written out from the tables' descriptions, bad handles in every slot, and real calls
// on an item.
#include <zek/ZEKItemSuite.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <TestModelDialog.h>
#include <TestModelItem.h>
#include <gtest/gtest.h>

#include "SlotSweep.h"
#include "SuiteClientFixture.h"
#include "SuiteLayout.h"
#include "tests/handles/TestRef.h"

#include "handles/BoundaryScope.h"
#include "handles/DialogAdapterMap.h"
#include "handles/ItemAdapterMap.h"
#include "handles/Verify.h"
#include "model/dialogs/ItemOrderRegistry.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItemList.h"
#include "suites/DialogAdapter.h"
#include "suites/DialogSuiteEntries.h"
#include "suites/ItemHandles.h"
#include "suites/ItemSuiteEntries.h"

namespace {

constexpr const char* kTestItemType = "ZEK Item Suite Test Type";
constexpr KXErr kParm = 0x5061726D;

// The model behind a dialog handle the test made through the object model.
ZEKDialog& ModelDialogOf(ZEKDialogRef dialog) {
  // The downcast is unchecked, so this holds only for a live handle whose target is a
  // DialogAdapter, such as those NewDialog returns. A TestDialogRef handle would verify too, but
  // must not come here.
  return *static_cast<ZEKSpace::DialogAdapter*>(ZEKSpace::VerifyDialogRef(dialog))->GetDialog();
}

// The master-list name of an entry's address; "(unknown)" for none.
std::string NameOf(const void* address) {
  // The lookup runs from address to name, so it can tell entries apart only while each has an
  // address of its own; the layout test checks that within each table.
  return EntryNameOf(ZEKSpace::kItemSuiteSlots, address);
}

// The item and dialog handles a sweep passes.
using SweepArguments = SlotSweepArguments<ZEKItemRef, ZEKDialogRef>;

// What a failed entry answers: zero, except these.
int64_t ExpectedNeutral(const std::string& name) {
  // A name missing from the map expects 0, so GetIntValue needs no row while GetUnits must answer
  // -1. An entry whose failure answer is not zero has to be added here, or the sweeps over bad
  // handles fail for it.
  static const std::map<std::string, int64_t> exceptions = {
      {"GetJustify", -1},    {"GetUnits", -1},       {"GetForeColor", 254},
      {"GetBackColor", 254}, {"SetNextItem", kParm}, {"SetAsFirstItem", kParm},
      {"MoveAfter", kParm}};
  const auto found = exceptions.find(name);
  return found != exceptions.end() ? found->second : 0;
}

// An entry called for no result in particular; Destroy is left out, so a live handle stays live.
template <typename R, typename... A>
void CallOnly(R (*entry)(A...), const SweepArguments& a, const std::string& name) {
  // The pack expands once per parameter type, so SweepArgumentFor picks each argument by its type
  // alone. Skipping Destroy matters because the same handle goes on through the remaining slots
  // and the other versions.
  if (name != "Destroy") entry(SweepArgumentFor<A>(a)...);
}

// Visits every slot of the version's table as visit(entry, arguments, name).
template <typename Suite, typename Visit>
void Sweep(const Suite* suite, const SweepArguments& a, Visit visit) {
  // Reading the table as an array of pointers relies on it holding nothing but function pointers
  // of pointer size; the slot count in the loop comes from the same assumption. The names are
  // checked before an entry is called, and a failed assertion leaves this function without
  // visiting a slot.
  const auto* slots = reinterpret_cast<const void* const*>(suite);
  for (size_t i = 0; i < sizeof(Suite) / sizeof(void*); ++i) {
    ASSERT_NE(NameOf(slots[i]), "(unknown)") << i;
  }
// The version lists expand this once per entry. Passing suite->Name keeps the entry's full
// signature, from which visit deduces the parameter types, and #Name gives the text that
// ExpectedNeutral and CallOnly compare. The other three macro arguments go unused.
#define ZEK_SWEEP_SLOT(Name, Result, Params, neutral) visit(suite->Name, a, #Name);
  // One branch survives for each table type. The others must be discarded at compile time, since
  // an older struct lacks members that a newer list names, and an ordinary if would not compile.
  if constexpr (std::is_same_v<Suite, ZEKItemSuite3>) {
    ZEK_ITEM_V3(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKItemSuite4>) {
    ZEK_ITEM_V4(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKItemSuite5>) {
    ZEK_ITEM_V5(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKItemSuite6>) {
    ZEK_ITEM_V6(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKItemSuite7>) {
    ZEK_ITEM_V7(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKItemSuite8>) {
    ZEK_ITEM_V8(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKItemSuite9>) {
    ZEK_ITEM_V9(ZEK_SWEEP_SLOT)
  }
  if constexpr (std::is_same_v<Suite, ZEKItemSuite10>) {
    ZEK_ITEM_V10(ZEK_SWEEP_SLOT)
  }
#undef ZEK_SWEEP_SLOT
}

// Every slot with its neutral result.
template <typename Suite>
void Sweep(const Suite* suite, const SweepArguments& a) {
  Sweep(suite, a, [](auto entry, const SweepArguments& args, const std::string& name) {
    // ExpectedNeutral is handed over as a function, so the shared sweep code can ask for this
    // suite's own failure answers by entry name.
    ExpectSweepNeutral(entry, args, name, ExpectedNeutral);
  });
}

class ItemSuiteTest : public SuiteClientFixture {
 protected:
  static constexpr std::array<int32_t, 8> kVersions = {3, 4, 5, 6, 7, 8, 9, 10};

  // The base constructor runs before this class's own members exist; kVersions can be read here
  // because it is a static constant.
  ItemSuiteTest()
      : SuiteClientFixture(ZEK_ITEM_SUITE, {kVersions.begin(), kVersions.end()}, kTestItemType) {}

  void SetUp() override {
    SuiteClientFixture::SetUp();
    suite_ = Suite<ZEKItemSuite10>(10);
  }
  // Runs f with each version's table in its own type.
  template <typename F>
  void ForEachVersion(F&& f) {
    // Each call passes a different struct type, so f has to be generic, such as a lambda taking
    // const auto*.
    f(Suite<ZEKItemSuite3>(3));
    f(Suite<ZEKItemSuite4>(4));
    f(Suite<ZEKItemSuite5>(5));
    f(Suite<ZEKItemSuite6>(6));
    f(Suite<ZEKItemSuite7>(7));
    f(Suite<ZEKItemSuite8>(8));
    f(Suite<ZEKItemSuite9>(9));
    f(Suite<ZEKItemSuite10>(10));
  }

  ZEKDialogRef NewDialog() {
    ZEKDialog* dialog = TestModelDialog::New(client_, "Items", 2);
    return ZEKSpace::HandleOf(ZEKSpace::DialogAdapterMap::Instance().Find(dialog));
  }
  // An id of 0 leaves the numbering to the dialog: the first item made that way reads back as 1 in
  // the bad handle test. Pass an id when a test depends on it.
  ZEKItemRef NewItem(ZEKDialogRef dialog, int32_t id = 0) {
    const ZEKRect bounds{10, 20, 30, 120};
    return suite_->Create(dialog, id, kTestItemType, &bounds, nullptr, 0, 0);
  }

  const ZEKItemSuite10* suite_ = nullptr;
};

// Two views of each table are compared with the layout file: the slots the host recorded when the
// suite was published, and the table a client acquires. Sizes are asserted before the loop so that
// expected[i] stays in range.
TEST_F(ItemSuiteTest, EveryVersionMatchesItsLayoutSlotBySlot) {
  const auto golden = ReadSuiteLayout("item_suite_layout.txt");
  ASSERT_EQ(golden.size(), kVersions.size());
  for (int32_t version : kVersions) {
    const auto slots = host().PublishedSlots(ZEK_ITEM_SUITE, version);
    const std::vector<std::string>& expected = golden.at(version);
    ASSERT_EQ(slots.size(), expected.size()) << "version " << version;
    std::set<const void*> distinct;
    const auto* table = static_cast<const void* const*>(suites_.at(version));
    for (size_t i = 0; i < slots.size(); ++i) {
      const void* address = reinterpret_cast<const void*>(slots[i]);
      ASSERT_NE(address, nullptr);
      // A slot that was never filled would still hold a non-null address, the host's undefined
      // entry, so the null check alone is not enough.
      EXPECT_NE(slots[i], host().Undefined(plugin()));
      EXPECT_EQ(address, table[i]) << version << "[" << i << "]";
      const std::string name = NameOf(address);
      ASSERT_NE(name, "(unknown)") << version << "[" << i << "]";
      EXPECT_EQ(name, expected[i]) << version << "[" << i << "]";
      distinct.insert(address);
    }
    // A set drops repeats, so a smaller count means one entry sits in two slots.
    EXPECT_EQ(distinct.size(), slots.size()) << "version " << version;
  }
}

TEST_F(ItemSuiteTest, OnlyVersionsThreeToTenArePublished) {
  // These are the neighbours just outside the published range. The output must stay null as well,
  // so a caller that ignores the error has no table to use.
  for (int32_t version : {2, 11}) {
    const void* suite = nullptr;
    EXPECT_NE(host().Basic(client_)->AcquireSuite(ZEK_ITEM_SUITE, version, &suite), 0) << version;
    EXPECT_EQ(suite, nullptr);
  }
}

// Version 9 is version 10 without the one entry version 10 added.
TEST_F(ItemSuiteTest, GoldenLayoutAgreesWithTheSinceColumn) {
  // This compares the layout file with itself and touches no table. Erasing by name keeps the
  // order of the rest, so an entry moved between versions 9 and 10 fails as surely as a missing
  // one.
  auto golden = ReadSuiteLayout("item_suite_layout.txt");
  std::vector<std::string> newest = golden.at(10);
  std::erase(newest, "SetTextOptionFlag");
  EXPECT_EQ(golden.at(9), newest);
}

// Clients call by position, so an entry added in the middle shifts those behind it for that
// version alone: version 3 has Update in slot 53, while version 4 puts InvalidateRect there and
// Update in 54. Indexes count from zero.
TEST_F(ItemSuiteTest, OldTablesKeepTheirOwnOrder) {
  EXPECT_EQ(reinterpret_cast<const void*>(Suite<ZEKItemSuite3>(3)->Update),
            reinterpret_cast<const void*>(&ZEKItemSuite_Update));
  const auto* slots3 = static_cast<const void* const*>(suites_.at(3));
  const auto* slots4 = static_cast<const void* const*>(suites_.at(4));
  const auto* slots6 = static_cast<const void* const*>(suites_.at(6));
  const auto* slots10 = static_cast<const void* const*>(suites_.at(10));
  EXPECT_EQ(NameOf(slots3[53]), "Update");
  EXPECT_EQ(NameOf(slots4[53]), "InvalidateRect");
  EXPECT_EQ(NameOf(slots4[54]), "Update");
  EXPECT_EQ(NameOf(slots4[127]), "V4Reserved");
  EXPECT_EQ(NameOf(slots3[122]), "RetiredNoOpA");
  EXPECT_EQ(NameOf(slots4[125]), "RetiredNoOpB");
  EXPECT_EQ(NameOf(slots6[131]), "RetiredNoOpA");
  EXPECT_EQ(NameOf(slots6[133]), "RetiredNoOpB");
  EXPECT_EQ(NameOf(slots10[104]), "SetIntMax");
  EXPECT_EQ(NameOf(slots10[106]), "SetFloatMin");
  EXPECT_NE(slots10[67], slots10[68]);
  EXPECT_NE(slots10[79], slots10[80]);
}

// Every slot of every version, with null, retired, freed, foreign and wrong-kind handles: the
// neutral result, and nothing written through the caller's pointers.
TEST_F(ItemSuiteTest, BadHandlesGiveNeutralResultsInEverySlot) {
  const ZEKDialogRef dialog = NewDialog();
  const ZEKItemRef item = NewItem(dialog);
  ASSERT_NE(item, nullptr);
  // The entries get this block as their output memory. Each byte holds 0xA5, so a stray zero or
  // result shows up, and the alignment lets it stand for records of different types.
  alignas(16) unsigned char guard[512];
  std::memset(guard, 0xA5, sizeof guard);
  // Readable memory that was never a handle. Counting its eight zeros at the end shows that
  // checking it as a handle did not write to it.
  long foreign[8] = {};

  // Made after item, so that item keeps id 1 for the last check. With no call on the stack,
  // Destroy frees it at once.
  const ZEKItemRef freed = NewItem(dialog);
  suite_->Destroy(freed);
  // Both are genuine handles to live objects, cast to the other kind, so a check that only asks
  // whether the handle is known would let them through.
  const ZEKItemRef wrongItem = reinterpret_cast<ZEKItemRef>(dialog);
  const ZEKDialogRef wrongDialog = reinterpret_cast<ZEKDialogRef>(item);
  const std::vector<SweepArguments> cases = {
      {nullptr, nullptr, nullptr, nullptr},
      {nullptr, nullptr, nullptr, guard},
      {freed, nullptr, nullptr, guard},
      {reinterpret_cast<ZEKItemRef>(foreign), reinterpret_cast<ZEKDialogRef>(foreign), foreign,
       guard},
      {wrongItem, wrongDialog, dialog, guard},
  };
  for (const SweepArguments& arguments : cases) {
    ForEachVersion([&](const auto* suite) { Sweep(suite, arguments); });
  }
  {
    // Retired but not yet freed: destroyed inside a call still on the stack.
    ZEKSpace::BoundaryScope outer;
    const ZEKItemRef retired = NewItem(dialog);
    suite_->Destroy(retired);
    ForEachVersion([&](const auto* suite) { Sweep(suite, {retired, nullptr, nullptr, guard}); });
  }
  for (unsigned char byte : guard)
    ASSERT_EQ(byte, 0xA5);
  EXPECT_EQ(std::count(std::begin(foreign), std::end(foreign), 0L), 8);
  EXPECT_EQ(suite_->GetID(item), 1) << "the good item is unharmed";
}

// Toolkit item handles of each type: a live one takes every slot with zeros and null pointers
// unharmed; a retired and a freed one answer neutrally and write nothing.
TEST_F(ItemSuiteTest, ToolkitItemHandlesTakeEverySlotOfEveryVersion) {
  // This dialog comes from the dialog suite's entry instead of the test model, so its items are
  // toolkit items; it is destroyed by hand at the end.
  const ZEKDialogRef dialog = ZEKDialogSuite_CreateRYXDialog(client_, "Sweep", 0, 1, nullptr, 0, 0);
  ASSERT_NE(dialog, nullptr);
  const ZEKRect bounds{10, 20, 30, 120};
  for (const char* type : {"ZEK Text Push Button Type", "ZEK Text Check Box Type",
                           "ZEK Item Group Type", "ZEK Picture Check Box Button Type"}) {
    const ZEKItemRef live = suite_->Create(dialog, 4, type, &bounds, nullptr, 0, 0);
    ASSERT_NE(live, nullptr) << type;
    ForEachVersion([&](const auto* suite) {
      Sweep(suite, {live, dialog, nullptr, nullptr},
            [](auto entry, const SweepArguments& a, const std::string& name) {
              // Answers are ignored because a live item gives real ones, which differ by type.
              // What counts is that each call returns and that the item still knows its dialog
              // afterwards.
              CallOnly(entry, a, name);
            });
    });
    EXPECT_EQ(suite_->GetDialog(live), dialog) << type;
  }
  alignas(16) unsigned char guard[512];
  std::memset(guard, 0xA5, sizeof guard);
  {
    // The scope stands for a suite call in progress, which holds back the freeing of anything
    // destroyed inside it. The sweep has to stay within these braces; after them the handle would
    // be a freed one, the case tested next.
    ZEKSpace::BoundaryScope outer;
    const ZEKItemRef retired =
        suite_->Create(dialog, 5, "ZEK Text Push Button Type", &bounds, nullptr, 0, 0);
    suite_->Destroy(retired);
    ForEachVersion([&](const auto* suite) { Sweep(suite, {retired, nullptr, nullptr, guard}); });
  }
  const ZEKItemRef freed =
      suite_->Create(dialog, 6, "ZEK Text Check Box Type", &bounds, nullptr, 0, 0);
  suite_->Destroy(freed);
  ForEachVersion([&](const auto* suite) { Sweep(suite, {freed, nullptr, nullptr, guard}); });
  for (unsigned char byte : guard)
    ASSERT_EQ(byte, 0xA5);
  ZEKDialogSuite_Destroy(dialog);
}

// A null type, a null rectangle and a type that cannot be built each give a null item. The version
// 3 entry takes no options argument but makes an item that version 10 entries accept as well.
TEST_F(ItemSuiteTest, CreateRefusesBadArgumentsAndUnbuiltTypes) {
  const ZEKDialogRef dialog = NewDialog();
  const ZEKRect bounds{0, 0, 10, 10};
  EXPECT_EQ(suite_->Create(dialog, 0, nullptr, &bounds, nullptr, 0, 0), nullptr);
  EXPECT_EQ(suite_->Create(dialog, 0, kTestItemType, nullptr, nullptr, 0, 0), nullptr);
  EXPECT_EQ(suite_->Create(dialog, 0, "ZEK Dial Type", &bounds, nullptr, 0, 0), nullptr);
  const auto* v3 = Suite<ZEKItemSuite3>(3);
  const ZEKItemRef old = v3->CreateWithoutOptions(dialog, 5, kTestItemType, &bounds, nullptr, 0);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(v3->GetID(old), 5);
  EXPECT_EQ(suite_->GetDialog(old), dialog);
  EXPECT_STREQ(suite_->GetItemType(old), kTestItemType);
}

// Fixed values carry 16 fraction bits: 98304 / 65536 = 1.5. Setters and getters of different kinds
// are mixed on purpose, so each conversion is seen from both ends.
TEST_F(ItemSuiteTest, ValuesConvertAndSaturate) {
  const ZEKItemRef item = NewItem(NewDialog());
  suite_->SetIntValue(item, 42);
  EXPECT_EQ(suite_->GetIntValue(item), 42);
  EXPECT_EQ(suite_->GetFixedValue(item), 42 * 65536);
  suite_->SetFixedValue(item, 98304);
  EXPECT_FLOAT_EQ(suite_->GetFloatValue(item), 1.5f);
  suite_->SetFloatValue(item, 1.5f);
  EXPECT_EQ(suite_->GetFixedValue(item), 98304);

  struct Case {
    float value;
    int32_t intValue, fixedValue;
  };
  // Not a number becomes 0 and values out of range stop at the nearest limit. 40000 separates the
  // two forms: it fits an integer, but 40000 * 65536 = 2621440000 exceeds INT32_MAX, so only the
  // fixed form saturates.
  const Case cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), 0, 0},
      {1e30f, INT32_MAX, INT32_MAX},
      {-1e30f, INT32_MIN, INT32_MIN},
      {std::numeric_limits<float>::infinity(), INT32_MAX, INT32_MAX},
      {40000.0f, 40000, INT32_MAX},
  };
  for (const Case& c : cases) {
    suite_->SetFloatValue(item, c.value);
    EXPECT_EQ(suite_->GetIntValue(item), c.intValue) << c.value;
    EXPECT_EQ(suite_->GetFixedValue(item), c.fixedValue) << c.value;
    suite_->SetFloatMin(item, c.value);
    suite_->SetFloatMax(item, c.value);
    EXPECT_EQ(suite_->GetFixedMin(item), c.fixedValue) << c.value;
    EXPECT_EQ(suite_->GetIntMax(item), c.intValue) << c.value;
  }
  // As a float, INT32_MAX / 65536 rounds up to 32768, and scaling that back gives 2147483648, one
  // too many for 32 bits. A round trip through float therefore depends on the clamp. INT32_MIN is
  // exactly -32768 and needs no rounding.
  suite_->SetFixedValue(item, INT32_MAX);
  EXPECT_EQ(suite_->GetFixedValue(item), INT32_MAX);
  suite_->SetFixedValue(item, INT32_MIN);
  EXPECT_EQ(suite_->GetFixedValue(item), INT32_MIN);
}

TEST_F(ItemSuiteTest, BooleansArriveAsOneAndResultsAreZeroOrOne) {
  const ZEKItemRef item = NewItem(NewDialog());
  // Neither value is 0 or 1. Storing the raw byte would surface as 2 or 255 in the integer value,
  // which is read as well for that reason.
  for (ZEKBool value : {ZEKBool{2}, ZEKBool{0xFF}}) {
    suite_->SetBooleanValue(item, value);
    EXPECT_EQ(suite_->GetBooleanValue(item), 1);
    EXPECT_EQ(suite_->GetIntValue(item), 1);
    suite_->SetAllowMath(item, value);
    EXPECT_EQ(suite_->GetAllowMath(item), 1);
  }
  suite_->Show(item, 0);
  EXPECT_EQ(suite_->IsVisible(item), 0);
}

TEST_F(ItemSuiteTest, TextCopiesStayInsideTheCallersBuffer) {
  const ZEKItemRef item = NewItem(NewDialog());
  suite_->SetText(item, "Hello");
  suite_->GetText(item, nullptr, 10);
  EXPECT_EQ(suite_->GetTextLength(item), 5);
  EXPECT_EQ(suite_->GetTextLengthW(item), 5);
  // Lengths include the terminator: 1 yields an empty string, 2 yields "H" and 6 just fits
  // "Hello". The three large ones surround the 16-bit limit, where a length cut to 16 bits would
  // turn 65536 into 0.
  for (int32_t length : {-1, 0, 1, 2, 6, 65535, 65536, 70000}) {
    // The buffers are longer than the greatest length tried, so an overrun lands on a marker that
    // the loops below can check instead of outside the vector.
    std::vector<char> narrow(70001 + 4, '#');
    std::vector<char16_t> wide(70001 + 4, u'#');
    suite_->GetText(item, narrow.data(), length);
    suite_->GetTextW(item, wide.data(), length);
    const size_t limit = length < 0 ? 0 : static_cast<size_t>(length);
    for (size_t i = limit; i < narrow.size(); ++i)
      ASSERT_EQ(narrow[i], '#') << length;
    for (size_t i = limit; i < wide.size(); ++i)
      ASSERT_EQ(wide[i], u'#') << length;
    // Below 1 there is no room even for a terminator, so the first element must keep its marker
    // and there is no string to compare.
    if (length < 1) {
      EXPECT_EQ(narrow[0], '#') << length;
      continue;
    }
    const std::string expected = std::string("Hello").substr(0, limit - 1);
    EXPECT_EQ(std::string(narrow.data()), expected) << length;
    EXPECT_EQ(std::u16string(wide.data()), std::u16string(u"Hello").substr(0, limit - 1)) << length;
  }
  suite_->SetTipStringW(item, u"Tip");
  char tip[3] = {'#', '#', '#'};
  suite_->GetTipString(item, tip, 2);
  EXPECT_EQ(tip[1], '\0');
  EXPECT_EQ(tip[2], '#');
  // Null text clears the tip and is not refused: the length drops from 3 to 0.
  suite_->SetTipString(item, nullptr);
  EXPECT_EQ(suite_->GetTipStringLength(item), 0);
}

TEST_F(ItemSuiteTest, RectanglesAndPointersAreCheckedFirst) {
  const ZEKItemRef item = NewItem(NewDialog());
  ZEKRect rect{1, 2, 3, 4};
  suite_->GetBoundsRect(item, &rect);
  // The numbers are those NewItem passes, in the order top, left, bottom, right. The seed values 1
  // to 4 differ from them, so an output left alone would fail.
  EXPECT_EQ(rect.top, 10);
  EXPECT_EQ(rect.right, 120);
  suite_->GetBoundsRect(item, nullptr);
  suite_->SetBoundsRect(item, nullptr);
  suite_->GetSelectionRange(item, nullptr, nullptr);
  int32_t id = 7;
  const char* name = "intact";
  suite_->GetPictureID(item, nullptr, nullptr);
  // Each output is optional by itself: with the others null, name is still written, and it becomes
  // null because this item has no cursor name.
  suite_->GetCursorID(item, nullptr, nullptr, &name);
  EXPECT_EQ(name, nullptr);
  suite_->SetPictureID(item, 300, "pict");
  suite_->GetPictureID(item, &id, nullptr);
  EXPECT_EQ(id, 300);
  EXPECT_EQ(Suite<ZEKItemSuite3>(3)->GetPictureIDWithoutName(item), 300);
}

TEST_F(ItemSuiteTest, OrderEntriesReportTheirErrors) {
  const ZEKDialogRef dialog = NewDialog();
  const ZEKItemRef a = NewItem(dialog, 1);
  const ZEKItemRef b = NewItem(dialog, 2);
  const ZEKItemRef elsewhere = NewItem(NewDialog(), 1);
  ZEKItemList& order = ModelDialogOf(dialog).GetItemList();
  // The suite reports no positions, so the model's own list is read to see what a move really did.
  const auto indexOf = [&](ZEKItemRef item) { return order.IndexOf(&ZEKSpace::ModelItemOf(item)); };

  EXPECT_EQ(suite_->SetNextItem(a, nullptr), kx::FourCCErr("PARM"));
  EXPECT_EQ(suite_->SetNextItem(a, a), kx::FourCCErr("PARM"));
  // A null second item means the front: the order goes from a, b to b, a. Moving b after a then
  // restores it.
  EXPECT_EQ(suite_->MoveAfter(b, nullptr), 0);
  EXPECT_EQ(indexOf(b), 0);
  EXPECT_EQ(suite_->MoveAfter(b, a), 0);
  EXPECT_EQ(indexOf(b), 1);
  // Not in a's dialog: nothing moves.
  EXPECT_EQ(suite_->MoveAfter(elsewhere, a), kx::FourCCErr("PARM"));
  // The refused item must not have been taken into this dialog's list either.
  EXPECT_EQ(order.Count(), 2);
}

// Handles of no back end verify; every entry that reaches one of their operations answers
// neutrally, and whichever side of a pair they are on, the order and the groups stay as they were.
TEST_F(ItemSuiteTest, ItemHandlesOfAnotherBackEndChangeNothing) {
  // The handles refer to these two local objects, so both must outlive the sweep and the calls
  // below.
  suites_test::TestItemRef refusingItem;
  suites_test::TestDialogRef refusingDialog;
  const ZEKItemRef stranger = ZEKSpace::HandleOf<ZEKSpace::ItemRefTarget>(&refusingItem);
  const ZEKDialogRef strangeDialog = ZEKSpace::HandleOf<ZEKSpace::DialogRefTarget>(&refusingDialog);
  // The handle verifies, so out records are zeroed before the operation refuses.
  ZEKRect records[32] = {};
  ForEachVersion([&](const auto* suite) {
    Sweep(suite, {stranger, strangeDialog, nullptr, reinterpret_cast<unsigned char*>(records)});
  });

  const ZEKDialogRef dialog = NewDialog();
  const ZEKItemRef a = NewItem(dialog, 1);
  const ZEKItemRef b = NewItem(dialog, 2);
  ZEKItemList& order = ModelDialogOf(dialog).GetItemList();
  ItemOrderRegistry& links = ItemOrderRegistry::Instance();
  // The registry is one shared instance, so the test compares with a snapshot taken here instead
  // of assuming that it starts empty.
  const size_t linkCount = links.LinkCount();
  const ZEKItem* first = links.GetFirst();
  // The foreign handle is tried as the item acted on and as its partner, since each side is a
  // separate chance to change the order or the groups.
  for (const auto& [item, other] : {std::pair{b, stranger}, std::pair{stranger, b}}) {
    EXPECT_EQ(suite_->MoveAfter(item, other), kParm);
    EXPECT_EQ(suite_->SetNextItem(item, other), kParm);
    suite_->AddItem(item, other);
    suite_->RemoveItem(item, other);
  }
  EXPECT_EQ(order.IndexOf(&ZEKSpace::ModelItemOf(a)), 0);
  EXPECT_EQ(order.IndexOf(&ZEKSpace::ModelItemOf(b)), 1);
  EXPECT_EQ(links.LinkCount(), linkCount);
  EXPECT_EQ(links.GetFirst(), first);
  EXPECT_EQ(ZEKSpace::ModelItemOf(b).GetGroup(), nullptr);
}

// What the item reaches comes back as handles; what it lacks comes back null, not as an error.
TEST_F(ItemSuiteTest, RelatedObjectsAreHandlesOrNull) {
  const ZEKDialogRef dialog = NewDialog();
  const ZEKItemRef item = NewItem(dialog, 1);
  EXPECT_EQ(suite_->GetDialog(item), dialog);
  EXPECT_EQ(suite_->GetChildItem(item, 1), nullptr);
  EXPECT_EQ(suite_->GetList(item), nullptr);
  EXPECT_EQ(suite_->GetHierarchyList(item), nullptr);
  EXPECT_EQ(suite_->GetOwnerDialog(item), nullptr);
  // A composite's part answers the composite as its attached object; other items none.
  const ZEKItemRef part = NewItem(dialog, 2);
  ZEKSpace::ModelItemOf(part).SetParentItem(&ZEKSpace::ModelItemOf(item));
  // The attached object is the model item's own address, not a suite handle, so it is compared
  // with the pointer.
  EXPECT_EQ(ZEKSpace::VerifyItemRef(part)->GetAttachedHandle(), &ZEKSpace::ModelItemOf(item));
  EXPECT_EQ(ZEKSpace::VerifyItemRef(item)->GetAttachedHandle(), nullptr);

  // Only a dialog of the object model becomes the owner; nothing else replaces it.
  suites_test::TestDialogRef refusingDialog;
  const ZEKDialogRef strangeDialog = ZEKSpace::HandleOf<ZEKSpace::DialogRefTarget>(&refusingDialog);
  suite_->SetOwnerDialog(item, 7, strangeDialog);
  EXPECT_EQ(suite_->GetOwnerDialog(item), nullptr);
  const ZEKDialogRef owner = NewDialog();
  suite_->SetOwnerDialog(item, 7, owner);
  // The number and the dialog are stored together or not at all: a refused call with 8 leaves both
  // the earlier owner and its 7 in place. Null does not clear the owner.
  for (ZEKDialogRef other : {strangeDialog, ZEKDialogRef{}}) {
    suite_->SetOwnerDialog(item, 8, other);
    EXPECT_EQ(suite_->GetOwnerDialog(item), owner);
    EXPECT_EQ(ZEKSpace::ModelItemOf(item).GetOwnerFirst(), 7u);
  }

  // The two colours differ from each other and from the failure answer 254, so swapped fields or a
  // refused call would show.
  suite_->SetForeColor(item, 3);
  suite_->SetBackColor(item, 4);
  EXPECT_EQ(suite_->GetForeColor(item), 3);
  EXPECT_EQ(suite_->GetBackColor(item), 4);
}

}  // namespace
