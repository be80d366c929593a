/*
 * Raises kErrParameter for RequireLiveHandle, keeping the throw outside that inlined check.
 */
#include "handles/Verify.h"

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

namespace ZEKSpace {

void RefuseHandle() {
  throw Tessel::KXErrException(kErrParameter);
}

}  // namespace ZEKSpace
