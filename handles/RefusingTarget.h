#pragma once

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

namespace ZEKSpace {

// What a refusing double answers to every operation of its handle interface: 'Parm', whatever
// the arguments.
template <typename... Ignored>
[[noreturn]] void RefuseOperation(const Ignored&...) {
  throw Tessel::KXErrException(kErrParameter);
}

}  // namespace ZEKSpace

// A slot of a handle interface (X as in ZEK_COMMON_TARGET_SLOTS) in a refusing double.
#define ZEK_REFUSING_TARGET_SLOT(how, Result, Name, Params, Args) \
  Result Name Params override {                                   \
    ::ZEKSpace::RefuseOperation Args;                             \
  }
