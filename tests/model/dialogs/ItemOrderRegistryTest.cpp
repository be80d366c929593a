// The pending tab order: links stated one at a time, applied to a dialog's item list at once.
#include "model/dialogs/ItemOrderRegistry.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ZEKDialogFixture.h"
#include "frame/ErrorCodes.h"

namespace {

using testing::ElementsAre;

// Checks how links between dialog items build up a pending tab order and how applying it
// rearranges a dialog's item list. SetUp makes a dialog with items 3, 4, 7 and 9; the tests state
// links, apply them and compare the resulting IDs. The links live in one shared registry instance
// that also remembers the head of the chain, so it has to be emptied between tests. Apply walks
// from that head, gives successive positions to the items it visits and leaves no links behind.
class ItemOrderRegistryTest : public ZEKDialogFixture {
 protected:
  void SetUp() override {
    ZEKDialogFixture::SetUp();
    dialog_ = &NewDialog("Order");
    for (int32_t id : {3, 4, 7, 9})
      items_.push_back(AddItem(*dialog_, id));
  }
  void TearDown() override {
    // Runs before the base teardown, so that no link to this test's items is left in the shared
    // registry for the next test.
    registry().Clear();
    ZEKDialogFixture::TearDown();
  }

  static ItemOrderRegistry& registry() { return ItemOrderRegistry::Instance(); }
  // Looks the item up on each call, so a test that reassigns dialog_ gets the new dialog's items
  // from here and from Link.
  ZEKItem* Item(int32_t id) { return dialog_->GetItemList().FindByID(id); }
  void Link(int32_t from, int32_t to) { registry().Add(Item(from), Item(to)); }

  TestModelDialog* dialog_ = nullptr;
  std::vector<ZEKItem*> items_;
};

TEST_F(ItemOrderRegistryTest, ChainPutsItsItemsFirstAndKeepsTheRestInOrder) {
  Link(4, 3);
  Link(3, 9);
  registry().Apply(*dialog_);
  EXPECT_THAT(ItemIDsOf(*dialog_), ElementsAre(4, 3, 9, 7));
  EXPECT_EQ(registry().GetFirst(), nullptr);
  EXPECT_EQ(registry().LinkCount(), 0u);

  // A new chain starts with the item of its first link.
  Link(9, 7);
  EXPECT_EQ(registry().GetFirst(), Item(9));
}

TEST_F(ItemOrderRegistryTest, FirstItemAloneMovesToTheFront) {
  registry().SetFirst(Item(9));
  registry().Apply(*dialog_);
  EXPECT_THAT(ItemIDsOf(*dialog_), ElementsAre(9, 3, 4, 7));

  // Without a first item nothing moves, and the links are still forgotten.
  registry().Add(Item(7), Item(3));
  // The Add above made 7 the head; clearing it leaves a link that the walk has no way to reach.
  registry().SetFirst(nullptr);
  registry().Apply(*dialog_);
  EXPECT_THAT(ItemIDsOf(*dialog_), ElementsAre(9, 3, 4, 7));
  EXPECT_EQ(registry().LinkCount(), 0u);
}

TEST_F(ItemOrderRegistryTest, SelfAndNullLinksAreRefusedAndRecordNothing) {
  struct Case {
    ZEKItem* item;
    ZEKItem* next;
  };
  for (const Case& c : {Case{Item(3), Item(3)}, Case{Item(3), nullptr}, Case{nullptr, Item(3)},
                        Case{nullptr, nullptr}}) {
    EXPECT_EQ(CodeOf([&] { registry().Add(c.item, c.next); }), kErrToolkitParameter);
    // A refused link must not set the head either, or the next chain would start at the wrong
    // item.
    EXPECT_EQ(registry().GetFirst(), nullptr);
    EXPECT_EQ(registry().LinkCount(), 0u);
  }
}

TEST_F(ItemOrderRegistryTest, LaterLinkOfAnItemReplacesTheEarlierOne) {
  Link(7, 3);
  Link(7, 4);
  EXPECT_EQ(registry().LinkCount(), 1u);
  // 7 goes to 0 and 4 to 1. Had the link from 7 to 3 survived, the order would be 7, 3, 4, 9.
  registry().Apply(*dialog_);
  EXPECT_THAT(ItemIDsOf(*dialog_), ElementsAre(7, 4, 3, 9));
}

TEST_F(ItemOrderRegistryTest, CycleEndsAfterLinksPlusOneMoves) {
  // 9 -> 7 -> 9: three visits put 9 at 0, 7 at 1, then 9 again at 2.
  Link(9, 7);
  Link(7, 9);
  // The last visit puts 9 in front of the item then at 2, so 9, 7, 3, 4 becomes 7, 9, 3, 4. The
  // limit of links plus one is what ends the walk on a cycle.
  registry().Apply(*dialog_);
  EXPECT_THAT(ItemIDsOf(*dialog_), ElementsAre(7, 9, 3, 4));
  EXPECT_EQ(registry().LinkCount(), 0u);
}

TEST_F(ItemOrderRegistryTest, DestroyedItemDropsEveryLinkItIsPartOf) {
  Link(4, 3);
  Link(3, 9);
  Link(9, 7);
  Item(3)->Destroy();
  EXPECT_EQ(registry().GetFirst(), Item(4));
  EXPECT_EQ(registry().GetNext(Item(4)), nullptr);
  EXPECT_EQ(registry().LinkCount(), 1u);
  // The walk stops at 4, whose link went with 3. The link from 9 to 7 is still stored but out of
  // reach, so 9 stays behind 7.
  registry().Apply(*dialog_);
  EXPECT_THAT(ItemIDsOf(*dialog_), ElementsAre(4, 7, 9));

  // The first item going leaves no chain head behind.
  Link(9, 4);
  Item(9)->Destroy();
  EXPECT_EQ(registry().GetFirst(), nullptr);
  EXPECT_EQ(registry().LinkCount(), 0u);
}

TEST_F(ItemOrderRegistryTest, DestroyedItemDropsOnlyTheLinksItIsPartOfNow) {
  using Links = std::vector<std::pair<int32_t, int32_t>>;
  struct Case {
    Links stated;  // in order; a later link of an item replaces its earlier one
    int32_t destroyed;
    Links left;
  };
  // In the first case 3 is no longer tied to 7 when it goes, because 7 was relinked to 4, so the
  // link to 4 must survive.
  const Case cases[] = {
      {{{7, 3}, {7, 4}}, 3, {{7, 4}}},         {{{7, 3}, {7, 4}}, 4, {}},
      {{{7, 3}, {7, 4}, {7, 3}}, 4, {{7, 3}}}, {{{3, 9}, {4, 9}}, 9, {}},
      {{{3, 9}, {4, 9}}, 3, {{4, 9}}},         {{{9, 7}, {7, 9}}, 7, {}},
      {{{4, 3}, {3, 9}, {9, 7}}, 9, {{4, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destroyed);
    // Drops what the previous case left; each case also needs a fresh dialog because it destroys
    // an item.
    registry().Clear();
    dialog_ = &NewDialog("Links");
    for (int32_t id : {3, 4, 7, 9})
      AddItem(*dialog_, id);
    for (const auto& [from, to] : c.stated)
      Link(from, to);
    Item(c.destroyed)->Destroy();
    EXPECT_EQ(registry().LinkCount(), c.left.size());
    for (const auto& [from, to] : c.left)
      EXPECT_EQ(registry().GetNext(Item(from)), Item(to)) << from;
  }
}

TEST_F(ItemOrderRegistryTest, OtherDialogsItemKeepsItsPlaceButTakesAPosition) {
  TestModelDialog& other = NewDialog("Other");
  ZEKItem* foreign = AddItem(other, 1);
  AddItem(other, 2);
  registry().Add(Item(9), foreign);
  registry().Add(foreign, Item(7));
  registry().Apply(*dialog_);
  // 9 at 0, the foreign item skipped at 1, 7 at 2.
  EXPECT_THAT(ItemIDsOf(*dialog_), ElementsAre(9, 3, 7, 4));
  EXPECT_THAT(ItemIDsOf(other), ElementsAre(1, 2));
}

TEST_F(ItemOrderRegistryTest, ChainLongerThanTheListStopsMovingAtItsEnd) {
  TestModelDialog& small = NewDialog("Small");
  ZEKItem* a = AddItem(small, 1);
  ZEKItem* b = AddItem(small, 2);
  // Positions 0 and 1 hold the foreign items 3 and 4; b's position 2 is the end, 7's is past it.
  registry().Add(Item(3), Item(4));
  registry().Add(Item(4), b);
  registry().Add(b, a);
  registry().Add(a, Item(7));
  // Item a gets position 3, past the end, and is left alone. Were that position clamped to the
  // end, the order would be 2, 1.
  registry().Apply(small);
  EXPECT_THAT(ItemIDsOf(small), ElementsAre(1, 2));
  EXPECT_THAT(ItemIDsOf(*dialog_), ElementsAre(3, 4, 7, 9));
}

}  // namespace
