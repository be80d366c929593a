// A level as a container: storing, taking out and deleting entries, finding them by id and by
// their place in the tree's walks, and the cached sums that make heights and indices cheap.
#include <algorithm>

#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/lists/ZEKHierarchyList.h"

ZEKHierarchyListCounters& ZEKHierarchyList::Counters() {
  static ZEKHierarchyListCounters counters;
  return counters;
}

void ZEKHierarchyList::CountRenumbered(uint64_t count) {
  Counters().renumbered += count;
}

int32_t ZEKHierarchyList::IndexOfEntry(const ZEKListEntry& entry) const {
  if (entry.GetList() != this) return -1;
  return IndexOfElement(entry);
}

void ZEKHierarchyList::NoteSelected(bool selected) {
  selectedCount_ += selected ? 1 : -1;
}

void ZEKHierarchyList::UpdateHasBranches() {
  const uint8_t had = hasBranches_;
  if (Count() == 0) firstVisibleRow_ = kOffChain;
  hasBranches_ = branchCount_ > 0 ? 1 : 0;
  // The columns follow the branches.
  if (had != hasBranches_) MarkStaleFrom(0);
}

// Storing and taking out.

KXErr ZEKHierarchyList::StoreEntry(int32_t index, ZEKListEntry& entry) {
  if (const KXErr error = StoreElement(index, entry); error != 0) return error;
  // The first visible row stays the entry it was, so the chain below it stays the only one.
  if (firstVisibleRow_ >= 0 && index <= firstVisibleRow_) ++firstVisibleRow_;
  if (entry.IsSelected()) NoteSelected(true);
  if (entry.GetChildList() != nullptr) NoteBranch(1);
  MarkStaleFrom(std::min(index, Count() - 1));
  return 0;
}

ZEKListEntry* ZEKHierarchyList::InsertEntry(int32_t index) {
  if (destroying_ != 0 || emptying_ != 0 || Count() >= kMaxEntries) return nullptr;
  ZEKListEntry* entry = nullptr;
  try {
    entry = new ZEKListEntry(this);
  } catch (...) {
    return nullptr;
  }
  return AttachEntry(entry, index);
}

ZEKListEntry* ZEKHierarchyList::AttachEntry(ZEKListEntry* entry, int32_t index) {
  if (entry == nullptr || !entry->IsDetached()) return nullptr;
  if (destroying_ != 0 || emptying_ != 0 || Count() >= kMaxEntries) return nullptr;
  // An entry above this level would hang below itself.
  for (const ZEKListEntry* above = parentEntry_; above != nullptr;) {
    if (above == entry) return nullptr;
    const ZEKHierarchyList* level = above->GetList();
    above = level != nullptr ? level->parentEntry_ : nullptr;
  }
  entry->SetOwningList(this);
  const int32_t at = index >= 0 && index < Count() ? index : Count();
  if (StoreEntry(at, *entry) != 0) {
    delete entry;
    return nullptr;
  }
  Relayout();
  UpdateScrollRange();
  if (entry->GetChildList() != nullptr) UpdateHasBranches();
  return entry;
}

ZEKListEntry* ZEKHierarchyList::TakeEntryAt(int32_t index) {
  ZEKListEntry* entry = TakeElementAt(index);
  if (entry == nullptr) return nullptr;
  if (activeEntry_ == entry) activeEntry_ = nullptr;
  if (entry->IsSelected()) NoteSelected(false);
  if (entry->GetChildList() != nullptr) NoteBranch(-1);
  if (index < firstVisibleRow_) --firstVisibleRow_;
  if (firstVisibleRow_ >= Count()) firstVisibleRow_ = Count() > 0 ? Count() - 1 : kOffChain;
  // A branch leaving the tree takes no first visible rows with it into another level.
  if (ZEKHierarchyList* child = entry->GetChildList()) child->SetFirstVisibleRow(kOffChain, false);
  // The anchor must not outlive its branch.
  if (ContainsActiveEntry(entry)) SetTreeActiveEntry(nullptr);
  MarkStaleFrom(index);
  return entry;
}

void ZEKHierarchyList::AfterRemoval(bool wasBranch) {
  if (wasBranch) UpdateHasBranches();
  if (destroying_ != 0 || emptying_ != 0) return;
  Relayout();
  UpdateScrollRange();
}

void ZEKHierarchyList::RemoveEntry(int32_t index) {
  ZEKListEntry* entry = TakeEntryAt(index);
  if (entry == nullptr) return;
  const bool wasBranch = entry->GetChildList() != nullptr;
  delete entry;
  AfterRemoval(wasBranch);
}

ZEKListEntry* ZEKHierarchyList::UnlinkEntry(int32_t index) {
  ZEKListEntry* entry = TakeEntryAt(index);
  if (entry == nullptr) return nullptr;
  entry->SetOwningList(nullptr);
  // The branch leaves the chain of first visible rows.
  if (ZEKHierarchyList* child = entry->GetChildList()) child->SetFirstVisibleRow(kOffChain, false);
  // A tracking of the entry goes on with the owner item.
  ZEKTracker* tracker = GetCurrentTracker();
  if (tracker != nullptr && tracker->GetObject() == entry) {
    if (ZEKItem* owner = GetOwnerItem()) {
      tracker->RecordEvent(owner, tracker->GetAction(), tracker->GetPoint(),
                           tracker->GetModifiers(), tracker->GetTime());
    } else {
      ZEKTracker::DetachObject(entry);
    }
  }
  AfterRemoval(entry->GetChildList() != nullptr);
  return entry;
}

void ZEKHierarchyList::RemoveEntryObject(ZEKListEntry* entry) {
  if (entry == nullptr) return;
  const int32_t index = IndexOfEntry(*entry);
  if (index < 0) return;
  TakeEntryAt(index);
  AfterRemoval(entry->GetChildList() != nullptr);
}

void ZEKHierarchyList::RemoveAllEntries() {
  // Front to back, each taken out before it is deleted: a destroy procedure that deletes a
  // sibling finds the level consistent, and no entry searches the level for itself.
  emptying_ = 1;
  while (Count() > 0)
    delete TakeEntryAt(0);
  emptying_ = 0;
  activeEntry_ = nullptr;
  treeActiveEntry_ = nullptr;
  firstVisibleRow_ = kOffChain;
}

void ZEKHierarchyList::MoveEntry(int32_t from, int32_t to) {
  if (from == to) return;
  if (to == Count()) to = Count() - 1;
  if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to) return;
  SwapElements(from, to);
  // The first visible row follows its entry.
  if (firstVisibleRow_ == from) {
    firstVisibleRow_ = to;
  } else if (firstVisibleRow_ == to) {
    firstVisibleRow_ = from;
  }
  Changed();
  MarkStaleFrom(std::min(from, to));
  Relayout();
}

// Finding.

ZEKListEntry* ZEKHierarchyList::FindEntryByID(int32_t id) {
  const int32_t count = Count();
  if (count == 0) return nullptr;
  ++Counters().walkSteps;
  int32_t index = static_cast<int32_t>(std::clamp<int64_t>(int64_t{id} - 1, 0, count - 1));
  ZEKListEntry* entry = ElementAt(index);
  if (entry->GetID() == id) return entry;
  const bool forward = entry->GetID() < id;
  for (int32_t step = 0; step < count; ++step) {
    index = forward ? (index + 1 == count ? 0 : index + 1) : (index == 0 ? count - 1 : index - 1);
    entry = ElementAt(index);
    if (entry->GetID() == id) return entry;
    if (ZEKHierarchyList* child = entry->GetChildList()) {
      if (ZEKListEntry* found = child->FindEntryByID(id)) return found;
    }
  }
  return nullptr;
}

// Cached sums. sums_ holds the sums before each of the first entries; reading past them extends
// it, a change truncates it, here and in the levels above, where the entry's branch is counted.

ZEKHierarchyList::Sums ZEKHierarchyList::EntrySums(const ZEKListEntry& entry, int32_t index) const {
  const int64_t row = entry.IsRowHidden() ? 0 : GetEntryHeight();
  const ZEKHierarchyList* child = entry.GetChildList();
  const bool open = child != nullptr && entry.IsExpanded();
  const Sums below = child != nullptr ? child->Totals() : Sums{};
  const int32_t columns = GetColumns();
  Sums sums;
  // Several columns count one row per row line, at the line's first entry.
  if (columns >= 2) {
    sums.rows = index % columns == 0 ? row : 0;
  } else {
    sums.rows = row + (open ? below.rows : 0);
  }
  sums.extent = row + (open ? child->GetContentHeight() : 0);
  sums.leaves = child != nullptr ? below.leaves : 1;
  sums.expanded = 1 + (open ? below.expanded : 0);
  return sums;
}

ZEKHierarchyList::Sums ZEKHierarchyList::SumsBefore(int32_t index) const {
  index = std::clamp(index, 0, Count());
  for (auto known = static_cast<int32_t>(sums_.size()) - 1; known < index; ++known) {
    const Sums add = EntrySums(*ElementAt(known), known);
    const Sums& before = sums_.back();
    sums_.push_back({before.rows + add.rows, before.extent + add.extent, before.leaves + add.leaves,
                     before.expanded + add.expanded});
    ++Counters().sumSteps;
  }
  return sums_[static_cast<size_t>(index)];
}

namespace {

// Counts the changes of every tree: a walk cursor holds while the count is the one it saw.
uint64_t gTreeChanges = 0;

}  // namespace

void ZEKHierarchyList::MarkStaleFrom(int32_t index) {
  ++gTreeChanges;
  ZEKHierarchyList* level = this;
  auto keep = static_cast<size_t>(std::max(index, 0)) + 1;
  for (;;) {
    ++Counters().markSteps;
    if (level->sums_.size() > keep) level->sums_.resize(keep);
    const ZEKListEntry* parent = level->parentEntry_;
    ZEKHierarchyList* above = parent != nullptr ? parent->GetList() : nullptr;
    if (above == nullptr) return;
    const int32_t at = above->IndexOfEntry(*parent);
    if (at < 0) return;
    keep = static_cast<size_t>(at) + 1;
    // A level whose sums stop before the branch has every level above it stale already.
    if (above->sums_.size() <= keep) return;
    level = above;
  }
}

int64_t ZEKHierarchyList::GetContentHeight() const {
  if (hasBranches_ != 0) return Totals().extent;
  const int64_t columns = GetColumns();
  return (int64_t{Count()} + columns - 1) / columns * GetEntryHeight();
}

int64_t ZEKHierarchyList::GetRowsHeight(int32_t first, int32_t last) const {
  const int32_t count = Count();
  first = std::max(first, 0);
  if (last == -1 || last >= count) last = count - 1;
  if (first > last) return 0;
  const int32_t columns = GetColumns();
  if (columns < 2 || first % columns == 0)
    return SumsBefore(last + 1).rows - SumsBefore(first).rows;
  // A walk that starts inside a row line counts the line of each entry it steps on.
  int64_t height = 0;
  for (int64_t i = first; i <= last; i += columns) {
    if (!ElementAt(static_cast<int32_t>(i))->IsRowHidden()) height += GetEntryHeight();
  }
  return height;
}

int64_t ZEKListEntry::GetRowsHeight() const {
  const ZEKHierarchyList* level = GetList();
  const int32_t index = GetIndex();
  return level != nullptr && index >= 0 ? level->GetRowsHeight(index, index) : 0;
}

// The walks in pre-order, through the sums: at each level the entry whose span holds the
// index is found by halving.

namespace {

// The entry k of the level with before(k) <= n < before(k + 1).
template <typename Before>
int32_t SpanHolding(int32_t count, int64_t n, const Before& before) {
  int32_t low = 0;
  int32_t high = count;
  while (high - low > 1) {
    const int32_t middle = low + (high - low) / 2;
    if (before(middle) <= n) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return low;
}

int32_t ClampIndex(int64_t index) {
  return static_cast<int32_t>(std::clamp<int64_t>(index, -1, INT32_MAX));
}

}  // namespace

int32_t ZEKHierarchyList::CountLeafEntries() const {
  return ClampIndex(Totals().leaves);
}

int32_t ZEKHierarchyList::CountExpandedEntries() const {
  return ClampIndex(Totals().expanded);
}

template <typename Descend>
ZEKListEntry* ZEKHierarchyList::NextInWalk(ZEKListEntry* entry, const Descend& descend) const {
  ++Counters().walkSteps;
  const ZEKHierarchyList* child = entry->GetChildList();
  if (child != nullptr && child->Count() > 0 && descend(*entry)) return child->ElementAt(0);
  for (const ZEKListEntry* at = entry;;) {
    const ZEKHierarchyList* level = at->GetList();
    const int32_t next = level->IndexOfEntry(*at) + 1;
    if (next < level->Count()) return level->ElementAt(next);
    if (level == this || level->parentEntry_ == nullptr) return nullptr;
    at = level->parentEntry_;
  }
}

ZEKListEntry* ZEKHierarchyList::GetLeafEntryAtIndex(int32_t n) {
  if (leafCursor_.Follows(n, gTreeChanges)) {
    ZEKListEntry* next = leafCursor_.entry;
    do {
      next = NextInWalk(next, [](const ZEKListEntry&) { return true; });
    } while (next != nullptr && next->GetChildList() != nullptr);
    leafCursor_ = {gTreeChanges, n, next};
    return next;
  }
  ZEKListEntry* found = FindLeafEntryAtIndex(n);
  leafCursor_ = {gTreeChanges, n, found};
  return found;
}

ZEKListEntry* ZEKHierarchyList::FindLeafEntryAtIndex(int32_t n) {
  int64_t left = n;
  ZEKHierarchyList* level = this;
  while (left >= 0 && left < level->Totals().leaves) {
    ++Counters().walkSteps;
    const int32_t k = SpanHolding(level->Count(), left,
                                  [level](int32_t i) { return level->SumsBefore(i).leaves; });
    // Empty branches before the holder add nothing; the holder is the last entry at that sum.
    int32_t holder = k;
    while (level->SumsBefore(holder + 1).leaves <= left)
      ++holder;
    ZEKListEntry* entry = level->ElementAt(holder);
    if (entry->GetChildList() == nullptr) return entry;
    left -= level->SumsBefore(holder).leaves;
    level = entry->GetChildList();
  }
  return nullptr;
}

ZEKListEntry* ZEKHierarchyList::GetExpandedEntryAtIndex(int32_t n) {
  if (expandedCursor_.Follows(n, gTreeChanges)) {
    ZEKListEntry* next = NextInWalk(expandedCursor_.entry,
                                    [](const ZEKListEntry& entry) { return entry.IsExpanded(); });
    expandedCursor_ = {gTreeChanges, n, next};
    return next;
  }
  ZEKListEntry* found = FindExpandedEntryAtIndex(n);
  expandedCursor_ = {gTreeChanges, n, found};
  return found;
}

ZEKListEntry* ZEKHierarchyList::FindExpandedEntryAtIndex(int32_t n) {
  int64_t left = n;
  ZEKHierarchyList* level = this;
  while (left >= 0 && left < level->Totals().expanded) {
    ++Counters().walkSteps;
    const int32_t k = SpanHolding(level->Count(), left,
                                  [level](int32_t i) { return level->SumsBefore(i).expanded; });
    ZEKListEntry* entry = level->ElementAt(k);
    left -= level->SumsBefore(k).expanded;
    if (left == 0) return entry;
    // Past the entry's own place: inside its open branch.
    --left;
    level = entry->GetChildList();
  }
  return nullptr;
}

int32_t ZEKHierarchyList::GetLeafIndex(const ZEKListEntry* entry) const {
  int64_t index = 0;
  for (const ZEKListEntry* at = entry; at != nullptr;) {
    ++Counters().walkSteps;
    const ZEKHierarchyList* level = at->GetList();
    const int32_t i = level != nullptr ? level->IndexOfEntry(*at) : -1;
    if (i < 0) return -1;
    index += level->SumsBefore(i).leaves;
    if (level == this) return ClampIndex(index);
    at = level->parentEntry_;
  }
  return -1;
}

int32_t ZEKHierarchyList::GetExpandedIndex(const ZEKListEntry* entry) const {
  int64_t index = 0;
  for (const ZEKListEntry* at = entry; at != nullptr;) {
    ++Counters().walkSteps;
    const ZEKHierarchyList* level = at->GetList();
    const int32_t i = level != nullptr ? level->IndexOfEntry(*at) : -1;
    if (i < 0) return -1;
    index += level->SumsBefore(i).expanded;
    if (level == this) return ClampIndex(index);
    at = level->parentEntry_;
    // A collapsed branch is not walked into.
    if (at == nullptr || !at->IsExpanded()) return -1;
    ++index;
  }
  return -1;
}

// The literal walks the sums stand for, compared with them.

namespace {

struct LiteralSums {
  int64_t rows = 0;
  int64_t extent = 0;
  int64_t leaves = 0;
  int64_t expanded = 0;
};

// The level's totals, walked entry by entry without the caches.
LiteralSums WalkTotals(const ZEKHierarchyList& level) {
  LiteralSums sums;
  const int32_t columns = level.GetColumns();
  for (int32_t i = 0; i < level.CountEntries(); ++i) {
    const ZEKListEntry& entry = *level.GetEntryAtIndex(i);
    const ZEKHierarchyList* child = entry.GetChildList();
    const bool open = child != nullptr && entry.IsExpanded();
    const LiteralSums below = child != nullptr ? WalkTotals(*child) : LiteralSums{};
    const int64_t row = entry.IsRowHidden() ? 0 : level.GetEntryHeight();
    if (columns >= 2) {
      sums.rows += i % columns == 0 ? row : 0;
    } else {
      sums.rows += row + (open ? below.rows : 0);
    }
    int64_t content = 0;
    if (open) {
      const int64_t childColumns = child->GetColumns();
      content = child->HasBranches() ? below.extent
                                     : (child->CountEntries() + childColumns - 1) / childColumns *
                                           child->GetEntryHeight();
    }
    sums.extent += row + content;
    sums.leaves += child != nullptr ? below.leaves : 1;
    sums.expanded += 1 + (open ? below.expanded : 0);
  }
  return sums;
}

}  // namespace

bool ZEKHierarchyList::CachesHold() const {
  const LiteralSums literal = WalkTotals(*this);
  const Sums totals = Totals();
  bool holds = totals.rows == literal.rows && totals.extent == literal.extent &&
               totals.leaves == literal.leaves && totals.expanded == literal.expanded;
  int32_t selected = 0;
  int32_t branches = 0;
  for (int32_t i = 0; i < Count() && holds; ++i) {
    const ZEKListEntry& entry = *ElementAt(i);
    holds = IndexOfEntry(entry) == i && entry.GetList() == this;
    selected += entry.IsSelected() ? 1 : 0;
    if (const ZEKHierarchyList* child = entry.GetChildList()) {
      ++branches;
      holds = holds && child->parentEntry_ == &entry && child->CachesHold();
    }
  }
  holds = holds && selected == selectedCount_ && branches == branchCount_;
  // A deleted child level leaves the flag set until the next change of a branch.
  holds = holds && (branches == 0 || hasBranches_ != 0);
  return holds && firstVisibleRow_ < Count();
}
