#include "carbon/items/ZEKListAreaItem.h"

#include <algorithm>

#include "carbon/drawing/MacDrawer.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKTracker.h"

ZEKListAreaItem::ZEKListAreaItem(ZEKDialog* dialog, int32_t id, const char* typeName,
                                 const ZEKRect& bounds, InitProc initProc, uintptr_t userData,
                                 uint32_t options)
    : ZEKEdgeItem(dialog, id, typeName, bounds, initProc, userData, options) {
  SetMask(GetMask() | kListActions);
}

int32_t ZEKListAreaItem::FontRowHeight() const {
  WindowRef window = GetWindowRef();
  if (window == nullptr) return 0;
  ZEKFontMetrics metrics{};
  MacDrawer drawer(GetWindowPortOf(window), GetBoundsRect(), GetFont(), IsRomanInputForced(),
                   DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  drawer.GetFontMetrics(metrics);
  return metrics.ascent + metrics.descent + std::max(metrics.leading, 1);
}

bool ZEKListAreaItem::IsReentry(ZEKTracker& tracker) {
  return (tracker.IsButtonReleased() || tracker.GetHoldFlag()) &&
         !tracker.TestAction(TrackerAction::kLeave);
}

void ZEKListAreaItem::ReenterAt(ZEKTracker& tracker) {
  const int32_t action = tracker.GetAction();
  const ZEKPoint point = tracker.GetPoint();
  const uint32_t modifiers = tracker.GetModifiers();
  const uint32_t time = tracker.GetTime();
  const ZEKSpace::CallbackTarget* handle = GetRef();
  tracker.RecordEvent(this, TrackerAction::kEnter, point, modifiers, time);
  tracker.SetEntryInside(true);
  tracker.Step();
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
    if (ZEKItem* focus = dialog->GetFocusItem()) focus->Activate(false);
  }
  return 0;
}
