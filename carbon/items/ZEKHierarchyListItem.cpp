#include "carbon/items/ZEKHierarchyListItem.h"

#include <new>

#include "frame/ErrorCodes.h"
#include "model/dialogs/ItemTypeNames.h"
#include "model/lists/Rect32.h"
#include "model/lists/ZEKHierarchyList.h"

ZEKHierarchyListItem::ZEKHierarchyListItem(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                           InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKListAreaItem(dialog, id, ZEKItemType::kHierarchyListBox, bounds, initProc, userData,
                      options) {}

ZEKHierarchyListItem::~ZEKHierarchyListItem() {
  BeginDestroy();
  delete list_;
  list_ = nullptr;
}

KXErr ZEKHierarchyListItem::DefaultInit() {
  try {
    list_ = new ZEKHierarchyList(this, nullptr);
  } catch (const std::bad_alloc&) {
    return kErrListOutOfMemory;
  }
  // Rows are as high as a line of the item's font in the window.
  if (const int32_t rowHeight = FontRowHeight(); rowHeight != 0) list_->SetEntryHeight(rowHeight);
  list_->LayoutInRect(GetBoundsRect());
  list_->SetDefaultEntryTextRect();
  return 0;
}

int32_t ZEKHierarchyListItem::Activate(bool on) {
  if (list_ != nullptr) list_->InvalidateItemEdges();
  return ZEKListAreaItem::Activate(on);
}

void ZEKHierarchyListItem::SetBoundsRect(const ZEKRect& rect) {
  ZEKItem::SetBoundsRect(rect);
  if (list_ != nullptr) list_->LayoutInRect(rect);
}

ZEKVirtualBase* ZEKHierarchyListItem::KeyEntry(bool orFirst) {
  ZEKListEntry* entry = list_->GetDeepActiveEntry();
  if (entry == nullptr && orFirst) entry = list_->GetEntryAtIndex(0);
  return entry;
}

ZEKVirtualBase* ZEKHierarchyListItem::EntryAtPoint(ZEKPoint point) {
  return list_->FindEntryAtPoint(ZEKGeometry::ToPoint32(point));
}

bool ZEKHierarchyListItem::TrackRows(ZEKTracker& tracker) {
  return list_->TrackEntries(&tracker);
}

void ZEKHierarchyListItem::DrawRows(ZEKDrawer& drawer) {
  // The tree draws with this item and its own rectangle as the geometry while it draws here.
  const ZEKRect local = GetLocalRect();
  list_->SetItemOverride(this);
  list_->SetRectOverride(&local);
  list_->SetUseRectOverride(true);
  const ZEKSpace::CallbackTarget* handle = GetRef();
  list_->Draw(&drawer);
  // A row's procedure may have destroyed the item, and the tree with it.
  if (!IsAlive(this, handle) || list_ == nullptr) return;
  list_->SetUseRectOverride(false);
  list_->SetItemOverride(nullptr);
  list_->SetRectOverride(nullptr);
}
