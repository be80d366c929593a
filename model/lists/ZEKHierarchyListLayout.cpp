// The tree's rows in its item: columns, heights, the chain of first visible rows, the scroll bar,
// bringing an entry into view, the coordinate spaces of the levels and hit testing. Positions are
// computed in 64 bits and kept in 32; only the item's and the suites' rectangles are 16-bit.
#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/Geometry.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKTreeWalk.h"

namespace {

// The result is at least 1, so it can be divided by: width 320 with entries of 100 gives 3, width
// 50 gives 0, raised to 1.
int32_t ColumnsFor(int64_t width, int64_t entryWidth) {
  if (entryWidth <= 0) return 1;
  return static_cast<int32_t>(std::clamp<int64_t>(width / entryWidth, 1, INT32_MAX));
}

Rect32 LocalRect32(const ZEKItem* item) {
  return item != nullptr ? ZEKGeometry::ToRect32(item->GetLocalRect()) : Rect32{};
}

}  // namespace

// Columns.

int32_t ZEKHierarchyList::GetColumns() const {
  // Branches override the stored count without erasing it. The result is never below 1, which the
  // divisions and remainders by it rely on.
  return hasBranches_ != 0 || columns_ < 1 ? 1 : columns_;
}

void ZEKHierarchyList::SetEntryWidth(int32_t width) {
  entryWidth_ = width;
  // The old count is kept for the comparison below: a new width that leaves the number of columns
  // alone marks nothing stale and leaves the scroll range as it is.
  const int32_t before = columns_;
  columns_ = 1;
  if (multiColumn_ != 0 && width > 0) {
    const ZEKItem* item = GetGeometryItem();
    const int64_t local = item != nullptr ? ZEKGeometry::RectWidth(item->GetLocalRect()) : 0;
    columns_ = ColumnsFor(local + useDialogBackground_, width);
  }
  if (columns_ == before) return;
  MarkStaleFrom(0);
  UpdateScrollRange();
}

void ZEKHierarchyList::SetMultiColumn(bool on) {
  // The request is stored apart from the mode in force, because a level with branches refuses
  // columns even when they were asked for.
  multiColumnRequested_ = on ? 1 : 0;
  const uint8_t effective = on && branchCount_ == 0 ? 1 : 0;
  if (effective == multiColumn_) return;
  multiColumn_ = effective;
  if (const ZEKItem* item = GetGeometryItem()) LayoutInRect(item->GetBoundsRect());
}

// Works out the columns of this level and every level below it, open or not. A root with entries
// then renews its scroll range and first visible row, and a selection is brought back into view.
// The range depends on the columns, so the levels come first.
void ZEKHierarchyList::LayoutInRect(const ZEKRect& rect) {
  const int64_t width = int64_t{ZEKGeometry::RectWidth(rect)} + useDialogBackground_;
  // A stack of its own instead of recursion, so the depth of the tree does not use up the call
  // stack.
  std::vector<ZEKHierarchyList*> pending{this};
  while (!pending.empty()) {
    ZEKHierarchyList* level = pending.back();
    pending.pop_back();
    const int32_t columns =
        level->multiColumn_ != 0 ? ColumnsFor(width, level->GetEntryWidth()) : 1;
    if (columns != level->columns_) {
      level->columns_ = columns;
      level->MarkStaleFrom(0);
    }
    for (int32_t i = 0; i < level->Count(); ++i) {
      if (ZEKHierarchyList* child = level->ElementAt(i)->GetChildList()) pending.push_back(child);
    }
  }
  if (IsRoot() && Count() > 0) {
    UpdateScrollRange();
    ScrollToScrollBarValue();
  }
  // The count is this level's own, while the walk below covers the selected entries of the whole
  // tree.
  if (selectedCount_ == 0) return;
  ZEKListEntry* first = nullptr;
  ZEKListEntry* last = nullptr;
  ZEKTreeWalk::ForEachEntry(*GetRootList(), ZEKTreeWalk::Levels::kAll, [&](ZEKListEntry& entry) {
    if (!entry.IsSelected()) return;
    if (first == nullptr) first = &entry;
    last = &entry;
  });
  // The first one is brought into view last, so that it wins.
  if (last != nullptr) last->ScrollIntoView();
  if (first != nullptr) first->ScrollIntoView();
}

// Heights.

int64_t ZEKHierarchyList::GetVisibleHeight() const {
  if (!IsRoot()) return 0;
  const ZEKItem* item = GetGeometryItem();
  return item != nullptr ? ZEKGeometry::RectHeight(item->GetBoundsRect()) : 0;
}

// Follows the chain of first visible rows down and answers with the entry height of the deepest
// level on it, since levels may differ in height.
int32_t ZEKHierarchyList::GetTopRowHeight() const {
  const ZEKHierarchyList* level = GetRootList();
  int32_t height = level->GetEntryHeight();
  while (level != nullptr && level->firstVisibleRow_ >= 0 && level->Count() > 0) {
    height = level->GetEntryHeight();
    // The stored row may lie past the end once entries are gone; the minimum keeps the index
    // valid.
    level = level->ElementAt(std::min(level->firstVisibleRow_, level->Count() - 1))->GetChildList();
  }
  return height;
}

// Adds up row heights until the view is full and returns the height of the row that reaches its
// lower edge. With a view of 100 and rows of 40 the sums are 40, 80 and 120, so the third row
// answers. If the rows run out first, the last one counted does.
int32_t ZEKHierarchyList::GetBottomRowHeight() const {
  const ZEKHierarchyList* root = GetRootList();
  const int64_t visible = root->GetVisibleHeight();
  int32_t height = root->GetEntryHeight();
  int64_t sum = 0;
  // Rows in pre-order from the root's first visible row, through every child level.
  std::vector<const ZEKHierarchyList*> levels{root};
  std::vector<int32_t> next{std::max(root->firstVisibleRow_, 0)};
  while (!levels.empty()) {
    const ZEKHierarchyList* level = levels.back();
    const int32_t i = next.back();
    if (i >= level->Count()) {
      levels.pop_back();
      next.pop_back();
      continue;
    }
    ++Counters().scrollSteps;
    const ZEKListEntry* entry = level->ElementAt(i);
    const ZEKHierarchyList* child = entry->GetChildList();
    // An entry with a child level is stepped over singly, so that no branch is missed; otherwise
    // one step covers a whole row line, whose height counts once.
    next.back() = child != nullptr ? i + 1 : i + level->GetColumns();
    if (!entry->IsRowHidden()) {
      height = level->GetEntryHeight();
      if (sum + height >= visible) return height;
      sum += height;
    }
    if (child != nullptr) {
      levels.push_back(child);
      next.push_back(0);
    }
  }
  return height;
}

// The laid-out height above the first visible row, the same amount that AddEntryOffsetToPoint32
// takes off in a root with branches.
int64_t ZEKHierarchyList::GetScrollOffset() const {
  if (firstVisibleRow_ < 0 || Count() == 0) return 0;
  const int32_t first = std::min(firstVisibleRow_, Count() - 1);
  if (hasBranches_ == 0) return int64_t{first / GetColumns()} * GetEntryHeight();
  return SumsBefore(first).extent + ElementAt(first)->GetHeightAboveTop();
}

// How much of this entry's own branch is scrolled off above the top. If its row is 20 high and its
// single-column child level starts at row 2, also 20 high, the result is 20 + 2 * 20 = 60. It is 0
// when the child level has no first visible row.
int64_t ZEKListEntry::GetHeightAboveTop() const {
  int64_t above = 0;
  for (const ZEKListEntry* entry = this;;) {
    const ZEKHierarchyList* level = entry->GetList();
    ZEKHierarchyList* child = entry->GetChildList();
    if (level == nullptr || child == nullptr || !entry->IsExpanded() ||
        child->GetFirstVisibleRow() < 0 || child->CountEntries() == 0) {
      return above;
    }
    // The child takes over the overrides before its heights are asked for below.
    level->PassOverridesTo(*child);
    if (!entry->IsRowHidden()) above += level->GetEntryHeight();
    const int32_t first = std::min(child->GetFirstVisibleRow(), child->CountEntries() - 1);
    if (!child->HasBranches()) {
      return above + int64_t{first / child->GetColumns()} * child->GetEntryHeight();
    }
    above += child->GetContentOffset(first);
    entry = child->GetEntryAtIndex(first);
  }
}

// The top of the entry's row line within its level: index 7 in 3 columns of height 20 gives 7 / 3
// * 20 = 40.
int64_t ZEKHierarchyList::GetContentOffset(int32_t index) const {
  if (hasBranches_ != 0) return SumsBefore(index).extent;
  return int64_t{index / GetColumns()} * GetEntryHeight();
}

// The scroll position: rows above the first visible one, down the chain.

namespace {

// Rows of the level before the row line of index.
int64_t RowsBefore(const ZEKHierarchyList& level, int32_t index) {
  const int32_t start = index - index % level.GetColumns();
  // Row 0 needs its own answer: an end of -1 asks GetRowsHeight for the whole level, as the total
  // in UpdateScrollRange does.
  return start > 0 ? level.GetRowsHeight(0, start - 1) : 0;
}

}  // namespace

// The counterpart of FindRowAtValue: turns the chain into a scroll bar value, measured in the same
// rows. With rows of 20, a root starting at row 2 and its open child at row 3 give 40 + 20 + 60 =
// 120, the 20 being the parent's own row.
int64_t ZEKHierarchyList::GetScrollPosition() const {
  int64_t position = 0;
  const ZEKHierarchyList* level = GetRootList();
  while (level->firstVisibleRow_ >= 0 && level->Count() > 0) {
    const int32_t first = std::min(level->firstVisibleRow_, level->Count() - 1);
    position += RowsBefore(*level, first);
    const ZEKListEntry* entry = level->ElementAt(first);
    const ZEKHierarchyList* child = entry->GetChildList();
    // A negative first row in the child means that the chain ends at this entry, whose own row is
    // then the top one.
    if (child == nullptr || child->firstVisibleRow_ < 0 || !entry->IsExpanded()) break;
    if (!entry->IsRowHidden()) position += level->GetEntryHeight();
    level = child;
  }
  return position;
}

// The chain of first visible rows.

void ZEKHierarchyList::SetFirstVisibleRow(int32_t row, bool descend) {
  ZEKHierarchyList* level = this;
  for (;;) {
    // An unchanged row ends the climb, on the understanding that the levels above already lead
    // here. Callers that move the chain to another branch therefore clear it from the root first.
    if (row == level->firstVisibleRow_ && row != kOffChain) return;
    if (row == kOffChain) {
      // Only the chain below carries other values.
      for (ZEKHierarchyList* at = level; at != nullptr;) {
        // The old value is read before it is overwritten, as it is the one link to the next level
        // of the chain.
        const int32_t first = at->firstVisibleRow_;
        at->firstVisibleRow_ = kOffChain;
        at = first >= 0 && first < at->Count() ? at->ElementAt(first)->GetChildList() : nullptr;
      }
      return;
    }
    // Stored before the descent: the call for the child climbs back to this level, finds this row
    // already set and stops there.
    level->firstVisibleRow_ = row;
    if (descend && row >= 0 && row < level->Count()) {
      ZEKListEntry* entry = level->ElementAt(row);
      if (ZEKHierarchyList* child = entry->GetChildList()) {
        if (!entry->IsRowHidden()) {
          // The parent's row is shown itself, so the child level starts below it and has no first
          // row of its own.
          child->firstVisibleRow_ = kParentRow;
        } else if (entry->IsExpanded() && child->Count() > 0) {
          child->SetFirstVisibleRow(0, true);
        }
      }
    }
    ZEKListEntry* parent = level->parentEntry_;
    ZEKHierarchyList* above = parent != nullptr ? parent->GetList() : nullptr;
    if (above == nullptr) return;
    row = above->IndexOfEntry(*parent);
    // A parent that its own level does not hold gives no index to store, so the climb stops.
    if (row < 0) return;
    descend = false;
    level = above;
  }
}

void ZEKHierarchyList::SetTopRow(int32_t index) {
  // Passing this value on would clear the chain and put nothing in its place.
  if (index == kOffChain) return;
  GetRootList()->SetFirstVisibleRow(kOffChain, false);
  SetFirstVisibleRow(index, true);
}

namespace {

using RowAt = ZEKHierarchyList::Row;

// The entry after entry in pre-order past its branch, climbing out of finished levels.
RowAt RowAfter(ZEKHierarchyList* level, int32_t index) {
  for (;;) {
    // Steps a whole row line: of 7 entries in 3 columns, index 3 leads to 6, while 6 leads to 9
    // and so out of the level. A row without a level tells callers that the tree has ended.
    const int32_t next = index + level->GetColumns();
    if (next < level->CountEntries()) return {level, next};
    ZEKListEntry* parent = level->GetParentEntry();
    ZEKHierarchyList* above = parent != nullptr ? parent->GetList() : nullptr;
    if (above == nullptr) return {};
    index = above->IndexOfEntry(*parent);
    level = above;
  }
}

// The first shown row from the entry on: a hidden row gives way to its children's first, a
// hidden row without children to the row after it. Without branches every entry keeps its place.
RowAt ShownRowFrom(ZEKHierarchyList* level, int32_t index) {
  for (;;) {
    ZEKListEntry* entry = level->GetEntryAtIndex(index);
    if (!entry->IsRowHidden() || !level->HasBranches()) return {level, index};
    ZEKHierarchyList* child = entry->GetChildList();
    if (child != nullptr && child->CountEntries() > 0 && entry->IsExpanded()) {
      level = child;
      index = 0;
      continue;
    }
    const RowAt after = RowAfter(level, index);
    if (after.level == nullptr) return after;
    level = after.level;
    index = after.index;
  }
}

}  // namespace

// Finds the first row whose top is at or below the value, searching each level by halves. With one
// column of rows 20 high, 40 gives index 2 and 45 gives index 3, as row 2 would be cut off. At or
// past the end the result is empty.
ZEKHierarchyList::Row ZEKHierarchyList::FindRowAtValue(int64_t value) {
  ZEKHierarchyList* level = GetRootList();
  for (;;) {
    ++Counters().scrollSteps;
    const int32_t count = level->Count();
    const int32_t columns = level->GetColumns();
    if (count == 0 || value >= level->GetRowsHeight(0, -1)) return {};
    // The first row line whose end passes the value.
    int32_t low = 0;
    // The last row line, counting a partly filled one: 7 entries in 3 columns give (7 + 2) / 3 - 1
    // = 2.
    int32_t high = (count + columns - 1) / columns - 1;
    while (low < high) {
      const int32_t middle = low + (high - low) / 2;
      const int32_t end = std::min((middle + 1) * columns, count);
      if (level->SumsBefore(end).rows > value) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    const int32_t index = low * columns;
    const int64_t start = level->SumsBefore(index).rows;
    ZEKListEntry* entry = level->ElementAt(index);
    // A hidden row takes up no height, so its children begin right at start and the exact match
    // below passes it over.
    const int64_t row = entry->IsRowHidden() ? 0 : level->GetEntryHeight();
    ZEKHierarchyList* child = entry->GetChildList();
    const bool open = child != nullptr && entry->IsExpanded() && columns < 2;
    if (value == start && row > 0) return {level, index};
    if (value - start < row) {
      // Inside the row: the next row is the first one shown whole.
      if (open && child->Count() > 0) return {child, 0};
      const RowAt after = RowAfter(level, index);
      return after.level != nullptr ? ShownRowFrom(after.level, after.index) : after;
    }
    if (!open) return {};
    // From here on the value is counted from the top of the child level.
    value -= start + row;
    level = child;
  }
}

// Does for laid-out offsets what FindRowAtValue does for scroll bar values: it measures with
// extents instead of rows, and passes rows it moves on to through ShownRowFrom.
ZEKHierarchyList::Row ZEKHierarchyList::FindRowAtOffset(int64_t offset) {
  ZEKHierarchyList* level = GetRootList();
  for (;;) {
    ++Counters().scrollSteps;
    const int32_t count = level->Count();
    if (count == 0 || offset < 0 || offset >= level->GetContentHeight()) return {};
    const int64_t rowHeight = level->GetEntryHeight();
    int32_t index;
    if (level->hasBranches_ == 0) {
      // The division picks the row line and the product its first entry: offset 45 with height 20
      // and 3 columns gives 2 * 3 = 6.
      index = static_cast<int32_t>(offset / rowHeight * level->GetColumns());
    } else {
      // The entry whose extent holds the offset.
      int32_t low = 0;
      int32_t high = count - 1;
      while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (level->SumsBefore(middle + 1).extent > offset) {
          high = middle;
        } else {
          low = middle + 1;
        }
      }
      index = low;
    }
    const int64_t start = level->GetContentOffset(index);
    ZEKListEntry* entry = level->ElementAt(index);
    // Without branches every entry has its place in its row line, hidden or not.
    const int64_t row = entry->IsRowHidden() && level->hasBranches_ != 0 ? 0 : rowHeight;
    ZEKHierarchyList* child = entry->GetChildList();
    const bool open = child != nullptr && entry->IsExpanded() && level->hasBranches_ != 0;
    if (offset == start && row > 0) return {level, index};
    // An offset past the row of an entry that isn't open has no child level to go into, so it too
    // moves on to the next row.
    if (offset - start < row || !open) {
      // Inside the row: the next row is the first one shown whole.
      if (open && child->Count() > 0) return ShownRowFrom(child, 0);
      const RowAt after = RowAfter(level, index);
      return after.level != nullptr ? ShownRowFrom(after.level, after.index) : after;
    }
    offset -= start + row;
    level = child;
  }
}

// Moves the rows to match the bar, never the bar itself. True means that the first visible row
// changed and a redraw is worthwhile.
bool ZEKHierarchyList::ScrollToScrollBarValue() {
  if (!IsRoot()) return false;
  ZEKItem* scrollBar = GetScrollBar();
  if (scrollBar == nullptr) return false;
  const float raw = scrollBar->GetFloatValue();
  if (!std::isfinite(raw) || raw < 0) return false;
  // The limit lies below the largest 64-bit integer, about 9.22e18, so the conversion from
  // floating point stays defined.
  const auto value = static_cast<int64_t>(std::min<double>(raw, 9.0e18));
  const RowAt row = FindRowAtValue(value);
  if (row.level == nullptr) return false;
  return MakeFirstVisible(row.level, row.index);
}

bool ZEKHierarchyList::MakeFirstVisible(ZEKHierarchyList* level, int32_t index) {
  // Taken before the chain is cleared, since the position is read from it. The row alone would not
  // do for the result: it can stay the same while the rows scrolled off inside its branch change.
  const int64_t before = GetRootList()->GetScrollPosition();
  const int32_t oldRow = level->firstVisibleRow_;
  GetRootList()->SetFirstVisibleRow(kOffChain, false);
  level->SetFirstVisibleRow(index, true);
  return oldRow != level->firstVisibleRow_ || before != GetRootList()->GetScrollPosition();
}

// The scroll bar. It names the root by its handle, which is checked before each use.

namespace {

ZEKItem* ModelItemOf(ZEKItemRef ref) {
  return ZEKSpace::VerifyItemRef(ref)->GetModelItem();
}

ZEKHierarchyList* LevelOfScrollBar(const ZEKItem& scrollBar) {
  return ZEKHierarchyList::FromRef(reinterpret_cast<ZEKHierarchyListRef>(scrollBar.GetUserData()));
}

}  // namespace

// The way to read the bar: the stored pointer may outlive its item, so it is given out only while
// its handle confirms it.
ZEKItem* ZEKHierarchyList::GetScrollBar() const {
  const ZEKHierarchyList* root = GetRootList();
  ZEKItem* scrollBar = root->scrollBar_;
  return scrollBar != nullptr && ZEKItem::IsAlive(scrollBar, root->scrollBarHandle_) ? scrollBar
                                                                                     : nullptr;
}

void ZEKHierarchyList::UnlinkScrollBar() {
  if (ZEKItem* previous = IsRoot() ? GetScrollBar() : nullptr) {
    // A bar that lives on must no longer lead back to this tree, so its user data and both
    // procedures go. The fields below are cleared even if the bar is dead.
    previous->SetUserData(0);
    previous->SetNotifyProc(nullptr);
    previous->SetDestroyProc(nullptr);
  }
  scrollBar_ = nullptr;
  scrollBarHandle_ = nullptr;
}

void ZEKHierarchyList::AttachScrollBar(ZEKItem* scrollBar) {
  ZEKHierarchyList* root = GetRootList();
  root->UnlinkScrollBar();
  if (scrollBar == nullptr) return;
  root->scrollBar_ = scrollBar;
  root->scrollBarHandle_ = scrollBar->GetRef();
  // Runs before the procedures are set, so the values written here do not come back to this root
  // through ScrollBarNotifyProc.
  root->UpdateScrollRange();
  // The bar keeps the root's handle rather than its address, so a callback can look the tree up
  // again instead of following a pointer.
  scrollBar->SetUserData(reinterpret_cast<uintptr_t>(root->GetHierarchyListRef()));
  scrollBar->SetNotifyProc(&ScrollBarNotifyProc);
  scrollBar->SetDestroyProc(&ScrollBarDestroyProc);
}

void ZEKHierarchyList::ScrollBarNotifyProc(ZEKItemRef scrollBarRef, ZEKNotifierRef notifier) {
  try {
    if (!ZEKSpace::VerifyNotifierRef(notifier)->IsNotifierType(kIntermediateChangedNotifier))
      return;
    ZEKItem* scrollBar = ModelItemOf(scrollBarRef);
    ZEKHierarchyList* root = LevelOfScrollBar(*scrollBar);
    // The link must hold in both directions; a bar that the root has since replaced moves nothing.
    if (root == nullptr || !root->IsRoot() || root->GetScrollBar() != scrollBar) return;
    if (!root->ScrollToScrollBarValue()) return;
    // Puts the bar on the top of a row: with rows of 20, a value of 45 has shown row 3 and becomes
    // 60.
    root->SyncScrollBar();
    if (ZEKItem* item = root->GetGeometryItem()) item->Update();
  } catch (...) {
    // A stale scroll bar, notifier or tree: nothing to show.
  }
}

void ZEKHierarchyList::ScrollBarDestroyProc(ZEKItemRef scrollBarRef) {
  try {
    ZEKItem* scrollBar = ModelItemOf(scrollBarRef);
    ZEKHierarchyList* root = LevelOfScrollBar(*scrollBar);
    // Another bar may be attached by now, and its link has to stay.
    if (root != nullptr && root->scrollBar_ == scrollBar) {
      root->scrollBar_ = nullptr;
      root->scrollBarHandle_ = nullptr;
    }
  } catch (...) {
    // The tree is gone already.
  }
}

// Fits the bar's maximum, value and increments to the height of the tree. Does nothing while
// layout is deferred or the root is being destroyed.
void ZEKHierarchyList::UpdateScrollRange() {
  ZEKHierarchyList* root = GetRootList();
  if (root->deferLayout_ != 0 || deferLayout_ != 0 || root->destroying_ != 0) return;
  ZEKItem* scrollBar = GetScrollBar();
  if (scrollBar == nullptr) return;
  const int64_t total = root->GetRowsHeight(0, -1);
  const int64_t visible = root->GetVisibleHeight();
  int64_t range = total - visible;
  const float old = scrollBar->GetFloatValue();
  const int64_t rowHeight = root->GetTopRowHeight();
  const int64_t bottomHeight = root->GetBottomRowHeight();
  // A remainder of more than a tenth of a row adds a whole row; exact in integers.
  if (range >= 1 && rowHeight > 0)
    range = rowHeight * ((9 * rowHeight + 10 * range) / (10 * rowHeight));
  if (range < 1) {
    scrollBar->SetFloatValue(0.0f);
    scrollBar->Enable(false);
  } else {
    // The maximum is set first, so that the value, clamped to the same range, fits when it
    // arrives.
    scrollBar->SetFloatMax(static_cast<float>(range));
    const float value =
        std::isfinite(old) ? std::clamp(old, 0.0f, static_cast<float>(range)) : 0.0f;
    scrollBar->SetFloatValue(value);
    root->SetScrollIncrements(static_cast<float>(rowHeight),
                              static_cast<float>(visible - bottomHeight + 1));
    scrollBar->Enable(true);
  }
  // The rows follow only if the bar's value moved; otherwise the first visible row stands.
  if (scrollBar->GetFloatValue() != old) root->ScrollToScrollBarValue();
}

// The opposite direction to ScrollToScrollBarValue: the chain is given and the bar follows. The
// range is left alone, so a change in the tree's height needs UpdateScrollRange.
void ZEKHierarchyList::SyncScrollBar() {
  ZEKHierarchyList* root = GetRootList();
  ZEKItem* scrollBar = GetScrollBar();
  if (scrollBar == nullptr || root->Count() == 0) return;
  scrollBar->SetFloatValue(static_cast<float>(root->GetScrollPosition()));
  root->SetScrollIncrements(
      static_cast<float>(root->GetTopRowHeight()),
      static_cast<float>(root->GetVisibleHeight() - root->GetBottomRowHeight() + 1));
  root->InvalidateList();
}

void ZEKHierarchyList::SetScrollIncrements(float small, float large) {
  ZEKItem* scrollBar = GetScrollBar();
  if (scrollBar == nullptr) return;
  // A negative increment leaves the bar's as it was; anything from 0 up to 1 becomes 1, so that a
  // step always moves. A view of 10 over a bottom row of 20 gives a large step of -9, which is
  // skipped.
  if (small >= 0) scrollBar->SetSmallIncrement(std::max(small, 1.0f));
  if (large >= 0) scrollBar->SetLargeIncrement(std::max(large, 1.0f));
}

// Bringing an entry into view.

bool ZEKHierarchyList::IsEntryInView(int32_t index) const {
  const ZEKListEntry* entry = ElementAt(index);
  if (entry == nullptr) return false;
  // Without a bar nothing can be scrolled, so every existing entry counts as in view.
  if (GetScrollBar() == nullptr) return true;
  return ZEKGeometry::RectsMeet32(entry->GetRectInRoot(), LocalRect32(GetGeometryItem()));
}

namespace {

// The first entry of index's row line.
int32_t LineStart(const ZEKHierarchyList& level, int32_t index) {
  return index - index % level.GetColumns();
}

// The distance from the top of the tree to the top of the entry's row, as the rows are laid
// out.
int64_t RowTopInTree(const ZEKListEntry& entry) {
  // Climbs from the entry to the root, adding the offset within each level and the parent's row
  // where it is shown. The first visible rows play no part, so the result stays the same while
  // scrolling.
  int64_t top = 0;
  for (const ZEKListEntry* at = &entry; at != nullptr;) {
    const ZEKHierarchyList* level = at->GetList();
    const int32_t index = level != nullptr ? level->IndexOfEntry(*at) : -1;
    if (index < 0) break;
    top += level->GetContentOffset(index);
    at = level->GetParentEntry();
    if (at != nullptr && !at->IsRowHidden() && at->GetList() != nullptr)
      top += at->GetList()->GetEntryHeight();
  }
  return top;
}

}  // namespace

// Scrolls no further than needed: a row already whole in the view stays, one above goes to the
// top, any other to the bottom. Each way that moves or keeps a row ends with the bar brought into
// line.
void ZEKHierarchyList::ScrollEntryIntoView(int32_t index) {
  ZEKListEntry* entry = ElementAt(index);
  if (entry == nullptr) return;
  const Rect32 view = LocalRect32(GetGeometryItem());
  Rect32 rect = entry->GetRectInRoot();
  const int64_t rowHeight = GetEntryHeight();
  // For an entry with a branch just its own row has to be in view, not the children below it.
  if (entry->GetDescendFlag()) rect.bottom = ZEKGeometry::Saturate32(rect.top + rowHeight - 1);
  if (view.top <= rect.top && rect.bottom < view.bottom && ZEKGeometry::RectsMeet32(rect, view)) {
    SyncScrollBar();
    return;
  }
  if (rect.bottom <= view.top) {
    SetTopRow(LineStart(*this, index));
    SyncScrollBar();
    return;
  }
  // The row goes to the bottom of the view: the first visible row is the one at the top of a
  // whole number of rows ending with the entry's row.
  const int64_t viewHeight = int64_t{view.bottom} - view.top;
  const int64_t rowTop = RowTopInTree(*entry);
  int64_t target = rowTop;
  // With a view of 100 and rows of 30, three whole rows fit; a row at 300 gives 300 + 30 - 90 =
  // 240, so the rows at 240, 270 and 300 show. In a view lower than one row, the entry's row goes
  // to the top.
  if (viewHeight >= rowHeight) target = rowTop + rowHeight - viewHeight / rowHeight * rowHeight;
  if (target <= 0) {
    // The row asked for lies within the first viewful, so the tree goes back to its first shown
    // row.
    const Row first = ShownRowFrom(GetRootList(), 0);
    if (first.level == nullptr) return;
    MakeFirstVisible(first.level, LineStart(*first.level, first.index));
  } else {
    const Row row = FindRowAtOffset(target);
    if (row.level == nullptr) return;
    MakeFirstVisible(row.level, LineStart(*row.level, row.index));
  }
  SyncScrollBar();
}

// Offsets and coordinate spaces.

void ZEKHierarchyList::AddEntryOffset(const ZEKListEntry& entry, Rect32& rect) const {
  Point32 offset;
  AddEntryOffsetToPoint32(entry, offset);
  ZEKGeometry::OffsetRect32(rect, offset.v, offset.h);
}

// Moves the point by the entry's place in its level. In the root the place is counted from the
// first visible row, and child levels take no scrolling of their own: it reaches them through
// their root ancestor in ListToRootPoint. An entry not in this level leaves the point as it was.
void ZEKHierarchyList::AddEntryOffsetToPoint32(const ZEKListEntry& entry, Point32& point) const {
  const int64_t index = IndexOfEntry(entry);
  if (index < 0) return;
  const int64_t columns = GetColumns();
  // An unset width is the root item's, found up the whole chain of levels: only columns ask it.
  const int64_t width = columns > 1 ? GetEntryWidth() : 0;
  const int64_t height = GetEntryHeight();
  const int64_t first = IsRoot() ? std::max(firstVisibleRow_, 0) : 0;
  int64_t dv = 0;
  int64_t dh = 0;
  if (hasBranches_ == 0) {
    // Division and remainder toward zero: entries before the first visible one in its row
    // line lie to its left.
    const int64_t d = index - first;
    // With 3 columns and first row 3, index 7 gives d = 4: one column right, one line down. First
    // 4 and index 3 give d = -1: one column left on the same line.
    dh = d % columns * width;
    dv = d / columns * height;
  } else {
    dv = SumsBefore(static_cast<int32_t>(index)).extent;
    if (IsRoot() && Count() > 0) {
      const auto top = static_cast<int32_t>(std::min<int64_t>(first, Count() - 1));
      dv -= SumsBefore(top).extent + ElementAt(top)->GetHeightAboveTop();
    }
  }
  ZEKGeometry::OffsetPoint32(point, dv, dh);
}

void ZEKHierarchyList::SubtractEntryOffsetFromPoint32(const ZEKListEntry& entry,
                                                      Point32& point) const {
  Point32 offset;
  AddEntryOffsetToPoint32(entry, offset);
  // Widened before the sign changes, since the smallest 32-bit value has no positive counterpart
  // in 32 bits.
  ZEKGeometry::OffsetPoint32(point, -int64_t{offset.v}, -int64_t{offset.h});
}

// Climbs to the root; at each level the children begin below the parent's row, if that is shown,
// and at the parent's own offset. For the root itself the point stays unchanged.
void ZEKHierarchyList::ListToRootPoint(Point32& point) const {
  for (const ZEKHierarchyList* level = this; level->parentEntry_ != nullptr;) {
    const ZEKListEntry& parent = *level->parentEntry_;
    const ZEKHierarchyList* above = parent.GetList();
    if (above == nullptr) return;
    if (!parent.IsRowHidden()) ZEKGeometry::OffsetPoint32(point, above->GetEntryHeight(), 0);
    above->AddEntryOffsetToPoint32(parent, point);
    level = above;
  }
}

void ZEKHierarchyList::RootToListPoint(Point32& point) const {
  Point32 origin;
  // The list's origin in root coordinates is the whole shift, so taking it off undoes
  // ListToRootPoint.
  ListToRootPoint(origin);
  ZEKGeometry::OffsetPoint32(point, -int64_t{origin.v}, -int64_t{origin.h});
}

void ZEKHierarchyList::ListToRootRect(Rect32& rect) const {
  Point32 origin;
  ListToRootPoint(origin);
  // Rectangles move down but not sideways here, and RootToListRect matches that;
  // AddNestedEntryOffset is the one that applies both.
  ZEKGeometry::OffsetRect32(rect, origin.v, 0);
}

void ZEKHierarchyList::RootToListRect(Rect32& rect) const {
  Point32 origin;
  ListToRootPoint(origin);
  ZEKGeometry::OffsetRect32(rect, -int64_t{origin.v}, 0);
}

void ZEKHierarchyList::AddNestedEntryOffset(Rect32& rect) const {
  Point32 origin;
  ListToRootPoint(origin);
  ZEKGeometry::OffsetRect32(rect, origin.v, origin.h);
}

void ZEKHierarchyList::EntryToWindowPoint(const ZEKListEntry& entry, Point32& point) const {
  AddEntryOffsetToPoint32(entry, point);
  ListToWindowPoint(point);
}

void ZEKHierarchyList::WindowToEntryPoint(const ZEKListEntry& entry, Point32& point) const {
  // The steps of EntryToWindowPoint in reverse order: first into the list, then into the entry.
  WindowToListPoint(point);
  SubtractEntryOffsetFromPoint32(entry, point);
}

void ZEKHierarchyList::LocalToScreenPoint(ZEKPoint& point) const {
  Point32 at = ZEKGeometry::ToPoint32(point);
  ListToRootPoint(at);
  // The item works with 16-bit points, so a place far outside is clamped here and need not come
  // back the same through ScreenToLocalPoint.
  point = ZEKGeometry::ClampPoint(at);
  if (const ZEKItem* item = GetGeometryItem()) item->LocalToScreenPoint(point);
}

void ZEKHierarchyList::ScreenToLocalPoint(ZEKPoint& point) const {
  if (const ZEKItem* item = GetGeometryItem()) item->ScreenToLocalPoint(point);
  Point32 at = ZEKGeometry::ToPoint32(point);
  RootToListPoint(at);
  point = ZEKGeometry::ClampPoint(at);
}

void ZEKHierarchyList::GetContentExtent(Rect32& rect) const {
  const ZEKItem* item = GetGeometryItem();
  ZEKRect local = item != nullptr ? item->GetLocalRect() : ZEKGeometry::ZeroRect();
  // The override rectangle gives the width only when an override item, the flag and the rectangle
  // are all present; the height comes from the content either way.
  if (itemOverride_ != nullptr && useRectOverride_ != 0 && rectOverride_ != nullptr)
    local = *rectOverride_;
  rect = {0, 0, ZEKGeometry::Saturate32(GetContentHeight()), ZEKGeometry::RectWidth(local)};
}

void ZEKHierarchyList::PassOverridesTo(ZEKHierarchyList& child) const {
  // A child's own override wins. Item and rectangle go over together as shared pointers to the
  // same objects, while useRectOverride_ is not passed on.
  if (itemOverride_ == nullptr || child.itemOverride_ != nullptr) return;
  child.itemOverride_ = itemOverride_;
  child.rectOverride_ = rectOverride_;
}

// Hit testing, in root coordinates.

ZEKListEntry* ZEKHierarchyList::FindEntryAtPoint(Point32 point) {
  ZEKHierarchyList* level = this;
  const Rect32 area = LocalRect32(GetGeometryItem());
  while (level != nullptr) {
    ZEKHierarchyList* next = nullptr;
    for (int32_t i = std::max(level->firstVisibleRow_, 0); i < level->Count(); ++i) {
      ++Counters().scrollSteps;
      ZEKListEntry* entry = level->ElementAt(i);
      if (!entry->IsEnabled()) continue;
      const Rect32 rect = entry->GetRectInRoot();
      // Shifts the test by one: edges 0 and 100 accept a point from -1 to 99.
      // FindEntryAtPointOnLevel tests the point unshifted.
      const int64_t h = int64_t{point.h} + 1;
      const bool hit =
          rect.left <= h && h <= rect.right && rect.top <= point.v && point.v <= rect.bottom;
      if (!hit) {
        // Entries are taken in their laid-out order, so the first miss outside the item ends the
        // search instead of running through the rest of a long level.
        if (!ZEKGeometry::RectsMeet32(rect, area)) return nullptr;
        continue;
      }
      ZEKHierarchyList* child = entry->GetChildList();
      if (child == nullptr || !entry->IsExpanded() || !entry->GetDescendFlag()) return entry;
      // Within the height of its own row the branch itself is hit; below that the search goes on
      // among its children.
      if (!entry->IsRowHidden() && point.v <= int64_t{rect.top} + level->GetEntryHeight())
        return entry;
      next = child;
      break;
    }
    level = next;
  }
  return nullptr;
}

// Does not go down into branches: a point over a child's row gives the entry of this level whose
// rectangle holds it.
ZEKListEntry* ZEKHierarchyList::FindEntryAtPointOnLevel(Point32 point) {
  const Rect32 area = LocalRect32(GetGeometryItem());
  for (int32_t i = std::max(firstVisibleRow_, 0); i < Count(); ++i) {
    ZEKListEntry* entry = ElementAt(i);
    if (!entry->IsEnabled()) continue;
    const Rect32 rect = entry->GetRectInRoot();
    if (rect.left <= point.h && point.h <= rect.right && rect.top <= point.v &&
        point.v <= rect.bottom) {
      return entry;
    }
    if (!ZEKGeometry::RectsMeet32(rect, area)) return nullptr;
  }
  return nullptr;
}
