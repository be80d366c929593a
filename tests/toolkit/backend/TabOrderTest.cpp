// The keyboard order of toolkit dialogs: links stated pairwise and applied to a window's focus
// chain, and items moved in the chain.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ToolkitDialogTest.h"
#include "ToolkitFakeItems.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "toolkit/core/ryx_FocusChain.h"
#include "toolkit/core/ryx_Pane.h"

namespace {

using ::testing::ElementsAre;
using ZEKSpace::ItemRefTarget;
using ZEKSpace::RYXWindowAdapter;

// Opens a dialog holding three buttons, ids 1 to 3, and checks how links between item handles
// become the window's focus chain. The tests state links with SetNextItem, may name a start with
// SetAsFirstItem, and call ApplyTabOrder before they read the result through Chain. MoveAfter is
// tested apart from the links, as a direct edit of the chain. Expected chains are written as item
// ids, so they show which items take part as well as their order.
class TabOrderTest : public ToolkitDialogTest {
 protected:
  void SetUp() override {
    ToolkitDialogTest::SetUp();
    dialog_ = &Dialog(1);
    for (int32_t id = 1; id <= 3; ++id) {
      // Id 1 spans 40 to 60 and id 2 spans 70 to 90, so the buttons never overlap.
      const auto top = static_cast<int16_t>(10 + 30 * id);
      items_.push_back(
          &Item(*dialog_, id, kButtonType, {top, 10, static_cast<int16_t>(top + 20), 90}));
    }
  }
  ItemRefTarget& A() { return *items_[0]; }
  ItemRefTarget& B() { return *items_[1]; }
  ItemRefTarget& C() { return *items_[2]; }
  // The ids of the chain's items that have handles, in chain order.
  std::vector<int32_t> Chain() {
    std::vector<int32_t> ids;
    RYX::FocusChain& chain = dialog_->GetRYXWindow()->GetFocusChain(true);
    for (auto it = chain.Begin(); it != chain.End(); ++it) {
      // Chain entries without an adapter are skipped, so the expected lists name dialog items
      // alone.
      if (ZEKSpace::RYXItemAdapter* adapter = ZEKSpace::FindItemAdapter(*it)) {
        ids.push_back(adapter->GetID());
      }
    }
    return ids;
  }

  RYXWindowAdapter* dialog_ = nullptr;
  std::vector<ItemRefTarget*> items_;
};

TEST_F(TabOrderTest, AppliedLinksRebuildTheChainFromTheFirstItem) {
  struct Link {
    int from;  // index into A, B, C
    int to;
  };
  struct Case {
    const char* what;
    std::vector<Link> links;
    int first;  // -1: the first link's item
    std::vector<int32_t> chain;
  };
  // The walk stops at an item it has already placed. With 1 to 2, 2 to 3 and 3 to 2, it starts at
  // 1 and ends at 3. An item no link reaches is dropped, as C is in the second case.
  const Case cases[] = {
      {"A to B, B to C, first A", {{0, 1}, {1, 2}}, 0, {1, 2, 3}},
      {"A to B and back", {{0, 1}, {1, 0}}, -1, {1, 2}},
      {"a cycle not through the first", {{0, 1}, {1, 2}, {2, 1}}, -1, {1, 2, 3}},
      {"only a first item", {}, 2, {3}},
      {"nothing: an empty chain", {}, -1, {}},
  };
  // The cases share one dialog, so they also show that applying uses up the recorded links: "only
  // a first item" expects {3}, although the case before it linked C to B.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Link& link : c.links)
      items_[link.from]->SetNextItem(items_[link.to]);
    if (c.first >= 0) items_[c.first]->SetAsFirstItem();
    dialog_->ApplyTabOrder();
    EXPECT_EQ(Chain(), c.chain);
    EXPECT_FALSE(dialog_->GetRYXWindow()->IsFocusChainAutomatic());
  }
}

// The stand-in's buttons refuse the keyboard focus; items that take it show the walk.
TEST_F(TabOrderTest, TabFollowsTheAppliedOrder) {
  std::vector<ItemRefTarget*> fields;
  for (int32_t id = 4; id <= 6; ++id) {
    auto* field = new FakeItem(dialog_->GetRYXWindow()->GetContentPane(), "field");
    // These items are not made by CreateItem, so they need an adapter registered by hand before
    // they can be linked or looked up.
    auto* adapter = ZEKSpace::RYXItemAdapterRegistry::Instance().Add(
        field, std::make_unique<ZEKSpace::RYXItemAdapter>(field));
    ZEKSpace::InitializeItemAdapter(*adapter, *field, id, 0);
    fields.push_back(adapter);
  }
  // The links read 6 to 4 to 5, with 6 named as the start.
  fields[2]->SetNextItem(fields[0]);
  fields[0]->SetNextItem(fields[1]);
  fields[2]->SetAsFirstItem();
  dialog_->ApplyTabOrder();
  dialog_->Show(true);
  RYX::Window& window = *dialog_->GetRYXWindow();
  const auto current = [&] {
    return ZEKSpace::FindItemAdapter(window.GetFocusChain(false).GetCurrentItem())->GetID();
  };
  std::vector<int32_t> visited{current()};  // showing focused the first
  // Three steps over three items include the wrap from the last, 5, back to 6.
  for (int step = 0; step < 3; ++step) {
    EXPECT_EQ(window.MoveFocus(true), 0);
    visited.push_back(current());
  }
  EXPECT_THAT(visited, ElementsAre(6, 4, 5, 6));
  EXPECT_EQ(dialog_->GetFirstItem(), ZEKSpace::HandleOf(fields[2]));
  EXPECT_EQ(dialog_->GetLastItem(), ZEKSpace::HandleOf(fields[1]));
}

TEST_F(TabOrderTest, DeadAndForeignItemsAreLeftOut) {
  RYXWindowAdapter& other = Dialog(1);
  ItemRefTarget& foreign = Item(other, 9);
  // Item 9 belongs to the other dialog. The walk passes through it from 1 to 2, but it gets no
  // place in this chain.
  A().SetNextItem(&foreign);
  foreign.SetNextItem(&B());
  B().SetNextItem(&C());
  C().SetNextItem(&A());
  dialog_->ApplyTabOrder();
  EXPECT_EQ(Chain(), (std::vector<int32_t>{1, 2, 3}));

  A().SetNextItem(&B());
  B().SetNextItem(&C());
  // Both links name B, so destroying it leaves just the start at A.
  dialog_->DestroyItem(B());
  dialog_->ApplyTabOrder();
  EXPECT_EQ(Chain(), (std::vector<int32_t>{1})) << "the dead item took its links along";
}

TEST_F(TabOrderTest, MoveAfterEditsTheChainAndKeepsTheEdit) {
  EXPECT_EQ(dialog_->GetFirstItem(), ZEKSpace::HandleOf(&A()));
  // A null predecessor means the front of the chain.
  EXPECT_EQ(C().MoveAfter(nullptr), 0);
  EXPECT_EQ(Chain(), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(C().MoveAfter(&A()), 0);
  EXPECT_EQ(Chain(), (std::vector<int32_t>{1, 3, 2}));
  EXPECT_EQ(A().MoveAfter(&A()), 0);
  EXPECT_EQ(Chain(), (std::vector<int32_t>{1, 3, 2}));
  // An invalidated chain could be rebuilt in its default order, which would undo the moves.
  dialog_->GetRYXWindow()->InvalidateFocusChain();
  EXPECT_EQ(Chain(), (std::vector<int32_t>{1, 3, 2})) << "hand-edited, so kept";
  EXPECT_EQ(dialog_->GetLastItem(), ZEKSpace::HandleOf(&B()));

  RYXWindowAdapter& other = Dialog(1);
  ItemRefTarget& foreign = Item(other, 9);
  // The refused move must also leave the chain as it was.
  EXPECT_EQ(CodeOf([&] { foreign.MoveAfter(&A()); }), kErrToolkitParameter);
  EXPECT_EQ(Chain(), (std::vector<int32_t>{1, 3, 2}));
}

TEST_F(TabOrderTest, ALinkOfAnItemToItselfIsRefused) {
  EXPECT_EQ(CodeOf([&] { A().SetNextItem(&A()); }), kErrToolkitParameter);
  EXPECT_EQ(CodeOf([&] { A().SetNextItem(nullptr); }), 0);
  // Clearing first drops whatever the calls above recorded, and applying an empty order empties
  // the chain.
  dialog_->ClearTabOrder();
  dialog_->ApplyTabOrder();
  EXPECT_TRUE(Chain().empty());
}

}  // namespace
