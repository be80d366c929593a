// The object model's palette groups over a palette layer in memory: joining a named tab group,
// the handle's group operations, and restoring a saved layout in every order before and after
// "ZEK Started".
#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <FakePaletteArrangement.h>
#include "ZEKDialogFixture.h"
#include "frame/ErrorCodes.h"
#include "model/dialogs/ZEKGroupPositionCode.h"

namespace {

namespace Code = ZEKGroupPositionCode;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t kDockingStyle = 13;
constexpr int32_t kTabbedStyle = 5;
constexpr int32_t kTabbedDockStyle = 3;
constexpr int32_t kDocumentStyle = 0;

// A saved palette: name, style, and what the plug-in stored.
struct Saved {
  const char* name;
  int32_t style;
  const char* groupName;
  int32_t code;
};

class ZEKDialogGroupsTest : public ZEKDialogFixture {
 protected:
  TestModelDialog& Palette(const char* name, int32_t style = kTabbedStyle) {
    TestModelDialog& dialog = NewDialog(name, style);
    dialog.SetBoundsRect({100, 100, 300, 400});
    if (style != kDocumentStyle) arrangement->Add(dialog);
    return dialog;
  }
  static KXErr Caught(const auto& call) {
    try {
      call();
    } catch (const Tessel::KXErrException& error) {
      return error.Code();
    }
    return kErrNone;
  }
  // The palettes made in this order, the leader's stored information restored first and the
  // others' in the order given; the layout the restore gives.
  std::string Restore(const std::vector<Saved>& saved, const std::vector<std::size_t>& order) {
    // The old arrangement puts back what it replaced before the new one replaces that.
    arrangement.reset();
    arrangement = std::make_unique<FakePaletteArrangement>();
    std::vector<TestModelDialog*> made;
    for (const Saved& s : saved)
      made.push_back(&Palette(s.name, s.style));
    made[0]->SetGroupInfo(saved[0].groupName, saved[0].code);
    for (std::size_t i : order)
      made[i]->SetGroupInfo(saved[i].groupName, saved[i].code);
    for (std::size_t i = 0; i < saved.size(); ++i) {
      EXPECT_EQ(made[i]->GetGroupPositionCode(), saved[i].code) << saved[i].name;
      EXPECT_STREQ(made[i]->GetGroupName(), saved[i].groupName) << saved[i].name;
    }
    std::string layout = arrangement->Layout();
    for (TestModelDialog* dialog : made)
      dialog->Destroy();
    return layout;
  }

  std::unique_ptr<FakePaletteArrangement> arrangement = std::make_unique<FakePaletteArrangement>();
};

TEST(GroupPositionCodeTest, CodesPackTheLayoutAndSaturateTheirIndexes) {
  EXPECT_EQ(Code::Make(2, 3, true, true, true), 0x00070302);
  EXPECT_EQ(Code::Make(1, 1, false, false, false), 0x0101);
  // Indexes beyond a byte stop at 255 and never reach the flags.
  EXPECT_EQ(Code::Make(256, 300, false, false, false), 0xFFFF);
  EXPECT_EQ(Code::Make(1000, 1, true, false, false), 0x101FF);
  EXPECT_EQ(Code::DockIndex(0x00070302), 2);
  EXPECT_EQ(Code::TabIndex(0x00070302), 3);
  EXPECT_EQ(Code::WithFlag(-1, Code::kCollapsed, false), -1 & ~0x20000);
}

TEST_F(ZEKDialogGroupsTest, JoiningAnUnknownNameChangesNothing) {
  TestModelDialog& a = Palette("A");
  TestModelDialog& b = Palette("B");
  ASSERT_EQ(Caught([&] { b.JoinTabGroup("A", false); }), kErrNone);
  arrangement->TakeLog();
  const std::string before = arrangement->Layout();

  EXPECT_EQ(Caught([&] { b.JoinTabGroup("Nobody", true); }), kErrTabGroupNotFound);
  // A document dialog of that name is no palette to join.
  NewDialog("Document", kDocumentStyle);
  EXPECT_EQ(Caught([&] { a.JoinTabGroup("Document", true); }), kErrTabGroupNotFound);
  EXPECT_THAT(arrangement->TakeLog(), IsEmpty());
  EXPECT_EQ(arrangement->Layout(), before);
  EXPECT_EQ(b.GetGroupPositionCode(), Code::kUnnumbered);
}

TEST_F(ZEKDialogGroupsTest, JoiningMakesATabUnnumberedUnderTheTargetsGroupName) {
  TestModelDialog& a = Palette("A");
  TestModelDialog& b = Palette("B");
  Palette("C");
  a.SetGroupName("Tools");
  b.JoinTabGroup("A", true);
  EXPECT_THAT(arrangement->TakeLog(), ElementsAre("AddAsTab front B A", "RenumberDock Tools B"));
  EXPECT_EQ(arrangement->Layout(), "A B* / C*");
  EXPECT_STREQ(b.GetGroupName(), "Tools");
  EXPECT_STREQ(b.GetSavedGroupName(), "");
  EXPECT_EQ(b.GetGroupPositionCode(), Code::kUnnumbered);

  // A tab that joins another group leaves its own first; its own name only separates it.
  b.JoinTabGroup("C", false);
  EXPECT_THAT(arrangement->TakeLog(),
              ElementsAre("Separate B", "AddAsTab B C", "RenumberDock C B"));
  EXPECT_EQ(arrangement->Layout(), "A* / C* B");
  b.JoinTabGroup("B", false);
  EXPECT_THAT(arrangement->TakeLog(), ElementsAre("Separate B"));
  EXPECT_EQ(arrangement->Layout(), "A* / C* / B*");
}

TEST_F(ZEKDialogGroupsTest, TheHandleOperationsRefuseDialogsOutsideThePaletteStyles) {
  TestModelDialog& document = Palette("Document", kDocumentStyle);
  const char* name = "unchanged";
  int32_t code = 7;
  EXPECT_EQ(document.GetDialogGroupInfo(name, code), kErrParameter);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(document.DockWithDialog("Document", true), kErrToolkitParameter);
  EXPECT_EQ(document.SetDialogGroupInfo("Document", 0x50101), kErrNone);
  EXPECT_EQ(document.GetGroupPositionCode(), 0);
  EXPECT_THAT(arrangement->TakeLog(), IsEmpty());
}

TEST_F(ZEKDialogGroupsTest, GroupInfoCarriesTheCollapsedStateOfNow) {
  TestModelDialog& a = Palette("A", kDockingStyle);
  a.SetGroupPosition(static_cast<int32_t>(0x20101u | Code::kShown));
  const char* name = nullptr;
  int32_t code = 0;
  ASSERT_EQ(a.GetDialogGroupInfo(name, code), kErrNone);
  EXPECT_STREQ(name, "A");
  EXPECT_EQ(code, 0x40101);
  a.SendNotify("ZEK Collapse Notifier");
  ASSERT_EQ(a.GetDialogGroupInfo(name, code), kErrNone);
  EXPECT_EQ(code, 0x60101);
}

TEST_F(ZEKDialogGroupsTest, StoringItsOwnNameKeepsAPaletteAlone) {
  TestModelDialog& a = Palette("A");
  AddItem(a, ZEKDialog::kSizeBoxID, "ZEK Resize Type", {185, 285, 200, 300});
  TestModelDialog::Take();
  a.SetGroupInfo("A", 0x70101);
  EXPECT_THAT(arrangement->TakeLog(), ElementsAre("Show A"));
  EXPECT_EQ(a.GetGroupPositionCode(), 0x70101);
  EXPECT_STREQ(a.GetSavedGroupName(), "A");
  // The size box hears first, then the collapse bit collapses the palette (moving the box).
  const std::vector<std::string> notified = Matching(TestModelDialog::Take(), "Notified");
  EXPECT_THAT(notified, ElementsAre("A: Notified ZEK User Changed Notifier",
                                    "A: Notified ZEK Collapse Notifier",
                                    "A: Notified ZEK User Changed Notifier"));
  EXPECT_TRUE(a.IsCollapsed());
  EXPECT_EQ(a.GetCycleState(), 0);
}

// A palette whose saved group name is the requested one finds itself: there is nobody to join.
TEST_F(ZEKDialogGroupsTest, APaletteFoundByItsOwnSavedNameOnlyStores) {
  Palette("A");
  TestModelDialog& b = Palette("B");
  b.SetSavedGroupName("Tools");
  b.SetGroupInfo("Tools", 0x50201);
  EXPECT_THAT(arrangement->TakeLog(), ElementsAre("Show B"));
  EXPECT_EQ(arrangement->Layout(), "A* / B*");
  EXPECT_EQ(b.GetGroupPositionCode(), 0x50201);
  EXPECT_STREQ(b.GetGroupName(), "Tools");
}

TEST_F(ZEKDialogGroupsTest, ADockIndexAboveTheTargetsDocksAtTheHead) {
  TestModelDialog& a = Palette("A");
  TestModelDialog& x = Palette("X");
  a.SetGroupPosition(0x50102);
  x.SetGroupInfo("A", 0x50101);
  EXPECT_THAT(arrangement->TakeLog(), ElementsAre("DockAtHead X A", "Show X"));
  EXPECT_EQ(arrangement->Layout(), "X* | A*");
  EXPECT_STREQ(x.GetSavedGroupName(), "A");
  EXPECT_STREQ(a.GetSavedGroupName(), "");
  EXPECT_STREQ(x.GetGroupName(), "A");
}

// A, B, C one tab group (B in front), D docked below; the same under the docking palette E. Each
// is restored leader first and the rest in every order, before and after "ZEK Started".
TEST_F(ZEKDialogGroupsTest, ASavedLayoutComesBackInEveryOrder) {
  const std::vector<Saved> alone = {{"A", kTabbedStyle, "A", 0x40101},
                                    {"B", kTabbedStyle, "A", 0x50201},
                                    {"C", kTabbedStyle, "A", 0x40301},
                                    {"D", kTabbedDockStyle, "A", 0x50102}};
  const std::vector<Saved> docked = {{"E", kDockingStyle, "E", 0x50101},
                                     {"A", kTabbedStyle, "E", 0x40102},
                                     {"B", kTabbedStyle, "E", 0x50202},
                                     {"C", kTabbedStyle, "E", 0x40302},
                                     {"D", kTabbedDockStyle, "E", 0x50103}};
  struct Case {
    const std::vector<Saved>* saved;
    const char* layout;
  };
  for (bool started : {false, true}) {
    if (started) {
      ASSERT_EQ(host().ZEKStarted(plugin()), 0);
    }
    for (const Case& c : {Case{&alone, "A B* C | D*"}, Case{&docked, "E* | A B* C | D*"}}) {
      std::vector<std::size_t> order(c.saved->size() - 1);
      std::iota(order.begin(), order.end(), 1);
      do {
        SCOPED_TRACE(testing::Message() << (started ? "started, " : "") << c.layout << ", order "
                                        << testing::PrintToString(order));
        EXPECT_EQ(Restore(*c.saved, order), c.layout);
      } while (std::next_permutation(order.begin(), order.end()));
    }
  }
}

}  // namespace
