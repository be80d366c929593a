// The item tree above the platform: ownership, level-order walks, states, reparenting and its
// misuse, and what hiding, deactivating and destroying do to the window's focus.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ToolkitFakeItems.h"
#include "ToolkitWindowTest.h"
#include "toolkit/core/ryx_ItemTree.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

// Notes its own deletion in a shared list.
class NotingItem : public FakeItem {
 public:
  // The list is held by reference and written by the destructor, so it must outlive the item. The
  // tests destroy the items before their list goes out of scope.
  NotingItem(RYX::Item* parent, std::string name, std::vector<std::string>& deleted)
      : FakeItem(parent, std::move(name)), deleted_(deleted) {}
  // Children first, as controls go.
  ~NotingItem() override {
    // Destroying the children here makes them note their names before this item does. Left to the
    // base class destructor, they would come after it.
    DestroyChildren();
    deleted_.push_back(name);
  }

 private:
  std::vector<std::string>& deleted_;
};

// The walk leaves out the root itself and casts each descendant, so the whole subtree has to
// consist of FakeItems.
std::vector<std::string> LevelOrder(RYX::Item* root) {
  std::vector<std::string> names;
  for (RYX::Item* item : RYX::ItemTree(root))
    names.push_back(static_cast<FakeItem*>(item)->name);
  return names;
}

class ItemTest : public ToolkitWindowTest {};

TEST_F(ItemTest, AParentDeletesEachDescendantOnce) {
  std::vector<std::string> deleted;
  auto* root = new NotingItem(&content(), "root", deleted);
  auto* a = new NotingItem(root, "a", deleted);
  new NotingItem(a, "a1", deleted);
  new NotingItem(root, "b", deleted);
  EXPECT_EQ(root->CountChildren(), 2u);
  // An item counts as its own ancestor.
  EXPECT_TRUE(root->IsAncestorOf(root));
  EXPECT_FALSE(a->IsAncestorOf(root));
  root->Destroy();
  EXPECT_THAT(deleted, ElementsAre("a1", "a", "b", "root"));
  EXPECT_EQ(content().CountChildren(), 0u);
}

// Level by level the tree is a, b, c, then a1 and b1, then a1x; a depth-first walk would give a1
// straight after a.
TEST_F(ItemTest, ItemTreeWalksTheDescendantsInLevelOrder) {
  FakeItem root(nullptr, "root");
  auto* a = new FakeItem(&root, "a");
  new FakeItem(new FakeItem(a, "a1"), "a1x");
  auto* b = new FakeItem(&root, "b");
  new FakeItem(b, "b1");
  new FakeItem(&root, "c");
  EXPECT_THAT(LevelOrder(&root), ElementsAre("a", "b", "c", "a1", "b1", "a1x"));
  EXPECT_THAT(LevelOrder(a->BeginChildren()[0]->BeginChildren()[0]), ElementsAre());
  // Both roots differ, yet the end of one walk equals the start of a walk below a leaf: an
  // iterator with nothing left compares equal to an end.
  EXPECT_FALSE(RYX::ItemTree(&root).end() != RYX::ItemTree(b->BeginChildren()[0]).begin());
}

// A state of 1 means the item's own flag is off, 2 that something above it is off, and 3 that
// neither is. The item's own flag is looked at first, as the last check shows: the tab group is
// still inactive there, but the answer is 1.
TEST_F(ItemTest, StatesLookAtTheAncestorsAndTheirTabPages) {
  FakeItem tabs(&content(), "tabs");
  FakeTabPage* page = new FakeTabPage(&tabs, "page", false);
  auto* item = new FakeItem(page, "item");
  EXPECT_EQ(item->GetVisibleState(), 2) << "below a page that is not current";
  page->current = true;
  EXPECT_EQ(item->GetVisibleState(), 3);
  item->visible = false;
  EXPECT_EQ(item->GetVisibleState(), 1);
  item->visible = true;

  tabs.active = false;
  EXPECT_EQ(item->GetActiveState(), 2);
  EXPECT_FALSE(item->CanTakeFocus());
  FakeRadioGroup group;
  auto* radio = new FakeRadio(page, "radio", group);
  EXPECT_FALSE(radio->CanTakeFocus());
  // The tab group above is still inactive, so the change of answer comes from the radio group
  // alone.
  group.active = true;
  EXPECT_TRUE(radio->CanTakeFocus()) << "an active group lets its members take the focus";
  item->active = false;
  EXPECT_EQ(item->GetActiveState(), 1);
}

TEST_F(ItemTest, HidingOrDeactivatingTheFocusedSubtreeMovesTheFocusOn) {
  auto* box = new FakeItem(&content(), "box");
  auto* inner = new FakeItem(box, "inner");
  auto* next = new FakeItem(&content(), "next");
  ASSERT_EQ(window().SetFocusItem(inner), 0);

  // The focus cannot leave invalid input, so both calls on the enclosing box return 1 and leave
  // its flags as they were.
  inner->invalidInput = true;
  EXPECT_EQ(box->SetVisible(false), 1);
  EXPECT_TRUE(box->visible);
  EXPECT_EQ(box->SetActive(false), 1);
  EXPECT_TRUE(box->active);

  inner->invalidInput = false;
  EXPECT_EQ(box->SetVisible(false), 0);
  EXPECT_EQ(chain().GetCurrentItem(), next);
  // The box has to be visible again before inner can take the focus for the second half.
  EXPECT_EQ(box->SetVisible(true), 0);
  ASSERT_EQ(window().SetFocusItem(inner), 0);
  EXPECT_EQ(box->SetActive(false), 0);
  EXPECT_EQ(chain().GetCurrentItem(), next);
  // The box is inactive by now, so inner is no candidate and the focus has nowhere to go.
  // Deactivating next still succeeds, and it stays current.
  EXPECT_EQ(next->SetActive(false), 0);
  EXPECT_EQ(chain().GetCurrentItem(), next) << "nothing else takes it: the focus stays";
}

TEST_F(ItemTest, SetFocusRefusesItemsThatCannotTakeIt) {
  auto* a = new FakeItem(&content(), "a");
  auto* hidden = new FakeItem(&content(), "hidden");
  hidden->visible = false;
  auto* inactive = new FakeItem(&content(), "inactive");
  inactive->active = false;
  auto* refusing = new FakeItem(&content(), "refusing");
  refusing->acceptsFocus = false;
  for (FakeItem* item : {hidden, inactive, refusing})
    EXPECT_EQ(item->SetFocus(true), 2) << item->name;
  ASSERT_EQ(window().SetFocusItem(a), 0);
  a->invalidInput = true;
  // The invalid input in a is reported before the state of the target: hidden would give 2 by
  // itself, but the answer is 1.
  EXPECT_EQ(hidden->SetFocus(true), 1) << "the focused input is invalid";
  EXPECT_EQ(a->SetFocus(false), 1);
  a->invalidInput = false;
  EXPECT_EQ(a->SetFocus(false), 0);
  EXPECT_FALSE(a->platformFocus);
}

TEST_F(ItemTest, ReparentingMisuseThrowsAndChangesNothing) {
  auto* a = new FakeItem(&content(), "a");
  auto* a1 = new FakeItem(a, "a1");
  // An item made without a parent has no window, which makes it unfit both as the source and as
  // the destination of a move.
  FakeItem loose(nullptr, "loose");
  struct Case {
    RYX::Item* item;
    RYX::Item* parent;
    const char* message;
  };
  const char* kNoWindow =
      "cannot perform change-parent operation because either the source or the destination has "
      "no associated window";
  const Case cases[] = {{a, a, "attempt to reparent to self"},
                        {a, a1, "attempt to reparent to a descendant"},
                        {a, &loose, kNoWindow},
                        {&loose, a, kNoWindow},
                        {a, nullptr, kNoWindow}};
  // The count and the parents are compared after all five refusals, so a check made after part of
  // the move was done would show up here.
  const uint32_t changes = chain().GetChangeCount();
  for (const Case& c : cases) {
    EXPECT_THAT([&] { c.item->ChangeParent(c.parent); },
                ThrowsMessage<std::runtime_error>(c.message));
  }
  EXPECT_EQ(a->GetParent(), &content());
  EXPECT_EQ(a1->GetParent(), a);
  EXPECT_EQ(content().CountChildren(), 1u);
  EXPECT_EQ(chain().GetChangeCount(), changes);

  // Called directly, because ChangeParent() refuses items without a window itself and these
  // messages would not be reached through it.
  EXPECT_THAT([&] { a->ReparentFocusChain(nullptr, &window(), a); },
              ThrowsMessage<std::runtime_error>("Item::ReparentFocusChain - source item has no "
                                                "window - This scenario is not implemented"));
  EXPECT_THAT([&] { a->ReparentFocusChain(&window(), nullptr, a); },
              ThrowsMessage<std::runtime_error>("Item::ReparentFocusChain - target item has no "
                                                "window - This scenario is not implemented"));
}

TEST_F(ItemTest, AcrossWindowsTheEntriesGoRightAfterTheNewParentsEntry) {
  auto* moving = new FakeItem(&content(), "moving");
  new FakeItem(moving, "child");
  new FakeItem(&content(), "stays");
  RYX::Window other(RYX::Keys::StyleDocumentWindow(), true, true);
  new FakeItem(other.GetContentPane(), "before");
  auto* parent = new FakeItem(other.GetContentPane(), "parent");
  new FakeItem(other.GetContentPane(), "after");
  // A chain edited by hand is not rebuilt from the tree, so the order found below is the one that
  // the move itself produced.
  other.SetAutomaticFocusChain(false);
  // Brings the first window's chain up to date, so that it has entries for moving and child to
  // hand over.
  chain();

  moving->ChangeParent(parent);
  std::vector<std::string> names;
  RYX::FocusChain& target = other.GetFocusChain(false);
  for (auto it = target.Begin(); it != target.End(); ++it) {
    // The content pane is in the chain but is no FakeItem, so it is skipped before the cast.
    if (*it != other.GetContentPane()) names.push_back(static_cast<FakeItem*>(*it)->name);
  }
  EXPECT_THAT(names, ElementsAre("before", "parent", "moving", "child", "after"));
  EXPECT_EQ(moving->GetWindow(), &other);
  EXPECT_EQ(moving->BeginChildren()[0]->GetWindow(), &other);
  EXPECT_FALSE(chain().Contains(moving));
}

// The default button is a descendant of the moved box and the cancel button is the box itself, so
// both references must be cleared for the whole subtree, not just for the item passed to
// ChangeParent().
TEST_F(ItemTest, AnItemMovedToAnotherWindowIsNoLongerTheFirstWindowsButton) {
  auto* box = new FakeItem(&content(), "box");
  auto* button = new FakeItem(box, "button");
  window().SetDefaultButton(button);
  window().SetCancelButton(box);
  RYX::Window other(RYX::Keys::StyleDocumentWindow(), true, true);
  box->ChangeParent(other.GetContentPane());
  EXPECT_EQ(window().GetDefaultButton(), nullptr);
  EXPECT_EQ(window().GetCancelButton(), nullptr);
}

TEST_F(ItemTest, DestroyingAnItemClearsTheWindowsReferencesToIt) {
  auto* button = new FakeItem(&content(), "button");
  window().SetDefaultButton(button);
  window().SetCancelButton(button);
  window().SetFocusItem(button);
  button->Destroy();
  EXPECT_EQ(window().GetDefaultButton(), nullptr);
  EXPECT_EQ(window().GetCancelButton(), nullptr);
  // Read with false, so the cleared current item is due to the deletion and not to a rebuild on
  // request.
  EXPECT_EQ(window().GetFocusChain(false).GetCurrentItem(), nullptr);
}

TEST_F(ItemTest, DestroyDuringTheParentsDestructionIsLeftToTheParent) {
  class DestroysSibling : public FakeItem {
   public:
    using FakeItem::FakeItem;
    // Runs while parent is deleting its children in order. The sibling comes later, so it still
    // exists but is already marked. Destroy() on it does nothing, and parent deletes it in its
    // turn, which is why "second" is noted once. Deleting it here would leave parent with a dead
    // child.
    ~DestroysSibling() override {
      EXPECT_TRUE(sibling->IsBeingDestroyed());
      sibling->Destroy();
      // The content pane would be a valid destination, so the refusal can come from nothing but
      // the destruction. The matcher also catches the exception, which must not leave a
      // destructor.
      EXPECT_THAT([&] { sibling->ChangeParent(other); },
                  ThrowsMessage<std::runtime_error>("attempt to reparent an item being destroyed"));
    }
    RYX::Item* sibling = nullptr;
    RYX::Item* other = nullptr;
  };
  std::vector<std::string> deleted;
  auto* parent = new FakeItem(&content(), "parent");
  auto* first = new DestroysSibling(parent, "first");
  first->sibling = new NotingItem(parent, "second", deleted);
  first->other = &content();
  parent->Destroy();
  EXPECT_THAT(deleted, ElementsAre("second"));
}

// The colour calls of the plain item throw for reading as well as writing, so a caller must know
// that the item's type supports them. The option flag, in contrast, is kept by any item and starts
// out false.
TEST_F(ItemTest, ColoursAreNotSupportedByPlainItems) {
  FakeItem item(nullptr, "item");
  RGBColor colour{};
  EXPECT_THAT([&] { item.SetForeColor(colour); },
              ThrowsMessage<std::runtime_error>("SetForeColor not supported on this item type"));
  EXPECT_THAT([&] { item.GetForeColor(colour); },
              ThrowsMessage<std::runtime_error>("GetForeColor not supported on this item type"));
  EXPECT_THAT([&] { item.SetBackColor(colour); },
              ThrowsMessage<std::runtime_error>("SetBackColor not supported on this item type"));
  EXPECT_THAT([&] { item.GetBackColor(colour); },
              ThrowsMessage<std::runtime_error>("GetBackColor not supported on this item type"));
  EXPECT_FALSE(item.GetOptionFlag());
  item.SetOptionFlag(true);
  EXPECT_TRUE(item.GetOptionFlag());
}

}  // namespace
