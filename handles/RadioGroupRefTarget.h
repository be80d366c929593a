#pragma once

#include <zek/zek_types.h>

#include "handles/CommonTargetSlots.h"
#include "handles/RefTarget.h"

class RadioGroup;

namespace ZEKSpace {

class ItemRefTarget;

// The operations of a radio-group handle, after the callback slots (X as in
// ZEK_COMMON_TARGET_SLOTS).
#define ZEK_RADIO_GROUP_TARGET_SLOTS(X)                    \
  X(Own, void, Destroy, (), ())                            \
  X(Own, void, AddItem, (ItemRefTarget * item), (item))    \
  X(Own, void, RemoveItem, (ItemRefTarget * item), (item)) \
  X(Own, RadioGroup*, GetRadioGroupObject, (), ())

// The radio-group handle interface behind which both back ends sit.
class RadioGroupRefTarget : public KindRefTarget<HandleKind::RadioGroup, ZEKRadioGroupRef> {
 public:
  ZEK_RADIO_GROUP_TARGET_SLOTS(ZEK_TARGET_PURE)
};

}  // namespace ZEKSpace
