#pragma once

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKDialog.h"

// The model dialog behind a dialog handle that the object model's own procedures receive; 'Parm'
// for a handle that is none, or whose object is no model dialog.
inline ZEKDialog& ModelDialogOf(ZEKDialogRef ref) {
  ZEKBase* object = ZEKSpace::VerifyDialogRef(ref)->GetModelObject();
  if (object == nullptr || object->GetObjectKind() != ZEKVirtualBase::kDialog) {
    throw Tessel::KXErrException(kErrParameter);
  }
  return static_cast<ZEKDialog&>(*object);
}
