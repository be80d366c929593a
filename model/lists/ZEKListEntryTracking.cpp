// A tree row follows the mouse: leaving and entering with the button held, the hand-over to the
// tree item, the expand arrow, the attached item, the click rules and the in-place edit.
#include <cstdint>

#include "frame/Geometry.h"
#include "frame/ZEKPlatformServices.h"
#include "handles/ListEntryAdapterMap.h"
#include "handles/RefTargets.h"
#include "handles/Verify.h"
#include "model/dialogs/HostContextScope.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKInPlaceEdit.h"
#include "model/lists/ZEKListEntry.h"
#include "model/lists/ZEKTreeSelection.h"

namespace {

// A pending edit is aborted by every action but the pointer entering.
constexpr uint32_t kEditAbortMask = ~ActionToMask(TrackerAction::kEnter);
constexpr int32_t kTreeChild = 2;
constexpr int32_t kEditChild = 3;

// The tracker whose hand-over to the tree item runs: the item may hand the same action back to
// this entry, which must not hand it over again.
ZEKTracker* handingOver = nullptr;

class HandOverScope : public Tessel::NoCopy {
 public:
  explicit HandOverScope(ZEKTracker* tracker) : previous_(handingOver) { handingOver = tracker; }
  ~HandOverScope() { handingOver = previous_; }

 private:
  ZEKTracker* previous_;
};

bool Contains32(const Rect32& rect, ZEKPoint point) {
  return point.v >= rect.top && point.v < rect.bottom && point.h >= rect.left &&
         point.h < rect.right;
}

// The level's track procedure, else DefaultTrack.
bool CallTrack(ZEKListEntry& entry, ZEKTracker& tracker) {
  // Copied, so that the procedure may replace itself or destroy the entry while it runs.
  const ZEKVirtualBase::TrackProc proc = entry.GetList()->GetTrackProc();
  if (!proc) return entry.DefaultTrack(&tracker);
  void* handle = static_cast<void*>(entry.GetRef());
  return HostContextScope::Run(entry.GetPluginRef(),
                               [&] { return proc(handle, ZEKSpace::HandleOf(&tracker)); }) != 0;
}

// The row alone for an open branch that hit tests into its children; else row and branch.
Rect32 HitArea(const ZEKListEntry& entry) {
  const ZEKHierarchyList* level = entry.GetList();
  const ZEKItem* root = level->GetRootItem();
  if (entry.GetChildList() != nullptr && entry.GetDescendFlag() && !entry.IsRowHidden()) {
    const int32_t width = root != nullptr ? ZEKGeometry::RectWidth(root->GetLocalRect()) : 0;
    return Rect32{0, 0, level->GetEntryHeight(), width};
  }
  return entry.GetExtent();
}

uint32_t EditDelayMs() {
  return static_cast<uint32_t>(uint64_t{ZEKPlatformServices::Get().GetDoubleClickTicks()} * 1000 /
                               60);
}

}  // namespace

bool ZEKListEntry::Track(ZEKTracker* tracker) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  const bool result = TrackRow(tracker);
  // The tracking may have ended the entry or taken it out of its level.
  if (tracker != nullptr && IsAlive(this, handle) && GetList() != nullptr) {
    TrackFullTextPopup(tracker);
  }
  return result;
}

bool ZEKListEntry::TrackRow(ZEKTracker* tracker) {
  ZEKHierarchyList* level = GetList();
  if (tracker == nullptr || level == nullptr) return false;
  const ZEKSpace::CallbackTarget* handle = GetRef();
  if (tracker->TestAction(TrackerAction::kCharacter)) {
    if (level->GetTrackProc() && CallTrack(*this, *tracker)) return true;
    return IsAlive(this, handle) && TrackKeyboard(tracker);
  }

  const ZEKPoint saved = tracker->GetPoint();
  ZEKPoint point = saved;
  if (const ZEKItem* root = level->GetRootItem()) root->LocalToScreenPoint(point);
  ScreenToLocalPoint(point);
  const bool inside = Contains32(HitArea(*this), point);

  // The button held across the row's edge: one leave or enter step.
  if (tracker->IsButtonHeld() && !tracker->GetHoldFlag() && inside != tracker->IsInsideEntry()) {
    tracker->SetEntryInside(inside);
    tracker->StepOnceAs(inside ? TrackerAction::kEnter : TrackerAction::kLeave);
    if (tracker->IsAborted()) {
      tracker->EndTracking();
      return false;
    }
    // A procedure run by the step may have ended the entry or taken it out of its level.
    if (!IsAlive(this, handle) || GetList() == nullptr) return false;
    level = GetList();
  }

  const int32_t action = tracker->GetAction();
  ZEKItem* owner = level->GetOwnerItem();
  // A release without any modifier on the text starts an edit once a double click is ruled out.
  if (action == TrackerAction::kMouseUp && tracker->GetModifiers() == 0 && owner != nullptr &&
      (owner->GetItemStyle() & ZEKHierarchyList::kStyleEditInPlace) != 0 &&
      ZEKInPlaceEdit::GetItemInUse() == nullptr &&
      Contains32(ZEKGeometry::ToRect32(level->GetEntryTextRect()), point)) {
    CreateTimer(EditDelayMs(), kEditAbortMask, &EditTimerProc, &EditAbortProc);
  }

  if ((!tracker->IsButtonHeld() || tracker->GetHoldFlag()) && action != TrackerAction::kLeave &&
      !inside) {
    // The mouse is over another part of the tree: its item tracks it from here, once.
    ZEKItem* root = level->GetRootItem();
    if (handingOver == tracker || root == nullptr) return false;
    const HandOverScope scope(tracker);
    tracker->RecordEvent(root, TrackerAction::kEnter, saved, tracker->GetModifiers(),
                         tracker->GetTime());
    tracker->SetEntryInside(true);
    tracker->Step();
    if (!tracker->IsAborted()) {
      tracker->PutBackAction(action);
      tracker->Step();
    }
    if (tracker->IsAborted()) tracker->EndTracking();
    return false;
  }

  if ((level->GetMask() & ActionToMask(action)) == 0) return false;
  tracker->SetPoint(point);
  if (action == TrackerAction::kMouseDown && owner != nullptr) owner->ActivateWith(tracker, true);
  const bool result = IsAlive(this, handle) && GetList() != nullptr && CallTrack(*this, *tracker);
  tracker->SetPoint(saved);
  return result;
}

bool ZEKListEntry::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr || GetList() == nullptr) return false;
  const ZEKSpace::CallbackTarget* handle = GetRef();
  bool result = false;
  if (ZEKItem* item = GetAttachedItem()) {
    const ZEKPoint saved = tracker->GetPoint();
    ZEKPoint point = saved;
    LocalToScreenPoint(point);
    if (const ZEKDialog* dialog = item->GetParentDialog()) dialog->ScreenToLocalPoint(point);
    tracker->SetPoint(point);
    item->Activate(true);
    if (ZEKGeometry::IsPointInRect(point, item->GetBoundsRect())) result = item->Track(tracker);
    tracker->SetPoint(saved);
    // The item's procedures may have ended the entry.
    if (!IsAlive(this, handle) || GetList() == nullptr) return result;
  }
  if (!tracker->TestAction(TrackerAction::kMouseDown) ||
      tracker->GetObject() != static_cast<ZEKVirtualBase*>(this)) {
    return result;
  }

  ZEKHierarchyList* level = GetList();
  if (GetChildList() != nullptr && !IsRowHidden() &&
      Contains32(GetExpandArrowRect(), tracker->GetPoint())) {
    // The arrow opens or closes the branch and leaves the selection alone.
    if (tracker->TestModifiers(TrackerModifier::kOption)) {
      const bool expand = !IsExpanded();
      SetExpandedRecursive(expand);
      if (ZEKItem* item = GetAttachedItem()) {
        item->Show(expand);
        if (expand) item->Activate(true);
      }
      level->UpdateScrollRange();
    } else {
      Expand(!IsExpanded());
      ShowChildItems(false);
    }
    level->InvalidateList();
    return result;
  }
  return ZEKTreeSelection::TrackClick(*this, *tracker) || result;
}

unsigned char ZEKListEntry::EditTimerProc(void* owner, uint32_t) {
  try {
    ZEKListEntry* entry = FromRef(static_cast<ZEKListEntryRef>(owner));
    ZEKHierarchyList* level = entry != nullptr ? entry->GetList() : nullptr;
    ZEKItem* box = level != nullptr ? level->GetOwnerItem() : nullptr;
    ZEKItem* edit = box != nullptr ? box->GetChildItem(kEditChild) : nullptr;
    if (edit == nullptr) return false;
    const ZEKSpace::CallbackTarget* handle = entry->GetRef();
    const ZEKSpace::CallbackTarget* editHandle = edit->GetRef();
    ZEKRect bounds = entry->GetCachedRect();
    entry->LocalToScreenRect(bounds);
    if (const ZEKDialog* dialog = box->GetParentDialog()) dialog->ScreenToLocalRect(bounds);
    edit->SetBoundsRect(bounds);
    edit->SetText(entry->GetText());
    edit->Enable(true);
    // Shown first: a hidden item takes no focus, and the typing must reach the edit.
    edit->Show(true);
    edit->Activate(true);
    edit->SelectAll();
    edit->SetUserData(reinterpret_cast<uintptr_t>(entry->GetListEntryRef()));
    edit->SetAttachedObject(reinterpret_cast<uintptr_t>(entry));
    ZEKInPlaceEdit::SetItemInUse(edit);
    entry->ReturnSelf();
    if (IsAlive(entry, handle) && ZEKItem::IsAlive(edit, editHandle)) {
      entry->SetText(edit->GetText());
    }
  } catch (...) {
    // A stale entry or edit: no edit starts.
  }
  return false;
}

void ZEKListEntry::EditAbortProc(void*, uint32_t, int32_t) {
  // An aborted start leaves nothing to undo.
}

void ZEKHierarchyList::EditNotifyProc(ZEKItemRef itemRef, ZEKNotifierRef notifierRef) {
  try {
    ZEKItem* item = ZEKSpace::VerifyItemRef(itemRef)->GetModelItem();
    ZEKItem* box = item != nullptr ? item->GetParentItem() : nullptr;
    if (box == nullptr ||
        !ZEKSpace::VerifyNotifierRef(notifierRef)->IsNotifierType(kUserChangedNotifier)) {
      return;
    }
    const ZEKSpace::CallbackTarget* boxHandle = box->GetRef();
    ZEKItem* edit = box->GetChildItem(kEditChild);
    if (edit == nullptr) return;
    const ZEKSpace::CallbackTarget* editHandle = edit->GetRef();
    auto* entry = reinterpret_cast<ZEKListEntry*>(edit->GetAttachedObject());
    // The entry may have died while it was edited: then the commit does nothing.
    if (entry != nullptr && ZEKSpace::ListEntryAdapterMap::Instance().Find(entry) != nullptr) {
      const ZEKSpace::CallbackTarget* handle = entry->GetRef();
      entry->SetText(edit->GetText());
      if (ZEKListEntry::IsAlive(entry, handle)) entry->SendNotify(kEntryTextChangedNotifier);
    }
    ZEKInPlaceEdit::Clear();
    // The notify procedure may have destroyed the box or its dialog.
    if (!ZEKItem::IsAlive(edit, editHandle)) return;
    const ZEKDialog* dialog = edit->GetParentDialog();
    const bool hadFocus = dialog != nullptr && dialog->GetFocusItem() == edit;
    edit->Show(false);
    if (!ZEKItem::IsAlive(box, boxHandle)) return;
    // A hidden edit takes no keys: they go back to the tree.
    if (ZEKItem* tree = box->GetChildItem(kTreeChild); hadFocus && tree != nullptr) {
      tree->Activate(true);
    }
    if (ZEKItem::IsAlive(box, boxHandle)) box->Invalidate();
  } catch (...) {
    // A stale item or notifier: nothing to commit.
  }
}
