// The focus chain's edits, its cyclic iterators and their staleness, on items without a window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ToolkitFakeItems.h"
#include "toolkit/core/ryx_FocusChain.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ThrowsMessage;
using Chain = RYX::FocusChain;

// Owns five fake items named "a" to "e" for chains that hold them by pointer. The chains are
// locals of the tests, so they go before the items do. Tests write a chain as a string of names:
// Fill builds it, while Names and Walk read it back.
class FocusChainTest : public ::testing::Test {
 protected:
  FocusChainTest() {
    for (const char* name : {"a", "b", "c", "d", "e"})
      items_.push_back(std::make_unique<FakeItem>(nullptr, name));
  }

  // Works only for 'a' to 'e', without a range check; Item('c') is items_[2].
  FakeItem* Item(char name) { return items_[name - 'a'].get(); }

  static std::vector<std::string> Names(Chain& chain) {
    std::vector<std::string> names;
    for (auto it = chain.Begin(); it != chain.End(); ++it)
      names.push_back(static_cast<FakeItem*>(*it)->name);
    return names;
  }
  // Adding an item that is already present changes nothing, so this can also top up a chain that
  // has lost some of its items.
  void Fill(Chain& chain, const char* names) {
    for (const char* c = names; *c != 0; ++c)
      chain.AddItem(Item(*c));
  }
  // The names an iterator passes until it is done, stepping forward or backward.
  static std::string Walk(Chain::CyclicIterator it, bool forward) {
    std::string seen;
    // The iterator is done when it comes round to its start again, so each item is passed once. It
    // is a copy, and the caller's iterator stays where it was.
    while (!it.IsDone()) {
      seen += static_cast<FakeItem*>(*it)->name;
      if (forward) {
        ++it;
      } else {
        --it;
      }
    }
    return seen;
  }

  std::vector<std::unique_ptr<FakeItem>> items_;
};

class InNames final : public Chain::ItemPredicate {
 public:
  explicit InNames(std::string names) : names_(std::move(names)) {}
  bool Test(const RYX::Item* item) const override {
    // A substring search is enough because the names are single letters: "b" is found in "bcd",
    // "a" is not.
    return names_.find(static_cast<const FakeItem*>(item)->name) != std::string::npos;
  }

 private:
  std::string names_;
};

TEST_F(FocusChainTest, EditsKeepEachItemOnceInTheirPlace) {
  // The chain grows from bd to abd, then abcd, then abcde. InsertItem places the new item after
  // the old one, and at the end when the old one is null.
  Chain chain;
  Fill(chain, "bd");
  chain.PrependItem(Item('a'));
  chain.InsertItem(Item('b'), Item('c'));
  chain.InsertItem(nullptr, Item('e'));
  // Read after the edits that had an effect. The three that follow name items already present,
  // which are neither moved nor counted.
  const uint32_t changes = chain.GetChangeCount();
  chain.AddItem(Item('a'));
  chain.PrependItem(Item('e'));
  chain.InsertItem(Item('a'), Item('d'));
  EXPECT_THAT(Names(chain), ElementsAre("a", "b", "c", "d", "e"));
  EXPECT_EQ(chain.GetChangeCount(), changes) << "items already in the chain change nothing";
  EXPECT_EQ(chain.GetLastCompletedChange(), changes);

  EXPECT_THAT(
      [&] { Chain().InsertItem(Item('a'), Item('b')); },
      ThrowsMessage<std::runtime_error>("FocusChain::InsertItem failed. inOldItem not in list"));
}

TEST_F(FocusChainTest, TheCurrentItemGoesWhenItIsRemovedAndOnlyChainItemsBecomeCurrent) {
  Chain chain;
  Fill(chain, "abc");
  chain.SetCurrentItem(Item('b'));
  // An item outside the chain is ignored without an error, so 'b' stays current. The overload
  // taking an iterator is stricter and throws for a position in another chain.
  chain.SetCurrentItem(Item('e'));
  EXPECT_EQ(chain.GetCurrentItem(), Item('b'));
  chain.RemoveItem(Item('b'));
  EXPECT_EQ(chain.GetCurrentItem(), nullptr);
  EXPECT_THAT(Names(chain), ElementsAre("a", "c"));

  Chain other;
  Fill(other, "e");
  EXPECT_THAT([&] { chain.SetCurrentItem(other.Find(Item('e'))); },
              ThrowsMessage<std::runtime_error>(
                  "FocusChain::SetCurrentItem(ChainListType::iterator) was passed a inLocation "
                  "pointing to an item, that was not in the focus chain"));
  chain.SetCurrentItem(chain.Find(Item('c')));
  EXPECT_EQ(chain.GetCurrentItem(), Item('c'));
  // The end position is accepted and means that there is no current item.
  chain.SetCurrentItem(chain.End());
  EXPECT_EQ(chain.GetCurrentItem(), nullptr);

  const uint32_t changes = chain.GetChangeCount();
  // Clears a chain of its own, which must not show in this one's count. The next call removes two
  // items, "a" and "c", and counts as one change.
  Chain().Clear();
  chain.Clear();
  EXPECT_EQ(chain.GetChangeCount(), changes + 1);
  chain.Clear();
  EXPECT_EQ(chain.GetChangeCount(), changes + 1) << "clearing an empty chain is no change";
}

TEST_F(FocusChainTest, CyclicIteratorsWrapBothWaysAndStopAtTheirStart) {
  Chain chain;
  Fill(chain, "abcd");
  EXPECT_EQ(Walk(chain.GetCyclicBegin(false), true), "abcd") << "no current item: from the first";
  chain.SetCurrentItem(Item('c'));
  EXPECT_EQ(Walk(chain.GetCyclicBegin(false), true), "cdab");
  // Going back from "c" passes "b" and "a", wraps to "d" and stops on reaching "c" again.
  EXPECT_EQ(Walk(chain.GetCyclicBegin(false), false), "cbad");

  Chain empty;
  Chain::CyclicIterator none = empty.GetCyclicBegin(true);
  EXPECT_TRUE(none.IsDone());
  // Reading a finished iterator gives null and does not throw; the same holds after Reset.
  EXPECT_EQ(*none, nullptr);

  Chain::CyclicIterator reset = chain.GetCyclicBegin(false);
  reset.Reset();
  EXPECT_TRUE(reset.IsDone());
  EXPECT_EQ(*reset, nullptr);
}

TEST_F(FocusChainTest, EveryEditMakesEarlierIteratorsThrow) {
  Chain chain;
  Fill(chain, "abc");
  // The edits build on each other, and each must really change the chain to count. The first
  // appends "d", the third can therefore remove it, and only then can the fourth insert it after
  // "a".
  const auto edits = std::vector<std::function<void()>>{
      [&] { chain.AddItem(Item('d')); },
      [&] { chain.PrependItem(Item('e')); },
      [&] { chain.RemoveItem(Item('d')); },
      [&] { chain.InsertItem(Item('a'), Item('d')); },
      [&] { chain.Clear(); },
  };
  for (const auto& edit : edits) {
    // Restores the chain where an earlier edit shortened it. It has to come before the iterator is
    // made, since filling may itself be a change.
    Fill(chain, "abc");
    Chain::CyclicIterator it = chain.GetCyclicBegin(false);
    edit();
    EXPECT_THAT([&] { ++it; }, ThrowsMessage<std::runtime_error>("Cyclic iterator invalid"));
    EXPECT_THAT([&] { --it; }, ThrowsMessage<std::runtime_error>("Cyclic iterator invalid"));
    EXPECT_THAT([&] { *it; }, ThrowsMessage<std::runtime_error>("Cyclic iterator invalid"));
  }
  Fill(chain, "abc");
  Chain::CyclicIterator stale = chain.GetCyclicBegin(false);
  chain.RemoveItem(Item('c'));
  // The item "a" is still in the chain; the call fails because the iterator passed in is older
  // than the last edit. The next check is the reverse: a fresh iterator and an absent item.
  EXPECT_THAT([&] { chain.GetFocusIterator(stale, Item('a')); },
              ThrowsMessage<std::runtime_error>("Cyclic iterator invalid"));
  EXPECT_THAT(
      [&] { chain.GetFocusIterator(chain.GetCyclicBegin(false), Item('e')); },
      ThrowsMessage<std::runtime_error>("FocusChain::GetFocusIterator failed. inItem not in list"));
}

TEST_F(FocusChainTest, AFocusIteratorKeepsItsStartAndMovesToTheItem) {
  Chain chain;
  Fill(chain, "abcd");
  chain.SetCurrentItem(Item('b'));
  // Only the position moves to "d"; the start remains "b". The walk then passes "d" and "a" and
  // never comes to "c".
  Chain::CyclicIterator moved = chain.GetFocusIterator(chain.GetCyclicBegin(false), Item('d'));
  EXPECT_EQ(*moved, Item('d'));
  EXPECT_EQ(Walk(moved, true), "da") << "done at the start, b";
}

TEST_F(FocusChainTest, SpliceMovesMatchingItemsAfterTheTargetInTheirOrder) {
  Chain source, target;
  Fill(source, "abcd");
  Fill(target, "ec");
  source.SetCurrentItem(Item('b'));
  // "b", "c" and "d" match and all leave the source. The target already has "c", so only "b" and
  // "d" are put after "e". The source loses its current item because that was "b".
  target.Splice(Item('e'), source, InNames("bcd"));
  EXPECT_THAT(Names(source), ElementsAre("a"));
  EXPECT_EQ(source.GetCurrentItem(), nullptr);
  EXPECT_THAT(Names(target), ElementsAre("e", "b", "d", "c")) << "c stays where it was";

  Chain front;
  Fill(front, "e");
  // A null target item means the front of the chain, so "b" and "d" land before "e".
  front.Splice(nullptr, target, InNames("bd"));
  EXPECT_THAT(Names(front), ElementsAre("b", "d", "e"));

  EXPECT_THAT(
      [&] { front.Splice(Item('a'), target, InNames("c")); },
      ThrowsMessage<std::runtime_error>("FocusChain::Splice failed. inTargetItem not in list"));
  // The target item is looked up before anything is taken out, so "c", which matches, is still in
  // the chain it was to leave.
  EXPECT_THAT(Names(target), ElementsAre("e", "c")) << "a refused splice changes nothing";
}

TEST_F(FocusChainTest, ASpliceThatOnlyRemovesStillInvalidatesTheSourceIterators) {
  Chain source, target;
  Fill(source, "abc");
  Fill(target, "bd");
  Chain::CyclicIterator sourceIt = source.GetCyclicBegin(false);
  Chain::CyclicIterator targetIt = target.GetCyclicBegin(false);
  // "b" is already in the target, so it is only taken out of the source. That counts as a change
  // for the source alone.
  target.Splice(Item('d'), source, InNames("b"));
  EXPECT_THAT(Names(source), ElementsAre("a", "c"));
  EXPECT_THAT(Names(target), ElementsAre("b", "d"));
  EXPECT_THAT([&] { ++sourceIt; }, ThrowsMessage<std::runtime_error>("Cyclic iterator invalid"));
  EXPECT_NO_THROW(++targetIt) << "nothing went into the target";
}

TEST_F(FocusChainTest, RadioGroupsAreFoundByTheirFirstMemberInTheChain) {
  // The group and the buttons are declared before the chain, so they outlive it.
  FakeRadioGroup group, other;
  FakeRadio r1(nullptr, "r1", group), r2(nullptr, "r2", group);
  Chain chain;
  // "a" stands in front of the radio buttons, so the first member of the group is not simply the
  // first item of the chain.
  Fill(chain, "a");
  chain.AddItem(&r1);
  chain.AddItem(&r2);
  Fill(chain, "b");
  EXPECT_EQ(chain.GetFirstRadioButtonItemForGroup(&group), &r1);
  EXPECT_THAT([&] { chain.GetFirstRadioButtonItemForGroup(&other); },
              ThrowsMessage<std::runtime_error>(
                  "ChainListType::GetFirstRadioButtonItemForGroup failed. first item could not be "
                  "found"));
  chain.SetCurrentItem(&r2);
  // With true, the cycle starts at the first member of the current button's group, r1; with false,
  // at the current item itself, r2.
  EXPECT_EQ(*chain.GetCyclicBegin(true), &r1);
  EXPECT_EQ(*chain.GetCyclicBegin(false), &r2);
}

}  // namespace
