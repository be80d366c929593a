// Flat lists filled from 'MENU' resources (the plug-in's, this system's own and the host's
// installed menus), from the interface languages, and a 'DITL' list box filled from its control.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Menus.h>
#include <sim/Menus.h>
#include <sim/Resources.h>
#include <sim/sim.h>

#include "MenuRows.h"
#include "carbon/dialogs/DialogResources.h"
#include "frame/ErrorCodes.h"
#include "frame/PluginResourceScope.h"
#include "model/lists/ZEKList.h"
#include "tests/carbon/dialogs/ModalFixture.h"

namespace {

constexpr ResType kMenuType = kx::FourCC("MENU");

using Row = MenuEntryRow;

}  // namespace

class ZEKListMenuResourceTest : public ModalFixture {
 protected:
  void SetUp() override {
    ModalFixture::SetUp();
    StartWith();
    list_ = std::make_unique<ZEKList>(nullptr);
  }
  void TearDown() override {
    list_.reset();
    ModalFixture::TearDown();
  }
  bool HostMenuInstalled(MenuID id) const {
    for (const sim::MenuInfo& menu : sim::MenuBar()) {
      if (menu.id == id) return true;
    }
    return false;
  }

  std::unique_ptr<ZEKList> list_;
};

// Ids from 1128: the test host's own menus have lower ones. Item 1 enabled and checked, 2 a
// separator, 3 disabled (flag bit 3 clear).
TEST_F(ZEKListMenuResourceTest, MenuItemsBecomeEntriesWithTheirStates) {
  AddResource(kMenuType, 1128,
              MenuBytes(1128, {{"Apple", 0, 0, 0x12, 0}, {"-"}, {"Cherry"}}, 0xFFFFFFF7));
  list_->InsertEntry(-1);
  EXPECT_EQ(list_->LoadMenuResource(client(), 1128, nullptr), 0);
  EXPECT_EQ(RowsOf(*list_), (std::vector<Row>{{1, "Apple", true, true, false},
                                              {0, "", false, false, true},
                                              {3, "Cherry", false, false, false}}));
  EXPECT_EQ(list_->GetResourceID(), 1128);
  // The menu read for the load is gone again; the menu bar never held it.
  EXPECT_EQ(GetMenuHandle(1128), nullptr);
  EXPECT_GT(list_->GetEntryHeight(), 0);
}

TEST_F(ZEKListMenuResourceTest, MissingMenusAndIdsOutsideSixteenBitsLeaveTheListAlone) {
  list_->InsertEntry(-1)->SetID(7);
  for (const int32_t id : {1129, 40000, -40000, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(list_->LoadMenuResource(client(), id, nullptr), kErrMenuNotFound);
    ASSERT_EQ(list_->CountEntries(), 1);
    EXPECT_EQ(list_->GetEntryAtIndex(0)->GetID(), 7);
  }
  // The existence probe turned automatic loading off and on again.
  EXPECT_TRUE(sim::ResLoad());
  ASSERT_GE(sim::ResLoadChanges().size(), 2u);
  EXPECT_FALSE(sim::ResLoadChanges().end()[-2]);
  list_->LoadFromResource(client(), 1129, nullptr);
  EXPECT_EQ(list_->CountEntries(), 1);
  EXPECT_EQ(list_->GetResourceID(), 1129);
}

TEST_F(ZEKListMenuResourceTest, NegativeIdsReadThisSystemsOwnMenus) {
  host().ResourceFile(OwnPluginRef()).Add(kMenuType, 200, MenuBytes(200, {{"Own"}}));
  AddResource(kMenuType, 200, MenuBytes(200, {{"Plug-in's"}}));
  EXPECT_EQ(list_->LoadMenuResource(client(), -200, nullptr), 0);
  EXPECT_EQ(RowsOf(*list_), (std::vector<Row>{{1, "Own", true, false, false}}));
  EXPECT_EQ(list_->LoadMenuResource(client(), 200, nullptr), 0);
  EXPECT_EQ(RowsOf(*list_), (std::vector<Row>{{1, "Plug-in's", true, false, false}}));
}

// A host menu installed under the id of the plug-in's resource stays installed; a menu that only
// the host installed is read in place, its icon numbers above 256 naming pictures.
TEST_F(ZEKListMenuResourceTest, TheHostsInstalledMenusSurviveAndAreReadInPlace) {
  sim::InstallMenu(1300, "Host", {{"Open", true, 0}});
  AddResource(kMenuType, 1300, MenuBytes(1300, {{"Read"}}));
  EXPECT_EQ(list_->LoadMenuResource(client(), 1300, nullptr), 0);
  EXPECT_EQ(RowsOf(*list_), (std::vector<Row>{{1, "Read", true, false, false}}));
  EXPECT_TRUE(HostMenuInstalled(1300));

  sim::InstallMenu(1301, "Icons", {{"Low", true, 0, 0, 256}, {"High", false, 0, 0, 300}});
  EXPECT_EQ(list_->LoadMenuResource(client(), 1301, nullptr), 0);
  EXPECT_EQ(RowsOf(*list_),
            (std::vector<Row>{{1, "Low", true, false, false}, {2, "High", false, false, false}}));
  using Kind = ZEKEntry::PictureKind;
  EXPECT_EQ(list_->GetEntryAtIndex(0)->GetPictureID(Kind::kNormal), 0);
  EXPECT_EQ(list_->GetEntryAtIndex(1)->GetPictureID(Kind::kNormal), 44);
  EXPECT_TRUE(HostMenuInstalled(1301));
}

// Without a dictionary the languages with a default text, in table order.
TEST_F(ZEKListMenuResourceTest, TheLanguageListHoldsTheLanguagesInTableOrder) {
  list_->LoadFromResource(client(), ZEKList::kLanguageListID, nullptr);
  std::vector<std::string> texts;
  for (const Row& row : RowsOf(*list_)) {
    EXPECT_EQ(row.id, 0);
    texts.push_back(row.text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Default ()", "Chinese-Simplified (zh_CN)", "Chinese-Traditional (zh_TW)",
                       "English-United Kingdom (en_GB)", "English-USA (en_US)",
                       "French-France (fr_FR)", "German-Germany (de_DE)", "Japanese (ja_JP)",
                       "Korean (ko_KR)", "Spanish (es_ES)"}));
}

// 'CNTL' 1010 makes a list box whose list reads the menu the control's minimum names.
TEST_F(ZEKListMenuResourceTest, ADialogListBoxLoadsTheMenuOfItsControlsMinimum) {
  AddResource(kMenuType, 1140, MenuBytes(1140, {{"Pear"}, {"Plum"}}));
  sim::ControlTemplateFields control;
  control.bounds = {10, 10, 112, 150};
  control.minimum = 1140;
  control.procID = 1010 * 16;
  control.title = "Fruit";
  AddResource(kx::FourCC("CNTL"), 150, sim::ControlTemplate(control));
  AddResource(kx::FourCC("DLOG"), 710, sim::DialogTemplate({50, 60, 250, 360}, 710, "Lists"));
  AddResource(kx::FourCC("DITL"), 710,
              sim::DialogItemList({sim::ResourceItem(kControlItemKind, {10, 10, 112, 150}, 150)}));
  std::vector<Row> rows;
  Build build = [&](ZEKDialog& dialog) {
    ZEKItem* box = dialog.GetItem(1);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetList(), nullptr);
    rows = RowsOf(*box->GetList());
    sim::Input().Call([&dialog] { dialog.EndModal(1, false); });
  };
  MacDialog::RunModal(client(), "Lists", 710, kModalStyle, &BuildItems,
                      reinterpret_cast<uintptr_t>(&build), 0);
  EXPECT_EQ(rows,
            (std::vector<Row>{{1, "Pear", true, false, false}, {2, "Plum", true, false, false}}));
}
