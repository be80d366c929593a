// The full-text popup of tree entries whose text does not fit their row.
#include "frame/Geometry.h"
#include "frame/NoCopy.h"
#include "frame/ZEKPlatformServices.h"
#include "model/dialogs/EntryPopup.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/WatchedDialog.h"
#include "model/dialogs/WatchedItem.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/lists/FullTextPopupOption.h"
#include "model/lists/ZEKEntryPopupDisplay.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"
#include "model/lists/ZEKTreeSelection.h"

namespace {

using ZEKTreeSelection::ClickRule;

// The entry whose text the popup shows; compared, never read.
const ZEKListEntry* showingEntry = nullptr;

// Sets the entry's descend flag for one hit test.
class DescendScope : public Tessel::NoCopy {
 public:
  // The old flag is saved rather than assumed false, and the destructor puts it back however the
  // block is left.
  explicit DescendScope(ZEKListEntry& entry) : entry_(entry), saved_(entry.GetDescendFlag()) {
    entry_.SetDescendFlag(true);
  }
  ~DescendScope() { entry_.SetDescendFlag(saved_); }

 private:
  ZEKListEntry& entry_;
  bool saved_;
};

// What a click in the popup tells: selecting rules report an intermediate and a final change,
// Shift on the anchor a final one only; true when the click selected.
bool ReportClick(ZEKListEntry& target, ClickRule rule) {
  // Taken before the first notification, whose procedure may end the entry. The second one is sent
  // only while this handle still proves the entry alive.
  const ZEKSpace::CallbackTarget* handle = target.GetRef();
  switch (rule) {
    case ClickRule::kToggledOn:
    case ClickRule::kRange:
    case ClickRule::kSelected:
      target.SendNotify(kIntermediateChangedNotifier);
      if (ZEKListEntry::IsAlive(&target, handle)) target.SendNotify(kUserChangedNotifier);
      return true;
    case ClickRule::kAnchor:
      target.Notify(nullptr);
      return true;
    default:
      // Nothing was selected, so the caller gives the focus back to the item that had it.
      return false;
  }
}

}  // namespace

bool ZEKListEntry::IsShowingFullTextPopup() const {
  return showingEntry == this;
}

// Finds the entry under the mouse, then opens the popup only if the mouse is on its inset text,
// that text is truncated, no button press is being tracked and the popup does not show this entry
// already.
void ZEKListEntry::TrackFullTextPopup(ZEKTracker* tracker) {
  ZEKHierarchyList* level = GetList();
  if (tracker == nullptr || level == nullptr || !FullTextPopup::IsEnabled()) return;
  const ZEKItem* root = level->GetRootItem();
  if (root == nullptr) return;
  const ZEKPoint mouse = ZEKPlatformServices::Get().GetGlobalMouse();
  ZEKListEntry* target = this;
  // An expanded branch covers its children's rows too, so the hit test looks for the entry really
  // under the mouse. If it finds none, this entry stays the target.
  if (IsExpanded() && !GetDescendFlag()) {
    ZEKPoint inRoot = mouse;
    root->ScreenToLocalPoint(inRoot);
    const DescendScope descend(*this);
    if (ZEKListEntry* found = level->FindEntryAtPoint(Point32{inRoot.v, inRoot.h})) target = found;
  }
  ZEKPoint inTarget = mouse;
  target->ScreenToLocalPoint(inTarget);
  const ZEKRect text = ZEKGeometry::InsetRect(target->GetCachedRect(), FullTextPopup::kTextInset);
  if (ZEKGeometry::IsPointInRect(inTarget, text) && target->IsTruncated() &&
      !tracker->TestAction(TrackerAction::kMouseDown) && !target->IsShowingFullTextPopup()) {
    ShowFullTextPopup(target, true, tracker);
  }
}

void ZEKListEntry::ShowFullTextPopup(ZEKListEntry* target, bool show, ZEKTracker* tracker) {
  // The popup belongs to the root list, so entries at every depth of a tree share one.
  ZEKHierarchyList* root = target != nullptr ? target->GetRootList() : nullptr;
  if (root == nullptr) return;
  ZEKEntryPopupDisplay* popup = root->GetFullTextPopup();
  if (popup == nullptr && show) {
    ZEKRect rect = target->GetCachedRect();
    // Widened before the subtraction, so a top already at the 16-bit minimum stays there instead
    // of wrapping.
    rect.top = ZEKGeometry::ClampToShort(int32_t{rect.top} - 1);
    popup = new ZEKEntryPopupDisplay(target->GetText(), rect, 0);
    root->SetFullTextPopup(popup);
  }
  if (popup == nullptr || !show) {
    // Hiding keeps the popup object with the root list for the next show.
    if (popup != nullptr) HideEntryPopup(popup);
    showingEntry = nullptr;
    return;
  }
  // Set at every show, because a reused popup still holds the text, place and look of the entry it
  // showed before.
  popup->SetText(target->GetText());
  ZEKRect screen = target->GetCachedRect();
  target->LocalToScreenRect(screen);
  popup->SetBoundsRect(screen);
  popup->SetSelectedLook(target->IsSelected());
  popup->SetFontCode(target->GetFont());
  // Set before the popup runs, so tracking that comes back to this entry meanwhile does not open
  // it a second time.
  showingEntry = target;

  ZEKItem* rootItem = root->GetRootItem();
  // The watches and the entry's handle are taken before the popup runs, since afterwards the plain
  // pointers may be stale.
  const WatchedItem rootWatch(rootItem);
  const WatchedDialog dialog(rootItem != nullptr ? rootItem->GetParentDialog() : nullptr);
  const WatchedItem focus(dialog.Get() != nullptr ? dialog.Get()->GetFocusItem() : nullptr);
  const ZEKSpace::CallbackTarget* handle = target->GetRef();
  const bool clicked = ShowEntryPopup(popup, true);
  // The run may have ended the entry, its tree or its dialog.
  if (!clicked || tracker == nullptr || !IsAlive(target, handle)) return;
  showingEntry = nullptr;
  const ZEKHierarchyList* level = target->GetList();
  const ZEKListEntry* parent = level != nullptr ? level->GetParentEntry() : nullptr;
  // A click on a nested entry counts only if its parent lets hit tests descend; entries of the
  // root level have no parent and pass.
  if (level == nullptr || (parent != nullptr && !parent->GetDescendFlag())) return;
  const bool selected = ReportClick(*target, ZEKTreeSelection::ApplyClick(*target, *tracker));
  // A selecting click moves the focus to the tree's root item, any other returns it to the item
  // focused before the popup ran.
  if (ZEKDialog* live = dialog.Get()) live->SetFocusItem(selected ? rootWatch.Get() : focus.Get());
}
