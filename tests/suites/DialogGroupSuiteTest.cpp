// "ZEK Dialog Group Suite" 1 to 3 as a client plug-in sees it: the published tables slot by slot,
// the pure code entries, the dialog list entries, the group entries over a palette layer in
// memory, and bad handles, names, codes and out pointers.
#include <zek/ZEKDialogGroupSuite.h>
#include <zek/ZEKDialogSuite.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <DialogStyles.h>
#include <FakePaletteArrangement.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SuiteClientFixture.h"
#include "SuiteLayout.h"
#include "frame/ZEKContext.h"
#include "suites/DialogGroupSuite.h"

namespace {

// Calls the three versions of the dialog group suite through their published tables, as a plug-in
// would. Palette() makes a model dialog and, unless it has the document style, adds it to
// arrangement, which keeps the palettes in groups in memory. Layout() spells the groups out: "*"
// marks a front tab and "|" separates groups, so "A* B | T*" is two groups. The tests compare
// return codes and output pointers with that layout, the arrangement's log or the context's state.
constexpr const char* kTestItemType = "ZEK Dialog Group Suite Test Type";
constexpr KXErr kParm = ZEK_DIALOG_GROUP_ERR_PARM;
constexpr KXErr kNotFound = ZEK_DIALOG_GROUP_ERR_NOT_FOUND;
constexpr KXErr kUnimplemented = KX_FOURCC('!', 'I', 'M', 'P');
constexpr int32_t kTabbedStyle = 5;
// Palette() leaves dialogs of this style out of the arrangement, which gives the tests a dialog
// that exists but cannot lead or join a group.
constexpr int32_t kDocumentStyle = 0;
// A handle value no object ever had.
const auto kStale = reinterpret_cast<ZEKDialogRef>(alignof(void*) * 0x1234);

class DialogGroupSuiteTest : public SuiteClientFixture {
 protected:
  DialogGroupSuiteTest() : SuiteClientFixture(ZEK_DIALOG_GROUP_SUITE, {1, 2, 3}, kTestItemType) {}

  void SetUp() override {
    SuiteClientFixture::SetUp();
    v1 = Suite<ZEKDialogGroupSuite1>(1);
    v2 = Suite<ZEKDialogGroupSuite2>(2);
    v3 = Suite<ZEKDialogGroupSuite3>(3);
    const void* dialogs = nullptr;
    // The dialog suite is held besides the group suite, for CreateRYXDialog and Destroy, so
    // BeforeFinish releases it separately before the base fixture's own cleanup.
    ASSERT_EQ(host().Basic(client_)->AcquireSuite(ZEK_DIALOG_SUITE, 9, &dialogs), 0);
    dialogs_ = static_cast<const ZEKDialogSuite9*>(dialogs);
  }
  void BeforeFinish() override {
    host().Basic(client_)->ReleaseSuite(ZEK_DIALOG_SUITE, 9);
    SuiteClientFixture::BeforeFinish();
  }

  ZEKDialog& Palette(const char* name, int32_t style = kTabbedStyle) {
    ZEKDialog& dialog = *TestModelDialog::New(client_, name, style, {});
    dialog.SetBoundsRect({100, 100, 300, 400});  // not collapsed
    if (style != kDocumentStyle) arrangement.Add(dialog);
    return dialog;
  }

  FakePaletteArrangement arrangement;
  const ZEKDialogGroupSuite1* v1 = nullptr;
  const ZEKDialogGroupSuite2* v2 = nullptr;
  const ZEKDialogGroupSuite3* v3 = nullptr;
  const ZEKDialogSuite9* dialogs_ = nullptr;
};

TEST_F(DialogGroupSuiteTest, EveryVersionNamesTheGoldenEntriesSlotBySlot) {
  const auto golden = ReadSuiteLayout("dialog_group_suite_layout.txt");
  ASSERT_EQ(golden.size(), 3u);
  for (const auto& [version, names] : golden) {
    SCOPED_TRACE(version);
    const auto published = host().PublishedSlots(ZEK_DIALOG_GROUP_SUITE, version);
    ASSERT_EQ(published.size(), names.size());
    const auto* slots = static_cast<const KXProc*>(suites_.at(version));
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(slots[i], published[i]) << "slot " << i;
      EXPECT_EQ(EntryNameOf(ZEKSpace::kDialogGroupSuiteSlots, slots[i]), names[i]) << "slot " << i;
    }
  }
  // Where the versions part: the key toggle, the show and hide, the two plain toggles.
  EXPECT_EQ(v1->TogglePalettesFromKey, v2->TogglePalettesFromKey);
  EXPECT_EQ(v2->ShowHidePalettes, v3->ShowHidePalettes);
  EXPECT_NE(reinterpret_cast<KXProc>(v3->TogglePalettes),
            reinterpret_cast<KXProc>(v2->TogglePalettesFromKey));
  const void* missing = nullptr;
  // The versions just outside 1 to 3 cannot be acquired.
  for (int32_t version : {0, 4})
    EXPECT_NE(host().Basic(client_)->AcquireSuite(ZEK_DIALOG_GROUP_SUITE, version, &missing), 0);
}

TEST_F(DialogGroupSuiteTest, TheCodeEntriesReadTheirBits) {
  struct Case {
    int32_t code;
    bool ungrouped;
    bool front;
    bool collapsed;
  };
  // A code is ungrouped when its low 16 bits are all zero, whatever lies above them. Bit 0x10000
  // means front tab and 0x20000 collapsed: 0x00070302 has both set and low bits 0x0302, so it is
  // grouped, front and collapsed.
  const Case cases[] = {
      {0, true, false, false},         {0x10000, true, true, false},
      {0x20000, true, false, true},    {0x101, false, false, false},
      {0x00070302, false, true, true}, {-1, false, true, true},
      {-65281, false, true, true},  // every bit but the tab index
      {0xFF, false, false, false},     {0xFF00, false, false, false},
      {INT32_MIN, true, false, false}, {0x7FFFFFFF, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(v3->IsUngroupedCode(c.code), c.ungrouped ? 1 : 0);
    EXPECT_EQ(v3->IsFrontTabCode(c.code), c.front ? 1 : 0);
    EXPECT_EQ(v3->IsCollapsedCode(c.code), c.collapsed ? 1 : 0);
  }
  EXPECT_EQ(v1->IsDialogGroupingAvailable(), 1);
}

TEST_F(DialogGroupSuiteTest, TheDialogListEntriesCountFindAndIndex) {
  ZEKDialog& a = Palette("A");
  // Creation order is list order: A is index 0 and Document index 1, so a dialog that is no
  // palette counts as well.
  ZEKDialog& document = Palette("Document", kDocumentStyle);
  int32_t count = -1;
  ASSERT_EQ(v1->CountDialogs(&count), 0);
  EXPECT_EQ(count, 2);
  ZEKDialogRef found = kStale;
  // An index out of range is not an error: the entry returns 0 and writes null, over kStale on the
  // first pass.
  for (int32_t index : {-1, 2, INT32_MAX, INT32_MIN}) {
    EXPECT_EQ(v1->GetNthDialog(index, &found), 0) << index;
    EXPECT_EQ(found, nullptr) << index;
  }
  ASSERT_EQ(v1->GetNthDialog(1, &found), 0);
  EXPECT_EQ(found, document.GetDialogRef());
  ASSERT_EQ(v1->GetNamedDialog("A", &found), 0);
  EXPECT_EQ(found, a.GetDialogRef());
  // An empty name succeeds and finds nothing, unlike a null name, which is refused further down.
  ASSERT_EQ(v1->GetNamedDialog("", &found), 0);
  EXPECT_EQ(found, nullptr);
  const char* name = nullptr;
  ASSERT_EQ(v1->GetDialogName(a.GetDialogRef(), &name), 0);
  EXPECT_STREQ(name, "A");

  EXPECT_EQ(v1->CountDialogs(nullptr), kParm);
  EXPECT_EQ(v1->GetNthDialog(0, nullptr), kParm);
  EXPECT_EQ(v1->GetNamedDialog(nullptr, &found), kParm);
  EXPECT_EQ(v1->GetNamedDialog("A", nullptr), kParm);
  EXPECT_EQ(v1->GetDialogName(a.GetDialogRef(), nullptr), kParm);
}

// Null, stale, wrong-kind and retired handles are 'Parm' with the outputs left alone; a toolkit
// dialog takes no part in groups.
TEST_F(DialogGroupSuiteTest, BadHandlesAndOutPointersAreRefused) {
  ZEKDialog& a = Palette("A");
  // The handle is taken while the dialog is alive; as the second one made, it sits at index 1,
  // where the next line destroys it.
  const ZEKDialogRef retired = Palette("Retired").GetDialogRef();
  ZEKDialogList::Global().Nth(1)->Destroy();
  const ZEKItemRef item = a.CreateItem(1, kTestItemType, {}, {}, 0, 0)->GetItemRef();
  const std::vector<ZEKDialogRef> bad = {nullptr, kStale, reinterpret_cast<ZEKDialogRef>(item),
                                         retired};
  for (ZEKDialogRef handle : bad) {
    const char* name = "unchanged";
    int32_t code = 7;
    EXPECT_EQ(v3->GetDialogName(handle, &name), kParm);
    EXPECT_EQ(v3->GetDialogGroupInfo(handle, &name, &code), kParm);
    EXPECT_STREQ(name, "unchanged");
    EXPECT_EQ(code, 7);
    EXPECT_EQ(v3->SetDialogGroupInfo(handle, "A", 0x50101), kParm);
    EXPECT_EQ(v3->JoinTabGroup(handle, "A", 1), kParm);
  }
  const ZEKDialogRef own = a.GetDialogRef();
  const char* name = nullptr;
  int32_t code = 0;
  EXPECT_EQ(v3->GetDialogGroupInfo(own, nullptr, &code), kParm);
  EXPECT_EQ(v3->GetDialogGroupInfo(own, &name, nullptr), kParm);
  EXPECT_EQ(v3->SetDialogGroupInfo(own, nullptr, 0x50101), kParm);
  EXPECT_EQ(v3->JoinTabGroup(own, nullptr, 0), kParm);
  // Neither the bad handles nor the null arguments left a trace in the arrangement's log.
  EXPECT_THAT(arrangement.TakeLog(), testing::IsEmpty());

  const ZEKDialogRef toolkit = dialogs_->CreateRYXDialog(client_, "RYX", 0, 1, nullptr, 0, 0);
  ASSERT_NE(toolkit, nullptr);
  name = "unchanged";
  // Unlike a bad handle, a toolkit dialog has its outputs cleared, to null and -1, along with the
  // error.
  EXPECT_EQ(v3->GetDialogGroupInfo(toolkit, &name, &code), kUnimplemented);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(v3->SetDialogGroupInfo(toolkit, "A", 0x50101), kUnimplemented);
  EXPECT_EQ(v3->JoinTabGroup(toolkit, "A", 1), kUnimplemented);
  dialogs_->Destroy(toolkit);
}

TEST_F(DialogGroupSuiteTest, NamesFindOnlyPalettes) {
  ZEKDialog& a = Palette("A");
  Palette("Document", kDocumentStyle);
  const ZEKDialogRef own = a.GetDialogRef();
  const std::string long_name(1024, 'x');
  // A dialog called "Document" does exist, yet a join does not find it because it is no palette.
  for (const char* name : {"", long_name.c_str(), "Document"}) {
    SCOPED_TRACE(std::string(name).substr(0, 10));
    EXPECT_EQ(v3->JoinTabGroup(own, name, 1), kNotFound);
    EXPECT_EQ(arrangement.Layout(), "A*");
  }
  // A palette naming itself is accepted; the layout checked after the loop is still "A*".
  EXPECT_EQ(v3->JoinTabGroup(own, "A", 1), 0);
  // A name nobody leads is stored as it is.
  for (const char* name : {"", long_name.c_str(), "Document"}) {
    ASSERT_EQ(v3->SetDialogGroupInfo(own, name, 0x50101), 0);
    const char* stored = nullptr;
    int32_t code = 0;
    ASSERT_EQ(v3->GetDialogGroupInfo(own, &stored, &code), 0);
    EXPECT_STREQ(stored, name);
    EXPECT_EQ(code, 0x50101);
  }
  EXPECT_EQ(arrangement.Layout(), "A*");
  const ZEKDialogRef document = ZEKDialogList::Global().Nth(1)->GetDialogRef();
  const char* stored = "unchanged";
  int32_t code = 0;
  // The handle is valid but no palette: reading its group gives kParm with the outputs cleared,
  // whereas joining has an error of its own.
  EXPECT_EQ(v3->GetDialogGroupInfo(document, &stored, &code), kParm);
  EXPECT_EQ(stored, nullptr);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(v3->JoinTabGroup(document, "A", 1), ZEK_DIALOG_GROUP_ERR_NOT_PALETTE);
}

// Codes of any bits restore somewhere: a tab index beyond the group appends, 0 goes to the head,
// a dock index beyond the dock docks at its end.
TEST_F(DialogGroupSuiteTest, AnyCodePlacesThePaletteInTheLeadersGroup) {
  struct Case {
    int32_t code;
    const char* layout;
  };
  // The low byte is the dock index and the next byte the tab index. A has 0x50101, dock index 1,
  // so 0x0C801 (dock 1, tab 200) puts T last in A's group, while 0x00002 (dock 2) gives T a group
  // of its own after A's and 0x0FF00 (dock 0) one before it.
  const Case cases[] = {
      {0x50101, "A B T*"},  // A's tab index: a tab of A's group, here its new front
      {0x50001, "T* A B"},    {0x0C801, "A* B T"},      {0x00002, "A* B | T*"},
      {0x000FF, "A* B | T*"}, {0x0FF00, "T* | A* B"},   {-1, "A* B | T*"},
      {-65281, "A* B | T*"},  {INT32_MIN, "T* | A* B"}, {0x7FFFFFFF, "A* B | T*"},
      {0, "T* | A* B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ZEKDialog& a = Palette("A");
    ZEKDialog& b = Palette("B");
    ZEKDialog& t = Palette("T");
    a.SetGroupPosition(0x50101);
    b.SetGroupPosition(0x40201);
    ASSERT_EQ(v3->JoinTabGroup(b.GetDialogRef(), "A", 0), 0);
    // Set again after the join, so B carries 0x40201, dock index 1 and tab index 2, whatever the
    // join stored.
    b.SetGroupPosition(0x40201);
    EXPECT_EQ(v3->SetDialogGroupInfo(t.GetDialogRef(), "A", c.code), 0);
    // The code is kept exactly as given, even -1, though the layout shows T at an ordinary place.
    EXPECT_EQ(t.GetGroupPositionCode(), c.code);
    EXPECT_EQ(arrangement.Layout(), c.layout);
    // The next case makes dialogs with the same names, so these are destroyed and the arrangement
    // emptied first.
    for (ZEKDialog* dialog : {&a, &b, &t})
      dialog->Destroy();
    arrangement.Clear();
  }
}

TEST_F(DialogGroupSuiteTest, TheTogglesAndTheHostsHideReachTheContext) {
  ZEKContext& context = *ZEKContext::Get();
  // The starting state is not assumed: the three entries below flip one shared flag, so it must
  // differ, match and differ again.
  const bool shown = context.ArePalettesShown();
  v3->TogglePalettes();
  EXPECT_NE(context.ArePalettesShown(), shown);
  v3->TogglePalettesAlternate();
  EXPECT_EQ(context.ArePalettesShown(), shown);
  v1->TogglePalettesFromKey();
  EXPECT_NE(context.ArePalettesShown(), shown);

  const int32_t depth = context.GetPaletteSuspensionDepth();
  v2->ShowHidePalettes(0);
  // Hides nest across versions, each adding one to the same depth.
  v3->ShowHidePalettes(0);
  EXPECT_EQ(context.GetPaletteSuspensionDepth(), depth + 2);
  v3->ShowHidePalettes(1);
  // The log has been collecting since the test began, so the toggles and the two hides logged
  // nothing there; the single show did.
  EXPECT_THAT(arrangement.TakeLog(), testing::ElementsAre("ShowHostHiddenPalettes"));
}

}  // namespace
