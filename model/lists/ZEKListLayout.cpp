// The list's rows in the item: columns, visible rows, the scroll bar, row geometry, the rows'
// invalidation and the item's tracking of its rows.
#include <algorithm>
#include <cmath>

#include "frame/Geometry.h"
#include "handles/Verify.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/lists/ZEKList.h"

namespace {

// Division and remainder rounding toward minus infinity, so rows above the first visible one
// lie above it in every column.
int64_t FloorDiv(int64_t a, int64_t b) {
  // C++ division truncates toward zero: -1 / 3 gives 0, which is lowered to -1 here. b must not be
  // 0.
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t FloorMod(int64_t a, int64_t b) {
  // For a positive b the result lies in 0 to b - 1: -1 with 3 columns gives 2, the last column of
  // the row above.
  return a - FloorDiv(a, b) * b;
}

ZEKItem* ModelItemOf(ZEKItemRef ref) {
  return ZEKSpace::VerifyItemRef(ref)->GetModelItem();
}

ZEKList* ListOfScrollBar(ZEKItem& scrollBar) {
  // SetScrollBar stores the list's handle in the user data, and UnlinkScrollBar resets it to 0.
  return ZEKList::FromRef(reinterpret_cast<ZEKListRef>(scrollBar.GetUserData()));
}

}  // namespace

int32_t ZEKList::GetVisibleCount() const {
  // Multiplied in 64 bits, then capped, so a huge row count cannot overflow.
  const int64_t count = int64_t{visibleRows_} * GetColumns();
  return static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
}

ZEKItem* ZEKList::LiveScrollBar() const {
  // The stored handle is checked first, so a scroll bar that has been destroyed counts as none.
  return scrollBar_ != nullptr && ZEKItem::IsAlive(scrollBar_, scrollBarHandle_) ? scrollBar_
                                                                                 : nullptr;
}

ZEKItem* ZEKList::GetScrollBar() const {
  return LiveScrollBar();
}

int32_t ZEKList::GetFirstVisibleIndex() const {
  const ZEKItem* scrollBar = LiveScrollBar();
  if (scrollBar == nullptr) return 0;
  const int32_t columns = GetColumns();
  const auto value = static_cast<int64_t>(const_cast<ZEKItem*>(scrollBar)->GetFloatValue());
  // Rounds down to the start of a row: a value of 7 with 3 columns gives 6.
  return static_cast<int32_t>(
      std::clamp<int64_t>(FloorDiv(value, columns) * columns, 0, INT32_MAX));
}

bool ZEKList::IsIndexVisible(int32_t index) const {
  ZEKItem* scrollBar = LiveScrollBar();
  // Without a scroll bar every index counts as visible.
  if (scrollBar == nullptr) return true;
  const auto value = static_cast<int64_t>(scrollBar->GetFloatValue());
  return value <= index && index < value + GetVisibleCount();
}

// Scrolls no further than needed for an index just below the view, and not at all for a visible
// one. Rows further down are brought toward the top, as far as the end of the list allows.
void ZEKList::ScrollToIndex(int32_t index) {
  ZEKItem* scrollBar = LiveScrollBar();
  if (scrollBar == nullptr) return;
  const int64_t first = GetFirstVisibleIndex();
  const int64_t visible = GetVisibleCount();
  const int64_t columns = GetColumns();
  int64_t value;
  if (index < first) {
    value = index;
  } else if (index > first + visible - 1) {
    if (index > first + visible + columns - 1) {
      // The second term is the last useful row start. With 3 columns, 12 visible entries and 30 in
      // all, it is 3 * (20 / 3) = 18, so index 20 scrolls to 18 and entries 18 to 29 show.
      value =
          std::min<int64_t>(index, columns * FloorDiv(columns + Count() - visible - 1, columns));
    } else {
      // The index lies in the first row below the view, so one row is enough.
      value = first + columns;
    }
  } else {
    return;
  }
  if (columns > 1)
    value = std::min<int64_t>(FloorMod(first, columns) + FloorDiv(value, columns) * columns, index);
  scrollBar->SetFloatValue(static_cast<float>(value));
  if (item_ != nullptr) {
    item_->ClearNeedsUpdate();
    item_->Invalidate();
  }
}

void ZEKList::UpdateScrollRange() {
  ZEKItem* scrollBar = LiveScrollBar();
  if (scrollBar == nullptr) return;
  const int64_t columns = GetColumns();
  const int64_t count = Count();
  int64_t hidden = count - int64_t{visibleRows_} * columns;
  // An incomplete last row counts as a full one. With 20 entries, 3 columns and 4 rows, 20 - 12 =
  // 8 becomes 9, so the last position starts at entry 9 and shows the rest.
  if (count % columns != 0) hidden += columns - count % columns;
  if (hidden < 1) {
    // Everything fits, so the list goes back to its start and the bar is disabled.
    scrollBar->SetFloatValue(0.0f);
    scrollBar->Enable(false);
    return;
  }
  scrollBar->SetFloatMax(static_cast<float>(hidden));
  // A list that has shrunk may leave the old value beyond the new maximum.
  const float value = std::clamp(scrollBar->GetFloatValue(), 0.0f, static_cast<float>(hidden));
  scrollBar->SetFloatValue(value);
  scrollBar->SetSmallIncrement(static_cast<float>(std::max<int64_t>(1, columns)));
  // A page is one row less than the view, so one row stays in sight: 4 rows of 3 columns move by
  // 9.
  scrollBar->SetLargeIncrement(
      static_cast<float>(std::max<int64_t>(1, (int64_t{visibleRows_} - 1) * columns)));
  scrollBar->Enable(true);
}

void ZEKList::UnlinkScrollBar() {
  // Only a living bar is touched; for a dead one just the two fields are cleared.
  if (ZEKItem* previous = LiveScrollBar()) {
    previous->SetUserData(0);
    previous->SetNotifyProc(nullptr);
    previous->SetDestroyProc(nullptr);
  }
  scrollBar_ = nullptr;
  scrollBarHandle_ = nullptr;
}

void ZEKList::SetScrollBar(ZEKItem* scrollBar) {
  // The old bar is released first, so it can no longer call back into this list. Passing null only
  // unlinks.
  UnlinkScrollBar();
  if (scrollBar == nullptr) return;
  scrollBar_ = scrollBar;
  scrollBarHandle_ = scrollBar->GetRef();
  UpdateScrollRange();
  // The scroll bar names the list by its handle, which can be checked before it is used.
  scrollBar->SetUserData(reinterpret_cast<uintptr_t>(GetListRef()));
  scrollBar->SetNotifyProc(&ScrollBarNotifyProc);
  scrollBar->SetDestroyProc(&ScrollBarDestroyProc);
}

void ZEKList::ScrollBarNotifyProc(ZEKItemRef scrollBarRef, ZEKNotifierRef notifier) {
  try {
    if (!ZEKSpace::VerifyNotifierRef(notifier)->IsNotifierType(kIntermediateChangedNotifier)) {
      return;
    }
    ZEKItem* scrollBar = ModelItemOf(scrollBarRef);
    ZEKList* list = ListOfScrollBar(*scrollBar);
    // A bar that the list has since replaced must not move it.
    if (list == nullptr || list->LiveScrollBar() != scrollBar) return;
    const int32_t first = list->GetFirstVisibleIndex();
    // The value moved, but not as far as another row, so the bar snaps back: drawn from 6 with 3
    // columns, a value of 7 returns to 6. Otherwise the rows are redrawn at once.
    if (list->firstDrawnIndex_ == first &&
        scrollBar->GetFloatValue() != static_cast<float>(first)) {
      scrollBar->SetFloatValue(static_cast<float>(first));
    } else if (list->item_ != nullptr) {
      list->item_->Invalidate();
      list->item_->Update();
    }
  } catch (...) {
    // A stale scroll bar or list: nothing to show.
  }
}

void ZEKList::ScrollBarDestroyProc(ZEKItemRef scrollBarRef) {
  try {
    ZEKItem* scrollBar = ModelItemOf(scrollBarRef);
    ZEKList* list = ListOfScrollBar(*scrollBar);
    // The bar is being destroyed, so the list only forgets it and calls nothing on it.
    if (list != nullptr && list->scrollBar_ == scrollBar) {
      list->scrollBar_ = nullptr;
      list->scrollBarHandle_ = nullptr;
    }
  } catch (...) {
    // The list is gone already.
  }
}

// Columns and rows must be set before the scroll range, which is computed from them, and the range
// before scrolling to the selection.
void ZEKList::SetBoundsRect(const ZEKRect& rect) {
  const int64_t width = int64_t{ZEKGeometry::RectWidth(rect)} + divided_;
  const int64_t height = ZEKGeometry::RectHeight(rect);
  const int64_t entryWidth = GetEntryWidth();
  const int64_t entryHeight = GetEntryHeight();
  columns_ = 1;
  if (multiColumn_ != 0 && entryWidth > 0) {
    columns_ = static_cast<int32_t>(std::clamp<int64_t>(width / entryWidth, 1, INT32_MAX));
  }
  int64_t rows = 0;
  if (entryHeight > 0) {
    // A divided list counts whole rows with one unit of height to spare: 79 with entries of 20
    // gives 4. Otherwise the count is rounded to the nearest: 50 gives 3 and 49 gives 2.
    rows = divided_ != 0
               ? (height + 1) / entryHeight
               : static_cast<int64_t>(std::floor(
                     static_cast<double>(height) / static_cast<double>(entryHeight) + 0.5));
  }
  visibleRows_ = static_cast<int32_t>(std::clamp<int64_t>(rows, 0, INT32_MAX));
  UpdateScrollRange();
  if (CountSelectedEntries() > 0) {
    // The last selected entry is scrolled to first and the first one after it, so the first wins
    // when both do not fit.
    ScrollToIndex(GetSelectedEntryAtIndex(CountSelectedEntries() - 1)->GetIndex());
    ScrollToIndex(GetSelectedEntryAtIndex(0)->GetIndex());
  }
}

// Measured from entry 0, without the scroll position. With 3 columns and entries 100 wide and 20
// high, n = 7 is row 2, column 1: left 100, top 40, right 200, bottom 60.
void ZEKList::GetIndexRect(int32_t n, ZEKRect& rect) const {
  const int64_t columns = GetColumns();
  const int64_t top = FloorDiv(n, columns) * GetEntryHeight();
  const int64_t left = FloorMod(n, columns) * GetEntryWidth();
  rect = ZEKGeometry::MakeRect(left, top, left + GetEntryWidth(), top + GetEntryHeight());
}

void ZEKList::ScreenToEntryPoint(const ZEKEntry& entry, ZEKPoint& point) const {
  ScreenToLocalPoint(point);
  const int64_t columns = GetColumns();
  // The distance from the first visible entry is negative for entries scrolled off above. With 3
  // columns, -1 means column 2 of the row just above the view.
  const int64_t d = int64_t{entry.GetIndex()} - GetFirstVisibleIndex();
  point = ZEKGeometry::MakePoint(point.h - FloorMod(d, columns) * GetEntryWidth(),
                                 point.v - FloorDiv(d, columns) * GetEntryHeight());
}

void ZEKList::EntryToScreenPoint(const ZEKEntry& entry, ZEKPoint& point) const {
  const int64_t columns = GetColumns();
  const int64_t d = int64_t{entry.GetIndex()} - GetFirstVisibleIndex();
  // The reverse of ScreenToEntryPoint, so the entry's offset is added before the conversion to the
  // screen.
  point = ZEKGeometry::MakePoint(point.h + FloorMod(d, columns) * GetEntryWidth(),
                                 point.v + FloorDiv(d, columns) * GetEntryHeight());
  LocalToScreenPoint(point);
}

void ZEKList::EndBulkChange() {
  // Only the end of the outermost bulk change goes on; nested ones just lower the depth.
  if (--bulkDepth_ > 0) return;
  const bool many = bulkRows_ > kBulkRows;
  bulkRows_ = 0;
  if (many && item_ != nullptr) item_->Invalidate();
}

void ZEKList::InvalidateEntry(ZEKEntry* entry) {
  // Within a bulk change the first kBulkRows calls still mark their rows. Later ones are only
  // counted, and EndBulkChange then invalidates the whole item once.
  if (bulkDepth_ > 0 && ++bulkRows_ > kBulkRows) return;
  if (entry == nullptr || item_ == nullptr || item_->GetWindowRef() == nullptr) return;
  const ZEKDialog* dialog = item_->GetParentDialog();
  if (dialog == nullptr || !dialog->IsVisible() || !item_->IsVisible()) return;
  ZEKRect rect = entry->GetLocalRect();
  // Entry and item have different origins, so the rectangle passes through screen coordinates.
  entry->LocalToScreenRect(rect);
  item_->ScreenToLocalRect(rect);
  item_->ClearNeedsUpdate();
  // A row scrolled out of the item must not mark what lies beside the item.
  const ZEKRect inside = ZEKGeometry::SectRect(rect, item_->GetLocalRect());
  if (ZEKGeometry::IsZeroSizeRect(inside)) return;
  item_->InvalidateRect(inside);
}

int32_t ZEKList::TrackEntries(ZEKTracker* tracker) {
  if (tracker == nullptr) return 0;
  const int32_t action = tracker->GetAction();
  if (action == TrackerAction::kMove || action == TrackerAction::kEnter ||
      action == TrackerAction::kLeave) {
    return 0;
  }
  bool changed = false;
  // The entry to be notified at the end: the active one, or else the first selected entry found
  // below.
  ZEKEntry* reference = activeEntry_;
  if (reference != nullptr) {
    reference->Activate(false);
    changed = true;
  }
  const ZEKEntry* hit = FindEntryAtPoint(tracker->GetPoint());
  const ZEKItem* owner = GetOwnerItem();
  // With kStyleDeselectOutside set, a click that hits no entry leaves the selection alone.
  const bool deselectOutside =
      owner == nullptr || (owner->GetItemStyle() & kStyleDeselectOutside) == 0;
  if (hit != nullptr || deselectOutside) {
    const bool button = tracker->TestModifiers(TrackerModifier::kButton);
    // Read before the loop, since deselecting may change the count; the loop stops once this many
    // selected entries have been seen.
    int32_t remaining = CountSelectedEntries();
    for (int32_t i = 0; i < Count() && remaining > 0; ++i) {
      ZEKEntry* entry = GetEntryAtIndex(i);
      if (!entry->IsSelected()) continue;
      --remaining;
      if (button) entry->Select(false);
      changed = true;
      if (reference == nullptr) reference = entry;
    }
  }
  if (changed) {
    if (item_ != nullptr) item_->Invalidate();
    // One notification stands for the whole change, however many entries were deselected.
    if (reference != nullptr) reference->Notify(nullptr);
  }
  return 0;
}
