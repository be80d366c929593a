// The global context the host suites work on.
#pragma once

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/ZEKContext.h"

namespace ZEKSpace {

// Before start-up and after shutdown there is none: the entry then gives its neutral result.
inline ZEKContext& HostSuiteContext() {
  ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) throw Tessel::KXErrException(kErrParameter);
  return *context;
}

}  // namespace ZEKSpace
