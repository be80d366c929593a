// Tool tips of items: padding of the text, the one tool-tip window (made once, hidden until a
// tip shows), where it is placed, and the cases in which no tip shows.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZEKDialogFixture.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ToolTipOwner.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

// Shows and hides the tips of items in one dialog and checks the window, its text and its place.
// ToolTipOwner holds the state shared by the items: the one window, and the item whose tip is
// showing, which is null when none is. ShowToolTip takes an optional point and a flag that
// overrides a disabled tip. Without a point, the tracker's object decides whether the tip is
// placed at the mouse or below the item, so tests that set that object clear it again at the end.
class ZEKItemToolTipTest : public ZEKDialogFixture {
 protected:
  void SetUp() override {
    ZEKDialogFixture::SetUp();
    ZEKItemFactory::Model().Register("ZEK Text Static Type", &DialogTestItem::Make);
    dialog_ = &NewDialog("Tips");
    dialog_->SetBoundsRect(kDialogBounds);
    item_ = AddItem(*dialog_, 1, kItemType, kItemBounds);
    item_->SetTipString("Hello");
    // Empties the log, because the first window test compares the Show entries exactly.
    TestModelDialog::Take();
  }

  DialogTestItem& Item() { return *item_; }
  static ZEKDialog* Window() { return static_cast<ZEKDialog*>(ToolTipOwner::GetWindow()); }
  static ZEKItem* TipText() { return Window() != nullptr ? Window()->GetItem(2) : nullptr; }
  // Needs an existing window: unlike TipText, it does not check for null, so a tip must have been
  // shown first.
  static ZEKPoint WindowPlace() {
    const ZEKRect bounds = Window()->GetBoundsRect();
    return {bounds.top, bounds.left};
  }

  TestModelDialog* dialog_ = nullptr;
  DialogTestItem* item_ = nullptr;
};

// A tab counts as a space, so it is left in place. A single space serves both ends and is not
// doubled, and an empty text stays empty, which keeps it recognisable as no tip.
TEST_F(ZEKItemToolTipTest, TheTextGetsASpaceAtEitherEndThatHasNone) {
  struct Case {
    const char* text;
    const char* stored;
  };
  for (const Case& c : {Case{"Hello", " Hello "}, Case{" Hello", " Hello "},
                        Case{"Hello\t", " Hello\t"}, Case{" ", " "}, Case{"", ""}}) {
    Item().SetTipString(c.text);
    EXPECT_STREQ(Item().GetTipString().NarrowData(), c.stored) << '"' << c.text << '"';
  }
  Item().SetTipString(u"Hi");
  EXPECT_EQ(std::u16string(Item().GetTipString().UnicodeData()), u" Hi ");
}

TEST_F(ZEKItemToolTipTest, TheWindowIsMadeOnceHiddenAndHoldsTheTipInItsSecondText) {
  const int32_t dialogs = ZEKDialogList::Global().Count();
  Item().ShowToolTip(nullptr, false);
  ZEKDialog* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetID(), 1010);
  EXPECT_EQ(window->GetDialogStyle(), 6);
  EXPECT_EQ(window->GetPluginRef(), ZEKContext::Get()->GetPluginRef());
  // The window's name is empty, so its entries begin with the colon. It is hidden first and shown
  // only once the tip is ready.
  EXPECT_EQ(Matching(TestModelDialog::Take(), ": Show"),
            (std::vector<std::string>{": Show 0", ": Show 1"}));
  EXPECT_TRUE(window->IsVisible());
  EXPECT_FALSE(window->GetItem(1)->IsVisible());
  ASSERT_NE(TipText(), nullptr);
  EXPECT_TRUE(TipText()->GetTextItemFlag());
  EXPECT_STREQ(TipText()->GetText().NarrowData(), " Hello ");
  EXPECT_EQ(ToolTipOwner::GetItem(), &Item());

  DialogTestItem& other = *AddItem(*dialog_, 2, kItemType, kItemBounds);
  other.SetTipString("Other");
  other.ShowToolTip(nullptr, false);
  EXPECT_EQ(Window(), window);
  // The count was taken before the first tip, so the window adds one dialog and the second item's
  // tip adds none.
  EXPECT_EQ(ZEKDialogList::Global().Count(), dialogs + 1);
  EXPECT_STREQ(TipText()->GetText().NarrowData(), " Other ");
  EXPECT_EQ(ToolTipOwner::GetItem(), &other);

  // Both other reasons for being hidden are set, and HideToolTip must clear them along with the
  // owner.
  window->SetHiddenByHost(true);
  window->SetHiddenForSuspend(true);
  other.HideToolTip();
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(window->IsHiddenByHost());
  EXPECT_FALSE(window->IsTemporarilyHidden());
  EXPECT_EQ(ToolTipOwner::GetItem(), nullptr);
}

// A given point is used as it is, even at the limits of 16 bits. In neither case is the item asked
// to place the tip, since the tracker does not have it as its object.
TEST_F(ZEKItemToolTipTest, TheWindowGoesAtTheGivenPointOrBelowTheItem) {
  Item().ShowToolTip(nullptr, false);
  EXPECT_EQ(WindowPlace().v, 130);
  EXPECT_EQ(WindowPlace().h, 220);
  const ZEKPoint at{-32768, 32767};
  Item().ShowToolTip(&at, false);
  EXPECT_EQ(WindowPlace().v, -32768);
  EXPECT_EQ(WindowPlace().h, 32767);
  EXPECT_EQ(Item().Count("PlaceToolTip 1000x110"), 0);
}

// With the tracker on the item, the item is asked first. If it does not place the tip, the window
// goes 16 below the mouse: 150 + 16 = 166. With an offset it goes to 150 - 40 = 110 and 260 + 8 =
// 268, without the 16.
TEST_F(ZEKItemToolTipTest, AtTheMouseTheItemPlacesItAndUnplacedTipsGoSixteenBelow) {
  tracker().SetObject(&Item());
  tracker().SetPoints({5, 5}, {150, 260});
  Item().ShowToolTip(nullptr, false);
  EXPECT_EQ(Item().Count("PlaceToolTip 1000x110"), 1);
  EXPECT_EQ(WindowPlace().v, 166);
  EXPECT_EQ(WindowPlace().h, 260);
  EXPECT_EQ(ZEKTracker::GetToolTipDialog(), dialog_);

  Item().SetPlaceOffset({-40, 8});
  Item().ShowToolTip(nullptr, false);
  EXPECT_EQ(WindowPlace().v, 110);
  EXPECT_EQ(WindowPlace().h, 268);
  tracker().SetObject(nullptr);
}

// The flag passed as true overrides a disabled tip but not a missing text. A refused tip still
// hides the one another item was showing.
TEST_F(ZEKItemToolTipTest, WithoutTextOrFlagNoTipShowsButTheShownOneHides) {
  Item().ShowToolTip(nullptr, false);
  DialogTestItem& silent = *AddItem(*dialog_, 2, kItemType, kItemBounds);
  silent.ShowToolTip(nullptr, true);
  EXPECT_EQ(ToolTipOwner::GetItem(), nullptr);
  EXPECT_FALSE(Window()->IsVisible());

  silent.SetTipString("Silent");
  silent.SetTipEnabled(false);
  EXPECT_FALSE(silent.IsToolTipActive());
  Item().ShowToolTip(nullptr, false);
  silent.ShowToolTip(nullptr, false);
  EXPECT_EQ(ToolTipOwner::GetItem(), nullptr);
  silent.ShowToolTip(nullptr, true);
  EXPECT_EQ(ToolTipOwner::GetItem(), &silent);
}

// For a modal dialog that is not in front, even the override shows nothing; an item of the
// ordinary dialog shows its tip although it is not in front either.
TEST_F(ZEKItemToolTipTest, AModalDialogBehindAnotherWindowShowsNoTip) {
  TestModelDialog& modal = NewDialog("Modal", kModalStyle);
  DialogTestItem& item = *AddItem(modal, 1);
  item.SetTipString("Modal");
  item.SetInFront(false);
  item.ShowToolTip(nullptr, true);
  EXPECT_EQ(ToolTipOwner::GetItem(), nullptr);
  Item().SetInFront(false);
  Item().ShowToolTip(nullptr, false);
  EXPECT_EQ(ToolTipOwner::GetItem(), &Item());
  item.SetInFront(true);
  item.ShowToolTip(nullptr, true);
  EXPECT_EQ(ToolTipOwner::GetItem(), &item);
}

TEST_F(ZEKItemToolTipTest, ANewTextShowsAtOnceWhileTheTipShowsOrTheMouseRestsInItsDialog) {
  Item().ShowToolTip(nullptr, false);
  Item().SetTipString("Changed");
  EXPECT_STREQ(TipText()->GetText().NarrowData(), " Changed ");
  EXPECT_TRUE(Window()->IsVisible());
  Item().SetTipString("");
  EXPECT_EQ(ToolTipOwner::GetItem(), nullptr);
  EXPECT_FALSE(Window()->IsVisible());

  tracker().SetObject(&Item());
  // The tracker is on the item, but no tip dialog is remembered, so the new text is stored without
  // being shown.
  tracker().SetToolTipDialog(nullptr);
  Item().SetTipString("Resting");
  EXPECT_EQ(ToolTipOwner::GetItem(), nullptr);
  tracker().SetToolTipDialog(dialog_);
  // Sets the same text again: it is not skipped as unchanged, and now shows because the remembered
  // dialog is the item's own.
  Item().SetTipString("Resting");
  EXPECT_EQ(ToolTipOwner::GetItem(), &Item());
  EXPECT_STREQ(TipText()->GetText().NarrowData(), " Resting ");
  Item().HideToolTip();
  tracker().SetObject(nullptr);
}

// With the two added spaces the length is 65536 + 2 = 65538, more than 16 bits can hold, so a
// shorter length type would cut the text.
TEST_F(ZEKItemToolTipTest, ASixtyFourKilobyteTipShowsWhole) {
  Item().SetTipString(std::string(65536, 'a').c_str());
  EXPECT_EQ(Item().GetTipString().Length(), 65538u);
  Item().ShowToolTip(nullptr, false);
  EXPECT_EQ(TipText()->GetText().Length(), 65538u);
}

// A destroyed window is forgotten at once, so the next tip makes a new one instead of using a dead
// pointer.
TEST_F(ZEKItemToolTipTest, AWindowThatWentIsMadeAgain) {
  Item().ShowToolTip(nullptr, false);
  Window()->Destroy();
  EXPECT_EQ(Window(), nullptr);
  Item().ShowToolTip(nullptr, false);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(ToolTipOwner::GetItem(), &Item());
}

class FramedToolTipTest : public ZEKItemToolTipTest {
 protected:
  // The option is added to those already set, so the rest of the host's configuration stays as in
  // the other tests.
  void ConfigureHost(kxhost::HostInitConfig& config) const override { config.options |= 0x1000; }
};

// The frame adds one pixel to both sizes passed to the item: 1000 becomes 1001 and 110 becomes
// 111.
TEST_F(FramedToolTipTest, AFramedTipIsPlacedOnePixelLargerEachWay) {
  tracker().SetObject(&Item());
  Item().ShowToolTip(nullptr, false);
  EXPECT_EQ(Item().Count("PlaceToolTip 1001x111"), 1);
  tracker().SetObject(nullptr);
}

}  // namespace
