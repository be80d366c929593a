#include <string>
#include <vector>

#include <mac/MacErrors.h>
#include <mac/Menus.h>
#include <mac/Resources.h>
#include <sim_gtest.h>

namespace {

constexpr SInt16 kMenuID = 300;
constexpr MenuID kEditMenuID = 130;

sim::MenuTemplateFields Fruits() {
  sim::MenuTemplateFields fields;
  fields.id = kMenuID;
  fields.title = "Fruit";
  fields.items = {{"Apple"}, {"-"}, {"Banana"}};
  return fields;
}

class MenuResourceTest : public sim::SimTest {
 protected:
  // The menu read from these bytes, stored as 'MENU' kMenuID.
  static MenuRef Read(const std::vector<uint8_t>& bytes) {
    sim::AddResourceFile("menus").Add(FourCC("MENU"), kMenuID, bytes);
    return GetMenu(kMenuID);
  }
  static std::string ItemText(MenuRef menu, MenuItemIndex item) {
    Str255 text;
    GetMenuItemText(menu, item, text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
  }
};

// Whatever is cut short or lies about a length gives no menu; the smallest whole menu has a
// title and no items.
TEST_F(MenuResourceTest, MalformedBytesGiveNoMenu) {
  const std::vector<uint8_t> whole = sim::MenuTemplate(Fruits());
  sim::MenuTemplateFields lyingTitle = Fruits();
  lyingTitle.claimedTitleLength = 200;
  sim::MenuTemplateFields unclosed = Fruits();
  unclosed.closed = false;
  sim::MenuTemplateFields empty = Fruits();
  empty.title.clear();
  empty.items.clear();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int items;  // -1: no menu
  };
  const Case cases[] = {
      {"whole", whole, 3},
      {"no bytes", {}, -1},
      {"cut in the header", {whole.begin(), whole.begin() + 13}, -1},
      {"title longer than the data", sim::MenuTemplate(lyingTitle), -1},
      {"cut in an item's bytes", {whole.begin(), whole.end() - 3}, -1},
      {"no closing byte", sim::MenuTemplate(unclosed), -1},
      {"no title and no items", sim::MenuTemplate(empty), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuRef menu = Read(c.bytes);
    ASSERT_EQ(menu != nullptr, c.items >= 0);
    if (menu == nullptr) continue;
    EXPECT_EQ(CountMenuItems(menu), c.items);
    EXPECT_EQ(GetMenuID(menu), kMenuID);
    DisposeMenu(menu);
  }
  EXPECT_EQ(GetMenu(kMenuID + 1), nullptr);
  EXPECT_EQ(ResError(), resNotFound);
  sim::Fail(sim::Api::GetMenu);
  EXPECT_EQ(Read(whole), nullptr);
}

// Texts, marks and icon numbers come from each item's bytes; bit i of the flags enables item i up
// to 31, and every later item is enabled whatever the flags say.
TEST_F(MenuResourceTest, ItemsTakeTheirFieldsAndEnableFlags) {
  sim::MenuTemplateFields fields = Fruits();
  fields.items.clear();
  for (int i = 1; i <= 34; ++i)
    fields.items.push_back({"Item " + std::to_string(i), static_cast<uint8_t>(i == 2 ? 255 : 0), 0,
                            static_cast<uint8_t>(i == 3 ? 0x12 : 0), 0});
  fields.enableFlags = 1u << 1 | 1u << 31;  // the title disabled, items 1 and 31 enabled
  MenuRef menu = Read(sim::MenuTemplate(fields));
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(CountMenuItems(menu), 34);
  EXPECT_FALSE(IsMenuItemEnabled(menu, 0));
  for (MenuItemIndex i = 1; i <= 34; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ItemText(menu, i), "Item " + std::to_string(i));
    EXPECT_EQ(IsMenuItemEnabled(menu, i), i == 1 || i >= 31);
    SInt16 icon = -1;
    SInt16 mark = -1;
    GetItemIcon(menu, i, &icon);
    GetItemMark(menu, i, &mark);
    EXPECT_EQ(icon, i == 2 ? 255 : 0);
    EXPECT_EQ(mark, i == 3 ? 0x12 : 0);
  }
  // The title's index and one past the count leave the outputs alone.
  for (const MenuItemIndex outside : {MenuItemIndex{0}, MenuItemIndex{35}}) {
    SInt16 icon = -1;
    SInt16 mark = -1;
    GetItemIcon(menu, outside, &icon);
    GetItemMark(menu, outside, &mark);
    EXPECT_EQ(icon, -1);
    EXPECT_EQ(mark, -1);
  }
  DisposeMenu(menu);
}

// Item indexes stay within SInt16: 32767 items read, one more is malformed.
TEST_F(MenuResourceTest, AtMost32767Items) {
  for (const std::size_t count : {std::size_t{32767}, std::size_t{32768}}) {
    SCOPED_TRACE(count);
    sim::MenuTemplateFields fields = Fruits();
    fields.items.assign(count, {"x"});
    MenuRef menu = Read(sim::MenuTemplate(fields));
    ASSERT_EQ(menu != nullptr, count == 32767);
    if (menu == nullptr) continue;
    EXPECT_EQ(CountMenuItems(menu), 32767);
    EXPECT_TRUE(IsMenuItemEnabled(menu, 32767));
    DisposeMenu(menu);
  }
}

// Until CalcMenuSize the sizes are the resource's; then items are 18 high and the width is the
// widest text's plus 40.
TEST_F(MenuResourceTest, CalcMenuSizeMeasuresTheItems) {
  sim::MenuTemplateFields fields = Fruits();
  fields.width = 7;
  fields.height = 9;
  fields.items = {{"a"}, {"Banana"}, {"-"}, {"b"}, {"c"}};
  MenuRef menu = Read(sim::MenuTemplate(fields));
  sim::MenuTemplateFields widest = Fruits();
  widest.items = {{"Banana"}};
  MenuRef single = Read(sim::MenuTemplate(widest));
  fields.items.clear();
  MenuRef none = Read(sim::MenuTemplate(fields));
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(single, nullptr);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(GetMenuWidth(menu), 7);
  EXPECT_EQ(GetMenuHeight(menu), 9);
  for (MenuRef each : {menu, single, none})
    CalcMenuSize(each);
  EXPECT_EQ(GetMenuHeight(menu), 90);
  EXPECT_EQ(GetMenuHeight(single), 18);
  EXPECT_EQ(GetMenuWidth(menu), GetMenuWidth(single));
  EXPECT_GT(GetMenuWidth(single), 40);
  EXPECT_EQ(GetMenuWidth(none), 40);
  EXPECT_EQ(GetMenuHeight(none), 0);
  for (MenuRef each : {menu, single, none})
    DisposeMenu(each);
}

// DeleteMenu takes a menu out of the menu bar by ID: a read menu of the same ID as an installed
// one does not shield it, and a read menu never in the bar stays usable.
TEST_F(MenuResourceTest, DeleteMenuActsOnTheMenuBar) {
  sim::MenuTemplateFields edit = Fruits();
  edit.id = kEditMenuID;
  sim::AddResourceFile("menus").Add(FourCC("MENU"), kEditMenuID, sim::MenuTemplate(edit));
  MenuRef read = GetMenu(kEditMenuID);
  MenuRef installed = GetMenuHandle(kEditMenuID);
  ASSERT_NE(read, nullptr);
  ASSERT_NE(installed, nullptr);
  EXPECT_NE(read, installed);

  MenuRef loaded = Read(sim::MenuTemplate(Fruits()));
  DeleteMenu(kMenuID);
  EXPECT_EQ(sim::MenuBar().size(), 3u);
  EXPECT_EQ(CountMenuItems(loaded), 3);

  DeleteMenu(kEditMenuID);
  EXPECT_EQ(sim::MenuBar().size(), 2u);
  EXPECT_EQ(GetMenuHandle(kEditMenuID), nullptr);
  EXPECT_EQ(CountMenuItems(read), 3);
  DisposeMenu(read);
  DisposeMenu(loaded);
}

// An installed menu takes icon numbers past a byte's range; a menu of the host's cannot be
// disposed by its users, and a read menu only once.
TEST_F(MenuResourceTest, InstalledAndDisposedMenus) {
  MenuRef installed = sim::InstallMenu(kMenuID, "Pictures", {{"Cherry", true, 0, 0, 300}});
  EXPECT_EQ(GetMenuHandle(kMenuID), installed);
  SInt16 icon = 0;
  GetItemIcon(installed, 1, &icon);
  EXPECT_EQ(icon, 300);
  {
    sim::ExpectMisuse hostsMenu("DisposeMenu", "bad argument");
    DisposeMenu(installed);
  }
  EXPECT_EQ(CountMenuItems(installed), 1);

  MenuRef read = Read(sim::MenuTemplate(Fruits()));
  DisposeMenu(read);
  {
    sim::ExpectMisuse twice("DisposeMenu", "double dispose");
    DisposeMenu(read);
  }
  {
    sim::ExpectMisuse stale("GetItemMark", "use after dispose");
    SInt16 mark = -1;
    GetItemMark(read, 1, &mark);
    EXPECT_EQ(mark, -1);
  }
}

}  // namespace
