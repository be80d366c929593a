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
  // Rows are gathered as plain pointers and invalidated only here, so a gathered entry must
  // outlive the batch. Once many_ is set, one invalidation of the whole list replaces them.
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
  // An entry already in the wanted state is not gathered. The change that finds kBulkRows rows
  // waiting switches to the whole list, so neither it nor later ones need a place in rows_.
  if (ZEKTreeSelection::StoreSelected(entry, select) && !many_) {
    many_ = rows_.size() >= kBulkRows;
    if (many_) {
      rows_.clear();
    } else {
      rows_.push_back(&entry);
    }
  }
  // Runs even when the state did not change, so selecting an already selected entry still makes it
  // the active one of a single-select level.
  level->OnEntrySelected(select ? &entry : nullptr);
}

// Returns whether the state changed, which is how the batch knows that a row needs redrawing.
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
  // Deselecting passes null and leaves activeEntry_ as it was; multi-select levels set theirs
  // through Activate instead.
  if (!IsMultiSelect() && entry != nullptr) activeEntry_ = entry;
}

// Follows the active entries downwards through open branches. A collapsed branch ends the path and
// is itself the result, even if its child level still has an active entry.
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
  // The old path is cleared from the root first, since the new one may run through other levels
  // and would leave stale active entries there.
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
  // The count drops with each deselection and ends the loop early: with only entry 3 of 1000
  // selected, four entries are looked at.
  for (int32_t i = 0; i < level.Count() && level.CountSelectedEntries() > 0; ++i) {
    ++ZEKHierarchyList::Counters().deselectSteps;
    ZEKListEntry* entry = level.GetEntryAtIndex(i);
    if (entry->IsSelected()) batch.Select(*entry, false);
  }
}

}  // namespace

const ZEKHierarchyList::Below& ZEKHierarchyList::GetBelow() const {
  // The sums hold as long as their stamp equals treeChanges_; one computation fills below_ for
  // each level the walk meets, not just this one.
  if (below_.changes == treeChanges_) return below_;
  // Children before their parents: the levels in pre-order, summed from the last.
  std::vector<const ZEKHierarchyList*> levels;
  ZEKTreeWalk::ForEachLevel(const_cast<ZEKHierarchyList&>(*this), Levels::kAll,
                            [&levels](const ZEKHierarchyList& level) { levels.push_back(&level); });
  // Going backwards, a child's sums are ready when its parent adds them. A level with 1 selected
  // entry of its own and a child level summing to 2 gets 3.
  for (auto at = levels.rbegin(); at != levels.rend(); ++at) {
    Below& below = (*at)->below_;
    below = {treeChanges_, (*at)->selectedCount_, 0, {}};
    for (int32_t i = 0; i < (*at)->Count(); ++i) {
      ++Counters().deselectSteps;
      ZEKHierarchyList* child = (*at)->ElementAt(i)->GetChildList();
      if (child == nullptr) continue;
      below.childLevels.push_back(child);
      below.selected += child->below_.selected;
      // Counts multi-select levels strictly below; whether this level is one is left to the
      // caller.
      below.multiSelectLevels += child->below_.multiSelectLevels + (child->IsMultiSelect() ? 1 : 0);
    }
  }
  return below_;
}

// Deselects this level and those below it, descending only where something is selected. A level
// that skip accepts keeps its selection, but its child levels are still visited.
template <typename Skip>
void ZEKHierarchyList::DeselectLevels(const Skip& skip) {
  ZEKTreeSelectionBatch batch(*GetRootList());
  // Parents before children, as a walk of the tree meets them; deselecting changes no level.
  std::vector<ZEKHierarchyList*> pending{this};
  std::vector<ZEKHierarchyList*> holding;
  while (!pending.empty()) {
    ZEKHierarchyList& level = *pending.back();
    pending.pop_back();
    const Below& below = level.GetBelow();
    // Must be taken before the level is deselected, which lowers selectedCount_. With 5 selected
    // in all and 2 here, 3 remain to be found in the child levels.
    int64_t inChildren = below.selected - level.selectedCount_;
    if (!skip(level)) DeselectEntriesOf(level, batch);
    holding.clear();
    for (ZEKHierarchyList* child : below.childLevels) {
      // Once the children met so far account for all that was selected below, the remaining
      // siblings need no look.
      if (inChildren <= 0) break;
      ++Counters().deselectSteps;
      const int64_t there = child->GetBelow().selected;
      if (there <= 0) continue;
      holding.push_back(child);
      inChildren -= there;
    }
    // Added in reverse, so that the first child is at the back and is popped next.
    pending.insert(pending.end(), holding.rbegin(), holding.rend());
  }
}

// The anchor is dropped only if a level below this one is multi-select; this level's own mode is
// handled by DeselectAllAndClearActive.
void ZEKHierarchyList::DeselectAll() {
  // Child levels clear the anchor as DeselectAllAndClearActive does.
  if (GetTreeActiveEntry() != nullptr && GetBelow().multiSelectLevels > 0)
    SetTreeActiveEntry(nullptr);
  DeselectLevels([](const ZEKHierarchyList&) { return false; });
}

void ZEKHierarchyList::DeselectAllAndClearActive() {
  if (IsMultiSelect()) SetTreeActiveEntry(nullptr);
  DeselectAll();
}

// The level to keep is recognised by its parent entry, so null keeps the top level. Only levels
// from this one down are reached, hence the call on the root.
void ZEKHierarchyList::DeselectOutsideLevel(const ZEKListEntry* parentEntry) {
  DeselectLevels([parentEntry](const ZEKHierarchyList& level) {
    return level.GetParentEntry() == parentEntry;
  });
}

int32_t ZEKHierarchyList::CountSelectedEntries() const {
  return selectedCount_;
}

// n counts from 0 in level order: with entries 2 and 5 selected, n = 1 gives entry 5 and n = 2
// gives null without a walk.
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
        // seen advances on selected entries only. With n = -1 the comparison is never true, so the
        // walk runs to its end and seen becomes the total.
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

// A selected branch with three selected children counts as 1 here, but as 4 in
// CountSelectedEntriesDeep.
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
  // Taken before the calls below, so that IsAlive can tell afterwards whether former survived
  // them.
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
  // The ends may come in either order: 5 and 2 select entries 2 to 5. A lower end of -1 is raised
  // to 0, and a null entry ends the loop.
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
  // GetLeafIndex gives -1 for an entry it can't place; nothing is selected then.
  if (first < 0) return;
  ZEKTreeSelectionBatch batch(root);
  int64_t leaf = 0;
  ZEKTreeWalk::FindEntry(root, Levels::kAll, [&](ZEKListEntry& entry) {
    ++ZEKHierarchyList::Counters().selectedSteps;
    if (entry.GetChildList() != nullptr) return false;
    if (leaf >= first) batch.Select(entry, true);
    // For leaves 2 to 4, leaves 0 and 1 are only counted, and the walk stops when leaf 4 raises
    // the count to 5. Branches are neither counted nor selected.
    return ++leaf > last;
  });
}

}  // namespace

// Command is tested before Shift and so wins when both apply. A Shift click without a usable
// anchor is treated as a plain click.
ZEKTreeSelection::ClickRule ZEKTreeSelection::ApplyClick(ZEKListEntry& entry,
                                                         const ZEKTracker& tracker) {
  ZEKHierarchyList* level = entry.GetList();
  ZEKHierarchyList* root = entry.GetRootList();
  if (level == nullptr || root == nullptr) return ClickRule::kNone;
  const bool multi = root->IsMultiSelect();
  const bool span = (root->GetFlags() & ZEKHierarchyList::kFlagSpanLevels) != 0;
  ZEKListEntry* anchor = root->GetTreeActiveEntry();

  if (multi && tracker.TestModifiers(TrackerModifier::kCommand)) {
    // Without kFlagSpanLevels the selection stays within one level, so a Command click first
    // clears the others.
    if (!span) root->DeselectOutsideLevel(level->GetParentEntry());
    if (!entry.IsSelected()) {
      entry.Select(true);
      entry.Activate(true);
      root->SetTreeActiveEntry(&entry);
      return ClickRule::kToggledOn;
    }
    entry.Select(false);
    // After a deselection the anchor is the one entry still selected; with none or several left
    // there is no anchor, and the next Shift click acts as a plain one.
    root->SetTreeActiveEntry(
        root->CountSelectedEntriesDeep() == 1 ? root->GetSelectedEntryDeepAtIndex(0) : nullptr);
    return ClickRule::kToggledOff;
  }
  if (anchor != nullptr && multi && tracker.TestModifiers(TrackerModifier::kShift) &&
      (span || anchor->GetList() == level)) {
    root->DeselectAllAndClearActive();
    // The call above clears the anchor of a multi-select root. Putting it back lets the next Shift
    // click span from the same entry.
    root->SetTreeActiveEntry(anchor);
    if (&entry == anchor) {
      entry.Select(true);
      return ClickRule::kAnchor;
    }
    entry.Activate(true);
    if (span) {
      // A branch's leaf index is the number of leaves before it. With the anchor at leaf 2 and a
      // clicked branch after 4 leaves, leaves 2 to 4 are selected, but not the branch itself.
      SelectLeafRange(*root, root->GetLeafIndex(anchor), root->GetLeafIndex(&entry));
    } else {
      SelectIndexRange(*level, anchor->GetIndex(), entry.GetIndex());
    }
    return ClickRule::kRange;
  }
  // A plain click on a selected entry leaves the whole selection and the anchor alone.
  if (entry.IsSelected()) return ClickRule::kAlreadySelected;
  root->DeselectAllAndClearActive();
  entry.Select(true);
  entry.Activate(true);
  root->SetTreeActiveEntry(&entry);
  return ClickRule::kSelected;
}

bool ZEKTreeSelection::TrackClick(ZEKListEntry& entry, ZEKTracker& tracker) {
  const ClickRule rule = ApplyClick(entry, tracker);
  // A click on an already selected entry still returns true; a Shift click on the anchor returns
  // false although it may have changed the selection.
  return rule != ClickRule::kNone && rule != ClickRule::kAnchor;
}
