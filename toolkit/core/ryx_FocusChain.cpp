/*
 * Keeps the order of focusable items in a linked list, with a hash index from item to list
 * position, and the two are edited together. Edits run through a few private steps: insert or
 * erase, count the change, then record it as completed unless a bracket is open. Cyclic iterators
 * remember the change count they were made with and refuse to work once it differs. The current
 * item is a list position, with the list's end standing for none.
 */
#include "toolkit/core/ryx_FocusChain.h"

#include <iterator>
#include <stdexcept>
#include <vector>

#include "toolkit/core/ryx_FocusRoles.h"
#include "toolkit/core/ryx_Window.h"

namespace RYX {

FocusChain::CyclicIterator::CyclicIterator(const FocusChain& chain, Position start,
                                           Position current)
    : chain_(&chain),
      start_(start),
      current_(current),
      changes_(chain.changes_),
      done_(chain.list_.empty()) {}

// A detached iterator has no chain to compare with, so it passes and simply reads as done.
void FocusChain::CyclicIterator::Check() const {
  if (chain_ != nullptr && chain_->changes_ != changes_) {
    throw std::runtime_error("Cyclic iterator invalid");
  }
}

FocusChain::CyclicIterator& FocusChain::CyclicIterator::operator++() {
  Check();
  if (chain_ == nullptr || chain_->list_.empty()) return *this;
  // Positions are mutable list iterators, which a const list does not give; the cast changes
  // nothing in the list.
  auto& list = const_cast<List&>(chain_->list_);
  if (++current_ == list.end()) current_ = list.begin();
  // In a chain A, B, C started at B, the steps reach C, A and then B, where the walk is done.
  if (current_ == start_) done_ = true;
  return *this;
}

FocusChain::CyclicIterator& FocusChain::CyclicIterator::operator--() {
  Check();
  if (chain_ == nullptr || chain_->list_.empty()) return *this;
  auto& list = const_cast<List&>(chain_->list_);
  // The end has no item, but stepping back from it gives the last one, so the first wraps to the
  // last.
  if (current_ == list.begin()) current_ = list.end();
  --current_;
  if (current_ == start_) done_ = true;
  return *this;
}

Item* FocusChain::CyclicIterator::operator*() const {
  Check();
  if (chain_ == nullptr || current_ == chain_->list_.end()) return nullptr;
  return *current_;
}

bool FocusChain::CyclicIterator::IsDone() const {
  Check();
  return done_;
}

FocusChain::Position FocusChain::CyclicIterator::GetPosition() const {
  Check();
  return current_;
}

void FocusChain::CyclicIterator::Reset() noexcept {
  chain_ = nullptr;
  done_ = true;
}

FocusChain::ChangeGuard::ChangeGuard(Window* window)
    : chain_(window == nullptr ? nullptr : &window->GetFocusChain(false)) {
  if (chain_ == nullptr) return;
  windowAlive_.emplace(window->GetLifetime());
  // Only the depth is counted here; edits inside the bracket still raise the change count and
  // invalidate iterators at once.
  ++chain_->bracketDepth_;
}

FocusChain::ChangeGuard::~ChangeGuard() {
  // The lifetime is asked first, because the chain pointer must not be used once the window is
  // gone.
  if (chain_ == nullptr || !windowAlive_->IsAlive()) return;
  --chain_->bracketDepth_;
  chain_->EndChange();
}

FocusChain::Position FocusChain::InsertNew(Position before, Item* item) {
  const Position position = list_.insert(before, item);
  try {
    // The index needs the position, so the list comes first; if indexing throws, the list entry is
    // taken back and both still agree.
    index_.emplace(item, position);
  } catch (...) {
    list_.erase(position);
    throw;
  }
  return position;
}

void FocusChain::EraseAt(Position position) {
  // Erasing invalidates the position, so the current item is reset and the index key read before
  // the list lets the node go.
  if (position == current_) current_ = list_.end();
  index_.erase(*position);
  list_.erase(position);
}

void FocusChain::CountChange() {
  ++changes_;
}

void FocusChain::EndChange() {
  if (bracketDepth_ == 0) lastCompleted_ = changes_;
}

void FocusChain::AddItem(Item* item) {
  InsertItem(nullptr, item);
}

void FocusChain::PrependItem(Item* item) {
  if (Contains(item)) return;
  InsertNew(list_.begin(), item);
  CountChange();
  EndChange();
}

void FocusChain::InsertItem(Item* oldItem, Item* item) {
  Position before = list_.end();
  if (oldItem != nullptr) {
    const auto found = index_.find(oldItem);
    if (found == index_.end()) {
      // Checked before the duplicate test, so an unknown oldItem throws even when item is already
      // in the chain.
      throw std::runtime_error("FocusChain::InsertItem failed. inOldItem not in list");
    }
    before = std::next(found->second);
  }
  if (Contains(item)) return;
  InsertNew(before, item);
  CountChange();
  EndChange();
}

void FocusChain::RemoveItem(Item* item) {
  const auto found = index_.find(item);
  if (found == index_.end()) return;
  EraseAt(found->second);
  CountChange();
  EndChange();
}

void FocusChain::Clear() {
  if (list_.empty()) return;
  list_.clear();
  index_.clear();
  current_ = list_.end();
  CountChange();
  EndChange();
}

namespace {

// The items of a list that pass a predicate, in their order.
std::vector<Item*> Matching(const FocusChain::List& list, const Item* except,
                            const FocusChain::ItemPredicate& predicate) {
  // Collected into a copy first, so the caller can erase from the list without disturbing this
  // walk.
  std::vector<Item*> found;
  for (Item* item : list) {
    if (item != except && predicate.Test(item)) found.push_back(item);
  }
  return found;
}

}  // namespace

void FocusChain::Splice(Item* target, FocusChain& source, const ItemPredicate& predicate) {
  if (target != nullptr && !Contains(target)) {
    throw std::runtime_error("FocusChain::Splice failed. inTargetItem not in list");
  }
  // Within one chain the target stays where it is, as the anchor.
  const std::vector<Item*> moving =
      Matching(source.list_, &source == this ? target : nullptr, predicate);
  if (moving.empty()) return;
  // Items this chain already holds leave the source too, but keep their old place here. A moved
  // item that was current stops being current, even within one chain.
  for (Item* item : moving)
    source.EraseAt(source.index_.find(item)->second);
  if (&source != this) {
    source.CountChange();
    source.EndChange();
  }
  // Looked up after the erasing, so it cannot name an erased node. Moving A and C behind T within
  // T, A, B, C leaves T, B; the place is then B, and the result is T, A, C, B.
  const Position before =
      target == nullptr ? list_.begin() : std::next(index_.find(target)->second);
  bool inserted = false;
  for (Item* item : moving) {
    if (Contains(item)) continue;
    InsertNew(before, item);
    inserted = true;
  }
  // Within one chain the erasing was not counted above, so the whole move counts as one change
  // here.
  if (inserted || &source == this) {
    CountChange();
    EndChange();
  }
}

void FocusChain::SetCurrentItem(Item* item) {
  if (item == nullptr) {
    current_ = list_.end();
    return;
  }
  const auto found = index_.find(item);
  if (found != index_.end()) current_ = found->second;
}

void FocusChain::SetCurrentItem(Position position) {
  if (position == current_) return;
  if (position == list_.end()) {
    current_ = list_.end();
    return;
  }
  const auto found = index_.find(*position);
  // The same item may sit in another chain at another node, so the position must match as well as
  // the item. The position is dereferenced, so it must not belong to an erased item.
  if (found == index_.end() || found->second != position) {
    throw std::runtime_error(
        "FocusChain::SetCurrentItem(ChainListType::iterator) was passed a inLocation pointing to "
        "an item, that was not in the focus chain");
  }
  current_ = position;
}

Item* FocusChain::GetCurrentItem() const {
  return current_ == list_.end() ? nullptr : *current_;
}

FocusChain::Position FocusChain::Find(Item* item) {
  const auto found = index_.find(item);
  return found == index_.end() ? list_.end() : found->second;
}

bool FocusChain::Contains(const Item* item) const {
  return index_.contains(item);
}

Item* FocusChain::GetFirstRadioButtonItemForGroup(const RadioGroupRole* group) const {
  for (Item* item : list_) {
    // Items outside any group also yield null, so a null group must not be compared; it matches
    // nothing and ends in the throw.
    if (group != nullptr && RadioGroupOf(item) == group) return item;
  }
  throw std::runtime_error(
      "ChainListType::GetFirstRadioButtonItemForGroup failed. first item could not be found");
}

FocusChain::CyclicIterator FocusChain::GetCyclicBegin(bool groupAware) {
  Position start = current_ == list_.end() ? list_.begin() : current_;
  if (groupAware && current_ != list_.end()) {
    if (const RadioGroupRole* group = RadioGroupOf(*current_)) {
      // With A, R1, R2, B and R2 current, where R1 and R2 share a group, the walk starts at R1.
      start = index_.find(GetFirstRadioButtonItemForGroup(group))->second;
    }
  }
  return CyclicIterator(*this, start, start);
}

FocusChain::CyclicIterator FocusChain::GetFocusIterator(const CyclicIterator& iterator,
                                                        Item* item) {
  const auto found = index_.find(item);
  if (found == index_.end()) {
    throw std::runtime_error("FocusChain::GetFocusIterator failed. inItem not in list");
  }
  // This also turns away a reset iterator, which has no chain and which Check alone would let
  // pass.
  if (iterator.chain_ != this) throw std::runtime_error("Cyclic iterator invalid");
  iterator.Check();
  CyclicIterator moved(*this, iterator.start_, found->second);
  // The constructor sets the done state from emptiness alone, so the walk's progress is carried
  // over.
  moved.done_ = iterator.done_;
  return moved;
}

}  // namespace RYX
