/*
 * Handles a label click in two steps: Track ends the tracking at the press, and Notify acts on the
 * notifier.
 */
#include "carbon/items/LabelClick.h"

#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

constexpr int32_t kNotifyDialogBit = 2;

}  // namespace

namespace LabelClick {

bool Track(ZEKTracker* tracker) {
  if (tracker == nullptr || !tracker->TestAction(TrackerAction::kMouseDown)) return false;
  tracker->Abort();
  return true;
}

void Notify(ZEKItem& label, ZEKNotifier* notifier) {
  if ((label.GetItemStyle() & kNotifyDialogBit) != 0) {
    // The qualified call bypasses overrides, so a label whose DefaultNotify calls this function
    // does not recurse.
    label.ZEKItem::DefaultNotify(notifier);
    return;
  }
  if (notifier != nullptr && notifier->IsNotifierType(kUserChangedNotifier)) {
    label.FocusNeighbourTextItem();
  }
}

}  // namespace LabelClick
