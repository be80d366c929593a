// Composites that join a text part and a popup: a choice in the menu becomes the composite's
// value or text, and a popup edit control's increments are its control's alone.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sim/Menus.h>

#include "carbon/items/ZEKPopupMenu.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKList.h"
#include "model/lists/ZEKMenuList.h"
#include "tests/carbon/items/SpinEditFixture.h"

namespace {

// Local to the pressed part. The popup is 15 wide in the layout cases, so 5 across lies well
// inside it.
constexpr ZEKPoint kInPopup{5, 5};

std::string Text(const ZEKString& text) {
  return std::string(text.MemoCString());
}

class ZEKSpinEditCompositeTest : public SpinEditFixture {
 protected:
  void SetUp() override {
    SpinEditFixture::SetUp();
    StartAt(0x1010);
  }

  // IDs carry on from the entries already there: an empty list given three texts gets 1, 2 and 3.
  // The entries keep the order of the texts, so the item number passed to Choose is the position
  // in this list.
  static void AddEntries(ZEKList& list, std::initializer_list<const char*> texts) {
    int32_t id = list.CountEntries();
    for (const char* text : texts) {
      ZEKEntry* entry = list.InsertEntry(-1);
      entry->SetID(++id);
      entry->SetText(ZEKString(text));
    }
  }
  // A press on the composite's popup answered with that item of the menu.
  void Choose(ZEKSpinEditPopup& composite, MenuItemIndex item) {
    // The answer has to be waiting before the press, because the menu opens and is answered within
    // Press.
    sim::AnswerPopUp(ZEKMenuList::kMenuID, item);
    // Drops what the setup announced, so that Heard reports the choice alone.
    dialog().notifiers.clear();
    tracker().Press(*composite.GetChildItem(4), kInPopup, 100);
    // The press may leave the tracker holding the popup; ending that keeps the tracking from
    // running on into whatever the test does next.
    if (tracker().GetObject() != nullptr) tracker().EndTracking();
  }
};

// The third entry, "72pt", is read as the number 72 and reaches the composite, its text part (3)
// and its popup (4) alike. The exact list of notifiers also proves that passing the value between
// the parts causes no second report.
TEST_F(ZEKSpinEditCompositeTest, AChosenNumberBecomesTheValueOfEveryPart) {
  ZEKSpinEditPopup* spin = Make(ZEKSpinEditPopup::kTypeName);
  ASSERT_NE(spin, nullptr);
  spin->SetUnits(1);
  spin->SetFloatValue(12.0f);
  ASSERT_NE(spin->GetList(), nullptr);
  AddEntries(*spin->GetList(), {"12pt", "36pt", "72pt"});
  Choose(*spin, 3);
  EXPECT_EQ(spin->GetFloatValue(), 72.0f);
  EXPECT_EQ(spin->GetChildItem(3)->GetFloatValue(), 72.0f);
  EXPECT_EQ(spin->GetChildItem(4)->GetFloatValue(), 72.0f);
  EXPECT_EQ(Text(spin->GetText()), "72pt");
  EXPECT_EQ(Heard(*spin),
            (std::vector<std::string>{kIntermediateChangedNotifier, kUserChangedNotifier}));
}

// Here the entry's text is taken as it stands, with no number read from it. Only the last notifier
// is fixed: the user's change must close the sequence, whatever comes before it.
TEST_F(ZEKSpinEditCompositeTest, APlainTextEditPopupTakesTheEntrysText) {
  ZEKSpinEditPopup* popup = Make(ZEKTextEditPopup::kTypeName);
  ASSERT_NE(popup, nullptr);
  AddEntries(*popup->GetList(), {"Helvetica", "Times"});
  Choose(*popup, 2);
  EXPECT_EQ(Text(popup->GetText()), "Times");
  EXPECT_EQ(Text(popup->GetChildItem(3)->GetText()), "Times");
  const std::vector<std::string> heard = Heard(*popup);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), kUserChangedNotifier);
}

// The setters hand both increments on to child 4, so the composite's own getter and the text part
// still answer 0.
TEST_F(ZEKSpinEditCompositeTest, APopupEditControlsIncrementsAreItsControlsAlone) {
  ZEKSpinEditPopup* control = Make(ZEKPopupEditControl::kTypeName);
  ASSERT_NE(control, nullptr);
  control->SetSmallIncrement(2.0f);
  control->SetLargeIncrement(20.0f);
  EXPECT_EQ(control->GetChildItem(4)->GetSmallIncrement(), 2.0f);
  EXPECT_EQ(control->GetChildItem(4)->GetLargeIncrement(), 20.0f);
  EXPECT_EQ(control->GetSmallIncrement(), 0.0f);
  EXPECT_EQ(control->GetChildItem(3)->GetSmallIncrement(), 0.0f);
  // A spin-edit control keeps them for its arrows too.
  ZEKSpinEditPopup* spin = Make(ZEKPopupSpinEditControl::kTypeName);
  ASSERT_NE(spin, nullptr);
  spin->SetSmallIncrement(2.0f);
  EXPECT_EQ(spin->GetSmallIncrement(), 2.0f);
  EXPECT_EQ(spin->GetChildItem(4)->GetSmallIncrement(), 2.0f);
}

TEST_F(ZEKSpinEditCompositeTest, TheSpinEditPopupsMenuOpensAtItsLeftEdge) {
  ZEKSpinEditPopup* spin = Make(ZEKSpinEditPopup::kTypeName);
  ASSERT_NE(spin, nullptr);
  auto* menu = dynamic_cast<ZEKPopupMenu*>(spin->GetChildItem(4));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetItemStyle(), ZEKPopupMenu::kPullDownStyle);
  // The offset is counted from the popup's own left edge, so it has to reach back across the text.
  // With the composite at 10 and its popup at 95, as in the layout cases, it is 10 + 14 - 95 =
  // -71, which puts the menu at 24, the left edge of the text part.
  EXPECT_EQ(int32_t{menu->GetBoundsRect().left} + menu->GetMenuOffsetH(),
            int32_t{spin->GetBoundsRect().left} + 14);
}

}  // namespace
