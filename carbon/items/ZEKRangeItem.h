#pragma once

#include <cstdint>

#include "carbon/items/ZEKEdgeItem.h"

class ZEKTracker;

// The base of the items that show their float value within a range and step it with the arrow
// keys (the dial and the slider). A new value, minimum or maximum redraws the item; none of them
// clamps the value or sends a notifier.
class ZEKRangeItem : public ZEKEdgeItem {
 public:
  using ZEKEdgeItem::ZEKEdgeItem;

  // Marks the value known; stores and redraws only when it differs.
  void SetFloatValue(float value) override;
  void SetFloatMin(float value) override;
  void SetFloatMax(float value) override;

 protected:
  // +1 for the right and up arrows, -1 for the left and down arrows, 0 for every other key.
  static int32_t ArrowDirection(const ZEKTracker& tracker);
  // The value set and drawn at once; false, changing nothing, when it is the value already.
  bool StepTo(float value);
};
