/*
 * Answers the version and options from the context that exists at the moment of each call; nothing
 * is cached, so callers follow a context's start and end.
 */
#include "carbon/windows/LayerSettings.h"

#include <kx/kx_abi.h>

#include "frame/GestaltValue.h"
#include "frame/ZEKContext.h"

uint32_t LayerSystemVersion() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetSystemVersion()
                            : static_cast<uint32_t>(GetGestaltValue(kx::FourCC("sysv")));
}

uint32_t LayerOptions() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetOptions() : 0;
}
