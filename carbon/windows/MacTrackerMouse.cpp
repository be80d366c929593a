// The platform tracker's mouse: who a mouse or null event reaches, presses, releases and moves,
// and double and triple clicks.
#include <cstdlib>

#include <mac/Sound.h>

#include "carbon/windows/MacRect.h"
#include "carbon/windows/MacTracker.h"
#include "carbon/windows/MacTrackerObjects.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"

namespace {

constexpr int32_t kClickSlop = 5;
constexpr Point kNoClickPoint{9999, 9999};
constexpr short kBeepDuration = 1;

uint32_t DoubleClickLimit() {
  return TicksToMilliseconds(GetDblTime());
}

bool IsNear(Point a, Point b) {
  return std::abs(int32_t{a.h} - b.h) + std::abs(int32_t{a.v} - b.v) < kClickSlop;
}

bool IsSamePoint(ZEKPoint a, ZEKPoint b) {
  return a.v == b.v && a.h == b.h;
}

// The dialog, unless a track procedure called meanwhile destroyed it.
ZEKDialog* StillListed(ZEKDialog* dialog) {
  return dialog != nullptr && ZEKDialogList::Global().Contains(dialog) ? dialog : nullptr;
}

bool IsModalActive(const ZEKDialog* active) {
  return active != nullptr && active->IsModal();
}

// A press on a modal dialog's cancel button does not activate it first.
bool IsCancelItemOfModal(ZEKVirtualBase& object) {
  ZEKBase* dialog = object.GetDialog();
  ZEKBase* item = object.GetItem();
  if (dialog == nullptr || item == nullptr || !dialog->IsModal() ||
      dialog->GetObjectKind() != ZEKVirtualBase::kDialog) {
    return false;
  }
  return item->GetID() == static_cast<ZEKDialog*>(dialog)->GetCancelItemID();
}

// A press holds the button and a release lets it go, whatever the button does by the time the
// record is handled: a quick click queues both before the first is read. Nor is the button read
// for them: the answer would go unused, and a read may let time pass, so quick clicks fall behind.
uint32_t ModifiersOf(MacTracker& tracker, const EventRecord& event) {
  if (event.what == mouseDown) {
    return tracker.TranslateKeyModifiers(event.modifiers) | TrackerModifier::kButton;
  }
  if (event.what == mouseUp) return tracker.TranslateKeyModifiers(event.modifiers);
  return tracker.TranslateModifiers(event.modifiers);
}

}  // namespace

void TrackMouseEvent(MacTracker& tracker, ZEKDialog* dialog, const EventRecord& event) {
  // Whatever the event led to, the idle timer is held exactly while an object is tracked.
  [&] {
    uint16_t what = event.what;
    const uint32_t modifiers = ModifiersOf(tracker, event);
    const uint32_t time = TicksToMilliseconds(event.when);
    const ZEKPoint screen = ToZEKPoint(event.where);
    // The tool-tip dialog keeps its role while the mouse stays in it.
    if (dialog != ZEKTracker::GetToolTipDialog()) tracker.SetToolTipDialog(nullptr);

    // A drag in progress goes to the tracked object wherever the mouse is.
    if (ZEKVirtualBase* tracked = tracker.GetObject();
        tracked != nullptr && tracker.GetMouseState() == 1) {
      TrackMouseAction(tracker, what, LocalPointOf(*tracked, screen), modifiers, time);
      tracker.hoverObject_ = tracked;
      if (tracker.IsAborted()) tracker.EndTracking();
      if (tracker.GetMouseState() == 1) {
        return;
      }
      what = nullEvent;
      dialog = StillListed(dialog);
    }

    ZEKPoint point = screen;
    ZEKItem* item = nullptr;
    ZEKVirtualBase* under = nullptr;
    if (dialog != nullptr) {
      dialog->ScreenToLocalPoint(point);
      item = dialog->FindItemAtPoint(point);
      if (item != nullptr) {
        under = item;
      } else if (tracker.GetObject() != nullptr) {
        under = dialog;
      }
    }

    // While the mouse moves over an item, a part of it (a list entry the item handed the mouse
    // to) stays tracked: the part hands the mouse back itself when it leaves the part. A press
    // goes to whatever lies under it.
    const ZEKVirtualBase* tracked = tracker.GetObject();
    const bool partOfUnder = what != mouseDown && tracked != nullptr && under != nullptr &&
                             tracked != under && EdgeOf(*tracker.GetObject()) == under;
    if ((under == nullptr || under != tracked) && !partOfUnder) {
      if (ZEKVirtualBase* tracked = tracker.GetObject()) {
        tracker.hoverObject_ = tracked;
        tracker.LeaveObject(LocalPointOf(*tracked, screen), modifiers, time, true);
        dialog = StillListed(dialog);
        if (dialog == nullptr || (item != nullptr && !dialog->ContainsItem(item))) item = nullptr;
      } else if (under == nullptr) {
        tracker.hoverObject_ = nullptr;
      }
      if (dialog == nullptr) {
        if (ZEKBase* owner = ZEKBase::GetCursorOwner()) owner->ResetCursor();
        // Nothing is tracked now, so the rollover item loses its look.
        tracker.UpdateRollover();
        return;
      }
    }

    const ZEKDialog* active = ZEKDialog::GetActiveDialog();
    const bool otherModalActive = IsModalActive(active) && active != dialog;
    if (what == mouseDown) {
      if (otherModalActive) {
        SysBeep(kBeepDuration);
        tracker.hoverObject_ = nullptr;
        return;
      }
      dialog->Activate(true);
      // An activation may take the dialog or the item away.
      if (!ZEKDialogList::Global().Contains(dialog)) return;
      if (item != nullptr && !dialog->ContainsItem(item)) item = nullptr;
      ZEKItem* focus = dialog->GetFocusItem();
      if (dialog->IsActive() && !dialog->IsModal() && focus != nullptr && focus != item) {
        focus->Activate(false);
        // A focus item that keeps the focus keeps the click from the item.
        if (dialog->GetFocusItem() != nullptr) {
          tracker.hoverObject_ = nullptr;
          return;
        }
      }
    } else if (what <= autoKey && otherModalActive) {
      tracker.hoverObject_ = nullptr;
      return;
    }

    const bool idleWithoutButton = what == nullEvent && (modifiers & TrackerModifier::kButton) == 0;
    if (item == nullptr) {
      if (ZEKBase::GetCursorOwner() != dialog) dialog->UpdateCursor();
      const bool wasHover = tracker.hoverObject_ == dialog;
      tracker.hoverObject_ = nullptr;
      if (tracker.GetObject() == nullptr && (what == mouseDown || idleWithoutButton)) {
        tracker.RecordEvent(dialog, wasHover ? TrackerAction::kNone : TrackerAction::kEnter, point,
                            modifiers, time);
        tracker.Step();
        if (tracker.IsAborted()) {
          tracker.hoverObject_ = tracker.GetObject();
          tracker.EndTracking();
        }
      }
    } else if (tracker.GetObject() == nullptr &&
               (what == mouseDown || what == mouseUp || idleWithoutButton)) {
      tracker.RecordEvent(
          item, item == tracker.hoverObject_ ? TrackerAction::kNone : TrackerAction::kEnter, point,
          modifiers, time);
      tracker.Step();
      if (tracker.IsAborted()) tracker.EndTracking();
    }

    if (ZEKVirtualBase* tracked = tracker.GetObject()) {
      TrackMouseAction(tracker, what, point, modifiers, time);
      tracker.hoverObject_ = tracked;
      if (tracker.IsAborted()) tracker.EndTracking();
    }
  }();
  tracker.SyncIdleTimerHold();
}

void TrackMouseAction(MacTracker& tracker, uint16_t what, ZEKPoint point, uint32_t modifiers,
                      uint32_t time) {
  ZEKVirtualBase* object = tracker.GetObject();
  if (object == nullptr) return;
  const bool hadDouble = (tracker.GetModifiers() & TrackerModifier::kDoubleClick) != 0;
  switch (what) {
    case mouseDown: {
      tracker.SetPoints(point, ScreenPointOf(*object, point));
      tracker.SetTime(time);
      tracker.SetAction(TrackerAction::kMouseDown);
      tracker.SetMouseState(1);
      if (IsDoubleClick(tracker, time, ToMacPoint(point), object)) {
        modifiers |= TrackerModifier::kDoubleClick;
      } else if (RecordClick(tracker, time, ToMacPoint(point), object)) {
        modifiers |= TrackerModifier::kTripleClick;
      }
      tracker.downModifiers_ = modifiers;
      tracker.SetModifiers(modifiers);
      ZEKBase* edge = EdgeOf(*object);
      if (edge != nullptr && !edge->IsActive() && !IsCancelItemOfModal(*object)) {
        edge->ActivateWith(&tracker, true);
      }
      tracker.SetMouseDownStep(true);
      tracker.Step();
      tracker.SetMouseDownStep(false);
      return;
    }
    case mouseUp:
      if (hadDouble) modifiers |= TrackerModifier::kDoubleClick;
      tracker.SetModifiers(modifiers);
      tracker.SetPoints(point, ScreenPointOf(*object, point));
      tracker.SetTime(time);
      tracker.SetAction(TrackerAction::kMouseUp);
      tracker.Step();
      tracker.SetMouseState(0);
      tracker.SetAborted();
      // The click after a double click is no double click; it may be a triple one.
      if (hadDouble) tracker.lastClickItem_ = nullptr;
      return;
    case nullEvent:
      if (hadDouble) modifiers |= TrackerModifier::kDoubleClick;
      tracker.SetModifiers(modifiers);
      tracker.SetTime(time);
      if (IsSamePoint(point, tracker.GetPoint())) return;
      tracker.SetAction((modifiers & TrackerModifier::kButton) != 0 ? TrackerAction::kDrag
                                                                    : TrackerAction::kMove);
      tracker.SetPoints(point, ScreenPointOf(*object, point));
      tracker.Step();
      return;
    default:
      return;
  }
}

bool IsDoubleClick(MacTracker& tracker, uint32_t time, Point point, const ZEKVirtualBase* object) {
  const bool isDouble = object == tracker.lastClickItem_ &&
                        time - tracker.lastClickTime_ < DoubleClickLimit() &&
                        IsNear(point, tracker.lastClickPoint_);
  if (isDouble || object == nullptr) tracker.lastClickTime_ = time;
  tracker.lastClickPoint_ = point;
  tracker.lastClickItem_ = object;
  return isDouble;
}

bool RecordClick(MacTracker& tracker, uint32_t time, Point point, const ZEKVirtualBase* object) {
  const bool isTriple = object == tracker.lastClickItem_ &&
                        (tracker.downModifiers_ & TrackerModifier::kDoubleClick) != 0 &&
                        time != tracker.lastClickTime_ &&
                        time - tracker.lastClickTime_ < DoubleClickLimit() &&
                        IsNear(point, tracker.lastClickPoint_);
  if (isTriple) tracker.downModifiers_ = tracker.GetModifiers() & ~TrackerModifier::kDoubleClick;
  tracker.lastClickPoint_ = point;
  tracker.lastClickItem_ = object;
  tracker.lastClickTime_ = time;
  return isTriple;
}

void ResetDoubleClickState(MacTracker& tracker) {
  tracker.lastClickPoint_ = kNoClickPoint;
  tracker.lastClickTime_ = 0;
}

void TakeCurrentModifiers(MacTracker& tracker) {
  tracker.SetModifiers(GetCurrentModifiers());
}
