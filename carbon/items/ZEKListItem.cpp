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
  BeginDestroy();
  delete list_;
  list_ = nullptr;
}

ZEKVirtualBase* ZEKListItem::HandleMouseDown(ZEKTracker* tracker) {
  if (tracker == nullptr || list_ == nullptr) return this;
  if (tracker->TestAction(TrackerAction::kCharacter)) {
    if (ZEKEntry* active = list_->GetActiveEntry()) return active;
  }
  // The tracker's point is the window's here; rows are found in the item's own coordinates.
  const ZEKPoint saved = tracker->LocalizePoint(*this);
  ZEKEntry* entry = list_->FindEntryAtPoint(tracker->GetPoint());
  tracker->SetPoint(saved);
  if (entry == nullptr) return this;
  tracker->SetEntryInside(true);
  return entry;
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

void ZEKListItem::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  if (IsVisible() && list_ != nullptr) {
    list_->Draw(drawer);
    return;
  }
  drawer->SetColor(kHiddenColor);
  drawer->FillRect(drawer->GetBoundsRect());
}

bool ZEKListItem::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr || list_ == nullptr || !IsVisible() || !IsEnabled()) return false;
  if (tracker->TestAction(TrackerAction::kCharacter)) {
    ZEKEntry* entry = list_->GetActiveEntry();
    if (entry == nullptr) entry = list_->GetEntryAtIndex(0);
    return entry != nullptr && entry->Track(tracker);
  }
  ZEKEntry* entry = list_->FindEntryAtPoint(tracker->GetPoint());
  if (entry == nullptr && tracker->TestAction(TrackerAction::kMouseDown))
    ActivateWith(tracker, true);
  if (entry != nullptr && IsReentry(*tracker)) {
    ReenterAt(*tracker);
    return false;
  }
  if ((GetItemStyle() & kOwnTrackingStyle) != 0) return false;
  return list_->TrackEntries(tracker) != 0;
}

int32_t ZEKListItem::Activate(bool on) {
  if (list_ != nullptr) {
    list_->InvalidateItemEdges();
    if (ZEKEntry* entry = list_->GetActiveEntry()) {
      // A change not reported yet is reported when the list loses the focus; the notify
      // procedure may destroy the item.
      if (!on && list_->IsNotifyPending()) {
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
