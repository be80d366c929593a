/*
 * Tests the simulated Menu Manager against the menu bar the host installs. The tests change menus
 * through the Menus.h calls and check the effect both through that interface and through
 * sim::MenuBar, which returns a snapshot, so it is fetched again after each change. Item indexes
 * start at 1 in the Menu Manager calls, with 0 for the title, but at 0 in the snapshot's vectors.
 * The simulator also logs command and menu bar calls, so the order of calls in those tests is part
 * of what they check.
 */
#include <string>
#include <vector>

#include <mac/MacErrors.h>
#include <mac/MacMemory.h>
#include <mac/MacWindows.h>
#include <mac/Menus.h>
#include <sim_gtest.h>

namespace {

class MenuTest : public sim::SimTest {
 protected:
  // Edit is the third menu of the bar. at() throws if the bar is shorter, instead of reading past
  // its end.
  static MenuRef EditMenu() { return sim::MenuBar().at(2).ref; }
  // A Str255 starts with its length byte, so the characters begin at text + 1 and need no
  // terminator.
  static std::string ItemText(MenuRef menu, MenuItemIndex item) {
    Str255 text;
    GetMenuItemText(menu, item, text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
  }
};

// The test host's bar: an application menu, File and Edit, whose items carry the edit commands.
TEST_F(MenuTest, TheHostsMenuBar) {
  const std::vector<sim::MenuInfo> bar = sim::MenuBar();
  ASSERT_EQ(bar.size(), 3u);
  EXPECT_EQ(bar[1].title, "File");
  EXPECT_EQ(bar[2].title, "Edit");
  struct Item {
    const char* text;
    MenuCommand command;  // 0: a separator, disabled
  };
  const Item edit[] = {
      {"Undo", FourCC("undo")},  {"Redo", FourCC("redo")},      {"-", 0},
      {"Cut", FourCC("cut ")},   {"Copy", FourCC("copy")},      {"Paste", FourCC("past")},
      {"Clear", FourCC("clea")}, {"Select All", FourCC("sall")}};
  MenuRef menu = EditMenu();
  // The counts must match before the loop, which uses one index for both the menu and the table.
  ASSERT_EQ(CountMenuItems(menu), std::size(edit));
  for (MenuItemIndex i = 1; i <= std::size(edit); ++i) {
    SCOPED_TRACE(i);
    const Item& expected = edit[i - 1];
    EXPECT_EQ(ItemText(menu, i), expected.text);
    MenuCommand command = 0;
    EXPECT_EQ(GetMenuItemCommandID(menu, i, &command), noErr);
    EXPECT_EQ(command, expected.command);
    EXPECT_EQ(IsMenuItemEnabled(menu, i), expected.command != 0);
  }
  // The modal menu state keeps the application menu's items before its first separator.
  EXPECT_EQ(bar[0].items.at(1).text, "-");

  MenuBarHandle copy = GetMenuBar();
  ASSERT_NE(copy, nullptr);
  // The handle holds one MenuBarEntry per menu and nothing else, which is what allows the cast to
  // an array below.
  ASSERT_EQ(GetHandleSize(copy), static_cast<Size>(3 * sizeof(MenuBarEntry)));
  const auto* entries = reinterpret_cast<const MenuBarEntry*>(*copy);
  for (std::size_t i = 0; i < bar.size(); ++i) {
    EXPECT_EQ(entries[i].menu, bar[i].ref);
    EXPECT_EQ(GetMenuHandle(bar[i].id), bar[i].ref);
    EXPECT_EQ(GetMenuID(bar[i].ref), bar[i].id);
    // Left edges must strictly increase; the first entry has no neighbour to compare with.
    if (i > 0) {
      EXPECT_GT(entries[i].left, entries[i - 1].left);
    }
  }
  // GetMenuBar returned a handle that the caller owns, so it is disposed here.
  DisposeHandle(copy);
  EXPECT_EQ(GetMenuHandle(999), nullptr);
}

// Item 0 is the title; an index past the count changes nothing and reads as disabled.
TEST_F(MenuTest, EnableAndDisableRoundTrip) {
  MenuRef menu = EditMenu();
  // Item 3 is a separator that starts out disabled, yet it can be enabled like other items.
  for (const MenuItemIndex item : {MenuItemIndex{0}, MenuItemIndex{3}}) {
    SCOPED_TRACE(item);
    DisableMenuItem(menu, item);
    EXPECT_FALSE(IsMenuItemEnabled(menu, item));
    EnableMenuItem(menu, item);
    EXPECT_TRUE(IsMenuItemEnabled(menu, item));
  }
  DisableMenuItem(menu, 0);
  EXPECT_FALSE(sim::MenuBar()[2].titleEnabled);
  // Disabling the title leaves the items' own flags alone. Index 3 in the snapshot is item 4,
  // "Cut".
  EXPECT_TRUE(sim::MenuBar()[2].items[3].enabled);

  // Edit has eight items, so 9 is the first index past the end.
  EnableMenuItem(menu, 9);
  EXPECT_FALSE(IsMenuItemEnabled(menu, 9));
  EXPECT_EQ(ItemText(menu, 9), "");
  MenuCommand command = 7;
  EXPECT_EQ(GetMenuItemCommandID(menu, 9, &command), paramErr);
  // The failed call leaves the output alone, so it still holds the 7 from before.
  EXPECT_EQ(command, 7u);
}

// The command calls find items by command in one menu or, for a null menu, across the bar; each
// call is recorded with the menu it acted on (0 when none).
TEST_F(MenuTest, CommandCallsActOnTheBarAndAreRecorded) {
  MenuRef edit = EditMenu();
  MenuRef host = sim::MenuBar()[0].ref;
  DisableMenuCommand(nullptr, kHICommandPaste);
  EXPECT_FALSE(sim::IsMenuCommandEnabled(kHICommandPaste));
  // Paste is item 6 of Edit, so the null-menu call did reach it by searching the bar.
  EXPECT_FALSE(IsMenuItemEnabled(edit, 6));
  EnableMenuCommand(edit, kHICommandPaste);
  EXPECT_TRUE(sim::IsMenuCommandEnabled(kHICommandPaste));
  DisableMenuCommand(host, kHICommandPaste);  // not in that menu: nothing changes
  EXPECT_TRUE(sim::IsMenuCommandEnabled(kHICommandPaste));
  EXPECT_FALSE(sim::IsMenuCommandEnabled(FourCC("none")));

  struct Find {
    MenuRef in;
    MenuCommand command;
    UInt32 nth;
    OSStatus status;
    MenuRef menu;
    MenuItemIndex index;
  };
  // The occurrence number starts at 1. Redo appears once in the bar, so asking for a second one
  // fails, and so does asking for number 0. Copy exists in Edit but not in the host's menu, which
  // shows that a given menu limits the search.
  const Find finds[] = {{nullptr, kHICommandRedo, 1, noErr, edit, 2},
                        {edit, kHICommandSelectAll, 1, noErr, edit, 8},
                        {nullptr, FourCC("quit"), 1, noErr, host, 3},
                        {nullptr, kHICommandRedo, 2, menuItemNotFoundErr, nullptr, 0},
                        {host, kHICommandCopy, 1, menuItemNotFoundErr, nullptr, 0},
                        {nullptr, kHICommandCopy, 0, menuItemNotFoundErr, nullptr, 0}};
  for (const Find& f : finds) {
    SCOPED_TRACE(f.command);
    MenuRef menu = nullptr;
    MenuItemIndex index = 0;
    EXPECT_EQ(GetIndMenuItemWithCommandID(f.in, f.command, f.nth, &menu, &index), f.status);
    EXPECT_EQ(menu, f.menu);
    EXPECT_EQ(index, f.index);
  }

  EXPECT_TRUE(IsValidMenu(edit));
  // The address of a local variable is no menu. The answer is simply false, and no misuse is
  // expected here.
  EXPECT_FALSE(IsValidMenu(reinterpret_cast<MenuRef>(&edit)));
  EXPECT_TRUE(MenuHasEnabledItems(edit));
  DisableAllMenuItems(edit);
  EXPECT_FALSE(MenuHasEnabledItems(edit));
  EXPECT_FALSE(sim::MenuBar()[2].titleEnabled);

  // One entry per command call above, in order. The ID is that of the menu where the item was
  // found, not the one passed in: the first call passes null and records 130, while the third
  // passes the host's menu and records 0. IsMenuItemEnabled and the sim:: queries add no entries.
  const std::vector<std::pair<std::string, MenuID>> expected = {
      {"DisableMenuCommand", 130},
      {"EnableMenuCommand", 130},
      {"DisableMenuCommand", 0},
      {"GetIndMenuItemWithCommandID", 130},
      {"GetIndMenuItemWithCommandID", 130},
      {"GetIndMenuItemWithCommandID", 128},
      {"GetIndMenuItemWithCommandID", 0},
      {"GetIndMenuItemWithCommandID", 0},
      {"GetIndMenuItemWithCommandID", 0},
      {"IsValidMenu", 130},
      {"IsValidMenu", 0},
      {"MenuHasEnabledItems", 130},
      {"DisableAllMenuItems", 130},
      {"MenuHasEnabledItems", 130}};
  std::vector<std::pair<std::string, MenuID>> calls;
  for (const sim::MenuCommandCall& call : sim::MenuCommandCalls())
    calls.emplace_back(call.call, call.menu);
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(sim::MenuCommandCalls()[0].command, kHICommandPaste);
}

TEST_F(MenuTest, MenuBarCallsAreRecorded) {
  InvalMenuBar();
  HiliteMenu(130);
  HiliteMenu(0);
  InvalMenuBar();
  EXPECT_EQ(sim::InvalMenuBarCount(), 2);
  // Both calls are kept in order, including the 0 that names no menu.
  EXPECT_EQ(sim::HiliteMenuCalls(), (std::vector<MenuID>{130, 0}));
}

// What is not a live menu gets the neutral answer and a report.
TEST_F(MenuTest, ForeignReferencesAreMisuse) {
  // A live window is a reference the simulator knows but of another kind, which separates "wrong
  // kind" from "unknown reference".
  WindowRef window = nullptr;
  const Rect content{100, 100, 200, 200};
  ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &window), noErr);
  int notAMenu = 0;
  struct Case {
    const char* what;
    MenuRef menu;
  };
  const Case cases[] = {{"null reference", nullptr},
                        {"wrong kind", reinterpret_cast<MenuRef>(window)},
                        {"unknown reference", reinterpret_cast<MenuRef>(&notAMenu)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One expectation spans the whole group of calls, and its reason must fit each of them.
    sim::ExpectMisuse misuse("", c.what);
    EXPECT_EQ(CountMenuItems(c.menu), 0);
    EXPECT_EQ(GetMenuID(c.menu), 0);
    EXPECT_FALSE(IsMenuItemEnabled(c.menu, 0));
    DisableMenuItem(c.menu, 1);
    MenuCommand command = 0;
    EXPECT_EQ(GetMenuItemCommandID(c.menu, 1, &command), paramErr);
    // ItemText does not initialise its buffer, so an empty result means GetMenuItemText wrote a
    // zero length even for a bad menu.
    EXPECT_EQ(ItemText(c.menu, 1), "");
    SInt16 icon = -1;
    SInt16 mark = -1;
    GetItemIcon(c.menu, 1, &icon);
    GetItemMark(c.menu, 1, &mark);
    // Both outputs must still hold -1, which adds up to -2.
    EXPECT_EQ(icon + mark, -2);
    CalcMenuSize(c.menu);
    EXPECT_EQ(GetMenuWidth(c.menu), 0);
    EXPECT_EQ(GetMenuHeight(c.menu), 0);
    DisposeMenu(c.menu);
    // Twelve Menu Manager calls were made with the bad reference, counting the one inside
    // ItemText, and each must report exactly once. A call added to this loop changes the number.
    EXPECT_EQ(misuse.Caught().size(), 12u);
  }
  DisposeWindow(window);
}

}  // namespace
