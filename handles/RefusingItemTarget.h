#pragma once

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "handles/ItemRefTarget.h"

namespace ZEKSpace {

// An item handle that refuses every item operation with 'Parm': a handle of the item kind that
// belongs to no back end. Test doubles derive from it and add the callback slots.
class RefusingItemTarget : public ItemRefTarget {
 public:
#define ZEK_ITEM_TARGET_REFUSE(how, Result, Name, Params, Args) \
  Result Name Params override {                                 \
    Refuse Args;                                                \
  }
  ZEK_ITEM_TARGET_SLOTS(ZEK_ITEM_TARGET_REFUSE)
#undef ZEK_ITEM_TARGET_REFUSE

 private:
  template <typename... Ignored>
  [[noreturn]] static void Refuse(const Ignored&...) {
    throw Tessel::KXErrException(kErrParameter);
  }
};

}  // namespace ZEKSpace
