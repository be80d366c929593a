#include "carbon/drawing/MacDrawer.h"
#include "carbon/items/ListDrawing.h"
#include "carbon/windows/HostPortHolder.h"
#include "frame/Geometry.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/drawing/ZEKDrawerSavers.h"
#include "model/lists/ZEKList.h"

namespace {

// The entry's row in the window's coordinates, as its dialog draws and clips.
ZEKRect EntryWindowRect(const ZEKEntry& entry, const ZEKDialog& dialog) {
  ZEKRect rect = entry.GetLocalRect();
  entry.LocalToScreenRect(rect);
  dialog.ScreenToLocalRect(rect);
  return rect;
}

// Fills what the rows leave of the drawer's bounds: the rest of the row after the last entry,
// then everything below it.
void FillBelowRows(ZEKDrawer& drawer, ZEKRect row) {
  const ZEKRect bounds = drawer.GetBoundsRect();
  row.right = bounds.right;
  if (row.left < row.right && row.top < bounds.bottom) drawer.FillRect(row);
  const ZEKRect below{row.bottom, bounds.left, bounds.bottom, bounds.right};
  if (below.top < below.bottom && below.left < below.right) drawer.FillRect(below);
}

}  // namespace

void ZEKList::OnEntrySelected(ZEKEntry* entry) {
  if (multiSelect_ == 0 && entry != nullptr) activeEntry_ = entry;
}

void ZEKList::Draw(ZEKDrawer* drawer) {
  if (drawer == nullptr || item_ == nullptr) return;
  ZEKDialog* dialog = item_->GetParentDialog();
  if (dialog == nullptr) return;
  ZEKItem* owner = GetOwnerItem();
  HostPortHolder port(owner->GetPluginRef());
  const ZEKSpace::CallbackTarget* handle = GetRef();
  const int32_t first = GetFirstVisibleIndex();
  firstDrawnIndex_ = first;
  if (owner->IsActive()) {
    const ZEKRect bounds = drawer->GetBoundsRect();
    drawer->DrawRect(bounds);
    drawer->ClipRect(ZEKGeometry::InsetRect(bounds, 1));
  }
  int32_t n = 0;
  // The row drawer shares the port and leaves its clip behind: the fill needs the list's own.
  ZEKRect clip{};
  drawer->GetClipRect(clip);
  {
    MacDrawer rows(drawer->GetPort(), item_->GetBoundsRect(), item_->GetFont(),
                   item_->IsRomanInputForced(), DrawerPort::kKeepCurrent,
                   DrawerClip::kInsidePortClip);
    const int32_t visible = GetVisibleCount();
    for (; n < visible; ++n) {
      ZEKEntry* entry = GetEntryAtIndex(first + n);
      if (entry == nullptr) break;
      rows.SetBoundsRect(EntryWindowRect(*entry, *dialog));
      // Each row draws in its own coordinates, inside the list's clip.
      rows.ClipRect(rows.GetBoundsRect());
      DrawEntryIfVisible(entry, &rows);
      // A procedure may have destroyed the list while the row drew.
      if (!IsAlive(this, handle)) return;
    }
  }
  drawer->ClipRect(clip);
  drawer->SetColor(static_cast<uint32_t>(GetBackgroundColor()));
  ZEKRect row;
  GetIndexRect(n, row);
  FillBelowRows(*drawer, row);
  if (ZEKItem* scrollBar = LiveScrollBar()) scrollBar->SetFloatValue(static_cast<float>(first));
}

void ZEKList::DrawEntryIfVisible(ZEKEntry* entry, ZEKDrawer* drawer) {
  if (entry == nullptr || drawer == nullptr || item_ == nullptr) return;
  ZEKDialog* dialog = item_->GetParentDialog();
  if (dialog == nullptr) return;
  if (!ListDrawing::MeetsVisibleRegion(item_->GetWindowRef(), EntryWindowRect(*entry, *dialog)))
    return;
  ZEKDrawerStateSaver saved(*drawer);
  entry->Draw(drawer);
}

void ZEKList::RemoveEntry(int32_t index) {
  ZEKEntry* entry = DetachEntryAt(index);
  if (entry == nullptr) return;
  delete entry;
  if (item_ != nullptr) item_->Invalidate();
  UpdateScrollRange();
}

void ZEKList::RemoveEntryObject(ZEKEntry* entry) {
  if (entry == nullptr || !DetachEntry(*entry)) return;
  if (item_ != nullptr) item_->Invalidate();
  UpdateScrollRange();
}

void ZEKList::InvalidateItemEdges() {
  if (item_ != nullptr) ListDrawing::InvalidateItemEdges(*item_);
}
