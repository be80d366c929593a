// Pop-up requests: scripted answers in order, returned as given even when they name another menu;
// each request logs what the menu showed (submenus included, each once) and the low-memory system
// font; a request without an answer starves.
#include <string>
#include <vector>

#include <mac/Fonts.h>
#include <mac/MacErrors.h>
#include <mac/Menus.h>
#include <sim/Events.h>
#include <sim_gtest.h>

namespace {

// The length goes in front as one byte and no terminator follows, so "T" becomes the two bytes 1
// and 'T'. Text must stay within 255 bytes: a length of 256 would be narrowed to 0.
std::vector<unsigned char> Pascal(const std::string& text) {
  std::vector<unsigned char> bytes{static_cast<unsigned char>(text.size())};
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

// root_ stays out of the menu list while sub_ is inserted as a hierarchical menu, and the snapshot
// test tells them apart by their installed flags.
class PopUpTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    // In AppendMenu's item syntax a semicolon separates items and a parenthesis disables the one
    // it precedes, which gives One, a disabled Two, and Three.
    root_ = Make(31865, "One;(Two;Three");
    sub_ = Make(31866, "Deep");
    InsertMenu(sub_, hierMenu);
  }
  void TearDown() override {
    DisposeMenu(sub_);
    DisposeMenu(root_);
    SimTest::TearDown();
  }
  static MenuRef Make(MenuID id, const std::string& items) {
    MenuRef menu = NewMenu(id, Pascal("T").data());
    // The temporary vector lives until the end of this statement, so its pointer is good for the
    // call alone.
    AppendMenu(menu, Pascal(items).data());
    return menu;
  }

  MenuRef root_ = nullptr;
  MenuRef sub_ = nullptr;
};

TEST_F(PopUpTest, AnswersComeBackAsGivenInOrder) {
  sim::AnswerPopUp(31865, 3);
  sim::AnswerPopUp(31866, 1);
  sim::AnswerPopUp(4000, 2);  // a menu the request did not show
  sim::AnswerPopUp(31865, 0);
  sim::DismissPopUp();
  sim::AnswerPopUp(-1000, 2);  // negative IDs keep their bits
  // The menu ID fills the high 16 bits and the item the low 16. Item 0 therefore still carries its
  // menu ID, while a dismissal is 0 throughout. As 16 bits, -1000 is 0xFC18, which gives
  // 0xFC180002 with item 2.
  const SInt32 expected[] = {31865 << 16 | 3,
                             31866 << 16 | 1,
                             4000 << 16 | 2,
                             31865 << 16,
                             0,
                             static_cast<SInt32>(0xFC180002u)};
  for (SInt32 want : expected) {
    const SInt32 got = PopUpMenuSelect(root_, 40, 50, 2);
    EXPECT_EQ(got, want);
    EXPECT_EQ(sim::PopUps().back().result, want);
  }
  // The signed shift carries the sign down, so the ID comes back as -1000 and not as 64536.
  EXPECT_EQ(static_cast<MenuID>(expected[5] >> 16), -1000);
  EXPECT_EQ(sim::PopUps().size(), std::size(expected));
}

// The snapshot holds the items with their flags, the submenus they name (each menu once, so a
// cycle ends), the corner and the system font of the moment.
TEST_F(PopUpTest, SnapshotsShowTheMenuTreeAndTheSystemFont) {
  SetMenuItemHierarchicalMenu(root_, 1, sub_);
  SetMenuItemHierarchicalMenu(sub_, 1, root_);  // a cycle
  CheckMenuItem(root_, 3, true);
  SetItemIcon(root_, 3, 44);
  SetMenuItemCommandID(root_, 3, 9);
  // The third argument sets attributes and the fourth clears them; this dims the icon of Two only.
  ChangeMenuItemAttributes(root_, 2, kMenuItemAttrIconDisabled, 0);
  SetMenuItemTextWithCFString(root_, 3, CFSTR("Caf\u00e9"));
  // Set before the request, because the record keeps the font values in force when the menu pops
  // up.
  LMSetSysFontFam(4);
  LMSetSysFontSize(9);
  LMSetLastSPExtra(-1);
  sim::DismissPopUp();
  EXPECT_EQ(PopUpMenuSelect(root_, 40, 50, 2), 0);

  const sim::PopUpRecord& shown = sim::PopUps().at(0);
  EXPECT_STREQ(shown.call, "PopUpMenuSelect");
  // PopUpMenuSelect takes top before left, so 40 lands in v and 50 in h.
  EXPECT_EQ(shown.topLeft.v, 40);
  EXPECT_EQ(shown.topLeft.h, 50);
  EXPECT_EQ(shown.popUpItem, 2);
  EXPECT_EQ(shown.sysFontFamily, 4);
  EXPECT_EQ(shown.sysFontSize, 9);
  EXPECT_EQ(shown.lastSPExtra, -1);
  EXPECT_EQ(shown.menu.id, 31865);
  EXPECT_FALSE(shown.menu.installed);
  struct Item {
    const char* utf8;
    bool enabled;
    bool iconEnabled;
    UInt8 mark;
    SInt16 icon;
    MenuCommand command;
    MenuID submenu;
  };
  // One is changed only by its submenu, Two is disabled by the parenthesis, and the third item
  // shows its check as mark 0x12 and its new text as UTF-8.
  const Item items[] = {{"One", true, true, 0, 0, 0, 31866},
                        {"Two", false, false, 0, 0, 0, 0},
                        {"Caf\xC3\xA9", true, true, 0x12, 44, 9, 0}};
  // Must hold before the loop, which indexes the recorded items by the length of the expected
  // table.
  ASSERT_EQ(shown.menu.items.size(), std::size(items));
  for (std::size_t i = 0; i < std::size(items); ++i) {
    SCOPED_TRACE(i);
    const sim::PopUpItem& item = shown.menu.items[i];
    EXPECT_EQ(item.utf8, items[i].utf8);
    EXPECT_EQ(item.enabled, items[i].enabled);
    EXPECT_EQ(item.iconEnabled, items[i].iconEnabled);
    EXPECT_EQ(item.mark, items[i].mark);
    EXPECT_EQ(item.icon, items[i].icon);
    EXPECT_EQ(item.command, items[i].command);
    EXPECT_EQ(item.submenuID, items[i].submenu);
  }
  ASSERT_EQ(shown.menu.submenus.size(), 1u);
  const sim::PopUpMenu& sub = shown.menu.submenus[0];
  EXPECT_EQ(sub.id, 31866);
  EXPECT_TRUE(sub.installed);
  // The item still names root_, but root_ is already in the snapshot, so it is not nested again
  // and the submenu list below is empty.
  EXPECT_EQ(sub.items.at(0).submenuID, 31865);
  EXPECT_TRUE(sub.submenus.empty());
}

TEST_F(PopUpTest, ContextualMenusTakeTheSameAnswers) {
  sim::AnswerPopUp(31865, 2);
  sim::DismissPopUp();
  // A value that neither outcome gives, so the check below proves that the call wrote it.
  UInt32 type = 99;
  MenuID menu = 0;
  MenuItemIndex item = 0;
  EXPECT_EQ(ContextualMenuSelect(root_, Point{10, 20}, false, kCMHelpItemRemoveHelp, nullptr,
                                 nullptr, &type, &menu, &item),
            noErr);
  EXPECT_EQ(type, kCMMenuItemSelected);
  EXPECT_EQ(menu, 31865);
  EXPECT_EQ(item, 2);
  EXPECT_EQ(ContextualMenuSelect(root_, Point{10, 20}, false, kCMHelpItemRemoveHelp, nullptr,
                                 nullptr, &type, &menu, &item),
            userCanceledErr);
  EXPECT_EQ(type, kCMNothingSelected);
  // Cancelling rewrites the type but not the item, which still holds the 2 of the first call.
  EXPECT_EQ(item, 2) << "left alone";
  ASSERT_EQ(sim::PopUps().size(), 2u);
  EXPECT_STREQ(sim::PopUps()[1].call, "ContextualMenuSelect");
  EXPECT_EQ(sim::PopUps()[1].topLeft.h, 20);
}

TEST_F(PopUpTest, MissingAnswersStarve) {
  sim::ExpectStarvation starvation;
  EXPECT_THROW(PopUpMenuSelect(root_, 0, 0, 0), sim::LoopStarved);
  // The request throws before a record is added to the log.
  EXPECT_TRUE(sim::PopUps().empty());
}

using PopUpAnswerTest = sim::SimTest;

TEST_F(PopUpAnswerTest, UnusedAnswersAreReported) {
  sim::AnswerPopUp(31865, 1);
  {
    sim::ExpectMisuse unused("CheckClean", "answer left unused");
    sim::CheckClean();
  }
  // Queued behind the leftover answer: the first request below gets the old answer, although it
  // names a menu other than the one shown, and the second gets the dismissal.
  sim::DismissPopUp();
  MenuRef menu = NewMenu(1, reinterpret_cast<ConstStr255Param>("\x01T"));
  EXPECT_EQ(PopUpMenuSelect(menu, 0, 0, 0), 31865 << 16 | 1) << "the answer is still there";
  EXPECT_EQ(PopUpMenuSelect(menu, 0, 0, 0), 0);
  DisposeMenu(menu);
}

}  // namespace
