// Tree levels filled from 'MENU' resources, and the tree box a 'DITL' control makes.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Menus.h>
#include <mac/Resources.h>
#include <sim/Menus.h>
#include <sim/Resources.h>
#include <sim/sim.h>

#include "MenuRows.h"
#include "carbon/dialogs/DialogResources.h"
#include "frame/ErrorCodes.h"
#include "frame/PluginResourceScope.h"
#include "model/lists/ZEKHierarchyList.h"
#include "tests/carbon/dialogs/ModalFixture.h"

namespace {

constexpr ResType kMenuType = kx::FourCC("MENU");
using Row = MenuEntryRow;

}  // namespace

class ZEKHierarchyListMenuResourceTest : public ModalFixture {
 protected:
  void SetUp() override {
    ModalFixture::SetUp();
    StartWith();
    level_ = std::make_unique<ZEKHierarchyList>(nullptr, nullptr);
  }
  void TearDown() override {
    level_.reset();
    ModalFixture::TearDown();
  }

  std::unique_ptr<ZEKHierarchyList> level_;
};

// Item 1 enabled and checked, 2 a separator, 3 disabled; icon byte 255 of item 4 names no
// picture (only numbers above 256 do). The old entries go, their branch with them.
TEST_F(ZEKHierarchyListMenuResourceTest, MenuItemsBecomeEntriesOfTheLevel) {
  AddResource(kMenuType, 1128,
              MenuBytes(1128, {{"Apple", 0, 0, 0x12, 0}, {"-"}, {"Cherry"}, {"Date", 255, 0, 0, 0}},
                        0xFFFFFFF7));
  level_->InsertEntry(-1)->CreateChildList();
  const SInt16 current = CurResFile();
  EXPECT_EQ(level_->LoadMenuResource(client(), 1128, nullptr), 0);
  EXPECT_EQ(RowsOf(*level_), (std::vector<Row>{{1, "Apple", true, true, false},
                                               {0, "", false, false, true},
                                               {3, "Cherry", false, false, false},
                                               {4, "Date", true, false, false}}));
  EXPECT_EQ(level_->GetResourceID(), 1128);
  EXPECT_EQ(CurResFile(), current);
  EXPECT_EQ(level_->GetEntryAtIndex(3)->GetPictureID(ZEKListEntry::PictureKind::kNormal), 0);
  // One row each of the menu's height; the menu read for the load is gone again.
  const PluginResourceScope scope(client());
  MenuRef menu = GetMenu(1128);
  ASSERT_NE(menu, nullptr);
  CalcMenuSize(menu);
  EXPECT_EQ(level_->GetEntryHeight(), GetMenuHeight(menu) / 4);
  DisposeMenu(menu);
  EXPECT_EQ(GetMenuHandle(1128), nullptr);
}

TEST_F(ZEKHierarchyListMenuResourceTest, MissingMenusAndIdsOutsideSixteenBitsChangeNothing) {
  level_->InsertEntry(-1)->SetID(7);
  for (const int32_t id : {1129, 40000, -40000, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(level_->LoadMenuResource(client(), id, nullptr), kErrMenuNotFound);
    ASSERT_EQ(level_->CountEntries(), 1);
    EXPECT_EQ(level_->GetEntryAtIndex(0)->GetID(), 7);
  }
  EXPECT_TRUE(sim::ResLoad());
  // Id 0 reloads the last menu: there is none yet.
  EXPECT_EQ(level_->LoadMenuResource(client(), 0, nullptr), kErrMenuNotFound);
}

TEST_F(ZEKHierarchyListMenuResourceTest, NegativeIdsReadThisSystemsOwnMenusAndZeroTheLastOne) {
  host().ResourceFile(OwnPluginRef()).Add(kMenuType, 200, MenuBytes(200, {{"Own"}}));
  AddResource(kMenuType, 200, MenuBytes(200, {{"Plug-in's"}, {"Second"}}));
  EXPECT_EQ(level_->LoadMenuResource(client(), -200, nullptr), 0);
  EXPECT_EQ(RowsOf(*level_), (std::vector<Row>{{1, "Own", true, false, false}}));
  EXPECT_EQ(level_->LoadMenuResource(client(), 200, nullptr), 0);
  EXPECT_EQ(level_->CountEntries(), 2);
  level_->RemoveEntry(0);
  EXPECT_EQ(level_->LoadMenuResource(client(), 0, nullptr), 0);
  EXPECT_EQ(level_->CountEntries(), 2);
}

// Menus of no items, of 255 items and of bytes cut short load what they hold, or nothing.
TEST_F(ZEKHierarchyListMenuResourceTest, EmptyFullAndTruncatedMenusLoadWhatTheyHold) {
  AddResource(kMenuType, 1150, MenuBytes(1150, {}));
  EXPECT_EQ(level_->LoadMenuResource(client(), 1150, nullptr), 0);
  EXPECT_EQ(level_->CountEntries(), 0);
  EXPECT_GT(level_->GetEntryHeight(), 0);

  std::vector<sim::MenuItemTemplate> many(255, sim::MenuItemTemplate{"x"});
  AddResource(kMenuType, 1151, MenuBytes(1151, many));
  EXPECT_EQ(level_->LoadMenuResource(client(), 1151, nullptr), 0);
  EXPECT_EQ(level_->CountEntries(), 255);
  EXPECT_EQ(level_->GetEntryAtIndex(254)->GetID(), 255);

  std::vector<uint8_t> bytes = MenuBytes(1152, {{"Apple"}, {"Banana"}});
  bytes.resize(bytes.size() - 5);
  AddResource(kMenuType, 1152, bytes);
  const KXErr result = level_->LoadMenuResource(client(), 1152, nullptr);
  EXPECT_TRUE(result == 0 || result == kErrMenuNotFound);
  EXPECT_LE(level_->CountEntries(), 255);
}

// 'CNTL' 1011 makes a tree box with the control's variation as its style; it has no flat list,
// so the menu the control's minimum names is not read into it.
TEST_F(ZEKHierarchyListMenuResourceTest, ADialogTreeBoxTakesItsStyleAndLoadsNoList) {
  AddResource(kMenuType, 1140, MenuBytes(1140, {{"Pear"}, {"Plum"}}));
  sim::ControlTemplateFields control;
  control.bounds = {10, 10, 112, 150};
  control.minimum = 1140;
  control.procID = 1011 * 16 + 3;
  control.title = "Fruit";
  AddResource(kx::FourCC("CNTL"), 150, sim::ControlTemplate(control));
  AddResource(kx::FourCC("DLOG"), 710, sim::DialogTemplate({50, 60, 250, 360}, 710, "Trees"));
  AddResource(kx::FourCC("DITL"), 710,
              sim::DialogItemList({sim::ResourceItem(kControlItemKind, {10, 10, 112, 150}, 150)}));
  int32_t style = -1;
  int32_t rows = -1;
  bool hasFlatList = true;
  Build build = [&](ZEKDialog& dialog) {
    ZEKItem* box = dialog.GetItem(1);
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->GetItemType(), "ZEK Hierarchy List Box Type");
    style = box->GetItemStyle();
    hasFlatList = box->GetList() != nullptr;
    ASSERT_NE(box->GetHierarchyList(), nullptr);
    rows = box->GetHierarchyList()->CountEntries();
    sim::Input().Call([&dialog] { dialog.EndModal(1, false); });
  };
  MacDialog::RunModal(client(), "Trees", 710, kModalStyle, &BuildItems,
                      reinterpret_cast<uintptr_t>(&build), 0);
  EXPECT_EQ(style, 3);
  EXPECT_FALSE(hasFlatList);
  EXPECT_EQ(rows, 0);
}
