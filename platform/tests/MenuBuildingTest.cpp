// Menus built item by item: AppendMenu's metacharacters, inserted CFString items with their
// attributes, marks, byte icon numbers, hierarchical installation and sizes in the low-memory
// system font.
#include <string>
#include <vector>

#include <mac/CoreFoundation.h>
#include <mac/Fonts.h>
#include <mac/MacErrors.h>
#include <mac/Menus.h>
#include <sim_gtest.h>

namespace {

std::vector<unsigned char> Pascal(const std::string& text) {
  std::vector<unsigned char> bytes{static_cast<unsigned char>(text.size())};
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

class MenuBuildingTest : public sim::SimTest {
 protected:
  static MenuRef Make(MenuID id, const std::string& items = "") {
    MenuRef menu = NewMenu(id, Pascal("Title").data());
    if (!items.empty()) AppendMenu(menu, Pascal(items).data());
    return menu;
  }
  static std::string ItemText(MenuRef menu, MenuItemIndex item) {
    Str255 text;
    GetMenuItemText(menu, item, text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
  }
  static MenuItemAttributes Attributes(MenuRef menu, MenuItemIndex item) {
    MenuItemAttributes attributes = 0xFFFFFFFF;
    EXPECT_EQ(GetMenuItemAttributes(menu, item, &attributes), noErr);
    return attributes;
  }
};

TEST_F(MenuBuildingTest, AppendMenuSplitsDisablesAndSeparates) {
  struct Item {
    std::string text;
    bool enabled;
    MenuItemAttributes attributes;
  };
  const struct {
    const char* data;
    std::vector<Item> items;
  } cases[] = {
      {"Apple", {{"Apple", true, 0}}},
      {"(Pear", {{"Pear", false, kMenuItemAttrDisabled}}},
      {"-", {{"-", false, kMenuItemAttrDisabled | kMenuItemAttrSeparator}}},
      {"(-", {{"-", false, kMenuItemAttrDisabled | kMenuItemAttrSeparator}}},
      {"A;(B;-;C",
       {{"A", true, 0},
        {"B", false, kMenuItemAttrDisabled},
        {"-", false, kMenuItemAttrDisabled | kMenuItemAttrSeparator},
        {"C", true, 0}}},
      {";;", {}},
      {" ", {{" ", true, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    MenuRef menu = Make(200, c.data);
    ASSERT_EQ(CountMenuItems(menu), c.items.size());
    for (MenuItemIndex i = 1; i <= c.items.size(); ++i) {
      const Item& expected = c.items[i - 1];
      EXPECT_EQ(ItemText(menu, i), expected.text);
      EXPECT_EQ(IsMenuItemEnabled(menu, i), expected.enabled);
      EXPECT_EQ(Attributes(menu, i), expected.attributes);
    }
    DisposeMenu(menu);
  }
}

// "After item p" with p at or past the count appends; attributes 3 disable the item and its icon.
TEST_F(MenuBuildingTest, InsertedItemsGoAfterTheirIndexWithTheirAttributes) {
  const struct {
    MenuItemIndex after;
    std::vector<std::string> texts;
  } cases[] = {
      {0, {"New", "A", "B"}},
      {1, {"A", "New", "B"}},
      {2, {"A", "B", "New"}},
      {40, {"A", "B", "New"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    MenuRef menu = Make(201, "A;B");
    ASSERT_EQ(InsertMenuItemTextWithCFString(menu, CFSTR("New"), c.after, 3, FourCC("newc")),
              noErr);
    std::vector<std::string> texts;
    for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i)
      texts.push_back(ItemText(menu, i));
    EXPECT_EQ(texts, c.texts);
    const auto at = static_cast<MenuItemIndex>(std::min<MenuItemIndex>(c.after, 2) + 1);
    EXPECT_FALSE(IsMenuItemEnabled(menu, at));
    EXPECT_EQ(Attributes(menu, at), kMenuItemAttrDisabled | kMenuItemAttrIconDisabled);
    MenuCommand command = 0;
    EXPECT_EQ(GetMenuItemCommandID(menu, at, &command), noErr);
    EXPECT_EQ(command, FourCC("newc"));
    EXPECT_EQ(ChangeMenuItemAttributes(menu, at, 0, kMenuItemAttrDisabled), noErr);
    EXPECT_TRUE(IsMenuItemEnabled(menu, at));
    EXPECT_EQ(Attributes(menu, at), kMenuItemAttrIconDisabled);
    DisposeMenu(menu);
  }
}

// Marks and icons live in a byte; calls about an index outside the items change nothing.
TEST_F(MenuBuildingTest, MarksIconsTextsAndCommandsPerItem) {
  MenuRef menu = Make(202, " ; ");
  ASSERT_EQ(SetMenuItemTextWithCFString(menu, 1, CFSTR("Caf\u00e9")), noErr);
  EXPECT_EQ(ItemText(menu, 1), "Caf\x8E");  // MacRoman
  CheckMenuItem(menu, 1, true);
  SetItemMark(menu, 2, 165);
  SetItemIcon(menu, 1, 300);
  SetItemIcon(menu, 2, 44);
  EXPECT_EQ(SetMenuItemCommandID(menu, 2, 7), noErr);
  const struct {
    MenuItemIndex item;
    SInt16 mark;
    SInt16 icon;
    MenuCommand command;
  } cases[] = {{1, checkMark, 44, 0}, {2, 165, 44, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    SInt16 mark = -1;
    SInt16 icon = -1;
    MenuCommand command = 99;
    GetItemMark(menu, c.item, &mark);
    GetItemIcon(menu, c.item, &icon);
    EXPECT_EQ(GetMenuItemCommandID(menu, c.item, &command), noErr);
    EXPECT_EQ(mark, c.mark);
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(command, c.command);
  }
  CheckMenuItem(menu, 1, false);
  SInt16 mark = -1;
  GetItemMark(menu, 1, &mark);
  EXPECT_EQ(mark, noMark);

  CheckMenuItem(menu, 3, true);
  SetItemIcon(menu, 0, 5);
  EXPECT_EQ(SetMenuItemTextWithCFString(menu, 3, CFSTR("x")), paramErr);
  EXPECT_EQ(SetMenuItemCommandID(menu, 0, 1), paramErr);
  EXPECT_EQ(ChangeMenuItemAttributes(menu, 3, 1, 0), paramErr);
  EXPECT_EQ(CountMenuItems(menu), 2u);
  DisposeMenu(menu);
}

// InsertMenu(m, -1) makes GetMenuHandle find the menu until DeleteMenu or DisposeMenu; a submenu
// disposed under an item reads as none.
TEST_F(MenuBuildingTest, HierarchicalMenusInstallAndLeave) {
  MenuRef root = Make(31865, "Sub;Plain");
  MenuRef sub = Make(31866, "Leaf");
  MenuRef other = Make(31867, "Leaf");
  EXPECT_EQ(GetMenuHandle(31866), nullptr);
  InsertMenu(sub, hierMenu);
  InsertMenu(other, hierMenu);
  InsertMenu(sub, hierMenu);  // once only
  EXPECT_EQ(GetMenuHandle(31866), sub);
  EXPECT_EQ(GetMenuHandle(31867), other);
  DeleteMenu(31866);
  EXPECT_EQ(GetMenuHandle(31866), nullptr);
  EXPECT_EQ(GetMenuHandle(31867), other);
  DisposeMenu(other);
  EXPECT_EQ(GetMenuHandle(31867), nullptr);

  ASSERT_EQ(SetMenuItemHierarchicalMenu(root, 1, sub), noErr);
  MenuRef found = nullptr;
  ASSERT_EQ(GetMenuItemHierarchicalMenu(root, 1, &found), noErr);
  EXPECT_EQ(found, sub);
  ASSERT_EQ(GetMenuItemHierarchicalMenu(root, 2, &found), noErr);
  EXPECT_EQ(found, nullptr);
  DisposeMenu(sub);
  found = root;
  ASSERT_EQ(GetMenuItemHierarchicalMenu(root, 1, &found), noErr);
  EXPECT_EQ(found, nullptr);
  {
    sim::ExpectMisuse stale("SetMenuItemHierarchicalMenu", "use after dispose");
    EXPECT_EQ(SetMenuItemHierarchicalMenu(root, 2, sub), paramErr);
  }
  // The menu bar's menus are still there, and a menu of the caller's can join them.
  EXPECT_NE(GetMenuHandle(130), nullptr);
  InsertMenu(root, 0);
  EXPECT_EQ(sim::MenuBar().back().id, 31865);
  DisposeMenu(root);
  EXPECT_EQ(sim::MenuBar().size(), 3u);
}

// 18 px per item; the widest text plus 40, measured in the low-memory system font of the moment.
TEST_F(MenuBuildingTest, SizesFollowTheSystemFont) {
  MenuRef menu = Make(203, "Wm;i;-");
  const struct {
    SInt16 size;
    SInt16 width;  // two 9-unit glyphs: 2 * (9s + 6) / 12, plus 40
  } cases[] = {{12, 58}, {24, 76}, {9, 54}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    LMSetSysFontSize(c.size);
    CalcMenuSize(menu);
    EXPECT_EQ(GetMenuWidth(menu), c.width);
    EXPECT_EQ(GetMenuHeight(menu), 3 * 18);
  }
  DisposeMenu(menu);
}

// At most 32767 items: appends past that are dropped and an insert is refused.
TEST_F(MenuBuildingTest, MenusHoldAtMost32767Items) {
  MenuRef menu = Make(204);
  std::string many;
  for (int i = 0; i < 85; ++i)
    many += "x;";
  for (int i = 0; i < 400; ++i)
    AppendMenu(menu, Pascal(many).data());
  EXPECT_EQ(CountMenuItems(menu), 32767u);
  EXPECT_EQ(InsertMenuItemTextWithCFString(menu, CFSTR("y"), 0, 0, 0), paramErr);
  CalcMenuSize(menu);
  EXPECT_EQ(GetMenuHeight(menu), 32767);
  DisposeMenu(menu);
}

// NewMenu can be made to fail, and a menu left undisposed is a leak.
TEST_F(MenuBuildingTest, NewMenuFailsOnDemandAndLeaksAreReported) {
  sim::Fail(sim::Api::NewMenu);
  EXPECT_EQ(Make(205), nullptr);
  MenuRef kept = Make(206);
  {
    sim::ExpectMisuse leak("CheckClean", "leak");
    sim::CheckClean();
  }
  DisposeMenu(kept);
}

}  // namespace
