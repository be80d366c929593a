// Selection across the levels of a tree: selected entries, the active entry of each level and of
// the whole tree (the range anchor), the click rules and the click on no row.
#include <algorithm>

#include "handles/RefTargets.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"
#include "model/lists/ZEKTreeSelection.h"
#include "model/lists/ZEKTreeWalk.h"

using ZEKTreeWalk::Levels;

// The batch.

ZEKTreeSelectionBatch::~ZEKTreeSelectionBatch() {
  if (many_) {
    root_.InvalidateList();
    return;
  }
  for (ZEKListEntry* entry : rows_)
    entry->Invalidate();
}

void ZEKTreeSelectionBatch::Select(ZEKListEntry& entry, bool select) {
  ZEKHierarchyList* level = entry.GetList();
  if (level == nullptr) return;
  if (ZEKTreeSelection::StoreSelected(entry, select) && !many_) {
    many_ = rows_.size() >= kBulkRows;
    if (many_) {
      rows_.clear();
    } else {
      rows_.push_back(&entry);
    }
  }
  level->OnEntrySelected(select ? &entry : nullptr);
}

bool ZEKTreeSelection::StoreSelected(ZEKListEntry& entry, bool select) {
  if (entry.IsSelected() == select) return false;
  // The entry's own setter keeps its level's count.
  entry.StoreSelected(select);
  return true;
}

// The entry.

bool ZEKListEntry::Activate(bool activate) {
  ZEKHierarchyList* level = GetList();
  if (level == nullptr) return false;
  level->SetActiveEntryDeep(activate ? this : nullptr);
  if (ZEKItem* item = GetAttachedItem()) item->Show(activate);
  return true;
}

bool ZEKListEntry::IsActive() const {
  const ZEKHierarchyList* level = GetList();
  return level != nullptr &&
         (level->GetActiveEntry() == this || level->GetDeepActiveEntry() == this);
}

// The level.

void ZEKHierarchyList::OnEntrySelected(ZEKListEntry* entry) {
  if (!IsMultiSelect() && entry != nullptr) activeEntry_ = entry;
}

ZEKListEntry* ZEKHierarchyList::GetDeepActiveEntry() const {
  ZEKListEntry* deep = activeEntry_;
  while (deep != nullptr && deep->IsExpanded() && deep->GetChildList() != nullptr &&
         deep->GetChildList()->activeEntry_ != nullptr) {
    deep = deep->GetChildList()->activeEntry_;
  }
  return deep;
}

void ZEKHierarchyList::SetActiveEntryDeep(ZEKListEntry* entry) {
  if (entry == nullptr) {
    ZEKTreeWalk::ForEachLevel(*this, Levels::kExpanded,
                              [](ZEKHierarchyList& level) { level.SetActiveEntry(nullptr); });
    return;
  }
  GetRootList()->SetActiveEntryDeep(nullptr);
  // The entry on its level, then each ancestor on the level above.
  for (ZEKListEntry* on = entry; on != nullptr;) {
    ZEKHierarchyList* level = on->GetList();
    if (level == nullptr) break;
    level->SetActiveEntry(on);
    on = level->GetParentEntry();
  }
}

namespace {

// Deselects the entries of the level, until none of them is selected.
void DeselectEntriesOf(ZEKHierarchyList& level, ZEKTreeSelectionBatch& batch) {
  for (int32_t i = 0; i < level.Count() && level.CountSelectedEntries() > 0; ++i) {
    ++ZEKHierarchyList::Counters().deselectSteps;
    ZEKListEntry* entry = level.GetEntryAtIndex(i);
    if (entry->IsSelected()) batch.Select(*entry, false);
  }
}

}  // namespace

void ZEKHierarchyList::DeselectAll() {
  ZEKTreeSelectionBatch batch(*GetRootList());
  ZEKTreeWalk::ForEachLevel(*this, Levels::kAll, [this, &batch](ZEKHierarchyList& level) {
    // Child levels clear the anchor as DeselectAllAndClearActive does.
    if (&level != this && level.IsMultiSelect()) level.SetTreeActiveEntry(nullptr);
    DeselectEntriesOf(level, batch);
  });
}

void ZEKHierarchyList::DeselectAllAndClearActive() {
  if (IsMultiSelect()) SetTreeActiveEntry(nullptr);
  DeselectAll();
}

void ZEKHierarchyList::DeselectOutsideLevel(const ZEKListEntry* parentEntry) {
  ZEKTreeSelectionBatch batch(*GetRootList());
  ZEKTreeWalk::ForEachLevel(*this, Levels::kAll, [parentEntry, &batch](ZEKHierarchyList& level) {
    if (level.GetParentEntry() == parentEntry) return;
    DeselectEntriesOf(level, batch);
  });
}

int32_t ZEKHierarchyList::CountSelectedEntries() const {
  return selectedCount_;
}

ZEKListEntry* ZEKHierarchyList::GetSelectedEntryAtIndex(int32_t n) {
  if (n < 0 || n >= selectedCount_) return nullptr;
  for (int32_t i = 0, seen = 0; i < Count(); ++i) {
    ++Counters().selectedSteps;
    ZEKListEntry* entry = GetEntryAtIndex(i);
    if (entry->IsSelected() && seen++ == n) return entry;
  }
  return nullptr;
}

namespace {

// The n-th selected entry of the walk (n < 0: none, counting them all) and how many it met.
template <typename Descend>
ZEKListEntry* NthSelected(const ZEKHierarchyList& top, int32_t n, Descend&& descend,
                          int32_t* count) {
  int32_t seen = 0;
  ZEKListEntry* found = ZEKTreeWalk::FindInTree(
      top,
      [n, &seen](const ZEKListEntry& entry) {
        ++ZEKHierarchyList::Counters().selectedSteps;
        return entry.IsSelected() && seen++ == n;
      },
      descend);
  if (count != nullptr) *count = seen;
  return found;
}

constexpr auto kIntoEveryLevel = [](const ZEKListEntry&) { return true; };
// A selected entry stands for its whole branch.
constexpr auto kIntoUnselected = [](const ZEKListEntry& entry) { return !entry.IsSelected(); };

}  // namespace

int32_t ZEKHierarchyList::CountSelectedEntriesDeep() const {
  int32_t count = 0;
  NthSelected(*this, -1, kIntoEveryLevel, &count);
  return count;
}

ZEKListEntry* ZEKHierarchyList::GetSelectedEntryDeepAtIndex(int32_t n) {
  return n < 0 ? nullptr : NthSelected(*this, n, kIntoEveryLevel, nullptr);
}

int32_t ZEKHierarchyList::CountSelectedBranches() const {
  int32_t count = 0;
  NthSelected(*this, -1, kIntoUnselected, &count);
  return count;
}

ZEKListEntry* ZEKHierarchyList::GetSelectedBranchAtIndex(int32_t n) {
  return n < 0 ? nullptr : NthSelected(*this, n, kIntoUnselected, nullptr);
}

bool ZEKHierarchyList::TrackEntries(ZEKTracker* tracker) {
  if (tracker == nullptr || tracker->TestAction(TrackerAction::kMove) ||
      tracker->TestAction(TrackerAction::kEnter) || tracker->TestAction(TrackerAction::kLeave)) {
    return false;
  }
  ZEKListEntry* former = activeEntry_;
  const ZEKSpace::CallbackTarget* formerHandle = former != nullptr ? former->GetRef() : nullptr;
  if (former != nullptr) former->Activate(false);
  if ((tracker->GetModifiers() & TrackerModifier::kButton) != 0) {
    GetRootList()->DeselectAllAndClearActive();
  }
  if (former != nullptr && ZEKListEntry::IsAlive(former, formerHandle)) {
    if (ZEKItem* item = GetGeometryItem()) item->Invalidate();
    former->Notify(nullptr);
  }
  return false;
}

// The click rules.

namespace {

// Selects the entries between two of one level, both included.
void SelectIndexRange(ZEKHierarchyList& level, int32_t a, int32_t b) {
  ZEKTreeSelectionBatch batch(*level.GetRootList());
  for (int32_t i = std::max(0, std::min(a, b)); i <= std::max(a, b); ++i) {
    ZEKListEntry* entry = level.GetEntryAtIndex(i);
    if (entry == nullptr) break;
    batch.Select(*entry, true);
  }
}

// Selects the leaves of the tree whose leaf index lies between two, both included, in one walk.
void SelectLeafRange(ZEKHierarchyList& root, int32_t a, int32_t b) {
  const int64_t first = std::min(a, b);
  const int64_t last = std::max(a, b);
  if (first < 0) return;
  ZEKTreeSelectionBatch batch(root);
  int64_t leaf = 0;
  ZEKTreeWalk::FindEntry(root, Levels::kAll, [&](ZEKListEntry& entry) {
    ++ZEKHierarchyList::Counters().selectedSteps;
    if (entry.GetChildList() != nullptr) return false;
    if (leaf >= first) batch.Select(entry, true);
    return ++leaf > last;
  });
}

}  // namespace

bool ZEKTreeSelection::TrackClick(ZEKListEntry& entry, ZEKTracker& tracker) {
  ZEKHierarchyList* level = entry.GetList();
  ZEKHierarchyList* root = entry.GetRootList();
  if (level == nullptr || root == nullptr) return false;
  const bool multi = root->IsMultiSelect();
  const bool span = (root->GetFlags() & ZEKHierarchyList::kFlagSpanLevels) != 0;
  ZEKListEntry* anchor = root->GetTreeActiveEntry();

  if (multi && tracker.TestModifiers(TrackerModifier::kCommand)) {
    if (!span) root->DeselectOutsideLevel(level->GetParentEntry());
    if (!entry.IsSelected()) {
      entry.Select(true);
      entry.Activate(true);
      root->SetTreeActiveEntry(&entry);
    } else {
      entry.Select(false);
      root->SetTreeActiveEntry(
          root->CountSelectedEntriesDeep() == 1 ? root->GetSelectedEntryDeepAtIndex(0) : nullptr);
    }
    return true;
  }
  if (anchor != nullptr && multi && tracker.TestModifiers(TrackerModifier::kShift) &&
      (span || anchor->GetList() == level)) {
    root->DeselectAllAndClearActive();
    root->SetTreeActiveEntry(anchor);
    if (&entry == anchor) {
      entry.Select(true);
      return false;
    }
    entry.Activate(true);
    if (span) {
      SelectLeafRange(*root, root->GetLeafIndex(anchor), root->GetLeafIndex(&entry));
    } else {
      SelectIndexRange(*level, anchor->GetIndex(), entry.GetIndex());
    }
    return true;
  }
  if (!entry.IsSelected()) {
    root->DeselectAllAndClearActive();
    entry.Select(true);
    entry.Activate(true);
    root->SetTreeActiveEntry(&entry);
  }
  return true;
}
