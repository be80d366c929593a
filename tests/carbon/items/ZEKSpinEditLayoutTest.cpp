// The spin-edit family's kinds and where their parts lie on the systems before and after 10.0.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "model/dialogs/ItemTypeNames.h"
#include "tests/carbon/items/SpinEditFixture.h"

namespace {

using ZEKGeometry::MakeRect;

// Gives the edges as left, top, right, bottom, the order MakeRect takes, although a ZEKRect itself
// starts with top. Comparing strings makes a failed case print all four edges at once.
std::string Describe(const ZEKRect& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

class ZEKSpinEditLayoutTest : public SpinEditFixture {};

TEST_F(ZEKSpinEditLayoutTest, PartsLieWhereEachSystemPutsThemForEveryHeight) {
  struct Case {
    uint32_t system;
    int32_t height;
    ZEKRect up, down, text;
    // Of a spin-edit popup of the same bounds: its popup and text rectangles.
    ZEKRect popup, popupText;
  };
  // Bounds (10, 10) to (110, 10 + height), as (left, top, right, bottom).
  const Case cases[] = {
      {0x0922, 18, MakeRect(11, 11, 26, 20), MakeRect(11, 19, 26, 27), MakeRect(24, 10, 109, 28),
       MakeRect(94, 11, 109, 27), MakeRect(24, 10, 96, 28)},
      {0x0922, 20, MakeRect(11, 11, 26, 21), MakeRect(11, 20, 26, 29), MakeRect(24, 10, 109, 30),
       MakeRect(94, 11, 109, 29), MakeRect(24, 10, 96, 30)},
      {0x0922, 22, MakeRect(11, 11, 26, 22), MakeRect(11, 21, 26, 31), MakeRect(24, 10, 109, 32),
       MakeRect(94, 11, 109, 31), MakeRect(24, 10, 96, 32)},
      {0x1000, 18, MakeRect(10, 11, 25, 19), MakeRect(10, 18, 25, 27), MakeRect(24, 10, 109, 29),
       MakeRect(95, 11, 110, 27), MakeRect(24, 10, 96, 29)},
      {0x1000, 20, MakeRect(10, 11, 25, 20), MakeRect(10, 19, 25, 29), MakeRect(24, 10, 109, 29),
       MakeRect(95, 11, 110, 29), MakeRect(24, 10, 96, 29)},
      {0x1000, 22, MakeRect(10, 11, 25, 21), MakeRect(10, 20, 25, 31), MakeRect(24, 10, 109, 32),
       MakeRect(95, 11, 110, 31), MakeRect(24, 10, 96, 32)},
      {0x1010, 18, MakeRect(10, 11, 25, 19), MakeRect(10, 19, 25, 27), MakeRect(24, 10, 109, 29),
       MakeRect(95, 11, 110, 27), MakeRect(24, 10, 96, 29)},
      {0x1010, 20, MakeRect(10, 11, 25, 20), MakeRect(10, 20, 25, 29), MakeRect(24, 10, 109, 29),
       MakeRect(95, 11, 110, 29), MakeRect(24, 10, 96, 29)},
      {0x1010, 22, MakeRect(10, 11, 25, 21), MakeRect(10, 20, 25, 31), MakeRect(24, 10, 109, 32),
       MakeRect(95, 11, 110, 31), MakeRect(24, 10, 96, 32)},
  };
  for (const Case& c : cases) {
    // The system number prints in decimal here: 0x0922 shows as 2338, 0x1000 as 4096 and 0x1010 as
    // 4112.
    SCOPED_TRACE(std::to_string(c.system) + " height " + std::to_string(c.height));
    // Each case needs a fresh start, since the system version differs between cases and the layout
    // depends on it.
    Restart();
    StartAt(c.system);
    const ZEKRect bounds = MakeRect(10, 10, 110, 10 + c.height);
    ZEKSpinEditPopup& spin = SpinEdit(bounds);
    EXPECT_EQ(Describe(spin.GetChildItem(1)->GetBoundsRect()), Describe(c.up));
    EXPECT_EQ(Describe(spin.GetChildItem(2)->GetBoundsRect()), Describe(c.down));
    EXPECT_EQ(Describe(spin.GetChildItem(3)->GetBoundsRect()), Describe(c.text));

    // The popup kind's rectangles, asked of a composite that made no parts.
    ZEKSpinEditPopup popup(&dialog(), 900, bounds, {}, 0, 0);
    ZEKRect rect{};
    // Both calls expect the part area derived from the bounds, not the bounds themselves, and
    // write their answer into rect.
    popup.GetPopupRect(ZEKSpinEditPopup::PartArea(bounds), rect);
    EXPECT_EQ(Describe(rect), Describe(c.popup));
    popup.GetTextPartRect(ZEKSpinEditPopup::PartArea(bounds), rect);
    EXPECT_EQ(Describe(rect), Describe(c.popupText));
  }
}

// Parts are laid out anew from the bounds and not scaled. At 60 by 22 the arrow is still 15 wide,
// and its 10 to 21 is the height 22 case less the origin of 10. The text keeps its margins of 14
// on the left and 1 on the right, so its right edge becomes 59.
TEST_F(ZEKSpinEditLayoutTest, MovingAndSizingTakeThePartsAlong) {
  StartAt(0x1010);
  ZEKSpinEditPopup& spin = SpinEdit();
  spin.Move(50, 60);
  EXPECT_EQ(Describe(spin.GetBoundsRect()), Describe(MakeRect(50, 60, 150, 80)));
  EXPECT_EQ(Describe(spin.GetChildItem(1)->GetBoundsRect()), Describe(MakeRect(50, 61, 65, 70)));
  EXPECT_EQ(Describe(spin.GetChildItem(3)->GetBoundsRect()), Describe(MakeRect(64, 60, 149, 79)));
  spin.SetBoundsRect(MakeRect(0, 0, 60, 22));
  EXPECT_EQ(Describe(spin.GetChildItem(2)->GetBoundsRect()), Describe(MakeRect(0, 10, 15, 21)));
  EXPECT_EQ(Describe(spin.GetChildItem(3)->GetBoundsRect()), Describe(MakeRect(14, 0, 59, 22)));
}

// Child indexes are fixed: 1 and 2 are the arrows, 3 the text and 4 the popup. A kind without some
// part answers null at that index and the others do not move up, so callers may use the numbers
// for every kind but must check for null.
TEST_F(ZEKSpinEditLayoutTest, EachKindMakesItsOwnParts) {
  struct Case {
    const char* type;
    uint32_t options;
    bool arrows, popup, menu;
    // The popup part's type name and the text part's style.
    const char* popupType;
    int32_t textStyle;
  };
  const char* const menuType = "ZEK Popup Menu Type";
  const char* const controlType = "ZEK Popup Control Type";
  // Option 0x2 turns the text part of the two text-edit kinds from style 0 to style 2, which the
  // other kinds have without it. ZEKSpinEdit says it uses a menu although it has no popup part, so
  // that answer alone does not mean child 4 exists.
  const Case cases[] = {
      {ZEKSpinEditPopup::kTypeName, 0, true, true, true, menuType, 2},
      {ZEKSpinEdit::kTypeName, 0, true, false, true, nullptr, 2},
      {ZEKSpinEditScrollingPopup::kTypeName, 0, true, true, true, menuType, 2},
      {ZEKPopupEditControl::kTypeName, 0, false, true, false, controlType, 2},
      {ZEKPopupSpinEditControl::kTypeName, 0, true, true, false, controlType, 2},
      {ZEKTextEditPopup::kTypeName, 0, false, true, true, menuType, 0},
      {ZEKTextEditPopup::kTypeName, 0x2, false, true, true, menuType, 2},
      {ZEKTextEditScrollingPopup::kTypeName, 0, false, true, true, menuType, 0},
      {ZEKTextEditScrollingPopup::kTypeName, 0x2, false, true, true, menuType, 2},
  };
  StartAt(0x1010);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " options " + std::to_string(c.options));
    ZEKSpinEditPopup* spin = Make(c.type, kBounds, 0, c.options);
    ASSERT_NE(spin, nullptr);
    EXPECT_STREQ(spin->GetItemType(), c.type);
    EXPECT_EQ(spin->HasSpinArrows(), c.arrows);
    EXPECT_TRUE(spin->HasTextPart());
    EXPECT_EQ(spin->HasPopupPart(), c.popup);
    EXPECT_EQ(spin->UsesPopupMenu(), c.menu);
    EXPECT_TRUE(spin->IsTextItem());
    EXPECT_EQ(spin->GetChildItem(0), nullptr);
    EXPECT_EQ(spin->GetChildItem(5), nullptr);
    EXPECT_EQ(spin->GetChildItem(1) != nullptr, c.arrows);
    EXPECT_EQ(spin->GetChildItem(2) != nullptr, c.arrows);
    ASSERT_NE(spin->GetChildItem(3), nullptr);
    EXPECT_EQ(spin->GetChildItem(3)->GetItemStyle(), c.textStyle);
    ZEKItem* popup = spin->GetChildItem(4);
    // A null popupType stands for "no popup part", so both sides must be null or neither; the next
    // line then skips the checks that need a part.
    ASSERT_EQ(popup != nullptr, c.popupType != nullptr);
    if (popup == nullptr) continue;
    EXPECT_STREQ(popup->GetItemType(), c.popupType);
    EXPECT_EQ(popup->GetParentItem(), spin);
    // Style 1 is the pull-down style and is asked of popup menus only; a popup control's style is
    // left open.
    if (c.menu) {
      EXPECT_EQ(popup->GetItemStyle(), 1);
    }
  }
}

TEST_F(ZEKSpinEditLayoutTest, OnlyTheFlatPopupKindsHaveAMenuList) {
  StartAt(0x1010);
  // The scrolling spin-edit popup's options make its menu hierarchical, which its pull-down style
  // then shows no list of.
  EXPECT_EQ(Make(ZEKSpinEditScrollingPopup::kTypeName)->GetList(), nullptr);
  EXPECT_NE(Make(ZEKSpinEditPopup::kTypeName)->GetList(), nullptr);
  EXPECT_NE(Make(ZEKTextEditPopup::kTypeName)->GetList(), nullptr);
  // No popup part, so there is no menu to take a list from.
  EXPECT_EQ(Make(ZEKSpinEdit::kTypeName)->GetList(), nullptr);
}

TEST_F(ZEKSpinEditLayoutTest, ASpinEditIsTwoArrowsAndANumberField) {
  StartAt(0x1010);
  const int32_t before = dialog().GetItemList().Count();
  ZEKSpinEditPopup& spin = SpinEdit();
  // The composite itself, two arrows and a text part: the parts are items of the dialog in their
  // own right and are counted there.
  EXPECT_EQ(dialog().GetItemList().Count(), before + 4);
  for (int32_t index : {1, 2}) {
    ZEKItem& arrow = *spin.GetChildItem(index);
    EXPECT_STREQ(arrow.GetItemType(), "ZEK Picture Push Button Type");
    EXPECT_EQ(arrow.GetItemStyle(), 1);
    EXPECT_EQ(arrow.GetParentItem(), &spin);
    // The arrow must ask for the composite's enter mask, whatever other bits it has.
    EXPECT_NE(arrow.GetMask() & ZEKSpinEditPopup::kArrowEnterMask, 0u);
    int32_t picture = 0;
    const char* name = nullptr;
    arrow.GetPictureID(ZEKItem::PictureKind::kNormal, picture, name);
    // Each arrow has its own base number, -16040 or -16050, and its disabled picture lies two
    // below that.
    EXPECT_EQ(picture, index == 1 ? -16040 : -16050);
    arrow.GetPictureID(ZEKItem::PictureKind::kDisabled, picture, name);
    EXPECT_EQ(picture, index == 1 ? -16042 : -16052);
  }
  ZEKItem& text = *spin.GetChildItem(3);
  EXPECT_STREQ(text.GetItemType(), ZEKItemType::kTextEdit);
  EXPECT_EQ(text.GetItemStyle(), 2);
  EXPECT_EQ(spin.GetChildItem(4), nullptr);
}

// The composite takes the id INT32_MAX, which leaves no higher number for its arrows and text.
// Make then answers null, and the unchanged count shows that neither the composite nor a part made
// on the way stays in the dialog.
TEST_F(ZEKSpinEditLayoutTest, ACompositeThatCannotMakeItsPartsIsNotMade) {
  StartAt(0x1010);
  const int32_t before = dialog().GetItemList().Count();
  // No id is left after the highest one for the parts.
  EXPECT_EQ(Make(ZEKSpinEdit::kTypeName, kBounds, INT32_MAX), nullptr);
  EXPECT_EQ(dialog().GetItemList().Count(), before);
}

TEST_F(ZEKSpinEditLayoutTest, ACompositeDestroyedInALiveDialogTakesItsPartsAlong) {
  StartAt(0x1010);
  const int32_t before = dialog().GetItemList().Count();
  ZEKSpinEditPopup& spin = SpinEdit();
  ZEKItem* text = spin.GetChildItem(3);
  // The handle must be fetched while the text part lives. After Destroy the pointer may not be
  // followed; IsAlive judges it together with this handle.
  const ZEKSpace::CallbackTarget* textHandle = text->GetRef();
  spin.Destroy();
  EXPECT_FALSE(ZEKItem::IsAlive(text, textHandle));
  EXPECT_EQ(dialog().GetItemList().Count(), before);
}

}  // namespace
