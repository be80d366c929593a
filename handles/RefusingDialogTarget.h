#pragma once

#include "handles/DialogRefTarget.h"
#include "handles/RefusingTarget.h"

namespace ZEKSpace {

// A dialog handle that refuses every dialog operation with 'Parm': a handle of the dialog kind
// that belongs to no back end. Test doubles derive from it and add the callback slots.
class RefusingDialogTarget : public DialogRefTarget {
 public:
  ZEK_DIALOG_TARGET_SLOTS(ZEK_REFUSING_TARGET_SLOT)
};

}  // namespace ZEKSpace
