#pragma once

#include "handles/RadioGroupRefTarget.h"
#include "handles/RefusingTarget.h"

namespace ZEKSpace {

// A radio-group handle that refuses every operation with 'Parm': a handle of the radio-group
// kind that belongs to no back end. Test doubles derive from it and add the callback slots.
class RefusingRadioGroupTarget : public RadioGroupRefTarget {
 public:
  ZEK_RADIO_GROUP_TARGET_SLOTS(ZEK_REFUSING_TARGET_SLOT)
};

}  // namespace ZEKSpace
