// Tab and Shift-Tab through a window's focus chain of items without a platform part: skipping,
// wrapping, tab pages, radio groups and refusals; the chain's staleness and its brackets.
#include <cctype>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ToolkitFakeItems.h"
#include "ToolkitWindowTest.h"

namespace {

using ::testing::ElementsAre;

// Items built under a window's content pane from a spec of space-separated tokens, in focus
// order: "x" an item that takes the focus; "x-" one that cannot; "x!" one whose platform refuses
// it; "x~" one holding invalid input; "x@g" a member of radio group g ("x@g*" its selected one);
// "(P" opens tab page P ("(P*" the current page) of one tab group, and a token ending in ")"
// closes it.
class SpecTree {
 public:
  // Reads the spec left to right and keeps in parent the place for the next item: the root at
  // first, the page after a "(" token, and the root again after a token ending in ")". For "a (P x
  // y) b", a and b become children of the root, x and y children of page P, and P a child of the
  // tab group.
  SpecTree(RYX::Item& root, const std::string& spec) {
    std::istringstream tokens(spec);
    RYX::Item* parent = &root;
    for (std::string token; tokens >> token;) {
      if (token.front() == '(') {
        // The tab group is made with the first page, after the root's earlier items, so it stands
        // in the order where the spec opens that page. Later pages join the same group.
        if (tabs_ == nullptr) tabs_ = Make<FakeItem>(root, "tabs");
        tabs_->acceptsFocus = false;
        // Name() stops at the star, so the mark has to be read from the whole token.
        const bool current = token.back() == '*';
        parent = Make<FakeTabPage>(*tabs_, Name(token.substr(1)), current);
        continue;
      }
      const bool closes = token.back() == ')';
      if (closes) token.pop_back();
      // The item of a closing token still belongs to the page, so parent goes back to the root
      // after it is made.
      MakeItem(*parent, token);
      if (closes) parent = &root;
    }
  }

  // An empty name stands for no item. A name that is not in the spec throws std::out_of_range from
  // at(), so a misspelt table row fails the test instead of passing as no item.
  FakeItem* operator[](const std::string& name) const {
    return name.empty() ? nullptr : items_.at(name);
  }
  // The cast holds for items built as FakeItem, as this tree's are, so the window's content pane,
  // which is in the chain too, must not be passed here.
  std::string NameOf(const RYX::Item* item) const {
    return item == nullptr ? "" : static_cast<const FakeItem*>(item)->name;
  }

 private:
  static std::string Name(const std::string& token) {
    std::string name;
    for (char c : token) {
      // isalnum() is undefined for negative values, hence the cast. The name ends at the first
      // mark: "r2@g*!" gives "r2" and leaves "@g*!" as the flags.
      if (!std::isalnum(static_cast<unsigned char>(c))) break;
      name += c;
    }
    return name;
  }

  template <class T, class... Args>
  T* Make(RYX::Item& parent, const std::string& name, Args&&... args) {
    auto* item = new T(&parent, name, std::forward<Args>(args)...);  // owned by its parent
    items_[name] = item;
    return item;
  }

  void MakeItem(RYX::Item& parent, const std::string& token) {
    const std::string name = Name(token);
    const std::string flags = token.substr(name.size());
    FakeItem* item = nullptr;
    if (const auto at = flags.find('@'); at != std::string::npos) {
      // The key is the single character after the "@". The first member creates the group and
      // later members with the same character find it.
      auto& group = groups_[flags[at + 1]];
      if (group == nullptr) group = std::make_unique<FakeRadioGroup>();
      item = Make<FakeRadio>(parent, name, *group);
      if (flags.find('*') != std::string::npos) group->selected = item;
    } else {
      item = Make<FakeItem>(parent, name);
    }
    item->acceptsFocus = flags.find('-') == std::string::npos;
    item->refusesFocus = flags.find('!') != std::string::npos;
    item->invalidInput = flags.find('~') != std::string::npos;
  }

  // For lookup, without ownership: the pointers hold while the window's tree lives. Names must
  // differ within a spec, because a repeated one replaces the earlier entry.
  std::map<std::string, FakeItem*> items_;
  std::map<char, std::unique_ptr<FakeRadioGroup>> groups_;
  FakeItem* tabs_ = nullptr;
};

struct MoveCase {
  const char* spec;
  const char* start;  // the current item, "" for none
  bool forward;
  const char* focused;  // the current item after the move
  // 0 when the focus moved, 1 when invalid input keeps it on the current item, 2 when no other
  // item takes it.
  uint8_t result;
};

// In "a- b c" from c forward, the walk wraps past the end, skips the content pane and a, and stops
// at b. A radio group counts as one stop: from a it is entered at the selected r2, and from r3
// backward it is left for a, not r2. Without a selected member it is entered at r1 from both
// sides. When the selected member refuses, the walk passes the whole group and reaches b.
const MoveCase kMoves[] = {
    {"a- b c", "c", true, "b", 0},
    {"a- b c", "b", false, "c", 0},
    {"a b", "", true, "a", 0},
    {"a b", "", false, "b", 0},  // from the first item, the content pane, backward
    {"a b c", "a", false, "c", 0},
    {"a", "a", true, "a", 2},
    {"a- b-", "", true, "", 2},
    {"a~ b", "a", true, "a", 1},
    {"a b! c", "a", true, "c", 0},
    {"a b! c", "c", false, "a", 0},
    {"a (P x y) (Q* z) b", "a", true, "z", 0},
    {"a (P x y) (Q* z) b", "z", true, "b", 0},
    {"a (P x y) (Q* z) b", "b", false, "z", 0},
    {"a (P* x y) (Q z) b", "y", true, "b", 0},
    {"a r1@g r2@g* r3@g b", "a", true, "r2", 0},
    {"a r1@g r2@g* r3@g b", "b", false, "r2", 0},
    {"a r1@g r2@g* r3@g b", "r2", true, "b", 0},
    {"a r1@g r2@g* r3@g b", "r3", false, "a", 0},
    {"a r1@g r2@g b", "a", true, "r1", 0},
    {"a r1@g r2@g b", "b", false, "r1", 0},
    {"a r1@g r2@g*! b", "a", true, "b", 0},
    {"a r1@g r2@g* s1@h* b", "r2", true, "s1", 0},
    {"r1@g r2@g*", "r1", true, "r1", 2},
};

class FocusNavigationTest : public ToolkitWindowTest {};

TEST_F(FocusNavigationTest, MoveFocusFollowsTheChainRules) {
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(std::string(c.spec) + " from '" + c.start + (c.forward ? "' forward" : "' back"));
    // A new window for each row keeps the items of earlier rows out of the chain.
    window_ = std::make_unique<RYX::Window>(RYX::Keys::StyleDocumentWindow(), true, true);
    const SpecTree tree(content(), c.spec);
    FakeItem* start = tree[c.start];
    // The start is written straight into the chain and the platform flag set to match, so the move
    // begins from a consistent focus that no earlier move produced.
    chain().SetCurrentItem(start);
    if (start != nullptr) start->platformFocus = true;

    EXPECT_EQ(window().MoveFocus(c.forward), c.result);
    EXPECT_EQ(tree.NameOf(chain().GetCurrentItem()), c.focused);
    // A row that expects no current item gives null here and skips the platform check.
    if (FakeItem* focused = tree[c.focused]) {
      EXPECT_TRUE(focused->platformFocus) << "the current item has the platform focus";
    }
  }
}

TEST_F(FocusNavigationTest, AMoveStartedByAFocusHandlerDoesNothing) {
  // A focus change inside a move (the platform's focus handler calling back) answers 0 at once.
  class Reentering : public FakeItem {
   public:
    using FakeItem::FakeItem;
    uint8_t DoSetFocus(bool focus) override {
      // The nested move runs before the base class takes the focus, so it falls in the middle of
      // the outer move.
      if (focus) nested = GetWindow()->MoveFocus(true);
      return FakeItem::DoSetFocus(focus);
    }
    // Starts at a value that is no move result, so the 0 expected below also proves that the
    // nested call took place.
    int nested = -1;
  };
  auto* a = new Reentering(&content(), "a");
  new FakeItem(&content(), "b");
  EXPECT_EQ(window().MoveFocus(true), 0);
  EXPECT_EQ(a->nested, 0);
  EXPECT_EQ(chain().GetCurrentItem(), a);
}

TEST_F(FocusNavigationTest, CreationAndMovesIntoAWindowMakeItsAutomaticChainStale) {
  auto* a = new FakeItem(&content(), "a");
  EXPECT_EQ(chain().Size(), 2u) << "the content pane and a";
  auto* b = new FakeItem(&content(), "b");
  // Passing false returns the chain as it stands; asking through chain() on the next line brings
  // it up to date first.
  EXPECT_FALSE(window().GetFocusChain(false).Contains(b)) << "stale until rebuilt";
  EXPECT_TRUE(chain().Contains(b));

  chain().SetCurrentItem(b);
  const uint32_t changes = chain().GetChangeCount();
  // Puts b below a, so the later move of a takes both of them to the other window.
  b->ChangeParent(a);
  EXPECT_EQ(chain().GetChangeCount(), changes) << "a move within the window keeps the chain";

  RYX::Window other(RYX::Keys::StyleDocumentWindow(), true, true);
  // Makes the source chain stale again just before the move, so a and b have to leave a chain that
  // is out of date.
  new FakeItem(&content(), "c");
  a->ChangeParent(other.GetContentPane());
  EXPECT_FALSE(chain().Contains(a));
  EXPECT_FALSE(chain().Contains(b));
  EXPECT_EQ(chain().GetCurrentItem(), nullptr) << "the focus left with the subtree";
  EXPECT_TRUE(other.GetFocusChain(true).Contains(b));
}

TEST_F(FocusNavigationTest, ARebuildKeepsTheCurrentItem) {
  new FakeItem(&content(), "a");
  auto* b = new FakeItem(&content(), "b");
  chain().SetCurrentItem(b);
  new FakeItem(&content(), "c");
  // The four entries are the content pane, a, b and c.
  EXPECT_EQ(chain().Size(), 4u);
  EXPECT_EQ(chain().GetCurrentItem(), b);
}

TEST_F(FocusNavigationTest, AHandEditedChainChangesOnlyThroughEditsAndDeletions) {
  auto* a = new FakeItem(&content(), "a");
  window().SetAutomaticFocusChain(false);
  // The chain was stale because of a. Switching the automatic mode off still brings it up to date,
  // which gives the content pane and a.
  EXPECT_EQ(window().GetFocusChain(false).Size(), 2u) << "rebuilt one last time";
  auto* b = new FakeItem(&content(), "b");
  EXPECT_FALSE(chain().Contains(b));
  chain().InsertItem(nullptr, b);
  a->Destroy();
  // Inserting b by hand made three entries, and deleting a leaves the content pane and b.
  EXPECT_EQ(chain().Size(), 2u) << "a deleted item leaves the chain at once";
  window().SetAutomaticFocusChain(true);
  EXPECT_TRUE(chain().Contains(b));
}

TEST_F(FocusNavigationTest, BracketsCompleteTheirChangesWhenTheOutermostCloses) {
  const uint32_t before = window().GetFocusChain(false).GetLastCompletedChange();
  window().SetAutomaticFocusChain(false);
  RYX::FocusChain& edited = window().GetFocusChain(false);
  const uint32_t rebuilt = edited.GetLastCompletedChange();
  // The rebuild made by switching to hand edits counts as a completed change of its own.
  EXPECT_NE(rebuilt, before);
  {
    RYX::FocusChain::ChangeGuard outer(&window());
    {
      RYX::FocusChain::ChangeGuard inner(&window());
      edited.AddItem(new FakeItem(&content(), "a"));
    }
    // The inner bracket has closed, but the change stays uncompleted while the outer one is open.
    EXPECT_EQ(edited.GetLastCompletedChange(), rebuilt);
  }
  EXPECT_EQ(edited.GetLastCompletedChange(), edited.GetChangeCount());
  // A bracket without a window is allowed and does nothing.
  RYX::FocusChain::ChangeGuard none(nullptr);
}

TEST_F(FocusNavigationTest, ABracketOutlivingItsWindowClosesWithoutTouchingIt) {
  auto window = std::make_unique<RYX::Window>(RYX::Keys::StyleDocumentWindow(), false, true);
  {
    RYX::FocusChain::ChangeGuard bracket(window.get());
    // The window goes first, so the bracket's destructor runs at the end of the scope with no
    // window left to report to.
    window.reset();
  }
  EXPECT_EQ(window, nullptr);
}

TEST_F(FocusNavigationTest, SetFocusItemMakesTheItemCurrentUnlessItRefuses) {
  auto* a = new FakeItem(&content(), "a");
  auto* b = new FakeItem(&content(), "b");
  b->visible = false;
  EXPECT_EQ(window().SetFocusItem(a), 0);
  EXPECT_EQ(chain().GetCurrentItem(), a);
  EXPECT_EQ(window().SetFocusItem(b), 2);
  EXPECT_EQ(window().SetFocusItem(&content()), 2) << "a pane never takes the focus";
  a->invalidInput = true;
  // With b visible again, the 1 below can come from nothing but the invalid input in a.
  b->visible = true;
  EXPECT_EQ(window().SetFocusItem(b), 1);
  EXPECT_EQ(chain().GetCurrentItem(), a);
}

TEST_F(FocusNavigationTest, ShowingFocusesTheFirstItemAndHidingTakesTheFocusAway) {
  new FakeItem(&content(), "a");
  auto* b = new FakeItem(&content(), "b");
  EXPECT_EQ(window().SetVisible(true), 0);
  EXPECT_EQ(chain().GetCurrentItem(), *content().BeginChildren());
  window().SetFocusItem(b);
  EXPECT_EQ(window().SetVisible(false), 0);
  EXPECT_EQ(chain().GetCurrentItem(), nullptr);
  EXPECT_FALSE(b->platformFocus);

  window().SetVisible(true);
  window().SetFocusItem(b);
  b->invalidInput = true;
  // Hiding has to take the focus from b first. Its invalid input refuses that, so the window stays
  // visible and b stays current.
  EXPECT_EQ(window().SetVisible(false), 1);
  EXPECT_TRUE(window().IsVisible());
  EXPECT_EQ(chain().GetCurrentItem(), b);
  b->invalidInput = false;
}

}  // namespace
