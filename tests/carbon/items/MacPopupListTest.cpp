// Popup lists on the stand-in's popup button: the control's limits and value follow the list,
// the menu is rebuilt from the entries, a choice activates its entry and notifies once, and a
// composite's text part takes the chosen entry.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sim/Controls.h>
#include <sim/Menus.h>
#include <sim/World.h>

#include "MenuListFixture.h"
#include "MenuRows.h"
#include "TestTracker.h"
#include "carbon/items/MacMenuList.h"
#include "carbon/items/MacPopupList.h"
#include "carbon/items/MacScrollingPopupList.h"
#include "frame/Geometry.h"
#include "frame/ZEKString.h"
#include "model/lists/ZEKEntry.h"

namespace {

using ::testing::ElementsAre;

constexpr ZEKRect kBounds{10, 10, 30, 110};
constexpr const char* kUserChanged = "ZEK User Changed Notifier";

std::string Ascii(const ZEKString& text) {
  return AsciiOf(text);
}

// A composite whose text part is its child 3.
class Composite : public TestModelItem {
 public:
  using TestModelItem::TestModelItem;
  ZEKItem* GetChildItem(int32_t n) override { return n == 3 ? part : nullptr; }
  ZEKItem* part = nullptr;
};

class MacPopupListTest : public MenuListFixture {
 protected:
  MacPopupList& AddPopup(const std::vector<const char*>& texts, int32_t id = 1,
                         const char* type = MacPopupList::kTypeName) {
    auto* popup = dynamic_cast<MacPopupList*>(dialog().CreateItem(id, type, kBounds, {}, 0, 0));
    EXPECT_NE(popup, nullptr);
    for (const char* text : texts) {
      ZEKList& list = *popup->GetList();
      list.InsertEntry(list.CountEntries())->SetText(ZEKString(text));
    }
    return *popup;
  }
  static sim::ControlInfo Info(const MacPopupList& popup) {
    return sim::Control(popup.GetControl()).value_or(sim::ControlInfo{});
  }
  // A click in the middle of the popup.
  static void Click(MacPopupList& popup) {
    TestTracker tracker;
    const ZEKRect local = popup.GetLocalRect();
    tracker.Press(popup,
                  {static_cast<int16_t>((local.top + local.bottom) / 2),
                   static_cast<int16_t>((local.left + local.right) / 2)},
                  10);
    if (tracker.IsAborted()) tracker.EndTracking();
  }
  std::size_t UserChanges() {
    std::size_t count = 0;
    for (const std::string& notifier : dialog().notifiers) {
      count += notifier.find(kUserChanged) != std::string::npos ? 1 : 0;
    }
    return count;
  }
};

// Five entries, one disabled, one checked with value 1, one with picture 300: the menu shows
// them, the control runs from 1 to 5 and holds the active entry + 1; a choice makes its entry
// active with one User Changed, a dismissal changes nothing.
TEST_F(MacPopupListTest, TheControlShowsTheListAndAChoiceActivatesItsEntry) {
  MacPopupList& popup = AddPopup({"pt", "in", "mm", "cm", "px"});
  ZEKList& list = *popup.GetList();
  list.GetEntryAtIndex(1)->Enable(false);
  list.GetEntryAtIndex(2)->SetChecked(true);
  list.GetEntryAtIndex(2)->SetEntryValue(1);
  list.GetEntryAtIndex(3)->SetPictureID(ZEKEntry::PictureKind::kNormal, 300, nullptr);
  list.GetEntryAtIndex(4)->Activate(true);
  popup.Redraw();
  sim::ControlInfo info = Info(popup);
  EXPECT_EQ(info.minimum, 1);
  EXPECT_EQ(info.maximum, 5);
  EXPECT_EQ(info.value, 5);
  ASSERT_NE(info.popupMenu, nullptr);
  EXPECT_THAT(RowsOfMenu(info.popupMenu),
              ElementsAre(MenuRow{"pt", true, 0, 0}, MenuRow{"in", false, 0, 0},
                          MenuRow{"mm", true, 165, 0}, MenuRow{"cm", true, 0, 44},
                          MenuRow{"px", true, 0, 0}));
  MenuItemAttributes attributes = 0;
  GetMenuItemAttributes(info.popupMenu, 2, &attributes);
  EXPECT_EQ(attributes & 3u, 3u);

  sim::AnswerPopUp(ZEKMenuList::kMenuID, 3);
  Click(popup);
  EXPECT_EQ(list.GetActiveEntry(), list.GetEntryAtIndex(2));
  EXPECT_EQ(Ascii(popup.GetText()), "mm");
  EXPECT_TRUE(popup.IsKnown());
  EXPECT_EQ(UserChanges(), 1u);

  sim::DismissPopUp();
  Click(popup);
  EXPECT_EQ(list.GetActiveEntry(), list.GetEntryAtIndex(2));
  EXPECT_EQ(UserChanges(), 1u);
}

// An empty list gives limits and value 0; nothing can be chosen.
TEST_F(MacPopupListTest, AnEmptyListGivesZeroLimitsAndValue) {
  MacPopupList& popup = AddPopup({});
  popup.Redraw();
  const sim::ControlInfo info = Info(popup);
  EXPECT_EQ(info.minimum, 0);
  EXPECT_EQ(info.maximum, 0);
  EXPECT_EQ(info.value, 0);
  EXPECT_FALSE(popup.IsKnown());
  EXPECT_EQ(Ascii(popup.GetText()), "");
}

// Texts and values pick the entry that spells them; anything else leaves no entry active.
TEST_F(MacPopupListTest, TextsAndValuesPickTheEntryThatSpellsThem) {
  MacPopupList& popup = AddPopup({"1.5", "2.5", "in", "in"});
  ZEKList& list = *popup.GetList();
  // Of two entries of one text, the first is taken.
  popup.SetText(ZEKString("in"));
  EXPECT_EQ(list.GetActiveEntry(), list.GetEntryAtIndex(2));
  EXPECT_TRUE(popup.IsKnown());
  popup.SetText(ZEKString("unknown"));
  EXPECT_EQ(list.GetActiveEntry(), nullptr);
  EXPECT_EQ(Ascii(popup.GetText()), "");
  EXPECT_FALSE(popup.IsKnown());

  popup.SetPrecision(1);
  popup.SetShowUnits(false);
  popup.SetFloatValue(2.5f);
  EXPECT_EQ(list.GetActiveEntry(), list.GetEntryAtIndex(1));
  const float strange[] = {std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), 1e30f};
  for (float value : strange) {
    popup.SetFloatValue(value);
    EXPECT_EQ(list.GetActiveEntry(), nullptr) << value;
    EXPECT_FALSE(popup.IsKnown());
  }
}

// The scrolling kind is the same item under its own name; both go with their menus and
// controls.
TEST_F(MacPopupListTest, DestroyingAPopupListDisposesItsMenusAndControl) {
  const std::size_t menus = sim::LiveCount(sim::ObjectKind::Menu);
  const std::size_t controls = sim::LiveControls();
  MacPopupList& plain = AddPopup({"a", "b"}, 1);
  MacPopupList& scrolling = AddPopup({"c"}, 2, MacScrollingPopupList::kTypeName);
  EXPECT_STREQ(scrolling.GetItemType(), MacScrollingPopupList::kTypeName);
  plain.Redraw();
  scrolling.Redraw();
  plain.Enable(false);
  plain.Enable(true);
  EXPECT_GT(sim::LiveCount(sim::ObjectKind::Menu), menus);
  plain.Destroy();
  scrolling.Destroy();
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::Menu), menus);
  EXPECT_EQ(sim::LiveControls(), controls);
}

// A composite's text part takes the chosen entry: as a number when the popup or the part has
// style 2, else as text; an entry that reads as no number passes the popup's known flag on.
TEST_F(MacPopupListTest, AChosenEntryGoesToTheCompositesTextPart) {
  struct Case {
    int32_t popupStyle;
    int32_t partStyle;
    const char* entry;
    float value;  // NaN: the text is passed; 0: no number, the known flag is
  };
  const float text = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {2, 0, "72", 72.0f}, {0, 2, "36", 36.0f}, {0, 0, "72", text}, {2, 2, "wide", 0.0f}};
  int32_t id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Composite composite(&dialog(), id++);
    TestModelItem part(&dialog(), id++);
    part.SetItemStyle(c.partStyle);
    composite.part = &part;
    part.SetKnown(false);
    composite.SetKnown(false);
    MacPopupList& popup = AddPopup({c.entry}, id++);
    popup.SetItemStyle(c.popupStyle);
    popup.SetParentItem(&composite);
    popup.GetList()->GetEntryAtIndex(0)->Activate(true);
    if (std::isnan(c.value)) {
      EXPECT_EQ(Ascii(part.GetText()), c.entry);
    } else if (c.value == 0.0f) {
      EXPECT_TRUE(part.IsKnown());
      EXPECT_TRUE(composite.IsKnown());
    } else {
      EXPECT_EQ(part.GetFloatValue(), c.value);
      EXPECT_EQ(composite.GetFloatValue(), c.value);
    }
    popup.SetParentItem(nullptr);
    popup.Destroy();
  }
}

}  // namespace
