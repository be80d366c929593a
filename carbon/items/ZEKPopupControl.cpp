// The popup control's button: construction, the gesture that opens and follows the popup, the
// procedures it installs on a popup it builds, and its drawing.
#include "carbon/items/ZEKPopupControl.h"

#include "carbon/dialogs/DialogContext.h"
#include "frame/Geometry.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKContextListener.h"
#include "handles/LiveHandles.h"
#include "handles/Verify.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"
#include "model/lists/ZEKThemePictures.h"

namespace {

// Character typed, and the mouse moved with the button up.
constexpr uint32_t kCharacterBit = ActionToMask(TrackerAction::kCharacter);
constexpr uint32_t kMoveBit = ActionToMask(TrackerAction::kMove);
constexpr uint32_t kCloseTimerDelayMs = 1;

// Theme pictures from 10.0 on: the left arrows for controls up to 19 pixels high, else the right
// ones; closed, open and disabled.
constexpr int32_t kSmallClosed = 7;
constexpr int32_t kSmallOpen = 8;
constexpr int32_t kSmallDisabled = 9;
constexpr int32_t kLargeClosed = 19;
constexpr int32_t kLargeOpen = 20;
constexpr int32_t kLargeDisabled = 21;
constexpr int16_t kLargestSmallHeight = 19;

// One gesture at a time: whether a drag of it has entered the popup, and the word kept for
// plug-ins.
bool dragEntered = false;
uintptr_t sharedWord = 0;

// Resets the state that all popup controls share when the context ends, so that no half-finished
// drag and no plug-in word carry over.
class PopupControlListener final : public ZEKContextListener {
 public:
  PopupControlListener() : ZEKContextListener(Rank::Platform) {}
  void OnContextTerminate(ZEKContext&) override { ZEKPopupControl::ResetSharedState(); }
};

PopupControlListener gPopupControlListener;

// Relies on the arrow keys' codes forming one unbroken run from kLeft to kDown.
bool IsArrowKey(uint16_t key) {
  return key >= TrackerKey::kLeft && key <= TrackerKey::kDown;
}

// The tracker's screen point in the dialog's coordinates becomes its point while the target
// tracks it.
bool PassOn(ZEKVirtualBase& target, const ZEKDialog& dialog, ZEKTracker& tracker) {
  // The caller goes on using the tracker, so its own point is put back. After Track neither the
  // target nor the dialog is used again, as the call may have ended them.
  const ZEKPoint saved = tracker.GetPoint();
  ZEKPoint point = tracker.GetScreenPoint();
  dialog.ScreenToLocalPoint(point);
  tracker.SetPoint(point);
  const bool result = target.Track(&tracker);
  tracker.SetPoint(saved);
  return result;
}

// The dialog's bounds are compared with a screen point as they are, without conversion.
bool IsInsideBounds(ZEKPoint screenPoint, const ZEKDialog& dialog) {
  return ZEKGeometry::IsPointInRect(screenPoint, dialog.GetBoundsRect());
}

}  // namespace

ZEKPopupControl::ZEKPopupControl(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds,
                                 InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKPopupMenu(dialog, id, bounds, initProc, userData, options) {
  SetMenuShown(false);
  SetItemType(kTypeName);
  SetCursorID(0, kArrowCursor);
  // The two actions are added to the base's mask, not put in its place. Characters are needed to
  // steer an open popup from the keyboard.
  SetMask(GetMask() | kCharacterBit | kMoveBit);
  valueAtOpen_ = GetFloatValue();
}

ZEKPopupControl::~ZEKPopupControl() {
  HideToolTip();
  // The links in both directions are cut before the close hit goes out, because procedures that
  // run during it could otherwise reach a control that is half destroyed.
  if (ZEKDialog* popup = GetPopupDialog()) {
    // The popup's item must not find this control any more.
    if (ZEKItem* item = LivePopupItem(); item != nullptr && item->GetParentItem() == this) {
      item->SetParentItem(nullptr);
    }
    SetPopupDialog(nullptr);
    SetPopupItem(nullptr);
    // An exception that left a destructor would end the program, so it stops here.
    try {
      SendCloseHit(*popup);
    } catch (...) {
      // A popup that hears nothing ends with its own loop.
    }
  }
  BeginDestroy();
}

uintptr_t ZEKPopupControl::GetSharedWord() const {
  return sharedWord;
}

void ZEKPopupControl::SetSharedWord(uintptr_t word) {
  sharedWord = word;
}

void ZEKPopupControl::ResetSharedState() {
  dragEntered = false;
  sharedWord = 0;
}

ZEKDialog* ZEKPopupControl::SuppliedDialog() const {
  ZEKDialog* dialog = GetOwnerSecond();
  // The pointer may be out of date, so it is looked up in the global list before anything is read
  // through it; the order of these tests matters.
  if (dialog == nullptr || !ZEKDialogList::Global().Contains(dialog) || dialog->IsDestroying()) {
    return nullptr;
  }
  return dialog;
}

void ZEKPopupControl::SendCloseHit(ZEKDialog& dialog) {
  // The modal loop is ended before the notifier goes out. A popup with PopupNotifyProc answers
  // that notifier by arranging its own destruction.
  dialog.EndModal(0, false);
  dialog.SendNotify(kCloseHitNotifier);
}

// Follows one gesture across the control and its popup. A press on the control opens the popup, a
// press outside an open popup closes it, and drags, releases and characters go on to the popup's
// item where there is one. The shown flag, trackingInPopup_ and dragEntered decide who gets the
// event.
bool ZEKPopupControl::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr || !IsEnabled()) return false;
  // Taken while the control surely exists, for the check after the close hit.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  const ZEKPoint screen = tracker->GetScreenPoint();
  const bool onControl = ZEKGeometry::IsPointInRect(tracker->GetPoint(), GetLocalRect());
  ZEKDialog* popup = GetPopupDialog();
  ZEKItem* item = LivePopupItem();
  switch (tracker->GetAction()) {
    case TrackerAction::kMouseDown: {
      dragEntered = false;
      if (IsMenuShown()) {
        if (popup == nullptr || item == nullptr) return true;
        if (IsInsideBounds(screen, *popup)) {
          trackingInPopup_ = true;
          if (ZEKDialog* itemDialog = item->GetParentDialog()) PassOn(*item, *itemDialog, *tracker);
          return true;
        }
        SendCloseHit(*popup);
        // The close hit runs procedures that may destroy the control; in that case no member may
        // be touched.
        if (!ZEKItem::IsAlive(this, handle)) return true;
        SetMenuShown(false);
        Redraw();
        return true;
      }
      if (!onControl) return false;
      valueAtOpen_ = GetFloatValue();
      // The shown flag and both popup links are set before OpenPopup, so that events that arrive
      // while it runs already find the control in its open state.
      SetMenuShown(true);
      SetPopupDialog(SuppliedDialog());
      SetPopupItem(nullptr);
      Redraw();
      trackingInPopup_ = false;
      // Comes last, so that no member is used after the popup's own procedures have run.
      OpenPopup();
      return true;
    }
    case TrackerAction::kDrag:
      if (!IsMenuShown() || popup == nullptr) return false;
      // Drags are held back until the point has left the control and entered the popup. After that
      // dragEntered lets each drag of the gesture through, even outside the popup, so the item can
      // follow the mouse there.
      if (!dragEntered && (onControl || !IsInsideBounds(screen, *popup))) return false;
      dragEntered = true;
      if (item != nullptr) {
        if (ZEKDialog* itemDialog = item->GetParentDialog()) PassOn(*item, *itemDialog, *tracker);
      }
      return true;
    case TrackerAction::kMouseUp:
      dragEntered = false;
      if (!IsMenuShown() || popup == nullptr || item == nullptr) return false;
      if (IsInsideBounds(screen, *popup) && trackingInPopup_) {
        ZEKDialog* itemDialog = item->GetParentDialog();
        return itemDialog != nullptr && PassOn(*item, *itemDialog, *tracker);
      }
      // Also reached by a release inside the popup while trackingInPopup_ is false, as after a
      // press on the control dragged straight into the popup. The value was then already set
      // during the drag, and the popup just closes.
      if (!onControl) {
        popup->EndModal(0, false);
        SetMenuShown(false);
        trackingInPopup_ = false;
        Redraw();
        return true;
      }
      // A release on the control itself leaves the popup open, so a plain click opens it; from now
      // on a release inside the popup goes to its item.
      trackingInPopup_ = true;
      return PassOn(*popup, *popup, *tracker);
    case TrackerAction::kCharacter:
      if (!IsMenuShown() || popup == nullptr) return false;
      return item != nullptr ? item->Track(tracker) : popup->Track(tracker);
    default:
      return false;
  }
}

// Stands in for the popup item's tracking: the item tracks first, then its value is copied to the
// control and reported from there. With the control at 3, a drag to 5 stores 5 and sends one
// intermediate notifier; further drags on 5 send none, and the release sends the final one.
unsigned char ZEKPopupControl::PopupItemTrackProc(ZEKItemRef itemRef, ZEKTrackerRef trackerRef) {
  try {
    ZEKTracker* tracker = ZEKSpace::VerifyTrackerRef<ZEKTracker>(trackerRef);
    ZEKSpace::ItemRefTarget* target = ZEKSpace::VerifyItemRef(itemRef);
    ZEKItem* popupItem = dynamic_cast<ZEKItem*>(target->GetModelObject());
    // A checked cast: another item may carry the control's type name.
    auto* control = dynamic_cast<ZEKPopupControl*>(target->GetAttachedHandle());
    // Both handles are taken before the item tracks, since either object may be gone afterwards.
    const ZEKSpace::CallbackTarget* itemHandle =
        popupItem != nullptr ? popupItem->GetRef() : nullptr;
    const ZEKSpace::CallbackTarget* controlHandle =
        control != nullptr ? control->GetRef() : nullptr;
    const bool handled = target->DefaultTrack(tracker);
    // The item's own tracking may have ended the popup or the control.
    if (control == nullptr || !ZEKItem::IsAlive(popupItem, itemHandle) ||
        !ZEKItem::IsAlive(control, controlHandle)) {
      return handled;
    }
    const float value = popupItem->GetFloatValue();
    switch (tracker->GetAction()) {
      case TrackerAction::kCharacter:
        // Other characters are taken as handled but change nothing in the control.
        if (!IsArrowKey(tracker->GetVirtualKey())) return true;
        [[fallthrough]];
      case TrackerAction::kMouseDown:
      case TrackerAction::kDrag:
        if (value != control->GetFloatValue()) {
          // Stored before the notifier goes out, so that a procedure that asks the control reads
          // the new value.
          control->SetFloatValue(value);
          control->SendNotify(kIntermediateChangedNotifier);
        }
        return true;
      case TrackerAction::kMouseUp:
      case TrackerAction::kMove:
        // There is no comparison here: the end of the gesture is reported even when the value
        // stayed the same or a drag has already stored it.
        control->SetFloatValue(value);
        control->SendNotify(kUserChangedNotifier);
        return true;
      default:
        return handled;
    }
  } catch (...) {
    // The procedure is called through plain references, so a failed check ends as not handled
    // instead of an exception in the caller.
    return false;
  }
}

void ZEKPopupControl::PopupNotifyProc(ZEKDialogRef dialogRef, ZEKNotifierRef notifierRef) {
  try {
    if (!ZEKSpace::VerifyNotifierRef(notifierRef)->IsNotifierType(kCloseHitNotifier)) return;
    ZEKSpace::DialogRefTarget* dialog = ZEKSpace::VerifyDialogRef(dialogRef);
    dialog->EndModal(0, false);
    // The dialog is still sending this notifier, so it is not destroyed here; a timer does it
    // after the call has returned.
    dialog->CreateTimer(kCloseTimerDelayMs, kNeverAbort, &DestroyPopupLater, nullptr);
  } catch (...) {
    // The popup still ends when its loop does.
  }
}

unsigned char ZEKPopupControl::DestroyPopupLater(void* dialogRef, uint32_t) {
  try {
    // The reference is checked again because the dialog may have gone between the notifier and the
    // timer; the check then throws and nothing is destroyed twice.
    ZEKSpace::VerifyDialogRef(static_cast<ZEKDialogRef>(dialogRef))->Destroy();
  } catch (...) {
    // A dialog that went meanwhile needs nothing more.
  }
  return false;
}

void ZEKPopupControl::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  if (!DialogContext::IsSystem10OrLater()) {
    DrawSquareLook(*drawer);
    return;
  }
  if (!IsVisible()) return;
  const ZEKRect bounds = drawer->GetBoundsRect();
  drawer->ClearRect(bounds);
  // A height of 19 still takes the small pictures, 20 the large ones.
  const bool small = ZEKGeometry::RectHeight(bounds) <= kLargestSmallHeight;
  int32_t index = small ? kSmallDisabled : kLargeDisabled;
  // The disabled picture is chosen first and stays unless the control is enabled, so a disabled
  // control does not show as open.
  if (IsEnabled()) {
    index =
        IsMenuShown() ? (small ? kSmallOpen : kLargeOpen) : (small ? kSmallClosed : kLargeClosed);
  }
  ZEKContext* context = ZEKContext::Get();
  // Without a context or a picture, the control is left as the cleared background.
  ZEKIcon* icon = context != nullptr ? GetThemePicture(*context, index) : nullptr;
  if (icon != nullptr) drawer->DrawIcon(icon, {bounds.top, bounds.left}, 0);
}
