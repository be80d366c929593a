/*
 * Gives a list box its rows: the item creates a flat ZEKList, owns it and deletes it. DefaultInit
 * has to succeed before rows can be drawn, tracked or looked up, because those overrides use the
 * list pointer unchecked. Activate and SetBoundsRect do check it and still do their base work
 * without a list. Bounds are kept in step by passing each new rectangle on to the list.
 */
#include "carbon/items/ZEKListItem.h"

#include <new>

#include "frame/ErrorCodes.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKList.h"

ZEKListItem::ZEKListItem(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                         uintptr_t userData, uint32_t options)
    : ZEKListAreaItem(dialog, id, ZEKItemType::kListBox, bounds, initProc, userData, options) {}

ZEKListItem::~ZEKListItem() {
  // Runs while the list and this class's overrides are still in place; once the base destructors
  // run, virtual calls no longer reach this class.
  BeginDestroy();
  delete list_;
  list_ = nullptr;
}

KXErr ZEKListItem::DefaultInit() {
  try {
    list_ = new ZEKList(this);
  } catch (const std::bad_alloc&) {
    return kErrListOutOfMemory;
  }
  // Rows are as high as a line of the item's font in the window.
  if (const int32_t rowHeight = FontRowHeight(); rowHeight != 0) list_->SetEntryHeight(rowHeight);
  list_->SetBoundsRect(GetBoundsRect());
  list_->SetDefaultEntryTextRect();
  return 0;
}

ZEKVirtualBase* ZEKListItem::KeyEntry(bool orFirst) {
  ZEKEntry* entry = list_->GetActiveEntry();
  if (entry == nullptr && orFirst) entry = list_->GetEntryAtIndex(0);
  return entry;
}

ZEKVirtualBase* ZEKListItem::EntryAtPoint(ZEKPoint point) {
  return list_->FindEntryAtPoint(point);
}

bool ZEKListItem::TrackRows(ZEKTracker& tracker) {
  return list_->TrackEntries(&tracker) != 0;
}

void ZEKListItem::DrawRows(ZEKDrawer& drawer) {
  list_->Draw(&drawer);
}

int32_t ZEKListItem::Activate(bool on) {
  if (list_ != nullptr) {
    list_->InvalidateItemEdges();
    if (ZEKEntry* entry = list_->GetActiveEntry()) {
      // A change not reported yet is reported when the list loses the focus; the notify
      // procedure may destroy the item.
      if (!on && list_->IsNotifyPending()) {
        // Taken before the procedure runs, because a destroyed item can no longer be asked for it.
        // If the item is gone, the return skips the pending flag and the base call, which would
        // both use freed memory.
        const ZEKSpace::CallbackTarget* handle = GetRef();
        entry->Notify(nullptr);
        if (!IsAlive(this, handle)) return 0;
      }
      list_->SetNotifyPending(false);
    }
  }
  return ZEKEdgeItem::Activate(on);
}

void ZEKListItem::SetBoundsRect(const ZEKRect& rect) {
  ZEKItem::SetBoundsRect(rect);
  if (list_ != nullptr) list_->SetBoundsRect(rect);
}
