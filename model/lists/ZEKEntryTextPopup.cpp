// The full-text popup of flat list entries whose text does not fit their row.
#include <memory>

#include "frame/Geometry.h"
#include "model/dialogs/EntryPopup.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/WatchedDialog.h"
#include "model/dialogs/WatchedItem.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/lists/FullTextPopupOption.h"
#include "model/lists/ZEKEntry.h"
#include "model/lists/ZEKEntryPopupDisplay.h"
#include "model/lists/ZEKList.h"

namespace {

// The entry whose text the popup shows; compared, never read.
const ZEKEntry* showingEntry = nullptr;

}  // namespace

bool ZEKEntry::IsShowingTextPopup() const {
  return showingEntry == this;
}

// The tracker's point is in the list item's coordinates. It goes through screen coordinates into
// the entry's own, so that it can be compared with cachedRect_.
void ZEKEntry::TrackTextPopup(ZEKTracker* tracker) {
  if (tracker == nullptr || !FullTextPopup::IsEnabled()) return;
  ZEKPoint point = tracker->GetPoint();
  ZEKItem* item = list_->GetItem();
  if (item != nullptr) item->LocalToScreenPoint(point);
  ScreenToLocalPoint(point);
  const ZEKRect text = ZEKGeometry::InsetRect(cachedRect_, FullTextPopup::kTextInset);
  if (!truncated_ || !ZEKGeometry::IsPointInRect(point, text)) {
    ShowTextPopup(false);
    return;
  }
  if (tracker->TestAction(TrackerAction::kMouseDown)) {
    ShowTextPopup(false);
    return;
  }
  // The popup already belongs to this entry, so further mouse moves over the text neither run it
  // again nor move the focus.
  if (IsShowingTextPopup()) return;
  // Both watchers are made before the popup runs, because the run may end the entry, its list or
  // its dialog. After it only these locals are used, no member.
  const WatchedItem listItem(item);
  const WatchedDialog dialog(item != nullptr ? item->GetParentDialog() : nullptr);
  ShowTextPopup(true);
  ZEKItem* focus = listItem.Get();
  if (ZEKDialog* owner = dialog.Get(); owner != nullptr && focus != nullptr) {
    owner->SetFocusItem(focus);
  }
}

void ZEKEntry::ShowTextPopup(bool show) {
  const ZEKString text = text_;
  const ZEKRect cached = cachedRect_;
  ZEKEntryPopupDisplay* popup = list_->GetTextPopup();
  if (popup == nullptr && show) {
    // The list owns the popup. It is made at the first showing and then kept, and each later entry
    // gives it its own text, bounds and selected look.
    list_->SetTextPopup(std::make_unique<ZEKEntryPopupDisplay>(text, cached, 0));
    popup = list_->GetTextPopup();
  }
  if (popup == nullptr || !show) {
    if (popup != nullptr) HideEntryPopup(popup);
    showingEntry = nullptr;
    return;
  }
  popup->SetText(text);
  ZEKRect screen = cached;
  LocalToScreenRect(screen);
  popup->SetBoundsRect(screen);
  popup->SetSelectedLook(IsSelected());
  // Set before the run, so that IsShowingTextPopup already answers true while the popup is up.
  showingEntry = this;

  ZEKItem* listItem = list_->GetItem();
  const WatchedDialog dialog(listItem != nullptr ? listItem->GetParentDialog() : nullptr);
  // The focus to give back, unless a click makes it the list's.
  WatchedItem focus(dialog.Get() != nullptr ? dialog.Get()->GetFocusItem() : nullptr);
  const WatchedItem owner(listItem);
  const ZEKSpace::CallbackTarget* handle = GetRef();
  const bool clicked = ShowEntryPopup(popup, true);
  // The run may have ended the entry, its list or its dialog.
  if (!IsAlive(this, handle)) return;
  // A click on a selected row sends nothing. Otherwise the two notifications go out in this order,
  // with a life check between them, since the first procedure may destroy the entry. After the
  // second, only locals are read.
  if (clicked && !IsSelected()) {
    SelectOnly();
    SendNotify(kIntermediateChangedNotifier);
    if (!IsAlive(this, handle)) return;
    SendNotify(kUserChangedNotifier);
    focus.Set(owner.Get());
  }
  ZEKDialog* live = dialog.Get();
  if (live != nullptr) live->SetFocusItem(focus.Get());
}
