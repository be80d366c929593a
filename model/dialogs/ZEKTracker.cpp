/*
 * Takes one mouse or key action through the tracked object. Step runs the timers, steps a leave or
 * enter when a held button crosses the edge, updates tool tip and rollover, then offers the action
 * to the object or its dialog. Timers and track procedures can end the tracking or start another,
 * so the steps recheck object_, aborted_ or the reset count. Trackers nest, each linking to the
 * one that was current before it, while the rollover item and tool-tip dialog are shared by them
 * all.
 */
#include "model/dialogs/ZEKTracker.h"

#include "frame/Geometry.h"
#include "frame/NoCopy.h"
#include "frame/ScriptUtilities.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/HostContextScope.h"
#include "model/dialogs/TimerTable.h"
#include "model/dialogs/ZEKBase.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

// Host option under which two-byte characters arrive as one action.
constexpr uint32_t kTwoByteCharacters = 0x100;

using ZEKGeometry::IsPointInRect;

// The object's item, else its dialog: whose rectangle, mask and state rule its tracking.
ZEKBase* ItemOrDialogOf(ZEKVirtualBase& object) {
  const auto [item, dialog] = GetItemAndDialogOf(object);
  return item != nullptr ? item : dialog;
}

bool Accepts(const ZEKBase& object, uint32_t mask) {
  return (object.GetMask() & mask) != 0;
}

bool IsFirstOfTwoBytes(uint8_t byte) {
  const char text[2] = {static_cast<char>(byte), '\0'};
  return GetCharByteKind(text, 0, kSystemFontScript) == kFirstByte;
}

bool HostOption(uint32_t bit) {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr && (context->GetOptions() & bit) != 0;
}

// Puts the tracker's point back when the dialog's track ends, also when it throws.
class PointRestorer : public Tessel::NoCopy {
 public:
  PointRestorer(ZEKTracker& tracker, ZEKPoint saved) : tracker_(tracker), saved_(saved) {}
  ~PointRestorer() { tracker_.SetPoint(saved_); }

 private:
  ZEKTracker& tracker_;
  ZEKPoint saved_;
};

}  // namespace

// previous_ takes the outer tracker before the body replaces current_, so nested trackers must be
// destroyed in reverse order for the destructor to restore the right one.
ZEKTracker::ZEKTracker() : previous_(current_) {
  current_ = this;
}

ZEKTracker::~ZEKTracker() {
  current_ = previous_;
}

void ZEKTracker::Step() {
  TimerTable::RunTimers(this, true, time_);
  // A held-back first byte has action none, so its step serves the timers and goes no further.
  if (aborted_ || action_ == TrackerAction::kNone) return;
  StepEdgeCrossings();
  if (aborted_) {
    EndTracking();
    return;
  }
  UpdateToolTip();
  UpdateRollover();
  TrackAction();
}

void ZEKTracker::StepEdgeCrossings() {
  // A leave or an enter being stepped is the crossing itself.
  if (action_ == TrackerAction::kLeave || action_ == TrackerAction::kEnter) return;
  if (object_ == nullptr || mouseState_ != 1) return;
  ZEKBase* edge = ItemOrDialogOf(*object_);
  if (edge == nullptr) return;
  const ZEKRect rect = edge->GetLocalRect();
  // A drag out of the object is stepped twice: a nested leave with inside_ now false, then the
  // move itself in the outer Step. Later moves outside add no further leave.
  if (inside_ && !IsPointInRect(point_, rect)) StepAs(TrackerAction::kLeave, false);
  if (!inside_ && object_ != nullptr && IsPointInRect(point_, rect)) {
    StepAs(TrackerAction::kEnter, true);
  }
}

void ZEKTracker::StepAs(int32_t action, bool inside) {
  inside_ = inside;
  StepOnceAs(action);
}

void ZEKTracker::StepOnceAs(int32_t action) {
  const int32_t saved = action_;
  action_ = action;
  Step();
  // Put back even when the nested step reset the record; the null check in TrackAction then stops
  // the outer step if no object is left.
  action_ = saved;
}

void ZEKTracker::TrackAction() {
  ZEKVirtualBase* object = object_;
  if (object == nullptr) return;
  ZEKBase* edge = ItemOrDialogOf(*object);
  if (edge == nullptr) return;
  const uint32_t mask = ActionToMask(action_);
  const uint32_t tracking = trackings_;
  if (edge->IsEnabled() && Accepts(*edge, mask)) {
    const bool changed = object->Track(this);
    // A track may end the tracking or destroy the object: only a tracking still going counts.
    if (object_ != object || trackings_ != tracking) return;
    changed_ = changed_ || changed;
    if (changed) object->SendNotify(kIntermediateChangedNotifier);
    return;
  }
  ZEKBase* dialog = object->GetDialog();
  if (dialog == nullptr || !Accepts(*dialog, mask)) return;
  // The point stays in the dialog's coordinates through the notification below, and the destructor
  // restores it on the early return too.
  PointRestorer restorer(*this, LocalizePoint(*dialog));
  const bool changed = dialog->Track(this);
  if (object_ == nullptr || object_->GetDialog() != dialog || trackings_ != tracking) return;
  changed_ = changed_ || changed;
  if (changed) dialog->SendNotify(kIntermediateChangedNotifier);
}

void ZEKTracker::UpdateRollover() {
  ZEKBase* item = object_ != nullptr ? object_->GetItem() : nullptr;
  // An item already lit is not tested against the point again here; it stays lit until the tracked
  // object belongs to another item or to none.
  if (item == rollover_) return;
  if (ZEKBase* old = rollover_) {
    rollover_ = nullptr;
    old->SetRollover(false);
    old->Redraw();
  }
  const bool moving = action_ == TrackerAction::kMove || action_ == TrackerAction::kEnter ||
                      action_ == TrackerAction::kLeave;
  if (item == nullptr || !moving || !item->IsRolloverTracking()) return;
  const bool over = IsPointInRect(point_, ZEKGeometry::InsetRect(item->GetLocalRect(), 2));
  item->SetRollover(over);
  rollover_ = over ? item : nullptr;
  item->Redraw();
}

void ZEKTracker::LeaveObject(ZEKPoint point, uint32_t modifiers, uint32_t time, bool force) {
  if (object_ != nullptr && !aborted_) {
    if (force || !IsPointInRect(point, object_->GetLocalRect())) {
      action_ = TrackerAction::kLeave;
      point_ = point;
      time_ = time;
      // During a mouse-down step the leave goes out without the button bit; the caller's full
      // modifiers come back right after it.
      modifiers_ = mouseDownStep_ ? modifiers & ~TrackerModifier::kButton : modifiers;
      Step();
      modifiers_ = modifiers;
    }
    // A tracking that ends without stepping a leave takes its tool tip along all the same.
    EndToolTip();
    if (object_ != nullptr) object_->ResetCursor();
  }
  EndTracking();
  HostContextScope::ReleaseTracking();
}

void ZEKTracker::SetToolTipDialog(ZEKBase* dialog) {
  toolTipDialog_ = dialog;
}

void ZEKTracker::Abort() {
  if (object_ == nullptr) return;
  // Only a flag: Step ends the tracking once the edge crossings are done. Without an object it is
  // not set, so an idle tracker does not become aborted.
  aborted_ = true;
  HostContextScope::ReleaseTracking();
}

void ZEKTracker::Reset() {
  // TrackAction compares this count to tell a new tracking of the same object from the one its
  // call began in.
  ++trackings_;
  object_ = nullptr;
  action_ = TrackerAction::kNone;
  modifiers_ = 0;
  point_ = {};
  time_ = 0;
  aborted_ = false;
  changed_ = false;
  mouseState_ = 0;
  mouseDownStep_ = false;
  entryInside_ = false;
  tipShown_ = false;
  inside_ = true;
  tipTimerID_ = 0;
}

void ZEKTracker::PostCharacter(uint8_t byte, uint16_t virtualKey) {
  // If 0x82 was held as a first byte, 0xA0 now gives (0x82 << 8) | 0xA0 = 0x82A0. The second byte
  // is joined whatever it is, and its own virtual key is dropped.
  if (leadByte_) {
    character_ = static_cast<uint16_t>((character_ << 8) | byte);
    virtualKey_ = kVirtualKeySecondByte;
    action_ = TrackerAction::kCharacter;
    leadByte_ = false;
    return;
  }
  if (HostOption(kTwoByteCharacters) && IsFirstOfTwoBytes(byte)) {
    character_ = byte;
    virtualKey_ = 0;
    action_ = TrackerAction::kNone;
    leadByte_ = true;
    return;
  }
  character_ = byte;
  virtualKey_ = virtualKey;
  action_ = TrackerAction::kCharacter;
}

void ZEKTracker::TargetModalDialog(ZEKBase* activeDialog) {
  if (object_ == nullptr && activeDialog != nullptr && activeDialog->IsModal()) {
    object_ = activeDialog;
  }
}

ZEKPoint ZEKTracker::LocalizePoint(const ZEKVirtualBase& object) {
  const ZEKPoint saved = point_;
  // Starts from the screen point, not point_, so localizing for one object after another does not
  // add up their offsets.
  ZEKPoint local = screenPoint_;
  object.ScreenToLocalPoint(local);
  point_ = local;
  return saved;
}

void ZEKTracker::AddDoubleClick(uint32_t* modifiers) {
  if (modifiers != nullptr) *modifiers |= TrackerModifier::kDoubleClick;
}

void ZEKTracker::AddTripleClick(uint32_t* modifiers) {
  if (modifiers != nullptr) *modifiers |= TrackerModifier::kTripleClick;
}

void ZEKTracker::DetachObject(ZEKVirtualBase* object) {
  ZEKTracker* tracker = current_;
  if (tracker == nullptr || object == nullptr) return;
  if (tracker->object_ == object) {
    // The object is going: no "changed" notification may reach it.
    tracker->changed_ = false;
    // Abort does nothing once object_ is null, so it must come before EndTracking to release the
    // host context.
    tracker->Abort();
    tracker->EndTracking();
  }
  if (tracker->savedObject_ == object) tracker->savedObject_ = nullptr;
}

void ZEKTracker::ForgetObject(ZEKBase* object) {
  DetachObject(object);
  // Both pointers are static, so they are cleared even when no tracker is current and DetachObject
  // returned early.
  if (rollover_ == object) rollover_ = nullptr;
  if (toolTipDialog_ == object) toolTipDialog_ = nullptr;
}

void SetCurrentTrackerPoint(ZEKPoint point) {
  if (ZEKTracker* tracker = GetCurrentTracker()) tracker->SetPoint(point);
}

// SetCurrentTrackerPoint(saved) undoes this; give saved a value first if it is used without a
// tracker.
void LocalizeTrackerPoint(ZEKPoint& saved, const ZEKVirtualBase& object) {
  if (ZEKTracker* tracker = GetCurrentTracker()) saved = tracker->LocalizePoint(object);
}
