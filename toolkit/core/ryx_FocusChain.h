#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>

#include "frame/NoCopy.h"
#include "toolkit/core/ryx_LifeGuard.h"

namespace RYX {

class Item;
class RadioGroupRole;
class Window;

// A window's keyboard-focus order: items in the order Tab visits them, and the current one. The
// chain holds items without owning them; it may hold items that cannot take the focus, which
// navigation skips. An index from item to position keeps membership tests O(1), so building a
// chain of n items is O(n). Every edit counts a change; cyclic iterators made before an edit
// throw.
class FocusChain : public Tessel::NoCopy {
 public:
  using List = std::list<Item*>;
  using Position = List::iterator;

  // Tests an item, for Splice.
  class ItemPredicate {
   public:
    virtual ~ItemPredicate() = default;
    virtual bool Test(const Item* item) const = 0;
  };

  // Walks the chain round from a start position: past the last item it wraps to the first (and
  // back past the first to the last), and it is done when it comes back to its start. Any use
  // after the chain was edited throws std::runtime_error "Cyclic iterator invalid".
  class CyclicIterator {
   public:
    // A reset iterator: detached and done.
    CyclicIterator() = default;

    CyclicIterator& operator++();
    CyclicIterator& operator--();
    // The current item; null at the end of an empty chain and for a reset iterator.
    Item* operator*() const;
    bool IsDone() const;
    Position GetPosition() const;
    // Detaches the iterator and marks it done.
    void Reset() noexcept;

   private:
    friend class FocusChain;
    CyclicIterator(const FocusChain& chain, Position start, Position current);
    void Check() const;

    const FocusChain* chain_ = nullptr;
    Position start_{};
    Position current_{};
    uint32_t changes_ = 0;
    bool done_ = true;
  };

  // Brackets a group of edits of a window's chain (none for a null window); the last edit counts
  // as completed when the outermost bracket closes. A window destroyed inside the bracket ends
  // it: the closing touches nothing then.
  class ChangeGuard : public Tessel::NoCopy {
   public:
    explicit ChangeGuard(Window* window);
    ~ChangeGuard();

   private:
    FocusChain* chain_;
    std::optional<LifeGuard> windowAlive_;
  };

  FocusChain() = default;

  // Appends the item unless it is in the chain.
  void AddItem(Item* item);
  // Inserts the item at the front unless it is in the chain.
  void PrependItem(Item* item);
  // Inserts item right after oldItem (appends when oldItem is null) unless it is in the chain; an
  // oldItem outside the chain throws.
  void InsertItem(Item* oldItem, Item* item);
  // Removes the item; when it was current, no item is current any more.
  void RemoveItem(Item* item);
  void Clear();
  // Moves every item of source that passes the predicate out of source and, if not already in
  // this chain, in here in their order, right after target (at the front for a null target). A
  // target outside the chain throws before anything changes.
  void Splice(Item* target, FocusChain& source, const ItemPredicate& predicate);

  // Null makes no item current; an item outside the chain changes nothing.
  void SetCurrentItem(Item* item);
  // The end makes no item current; a position whose item is not in the chain throws.
  void SetCurrentItem(Position position);
  Item* GetCurrentItem() const;
  Position GetCurrentPosition() const { return current_; }

  // The item's position, or End().
  Position Find(Item* item);
  bool Contains(const Item* item) const;
  Position Begin() { return list_.begin(); }
  Position End() { return list_.end(); }
  std::size_t Size() const { return list_.size(); }
  bool IsEmpty() const { return list_.empty(); }
  Item* GetLastItem() const { return list_.empty() ? nullptr : list_.back(); }

  // The first item of the chain that is a member of group; throws when there is none.
  Item* GetFirstRadioButtonItemForGroup(const RadioGroupRole* group) const;
  // An iterator starting at the current item (the first item when none is current); when group
  // aware and the current item is a radio group member, at that group's first member instead.
  CyclicIterator GetCyclicBegin(bool groupAware);
  // An iterator with the start of iterator, positioned at item.
  CyclicIterator GetFocusIterator(const CyclicIterator& iterator, Item* item);

  uint32_t GetChangeCount() const { return changes_; }
  // The change count as it was when the last edit completed outside every bracket.
  uint32_t GetLastCompletedChange() const { return lastCompleted_; }

 private:
  // Inserts an item known not to be in the chain before position.
  Position InsertNew(Position before, Item* item);
  // Takes an item known to be in the chain out, without counting a change.
  void EraseAt(Position position);
  void CountChange();
  void EndChange();

  List list_;
  std::unordered_map<const Item*, Position> index_;
  Position current_ = list_.end();
  uint32_t changes_ = 0;
  uint32_t bracketDepth_ = 0;
  uint32_t lastCompleted_ = 0;
};

}  // namespace RYX
