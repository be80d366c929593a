// Keys in a tree: type-ahead, Return and its kin, first and last row, arrows in columns and the
// rows shown above and below an entry.
#include <algorithm>

#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"

namespace {

// Where a key moves: an index of a level.
struct Target {
  ZEKHierarchyList* level = nullptr;
  int32_t index = -1;
};

// A true result guarantees a child level that isn't empty, so callers read its first or last entry
// without a null check.
bool HasOpenChildren(const ZEKListEntry& entry) {
  const ZEKHierarchyList* child = entry.GetChildList();
  return entry.IsExpanded() && entry.GetDescendFlag() && child != nullptr && child->Count() > 0;
}

// Entries per row line: 1 in a level with branches.
int32_t StepOf(const ZEKHierarchyList& level) {
  // Up and Down so keep their column: with 3 columns, Down on index 4 aims at 7.
  return level.HasBranches() ? 1 : level.GetColumns();
}

// Follows entry 0 of each level down through hidden rows, which is why the index is 0 at whatever
// level the loop ends. A hidden row without children is taken as it is.
Target FirstRow(ZEKHierarchyList& root) {
  ZEKListEntry* entry = root.GetEntryAtIndex(0);
  while (entry != nullptr && entry->IsRowHidden() && entry->GetChildList() != nullptr &&
         entry->GetChildList()->Count() > 0) {
    entry = entry->GetChildList()->GetEntryAtIndex(0);
  }
  if (entry == nullptr) return {};
  return {entry->GetList(), 0};
}

// Takes the last entry of each open level in turn; a closed branch ends the descent at its own
// row.
Target LastRow(ZEKHierarchyList& root) {
  ZEKListEntry* entry = root.GetEntryAtIndex(root.Count() - 1);
  while (entry != nullptr && HasOpenChildren(*entry)) {
    const ZEKHierarchyList* child = entry->GetChildList();
    entry = child->GetEntryAtIndex(child->Count() - 1);
  }
  if (entry == nullptr) return {};
  return {entry->GetList(), entry->GetList()->Count() - 1};
}

// Counts from the level's selected entry, not from the one passed in, and needs exactly one
// selected. The index runs on across row lines: with 3 columns, Right on index 2 gives 3, the
// start of the next line. Past either end there is no move.
Target Neighbour(const ZEKListEntry& entry, int32_t delta) {
  ZEKHierarchyList* level = entry.GetList();
  if (level->GetColumns() <= 1 || level->CountSelectedEntries() != 1) return {};
  const int32_t index = level->GetSelectedEntryAtIndex(0)->GetIndex() + delta;
  if (index < 0 || index >= level->Count()) return {};
  return {level, index};
}

Target Vertical(ZEKListEntry& entry, bool down) {
  ZEKHierarchyList* level = entry.GetList();
  // With none or several selected there is no single starting row, so the key goes to the first
  // entry of this level.
  if (level->CountSelectedEntries() != 1) return {level, 0};
  ZEKListEntry* to = down ? ZEKHierarchyList::GetNextVisibleEntry(&entry)
                          : ZEKHierarchyList::GetPreviousVisibleEntry(&entry);
  if (to == nullptr || to->GetList() == nullptr) return {};
  return {to->GetList(), to->GetIndex()};
}

// Selects the entry alone, makes it active and shows it; the key is handled.
void MoveTo(ZEKHierarchyList& root, ZEKListEntry& entry) {
  root.DeselectAllAndClearActive();
  entry.Select(true);
  if (root.IsMultiSelect()) root.SetTreeActiveEntry(&entry);
  entry.Activate(true);
}

}  // namespace

// Returns true when the key is handled. The movement keys first fill a target and then share the
// selection, scrolling and notification at the end; an empty target returns false.
bool ZEKListEntry::TrackKeyboard(ZEKTracker* tracker) {
  ZEKHierarchyList* level = GetList();
  ZEKHierarchyList* root = GetRootList();
  if (tracker == nullptr || level == nullptr || root == nullptr ||
      tracker->TestModifiers(TrackerModifier::kCommand)) {
    return false;
  }
  uint16_t key = tracker->GetVirtualKey();
  // Every key code above kSpace becomes type-ahead, so a key with its own case below must not lie
  // above it.
  if (key > TrackerKey::kSpace) key = TrackerKey::kCharacter;
  Target target;
  switch (key) {
    case TrackerKey::kCharacter:
    case TrackerKey::kSpace: {
      ZEKListEntry* found = root->TypeAheadKey(tracker->GetCharacter(), nullptr);
      if (found == nullptr) return true;
      MoveTo(*root, *found);
      found->ScrollIntoView();
      found->SendNotify(kIntermediateChangedNotifier);
      return true;
    }
    case TrackerKey::kEnter:
    case TrackerKey::kReturn:
    case TrackerKey::kEscape: {
      // Read before Notify, because afterwards there may be no entry left to ask; IsAlive compares
      // it before a member is touched.
      const ZEKSpace::CallbackTarget* handle = GetRef();
      Notify(nullptr);
      // The notify procedure may have destroyed the entry, its tree or its dialog.
      if (!IsAlive(this, handle) || GetList() == nullptr) return true;
      ZEKItem* owner = GetList()->GetOwnerItem();
      const ZEKDialog* dialog = owner != nullptr ? owner->GetParentDialog() : nullptr;
      // In a modal dialog the key is reported as not handled, so the caller can still act on it.
      if (dialog != nullptr && dialog->IsModal()) return false;
      if (owner != nullptr) owner->Activate(false);
      return true;
    }
    case TrackerKey::kHome:
      target = FirstRow(*root);
      break;
    case TrackerKey::kEnd:
      target = LastRow(*root);
      break;
    case TrackerKey::kLeft:
    case TrackerKey::kRight:
      target = Neighbour(*this, key == TrackerKey::kLeft ? -1 : 1);
      break;
    case TrackerKey::kUp:
    case TrackerKey::kDown:
      target = Vertical(*this, key == TrackerKey::kDown);
      break;
    default:
      return false;
  }
  ZEKListEntry* entry =
      target.level != nullptr ? target.level->GetEntryAtIndex(target.index) : nullptr;
  if (entry == nullptr) return false;
  MoveTo(*root, *entry);
  target.level->ScrollEntryIntoView(target.index);
  entry->SendNotify(kIntermediateChangedNotifier);
  return true;
}

// Walks the tree in pre-order and returns the entry itself when nothing shown follows, so callers
// compare with their argument, not with null.
ZEKListEntry* ZEKHierarchyList::GetNextVisibleEntry(ZEKListEntry* entry) {
  if (entry == nullptr || entry->GetList() == nullptr) return entry;
  // Each turn moves forward in the shown order, so the walk ends; past the last row there is
  // no move.
  for (ZEKListEntry* from = entry;;) {
    ZEKListEntry* next = nullptr;
    if (HasOpenChildren(*from)) {
      next = from->GetChildList()->GetEntryAtIndex(0);
    } else {
      ZEKListEntry* on = from;
      // The last entry of a level hands over to its parent, whose next sibling then follows;
      // running out of parents means the end of the tree.
      while (on->GetIndex() == on->GetList()->Count() - 1) {
        on = on->GetList()->GetParentEntry();
        if (on == nullptr) return entry;
      }
      const ZEKHierarchyList* level = on->GetList();
      // A short last row line still takes the move: with 7 entries in 3 columns, index 4 gives
      // min(7, 6) = 6.
      const int64_t index =
          std::min<int64_t>(int64_t{on->GetIndex()} + StepOf(*level), level->Count() - 1);
      next = level->GetEntryAtIndex(static_cast<int32_t>(index));
    }
    // A hidden row is not returned but the walk goes on from it, so its open children are still
    // reached.
    if (!next->IsRowHidden()) return next;
    from = next;
  }
}

ZEKListEntry* ZEKHierarchyList::GetPreviousVisibleEntry(ZEKListEntry* entry) {
  if (entry == nullptr || entry->GetList() == nullptr) return entry;
  for (ZEKListEntry* from = entry;;) {
    ZEKHierarchyList* level = from->GetList();
    const int64_t index = int64_t{from->GetIndex()} - StepOf(*level);
    ZEKListEntry* previous = nullptr;
    if (index >= 0) {
      previous = level->GetEntryAtIndex(static_cast<int32_t>(index));
      // The row just above a sibling is the deepest last entry of the open branch before it.
      while (HasOpenChildren(*previous)) {
        const ZEKHierarchyList* child = previous->GetChildList();
        previous = child->GetEntryAtIndex(child->Count() - 1);
      }
    } else if (level->GetParentEntry() != nullptr) {
      previous = level->GetParentEntry();
    } else {
      // Above the first row: the first row shown, or no move.
      ZEKListEntry* first = level->GetEntryAtIndex(0);
      // GetNextVisibleEntry returns its argument when it finds nothing, so a row still hidden here
      // means no row is shown.
      if (first->IsRowHidden()) first = GetNextVisibleEntry(first);
      return first->IsRowHidden() ? entry : first;
    }
    if (!previous->IsRowHidden()) return previous;
    from = previous;
  }
}
