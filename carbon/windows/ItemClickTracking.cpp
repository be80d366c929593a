/*
 * Hands a click on an item to the current tracker, lets the caller's function follow the mouse,
 * then ends the tracking.
 */
#include "carbon/windows/ItemClickTracking.h"

#include <mac/CarbonEvents.h>
#include <mac/Events.h>

#include "carbon/windows/MacRect.h"
#include "carbon/windows/MacTracker.h"
#include "model/dialogs/TickClock.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKTracker.h"

void TrackItemClick(ZEKItem& item, Point globalPoint,
                    const std::function<void(ZEKTracker&)>& track) {
  ZEKTracker* tracker = GetCurrentTracker();
  if (tracker == nullptr) return;
  // A tracker already on this item keeps the event it has recorded.
  if (tracker->GetObject() != &item) {
    ZEKPoint point = ToZEKPoint(globalPoint);
    // Converts the point in place, so it has to come before RecordEvent, which takes the item's
    // coordinates.
    item.ScreenToLocalPoint(point);
    // On the tick clock, as every time the tracker compares.
    tracker->RecordEvent(&item, TrackerAction::kNone, point,
                         tracker->TranslateModifiers(GetCurrentKeyModifiers()),
                         TicksToMilliseconds(EventTimeToTicks(GetCurrentEventTime())));
  }
  track(*tracker);
  tracker->EndTracking();
}
