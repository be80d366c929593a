/*
 * Drives tool tips from tracker actions. UpdateToolTip starts the show timer, ToolTipShowProc
 * shows the tip and starts the hide timer, and ToolTipHideProc takes the tip down; EndToolTip ends
 * either stage early. Two tracker fields link the stages: tipShown_ tells whether a tip counts as
 * shown, and tipTimerID_ holds the last timer made, or 0 after a cancelling action.
 */
#include "model/dialogs/ToolTipTimers.h"

#include "handles/CallbackTarget.h"
#include "model/dialogs/ToolTipOwner.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKBase.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

// The current tracker's object's item, or null.
ZEKBase* TrackedItem(const ZEKTracker& tracker) {
  ZEKVirtualBase* object = tracker.GetObject();
  return object != nullptr ? object->GetItem() : nullptr;
}

bool RestartsTip(int32_t action) {
  return action == TrackerAction::kMove || action == TrackerAction::kOptionDown ||
         action == TrackerAction::kOptionUp;
}

}  // namespace

void GetToolTipDelays(uint32_t* showDelay, uint32_t* hideDelay) {
  if (showDelay != nullptr) *showDelay = kToolTipShowDelay;
  if (hideDelay != nullptr) *hideDelay = kToolTipHideDelay;
}

unsigned char ToolTipShowProc(void* owner, uint32_t) {
  ZEKTracker* tracker = GetCurrentTracker();
  if (tracker == nullptr || owner == nullptr) return false;
  try {
    if (ZEKBase* item = TrackedItem(*tracker)) item->ShowToolTip(nullptr, false);
    tracker->tipShown_ = true;
    // The owner is the CallbackTarget that GetRef gave, so the cast back from void* is valid.
    // tipShown_ is set first: if making the timer throws, EndToolTip still finds a tip to hide.
    tracker->tipTimerID_ = static_cast<ZEKSpace::CallbackTarget*>(owner)->CreateCallbackTimer(
        kToolTipHideDelay, kAbortOnAnyAction, ToolTipHideProc, ToolTipAbortProc);
  } catch (...) {
    // A tip that cannot show or time out stays as it is.
  }
  return false;
}

unsigned char ToolTipHideProc(void*, uint32_t) {
  ZEKTracker* tracker = GetCurrentTracker();
  if (tracker == nullptr) return false;
  try {
    if (ZEKBase* item = TrackedItem(*tracker)) item->HideToolTip();
    // tipTimerID_ keeps its value, and while it is nonzero a later kMove starts no second tip; a
    // kEnter can.
    tracker->tipShown_ = false;
  } catch (...) {
    // Hiding is best effort.
  }
  return false;
}

void ToolTipAbortProc(void*, uint32_t, int32_t action) {
  ZEKTracker* tracker = GetCurrentTracker();
  if (tracker == nullptr) return;
  try {
    ZEKBase* item = TrackedItem(*tracker);
    if (item == nullptr) return;
    if (!RestartsTip(action)) {
      tracker->tipTimerID_ = 0;
      return;
    }
    // A move 300 ms into the show delay starts the full 500 ms again; with the tip up it starts a
    // new 5000 ms hide delay.
    const bool shown = tracker->tipShown_;
    tracker->tipTimerID_ =
        item->CreateTimer(shown ? kToolTipHideDelay : kToolTipShowDelay, kAbortOnAnyAction,
                          shown ? ToolTipHideProc : ToolTipShowProc, ToolTipAbortProc);
  } catch (...) {
    tracker->tipTimerID_ = 0;
  }
}

void ZEKTracker::UpdateToolTip() {
  ZEKBase* item = TrackedItem(*this);
  switch (action_) {
    case TrackerAction::kEnter:
    case TrackerAction::kMove:
      if (tipShown_ || object_ == nullptr) return;
      if (action_ == TrackerAction::kMove && tipTimerID_ != 0) return;
      if (item == nullptr || !item->IsToolTipActive()) return;
      if (toolTipDialog_ != nullptr && item->GetDialog() == toolTipDialog_) {
        ToolTipShowProc(item->GetRef(), 0);
      } else {
        tipTimerID_ = item->CreateTimer(kToolTipShowDelay, kAbortOnAnyAction, ToolTipShowProc,
                                        ToolTipAbortProc);
      }
      return;
    // ToolTipAbortProc restarts the timer for the option key, so the tip must not be ended here.
    case TrackerAction::kOptionDown:
    case TrackerAction::kOptionUp:
      return;
    case TrackerAction::kLeave:
      // Hides even a tip that was never marked shown.
      tipShown_ = object_ != nullptr;
      break;
    case TrackerAction::kMouseDown:
    case TrackerAction::kMouseUp:
      // Items of the tool tip dialog get their tips at once; with that dialog cleared, the next
      // tip waits for the show delay again.
      SetToolTipDialog(nullptr);
      break;
    default:
      break;
  }
  EndToolTip();
}

void ZEKTracker::EndToolTip() {
  ZEKVirtualBase* object = object_;
  if (object == nullptr) return;
  if (tipShown_) {
    // Without an item there is no HideToolTip to call, so the tip window itself is hidden.
    if (ZEKBase* item = TrackedItem(*this)) {
      item->HideToolTip();
      object->AbortTimer(tipTimerID_);
    } else if (ZEKBase* window = ToolTipOwner::GetWindow()) {
      window->Show(false);
    }
    tipShown_ = false;
  } else if (tipTimerID_ != 0) {
    object->AbortTimer(tipTimerID_);
  }
}
