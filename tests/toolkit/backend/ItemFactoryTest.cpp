// The toolkit item factory: the four item types it makes, where it puts them, the names it
// refuses, and finding items by id in level order.
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "ToolkitDialogTest.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "toolkit/backend/RYXItemFactory.h"
#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_Pane.h"

namespace {

using ZEKSpace::ItemRefTarget;
using ZEKSpace::RYXWindowAdapter;

// Makes items in a dialog by type name and checks their control, place and text, the refusals, and
// the search by id. Item puts an item straight into the window and ItemIn puts it into a group,
// while rectangles are given in window coordinates in both cases. SetUp makes a new dialog for
// each test, so counts of children and searches start from an empty window.
class ItemFactoryTest : public ToolkitDialogTest {
 protected:
  void SetUp() override {
    ToolkitDialogTest::SetUp();
    dialog_ = &Dialog(1);
  }
  RYXWindowAdapter* dialog_ = nullptr;
};

TEST_F(ItemFactoryTest, EachTypeIsMadeWithItsControlAndName) {
  struct Case {
    const char* type;
    // The text that a new item of the type shows before anyone sets one.
    const char* title;
  };
  const Case cases[] = {{kGroupType, ""},
                        {kButtonType, ""},
                        {kCheckBoxType, ""},
                        {kPictureCheckType, "Picture Check"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ItemRefTarget& item = Item(*dialog_, 4, c.type, {20, 30, 40, 130});
    EXPECT_STREQ(item.GetItemType(), c.type);
    EXPECT_EQ(item.GetFont(), 0);
    EXPECT_EQ(item.GetID(), 4);
    // Filled with x, so a call that writes nothing or forgets the terminator fails the comparison.
    std::string title(32, 'x');
    item.GetText(title.data(), static_cast<int32_t>(title.size()));
    EXPECT_STREQ(title.c_str(), c.title);
    RYX::Item* control = item.GetToolkitItem();
    EXPECT_EQ(control->GetParent(), dialog_->GetRYXWindow()->GetContentPane());
    // Frees id 4 for the next type and keeps one item in the window at a time.
    dialog_->DestroyItem(item);
  }
}

TEST_F(ItemFactoryTest, ItemsInAGroupAreGivenInWindowCoordinates) {
  ItemRefTarget& group = Item(*dialog_, 10, kGroupType, {50, 60, 250, 360});
  ItemRefTarget& button = ItemIn(*dialog_, group, 11, kButtonType, {70, 80, 90, 180});
  EXPECT_EQ(button.GetBoundsRect(), (ZEKRect{70, 80, 90, 180}));
  EXPECT_EQ(button.GetToolkitItem()->GetParent(), group.GetToolkitItem());
  Rect inParent{};
  button.GetToolkitItem()->GetRect(RYX::Keys::RectItemBoundsInParent(), inParent);
  // The group's corner is at top 50 and left 60, so the button's 70 and 80 become 20 and 20 inside
  // it.
  EXPECT_EQ(inParent.top, 20);
  EXPECT_EQ(inParent.left, 20);
  // Two levels deep, the offsets of both groups must be taken off when placing and added back when
  // reading.
  ItemRefTarget& inner = ItemIn(*dialog_, group, 12, kGroupType, {60, 70, 200, 300});
  EXPECT_EQ(ItemIn(*dialog_, inner, 13, kCheckBoxType, {80, 90, 100, 190}).GetBoundsRect(),
            (ZEKRect{80, 90, 100, 190}));
}

TEST_F(ItemFactoryTest, UnknownTypesAndForeignGroupsMakeNothing) {
  const std::string longName(1024, 'Z');
  // Names must match exactly: a different case or a trailing space is refused, and so are
  // plausible names of types that this factory does not make.
  for (const char* type : {static_cast<const char*>(nullptr), "", "zek text push button type",
                           "ZEK Text Push Button Type ", longName.c_str(), "ZEK Text Edit Type",
                           "ZEK Frame Type", "ZEK List Box Type", "ZEK Text Radio Button Type"}) {
    SCOPED_TRACE(type != nullptr ? type : "null");
    EXPECT_EQ(CodeOf([&] { dialog_->CreateItem(1, type, {}, nullptr, 0, 0); }), kErrParameter);
  }
  RYXWindowAdapter& other = Dialog(1);
  ItemRefTarget& foreignGroup = Item(other, 10, kGroupType);
  ItemRefTarget& button = Item(*dialog_, 3);
  // The parent must be a group of the same dialog; a group of another dialog and a plain button
  // are both refused.
  EXPECT_EQ(CodeOf([&] { ItemIn(*dialog_, foreignGroup, 1); }), kErrParameter);
  EXPECT_EQ(CodeOf([&] { ItemIn(*dialog_, button, 1); }), kErrParameter) << "no group";
  // Just the button made above: no refused call left a half-made control in the window.
  EXPECT_EQ(dialog_->GetRYXWindow()->GetContentPane()->CountChildren(), 1u);
  EXPECT_EQ(CodeOf([] { ZEKSpace::RegisterItemType("ZEK Nothing Type", nullptr); }), kErrParameter);
  // The refused registration must not have entered the name with a null maker, which this call
  // would then use.
  EXPECT_EQ(CodeOf([&] { dialog_->CreateItem(1, "ZEK Nothing Type", {}, nullptr, 0, 0); }),
            kErrParameter);
}

TEST_F(ItemFactoryTest, ItemsAreFoundByIDInLevelOrder) {
  ItemRefTarget& group = Item(*dialog_, 10, kGroupType, {10, 10, 200, 200});
  // Made first but found last: it lies one level down, and the search finishes a level before it
  // goes deeper.
  ItemRefTarget& deep = ItemIn(*dialog_, group, 7);
  ItemRefTarget& shallow = Item(*dialog_, 7);
  ItemRefTarget& later = Item(*dialog_, 7);
  EXPECT_EQ(dialog_->GetItem(7), ZEKSpace::HandleOf(&shallow)) << "the shallower first";
  dialog_->DestroyItem(shallow);
  EXPECT_EQ(dialog_->GetItem(7), ZEKSpace::HandleOf(&later)) << "then the earlier of a level";
  dialog_->DestroyItem(later);
  EXPECT_EQ(dialog_->GetItem(7), ZEKSpace::HandleOf(&deep));
  EXPECT_EQ(dialog_->GetItem(10), ZEKSpace::HandleOf(&group));
  EXPECT_EQ(dialog_->GetItem(99), nullptr);
  // The search looks at the item it starts from before it looks at the children.
  EXPECT_EQ(ZEKSpace::FindItemAdapterByID(*group.GetToolkitItem(), 10), ZEKSpace::HandleOf(&group))
      << "the root counts";
}

}  // namespace
