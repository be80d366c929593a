// A dialog's items: the special ids, the default item, creation with id allocation and its
// failures, hit testing and the radio buttons next to one turned on.
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ZEKDialogFixture.h"
#include "model/dialogs/ZEKItemList.h"

namespace {

using testing::ElementsAre;

// Each test starts with a fresh dialog named "Items". The two init procedures are plain functions
// without state, so they leave the handle they were given in a static for the test to look at once
// CreateItem has returned.
class ZEKDialogItemsTest : public ZEKDialogFixture {
 protected:
  void SetUp() override {
    ZEKDialogFixture::SetUp();
    // The base SetUp has to run first: it registers the item types and installs the factory that
    // makes this dialog. The pointer doesn't own the dialog; TearDown deletes it through the
    // dialog list.
    dialog_ = &NewDialog("Items");
  }

  TestModelDialog& dialog() { return *dialog_; }

  std::vector<int32_t> IDs() { return ItemIDsOf(dialog()); }

  static inline const void* initHandle_ = nullptr;
  static KXErr FailInit(ZEKItemRef handle) {
    initHandle_ = handle;
    return 1;
  }
  static KXErr DestroyInInit(ZEKItemRef handle) {
    initHandle_ = handle;
    // The handle is a callback target whose user data is the fifth argument of CreateItem. This
    // procedure therefore works only when the caller passes the address of the owning dialog
    // there.
    auto* owner = reinterpret_cast<ZEKDialog*>(
        static_cast<ZEKSpace::CallbackTarget*>(static_cast<void*>(handle))->GetCallbackUserData());
    // The new item is already the last in the dialog's list while its init procedure runs, which
    // is how it is found here. The result stays 0, so the null from CreateItem comes from the item
    // being gone and not from an error code.
    owner->DestroyItemObject(owner->GetItem(ZEKDialog::kLastItemID));
    return 0;
  }

 private:
  TestModelDialog* dialog_ = nullptr;
};

// The default id starts as 1 and the cancel id as 2, so -3 finds item 1 and -4 finds item 2. The
// ids -1 and -2 go by position: the size box was added last, so it answers to -2 as well as to its
// own id -6.
TEST_F(ZEKDialogItemsTest, SpecialIDsFollowTheDefaultAndCancelIDs) {
  DialogTestItem* one = AddItem(dialog(), 1);
  DialogTestItem* two = AddItem(dialog(), 2);
  DialogTestItem* five = AddItem(dialog(), 5);
  DialogTestItem* sizeBox = AddItem(dialog(), -6, "ZEK Resize Type");
  struct Case {
    int32_t id;
    ZEKItem* item;
  };
  const std::vector<Case> before = {
      {-1, one},
      {-2, sizeBox},
      {-3, one},
      {-4, two},
      {0, nullptr},
      {-6, sizeBox},
      {5, five},
      {3, nullptr},
      {-5, nullptr},
      {-7, nullptr},
      {-8, nullptr},
      {INT32_MIN, nullptr},
      {INT32_MAX, nullptr},
  };
  for (const Case& c : before)
    EXPECT_EQ(dialog().GetItem(c.id), c.item) << c.id;

  // The default and cancel ids are resolved at each lookup and not tied to an item. Once item 5 is
  // renumbered to 7, -3 finds nothing; when item 2 takes the id 5, -3 finds that one.
  dialog().SetDefaultItemID(5);
  dialog().SetCancelItemID(1);
  five->SetID(7);
  EXPECT_EQ(dialog().GetItem(-3), nullptr);
  EXPECT_EQ(dialog().GetItem(-4), one);
  EXPECT_EQ(dialog().GetItem(7), five);
  two->SetID(5);
  EXPECT_EQ(dialog().GetItem(-3), two);
}

TEST_F(ZEKDialogItemsTest, SetDefaultItemIDUnmarksTheOldAndMarksTheNew) {
  DialogTestItem* one = AddItem(dialog(), 1);
  DialogTestItem* two = AddItem(dialog(), 2);
  // Drops what creation logged, so that only the marking is compared below.
  one->Take();
  two->Take();

  dialog().SetDefaultItemID(2);
  dialog().SetDefaultItemID(9);  // no such item: only the old one is unmarked

  EXPECT_THAT(one->Take(), ElementsAre("SetDefault 0"));
  EXPECT_THAT(two->Take(), ElementsAre("SetDefault 1", "SetDefault 0"));
  EXPECT_EQ(dialog().GetDefaultItemID(), 9);
}

// Asking for 0 gives one more than the largest id, but at least 1: 1, 2, 5 lead to 6, and -3, -20
// lead to 1. Asking for -7 gives one less than the smallest, but at most -9: -12 leads to -13.
// Other ids are taken as asked. When the next id would overflow, no item is made.
TEST_F(ZEKDialogItemsTest, CreateItemAllocatesIDs) {
  struct Case {
    std::vector<int32_t> existing;
    int32_t asked;
    int32_t given;  // 0: no item
  };
  const Case cases[] = {
      {{}, 0, 1},
      {{1, 2, 5}, 0, 6},
      {{1, 2, 5}, -7, -9},
      {{1, -12, 2}, -7, -13},
      {{-3, -20}, 0, 1},
      {{3}, 3, 3},  // an id in use is given again
      {{4}, -5, -5},
      {{INT32_MAX}, 0, 0},
      {{INT32_MIN}, -7, 0},
      {{INT32_MAX - 1}, 0, INT32_MAX},
      {{INT32_MIN + 1}, -7, INT32_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "asked " << c.asked << " given " << c.given);
    for (int32_t id : c.existing)
      ASSERT_NE(AddItem(dialog(), id), nullptr);
    DialogTestItem* item = AddItem(dialog(), c.asked);
    if (c.given == 0) {
      EXPECT_EQ(item, nullptr);
      // A refused creation must leave nothing behind in the list.
      EXPECT_EQ(dialog().GetItemList().Count(), static_cast<int32_t>(c.existing.size()));
    } else {
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->GetID(), c.given);
      // A new item goes to the end of the list whatever its id, even when -9 joins 1, 2 and 5.
      EXPECT_EQ(dialog().GetItem(ZEKDialog::kLastItemID), item);
      EXPECT_EQ(item->Count("Invalidate"), 1);
    }
    // Allocation depends on the ids present, so each case has to begin with an empty dialog.
    // Destroying the first item until there is none avoids walking a list that shrinks.
    while (ZEKItem* first = dialog().GetItem(ZEKDialog::kFirstItemID))
      first->Destroy();
  }
}

TEST_F(ZEKDialogItemsTest, CreateItemFailsForUnknownTypesAndFailedInit) {
  // 4 + 1024 + 5 = 1033 characters, to show that a very long name is refused like any unknown one.
  const std::string longName = "ZEK " + std::string(1024, 'x') + " Type";
  for (const char* type : {static_cast<const char*>(nullptr), "", "ZEK Unknown Type",
                           "zek dialog test type", longName.c_str()}) {
    SCOPED_TRACE(type != nullptr ? type : "null");
    EXPECT_EQ(AddItem(dialog(), 0, type), nullptr);
  }

  struct Case {
    const char* name;
    ZEKBase::InitProc init;
  };
  const Case cases[] = {{"failing init", &FailInit}, {"init destroying its item", &DestroyInInit}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that a handle left by the previous one can't pass for proof that
    // this init procedure ran.
    initHandle_ = nullptr;
    ZEKItem* item =
        dialog().CreateItem(0, kItemType, {}, c.init, reinterpret_cast<uintptr_t>(&dialog()), 0);
    EXPECT_EQ(item, nullptr);
    ASSERT_NE(initHandle_, nullptr);
    // The handle no longer verifies, so the item was really destroyed and not just withheld from
    // the caller.
    EXPECT_FALSE(IsLive(initHandle_));
  }
  EXPECT_EQ(dialog().GetItemList().Count(), 0);
}

TEST_F(ZEKDialogItemsTest, ItemsKnowTheirDialogAndItsWindow) {
  DialogTestItem* item = AddItem(dialog(), 1);
  TestModelDialog& other = NewDialog("Other");
  DialogTestItem* stranger = AddItem(other, 1);
  // Only a distinct non-null pointer is needed here; the test compares it and never uses it as a
  // window.
  auto* window = reinterpret_cast<OpaqueWindowPtr*>(&other);

  // Set after the item was made: the item has to report its dialog's present window, not one
  // remembered from creation.
  dialog().SetWindowRef(window);

  EXPECT_EQ(item->GetWindowRef(), window);
  EXPECT_EQ(stranger->GetWindowRef(), nullptr);
  EXPECT_TRUE(dialog().ContainsItem(item));
  EXPECT_FALSE(dialog().ContainsItem(stranger));
  EXPECT_FALSE(dialog().ContainsItem(nullptr));
  // Before null means the last item, which here is also the only one.
  EXPECT_EQ(dialog().GetItemBefore(nullptr), item);
  EXPECT_EQ(dialog().GetItemAfter(item), nullptr);
}

// Long dialogs answer ContainsItem from an index of their items instead of a walk: it must still
// know its own items after removals and moves, and refuse another dialog's and destroyed ones.
TEST_F(ZEKDialogItemsTest, ContainsItemStaysRightInLongDialogs) {
  constexpr int32_t kCount = 200;
  TestModelDialog& other = NewDialog("Other");
  std::vector<ZEKItem*> own;
  std::vector<ZEKItem*> strangers;
  // Both dialogs use the ids 1 to 200, so an answer based on ids instead of the items themselves
  // would accept the strangers.
  for (int32_t id = 1; id <= kCount; ++id) {
    own.push_back(AddItem(dialog(), id));
    strangers.push_back(AddItem(other, id));
  }
  ZEKItem* destroyedFirst = own.front();
  ZEKItem* destroyedMiddle = own[kCount / 2];
  // From here on the two pointers serve only as addresses to ask about; the items behind them are
  // gone.
  destroyedFirst->Destroy();
  destroyedMiddle->Destroy();
  ZEKItem* moved = own[10];
  ASSERT_EQ(dialog().MoveItemToPosition(moved, dialog().GetItemList().Count()), 0);
  struct Case {
    const char* name;
    ZEKItem* item;
    bool contained;
  };
  const Case cases[] = {
      {"second", own[1], true},
      {"before the middle", own[kCount / 2 - 1], true},
      {"after the middle", own[kCount / 2 + 1], true},
      {"last", own.back(), true},
      {"moved to the end", moved, true},
      {"another dialog's first", strangers.front(), false},
      {"another dialog's middle", strangers[kCount / 2], false},
      {"destroyed first", destroyedFirst, false},
      {"destroyed middle", destroyedMiddle, false},
  };
  // Asked many times, so that the index is built and then kept up to date.
  for (int round = 0; round < 50; ++round) {
    // ASSERT ends the test at the first wrong answer, which would otherwise be reported again in
    // each of the 50 rounds.
    for (const Case& c : cases)
      ASSERT_EQ(dialog().ContainsItem(c.item), c.contained) << c.name << " in round " << round;
  }
  // Indexes count from 0. Of 200 items 198 are left, so the one moved to the end has index 197,
  // and the second item moved up to 0 when the first was destroyed.
  EXPECT_EQ(dialog().IndexOfItem(moved), kCount - 3);
  EXPECT_EQ(dialog().IndexOfItem(own[1]), 0);
}

// Rectangles read top, left, bottom, right and points v, h. The frame comes first in the list and
// covers the other two, yet it is found only where no visible item lies: 45, 45 is inside the
// hidden item and gives the frame.
TEST_F(ZEKDialogItemsTest, FindItemAtPointPrefersItemsOverFramesAndGroups) {
  DialogTestItem* frame = AddItem(dialog(), 1, "ZEK Frame Type", {0, 0, 100, 100});
  DialogTestItem* inner = AddItem(dialog(), 2, kItemType, {10, 20, 30, 60});
  DialogTestItem* hidden = AddItem(dialog(), 3, kItemType, {40, 40, 50, 50});
  hidden->Hide();
  struct Case {
    ZEKPoint point;
    ZEKItem* found;
    ZEKPoint local;
  };
  // A hit turns the point into the item's own coordinates: 30, 60 less the corner 10, 20 is 20,
  // 40, and the bottom right corner still counts as inside. A miss leaves the point as it was.
  const Case cases[] = {
      {{15, 25}, inner, {5, 5}},
      {{10, 20}, inner, {0, 0}},
      {{30, 60}, inner, {20, 40}},
      {{5, 5}, frame, {5, 5}},
      {{45, 45}, frame, {45, 45}},
      {{101, 50}, nullptr, {101, 50}},
      {{-32768, 32767}, nullptr, {-32768, 32767}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.v << "," << c.point.h);
    // A copy, because FindItemAtPoint changes the point it is given.
    ZEKPoint point = c.point;
    EXPECT_EQ(dialog().FindItemAtPoint(point), c.found);
    EXPECT_EQ(point.v, c.local.v);
    EXPECT_EQ(point.h, c.local.h);
  }
}

TEST_F(ZEKDialogItemsTest, ARadioButtonTurnsOffItsNeighboursOfTheSameType) {
  constexpr const char* kRadio = "ZEK Text Radio Button Type";
  std::vector<DialogTestItem*> items;
  for (const char* type : {kRadio, kItemType, kRadio, kRadio, kRadio, kItemType, kRadio}) {
    items.push_back(AddItem(dialog(), 0, type));
    // Everything is on at first, the ordinary items too, so whatever gets turned off shows.
    items.back()->SetBooleanValue(true);
  }

  dialog().TurnOffNeighbourRadioButtons(items[3]);
  dialog().TurnOffNeighbourRadioButtons(items[1]);  // not a radio button: nothing

  std::vector<bool> on;
  for (DialogTestItem* item : items)
    on.push_back(item->GetBooleanValue());
  // From index 3 the run of radio buttons reaches 2 and 4 and ends at the ordinary items 1 and 5.
  // The radio buttons at 0 and 6 lie beyond those and stay on.
  EXPECT_THAT(on, ElementsAre(true, true, false, true, false, true, true));
}

TEST_F(ZEKDialogItemsTest, LoadToolTipsTakesEachItemsTipByItsID) {
  constexpr int32_t kList = 5000;
  host().Strings().Set(kList, 1, "Bold");
  host().Strings().Set(kList, 3, "Italic");
  DialogTestItem* one = AddItem(dialog(), 1);
  DialogTestItem* two = AddItem(dialog(), 2);
  DialogTestItem* three = AddItem(dialog(), 3);
  DialogTestItem* sizeBox = AddItem(dialog(), ZEKDialog::kSizeBoxID, "ZEK Resize Type");
  // The list has no string 2, so loading must clear this old tip and not keep it.
  two->SetTipString("Old");

  dialog().LoadToolTips(kList);

  const struct {
    // Loaded tips carry a space on either side of the list's text.
    DialogTestItem* item;
    const char* tip;
  } cases[] = {{one, " Bold "}, {two, ""}, {three, " Italic "}, {sizeBox, ""}};
  for (const auto& c : cases) {
    char tip[32];
    c.item->GetTipString().GetCString(tip, sizeof tip);
    EXPECT_STREQ(tip, c.tip) << c.item->GetID();
  }
}

}  // namespace
