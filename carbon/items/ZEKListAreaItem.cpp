/*
 * Routes mouse, key and draw requests for a list's rows, while derived classes supply the rows
 * through a few virtual methods. HandleMouseDown picks the target of an event, and DefaultTrack
 * acts on it once the item itself is tracked. Row lookups expect a point in the item's
 * coordinates. Tracking can destroy the item, so a handle is checked between steps.
 */
#include "carbon/items/ZEKListAreaItem.h"

#include <algorithm>

#include "carbon/drawing/MacDrawer.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKTracker.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

constexpr uint32_t kHiddenColor = 5;

}  // namespace

ZEKListAreaItem::ZEKListAreaItem(ZEKDialog* dialog, int32_t id, const char* typeName,
                                 const ZEKRect& bounds, InitProc initProc, uintptr_t userData,
                                 uint32_t options)
    : ZEKEdgeItem(dialog, id, typeName, bounds, initProc, userData, options) {
  SetMask(GetMask() | kListActions);
}

int32_t ZEKListAreaItem::FontRowHeight() const {
  WindowRef window = GetWindowRef();
  // Callers can take 0 as unknown and keep the height they have.
  if (window == nullptr) return 0;
  ZEKFontMetrics metrics{};
  MacDrawer drawer(GetWindowPortOf(window), GetBoundsRect(), GetFont(), IsRomanInputForced(),
                   DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  drawer.GetFontMetrics(metrics);
  // An ascent of 12, a descent of 3 and no leading give 12 + 3 + 1 = 16.
  return metrics.ascent + metrics.descent + std::max(metrics.leading, 1);
}

void ZEKListAreaItem::ReenterAt(ZEKTracker& tracker) {
  // The event is copied first, because recording the enter replaces what the tracker holds and the
  // action has to be replayed afterwards.
  const int32_t action = tracker.GetAction();
  const ZEKPoint point = tracker.GetPoint();
  const uint32_t modifiers = tracker.GetModifiers();
  const uint32_t time = tracker.GetTime();
  const ZEKSpace::CallbackTarget* handle = GetRef();
  tracker.RecordEvent(this, TrackerAction::kEnter, point, modifiers, time);
  tracker.SetEntryInside(true);
  tracker.Step();
  // The first step may have ended the tracking or destroyed the item, which the second record
  // would pass on again.
  if (tracker.IsAborted() || !IsAlive(this, handle)) return;
  tracker.RecordEvent(this, action, point, modifiers, time);
  tracker.Step();
}

int32_t ZEKListAreaItem::ActivateWith(ZEKTracker* tracker, bool on) {
  if (!on) return Activate(false);
  ZEKDialog* dialog = GetParentDialog();
  const bool commandOption =
      tracker != nullptr &&
      tracker->TestModifiers(TrackerModifier::kCommand | TrackerModifier::kOption);
  if ((dialog != nullptr && dialog->IsModal()) || commandOption) return Activate(true);
  if (dialog != nullptr) {
    // The focus item is deactivated, but this item is not activated in its place.
    if (ZEKItem* focus = dialog->GetFocusItem()) focus->Activate(false);
  }
  return 0;
}

ZEKVirtualBase* ZEKListAreaItem::HandleMouseDown(ZEKTracker* tracker) {
  if (tracker == nullptr || !HasRows()) return this;
  // A key without an active entry falls through to the search by point.
  if (tracker->TestAction(TrackerAction::kCharacter)) {
    if (ZEKVirtualBase* active = KeyEntry(false)) return active;
  }
  // The tracker's point is the window's here; rows are found in the item's own coordinates.
  const ZEKPoint saved = tracker->LocalizePoint(*this);
  ZEKVirtualBase* entry = EntryAtPoint(tracker->GetPoint());
  // The point is put back before either return, so the caller goes on with window coordinates.
  tracker->SetPoint(saved);
  if (entry == nullptr) return this;
  tracker->SetEntryInside(true);
  return entry;
}

void ZEKListAreaItem::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer == nullptr) return;
  if (IsVisible() && HasRows()) {
    DrawRows(*drawer);
    return;
  }
  drawer->SetColor(kHiddenColor);
  drawer->FillRect(drawer->GetBoundsRect());
}

bool ZEKListAreaItem::DefaultTrack(ZEKTracker* tracker) {
  if (tracker == nullptr || !HasRows() || !IsVisible() || !IsEnabled()) return false;
  if (tracker->TestAction(TrackerAction::kCharacter)) {
    ZEKVirtualBase* entry = KeyEntry(true);
    return entry != nullptr && entry->Track(tracker);
  }
  const ZEKVirtualBase* entry = EntryAtPoint(tracker->GetPoint());
  if (entry == nullptr && tracker->TestAction(TrackerAction::kMouseDown))
    ActivateWith(tracker, true);
  // A leave is excluded, so it is not replayed as an enter on the item.
  if (entry != nullptr && (tracker->IsButtonReleased() || tracker->GetHoldFlag()) &&
      !tracker->TestAction(TrackerAction::kLeave)) {
    ReenterAt(*tracker);
    // Nothing of the item may be used after the replay, which can have destroyed it.
    return false;
  }
  if ((GetItemStyle() & kOwnTrackingStyle) != 0) return false;
  return TrackRows(*tracker);
}
