#pragma once

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "handles/DialogRefTarget.h"

namespace ZEKSpace {

// A dialog handle that refuses every dialog operation with 'Parm': a handle of the dialog kind
// that belongs to no back end. Test doubles derive from it and add the callback slots.
class RefusingDialogTarget : public DialogRefTarget {
 public:
#define ZEK_DIALOG_TARGET_REFUSE(how, Result, Name, Params, Args) \
  Result Name Params override {                                   \
    Refuse Args;                                                  \
  }
  ZEK_DIALOG_TARGET_SLOTS(ZEK_DIALOG_TARGET_REFUSE)
#undef ZEK_DIALOG_TARGET_REFUSE

 private:
  template <typename... Ignored>
  [[noreturn]] static void Refuse(const Ignored&...) {
    throw Tessel::KXErrException(kErrParameter);
  }
};

}  // namespace ZEKSpace
