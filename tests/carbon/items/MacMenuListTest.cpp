// Flat and hierarchical menu lists: the menus they build, their sizes, what a pop-up activates,
// and that every menu of a hierarchical build is gone afterwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <mac/Menus.h>
#include <sim/Faults.h>
#include <sim/Menus.h>

#include "MenuListFixture.h"
#include "carbon/items/MacHierarchyMenuList.h"
#include "carbon/items/MacMenuList.h"
#include "carbon/items/ZEKPopupMenu.h"
#include "frame/ZEKString.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKListEntry.h"

namespace {

using ::testing::ElementsAre;

constexpr int16_t kCheckMark = 0x12;
constexpr int16_t kFlatID = ZEKMenuList::kMenuID;
constexpr int16_t kRootID = ZEKHierarchyMenuList::kRootMenuID;

ZEKEntry* AddEntry(ZEKList& list, const char* text) {
  ZEKEntry* entry = list.InsertEntry(list.CountEntries());
  entry->SetText(ZEKString(text));
  return entry;
}

ZEKListEntry* AddEntry(ZEKHierarchyList& level, const char* text, int32_t id = 0) {
  ZEKListEntry* entry = level.InsertEntry(level.CountEntries());
  entry->SetText(ZEKString(text));
  entry->SetID(id);
  return entry;
}

int32_t Answer(int16_t menu, uint16_t item) {
  return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(menu)) << 16) | item);
}

// The ids of a pop-up's menu and its submenus, depth first.
void CollectIDs(const sim::PopUpMenu& menu, std::vector<MenuID>& ids) {
  ids.push_back(menu.id);
  for (const sim::PopUpMenu& submenu : menu.submenus)
    CollectIDs(submenu, ids);
}

class MacMenuListTest : public MenuListFixture {
 protected:
  std::unique_ptr<MacMenuList> Flat(ZEKItem* item = nullptr) {
    return std::unique_ptr<MacMenuList>(CreateMacMenuList(item));
  }
  std::unique_ptr<MacHierarchyMenuList> Tree(ZEKItem* item = nullptr) {
    return std::unique_ptr<MacHierarchyMenuList>(CreateMacHierarchyMenuList(item, nullptr));
  }
};

// Separators, disabled entries, marks by checked value and icons from picture ids.
TEST_F(MacMenuListTest, AFlatMenuShowsEachEntryAsItsItem) {
  auto list = Flat();
  AddEntry(*list, "Plain");
  AddEntry(*list, "Off")->Enable(false);
  AddEntry(*list, "Dash")->SetChecked(true);
  list->GetEntryAtIndex(2)->SetEntryValue(2);
  AddEntry(*list, "Diamond")->SetChecked(true);
  list->GetEntryAtIndex(3)->SetEntryValue(1);
  AddEntry(*list, "Tick")->SetChecked(true);
  list->GetEntryAtIndex(4)->SetEntryValue(7);
  AddEntry(*list, "-")->SetSeparator(true);
  const int32_t pictures[] = {300, 256, 511, 512, -100};
  for (int32_t picture : pictures) {
    AddEntry(*list, "Pic")->SetPictureID(ZEKEntry::PictureKind::kNormal, picture, nullptr);
  }
  MenuRef menu = list->BuildMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(GetMenuID(menu), kFlatID);
  EXPECT_THAT(RowsOfMenu(menu),
              ElementsAre(MenuRow{"Plain", true, 0, 0}, MenuRow{"Off", false, 0, 0},
                          MenuRow{"Dash", true, '-', 0}, MenuRow{"Diamond", true, 165, 0},
                          MenuRow{"Tick", true, kCheckMark, 0}, MenuRow{"-", false, 0, 0},
                          MenuRow{"Pic", true, 0, 44}, MenuRow{"Pic", true, 0, 0},
                          MenuRow{"Pic", true, 0, 255}, MenuRow{"Pic", true, 0, 0},
                          MenuRow{"Pic", true, 0, 0}));
  MenuItemAttributes attributes = 0;
  GetMenuItemAttributes(menu, 2, &attributes);
  EXPECT_EQ(attributes & 3u, 3u);
  // A built menu is the caller's: the list keeps no reference to it.
  DisposeMenu(menu);
  EXPECT_EQ(list->GetEntryHeight(), 18);
}

// Past the most items a menu holds, entries are left out.
TEST_F(MacMenuListTest, AMenuHoldsAtMost32767Items) {
  auto list = Flat();
  {
    const ZEKList::BulkChange bulk(*list);
    for (int32_t i = 0; i < MacMenuList::kMaxMenuItems + 2; ++i)
      list->InsertEntry(i);
  }
  MenuRef menu = list->BuildMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(CountMenuItems(menu), MacMenuList::kMaxMenuItems);
  DisposeMenu(menu);
}

// Sizes come from the cached menu, which every change of the list drops; setting them does
// nothing. Without a menu they stay as they were.
TEST_F(MacMenuListTest, SizesFollowTheMenuAndTheListsChanges) {
  auto list = Flat();
  EXPECT_EQ(list->GetEntryHeight(), 0);
  AddEntry(*list, "ab");
  const int32_t narrow = list->GetEntryWidth();
  EXPECT_EQ(list->GetEntryHeight(), 18);
  list->SetEntryHeight(40);
  list->SetEntryWidth(400);
  EXPECT_EQ(list->GetEntryHeight(), 18);
  EXPECT_EQ(list->GetEntryWidth(), narrow);
  AddEntry(*list, "a much longer entry");
  EXPECT_GT(list->GetEntryWidth(), narrow);
  EXPECT_EQ(list->GetEntryHeight(), 18);

  auto failing = Flat();
  AddEntry(*failing, "x");
  sim::Fail(sim::Api::NewMenu);
  EXPECT_EQ(failing->GetEntryHeight(), 0);
  EXPECT_EQ(failing->GetMenuRef(), failing->GetMenuRef());
  EXPECT_NE(failing->GetMenuRef(), nullptr);
}

// Only the new active entry stays selected; the others are cleared without a redraw, and the
// item is told of the choice.
TEST_F(MacMenuListTest, SetActiveEntryClearsTheOthersQuietlyAndTellsTheItem) {
  EntryRecordingItem& item = AddRecordingItem(5);
  auto list = Flat(&item);
  for (const char* text : {"a", "b", "c", "d"})
    AddEntry(*list, text);
  for (int32_t i = 0; i < 3; ++i)
    list->GetEntryAtIndex(i)->StoreSelected(true);
  const std::size_t logged = item.Log().size();
  ZEKEntry* chosen = list->GetEntryAtIndex(3);
  EXPECT_EQ(list->SetActiveEntry(chosen), 0);
  EXPECT_EQ(list->GetActiveEntry(), chosen);
  EXPECT_EQ(list->CountSelectedEntries(), 0);
  EXPECT_EQ(item.Log().size(), logged);
  EXPECT_THAT(item.activated, ElementsAre(chosen));
}

// The answer's item names the entry when it comes from the list's menu; anything else chooses
// nothing. The menu opens beside the point, 3 pixels around it.
TEST_F(MacMenuListTest, APopUpActivatesTheEntryItsAnswerNames) {
  struct Case {
    int16_t menu;
    uint16_t item;
    int32_t active;  // -1: none
  };
  const Case cases[] = {
      {kFlatID, 2, 1}, {kFlatID, 0, -1}, {kFlatID, 4, -1}, {kRootID, 2, -1}, {0, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EntryRecordingItem& item = AddRecordingItem(6);
    auto list = Flat(&item);
    for (const char* text : {"one", "two", "three"})
      AddEntry(*list, text);
    if (c.menu == 0) {
      sim::DismissPopUp();
    } else {
      sim::AnswerPopUp(c.menu, c.item);
    }
    const std::size_t before = sim::PopUps().size();
    EXPECT_EQ(list->PopUp(dialog(), {50, 60}), Answer(c.menu, c.item));
    ASSERT_EQ(sim::PopUps().size(), before + 1);
    const sim::PopUpRecord& shown = sim::PopUps().back();
    EXPECT_EQ(shown.menu.id, kFlatID);
    const ZEKPoint at = OnScreen({50, 60});
    EXPECT_EQ(shown.topLeft.v, at.v - 3 + 1);
    EXPECT_EQ(shown.topLeft.h, at.h + 3 - 1);
    ZEKEntry* expected = c.active >= 0 ? list->GetEntryAtIndex(c.active) : nullptr;
    EXPECT_EQ(list->GetActiveEntry(), expected);
    EXPECT_EQ(item.activated.size(), expected != nullptr ? 1u : 0u);
    list.reset();
    item.Destroy();
  }
}

// A list without a menu pops nothing up.
TEST_F(MacMenuListTest, NoMenuNoPopUp) {
  auto list = Flat();
  AddEntry(*list, "x");
  sim::Fail(sim::Api::NewMenu);
  const std::size_t before = sim::PopUps().size();
  EXPECT_EQ(list->PopUp(dialog(), {5, 5}), 0);
  EXPECT_EQ(sim::PopUps().size(), before);
}

// The levels under a tree's entries are hierarchy menu lists too, and their menus take ids
// depth first from the root's. A choice in a submenu activates that level's entry, default ids
// included; nothing stays installed, and a host's menu of the root's id is left alone.
TEST_F(MacMenuListTest, AHierarchicalPopUpMapsASubmenuChoiceToItsLevel) {
  MenuRef host = sim::InstallMenu(kRootID, "Host", {{"h", true, 0}});
  auto tree = Tree();
  AddEntry(*tree, "first");
  ZEKListEntry* second = AddEntry(*tree, "second");
  ZEKHierarchyList* middle = second->CreateChildList();
  EXPECT_TRUE(middle->IsMenuList());
  ASSERT_NE(dynamic_cast<MacHierarchyMenuList*>(middle), nullptr);
  ZEKListEntry* inner = AddEntry(*middle, "inner");
  ZEKHierarchyList* deepest = inner->CreateChildList();
  AddEntry(*deepest, "x");
  ZEKListEntry* wanted = AddEntry(*deepest, "y");
  AddEntry(*tree, "third")->CreateChildList();

  sim::AnswerPopUp(kRootID + 2, 2);
  EXPECT_EQ(tree->PopUp(dialog(), {10, 10}), Answer(kRootID + 2, 2));
  std::vector<MenuID> ids;
  CollectIDs(sim::PopUps().back().menu, ids);
  EXPECT_THAT(ids, ElementsAre(kRootID, kRootID + 1, kRootID + 2, kRootID + 3));
  EXPECT_EQ(deepest->GetActiveEntry(), wanted);
  EXPECT_EQ(GetMenuHandle(kRootID), host);
  for (int16_t id = kRootID + 1; id <= kRootID + 3; ++id)
    EXPECT_EQ(GetMenuHandle(id), nullptr);

  // Sizes build and dispose the menus too.
  EXPECT_EQ(tree->GetEntryHeight(), 18);
  EXPECT_GT(tree->GetEntryWidth(), 0);
  EXPECT_EQ(GetMenuHandle(kRootID + 1), nullptr);
}

// Answers that name no item of the build choose nothing.
TEST_F(MacMenuListTest, AHierarchicalPopUpIgnoresForeignAnswers) {
  const int32_t answers[] = {Answer(kFlatID, 1), Answer(kRootID, 0), Answer(kRootID, 9),
                             Answer(kRootID + 1, 1)};
  for (int32_t answer : answers) {
    auto tree = Tree();
    AddEntry(*tree, "a");
    AddEntry(*tree, "b");
    sim::AnswerPopUp(static_cast<MenuID>(answer >> 16), static_cast<MenuItemIndex>(answer));
    tree->PopUp(dialog(), {1, 1});
    EXPECT_EQ(tree->GetActiveEntry(), nullptr) << answer;
  }
}

// Submenu ids end at 32767: a chain 1000 levels deep gets 901 submenus.
TEST_F(MacMenuListTest, SubmenusStopAtTheHighestMenuID) {
  auto tree = Tree();
  ZEKHierarchyList* level = tree.get();
  for (int32_t depth = 0; depth < 1000; ++depth) {
    level = AddEntry(*level, "down")->CreateChildList();
  }
  const HierarchyMenuBuild build = tree->BuildHierarchyMenu(0);
  EXPECT_EQ(build.CountMenus(), 1 + 901);
  EXPECT_NE(GetMenuHandle(32767), nullptr);
}
}  // namespace

namespace {

// Loading entries enables and shows a popup menu item that gets some and disables one that
// gets none; only a pull-down one makes an entry selected in the menu active.
TEST_F(MacMenuListTest, APopupMenuItemFollowsItsListsLoadAndPullDownStyle) {
  EntryRecordingItem item(&dialog(), 40, ZEKPopupMenu::kTypeName);
  auto list = Flat(&item);
  item.Enable(false);
  item.Show(false);
  list->LoadFromResourceID(ZEKList::kLanguageListID);
  EXPECT_GT(list->CountEntries(), 0);
  EXPECT_TRUE(item.IsEnabled());
  EXPECT_TRUE(item.IsVisible());
  list->RemoveAllEntries();
  list->LoadFromResourceID(4242);
  EXPECT_EQ(list->CountEntries(), 0);
  EXPECT_FALSE(item.IsEnabled());

  AddEntry(*list, "a");
  ZEKEntry* b = AddEntry(*list, "b");
  b->SelectInMenu(true);
  EXPECT_EQ(list->GetActiveEntry(), nullptr);
  item.SetItemStyle(ZEKPopupMenu::kPullDownStyle);
  b->SelectInMenu(true);
  EXPECT_EQ(list->GetActiveEntry(), b);
  list.reset();
}

}  // namespace

namespace {

// An entry whose text cannot become a platform string still holds its item, disabled, so that
// item n stays the entry at index n - 1.
TEST_F(MacMenuListTest, AnEntryWhoseTextFailsKeepsItsPlace) {
  auto list = Flat();
  for (const char* text : {"a", "b", "c"})
    AddEntry(*list, text);
  sim::Fail(sim::Api::CFStringCreateWithCString).OnCall(2);
  MenuRef menu = list->BuildMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_THAT(RowsOfMenu(menu), ElementsAre(MenuRow{"a", true, 0, 0}, MenuRow{" ", false, 0, 0},
                                            MenuRow{"c", true, 0, 0}));
  DisposeMenu(menu);
}

}  // namespace
