/*
 * Gives items with a ranged float value setters that redraw only on a real change, and StepTo,
 * which stores a new value and draws it before returning.
 */
#include "carbon/items/ZEKRangeItem.h"

#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKTracker.h"

void ZEKRangeItem::SetFloatValue(float value) {
  // Comes before the comparison, so that setting the value already stored still makes an unknown
  // item known.
  SetKnown(true);
  if (value == GetFloatValue()) return;
  StoreFloatValue(value);
  Invalidate();
}

void ZEKRangeItem::SetFloatMin(float value) {
  if (value == GetFloatMin()) return;
  ZEKEdgeItem::SetFloatMin(value);
  Invalidate();
}

void ZEKRangeItem::SetFloatMax(float value) {
  if (value == GetFloatMax()) return;
  ZEKEdgeItem::SetFloatMax(value);
  Invalidate();
}

int32_t ZEKRangeItem::ArrowDirection(const ZEKTracker& tracker) {
  switch (tracker.GetVirtualKey()) {
    case TrackerKey::kRight:
    case TrackerKey::kUp:
      return 1;
    case TrackerKey::kLeft:
    case TrackerKey::kDown:
      return -1;
    default:
      return 0;
  }
}

bool ZEKRangeItem::StepTo(float value) {
  if (value == GetFloatValue()) return false;
  SetFloatValue(value);
  Invalidate();
  Update();
  return true;
}
