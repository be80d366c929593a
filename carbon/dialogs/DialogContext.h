#pragma once

#include <cstdint>

#include "frame/ZEKContext.h"

// The global context's values as the platform dialog reads them; without a context the options
// are 0 and the host has not started.
namespace DialogContext {

inline uint32_t Options() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetOptions() : 0;
}

inline uint32_t SystemVersion() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetSystemVersion() : 0;
}

inline bool IsStarted() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr && context->IsStarted();
}

inline bool IsPaletteLayoutLocked() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr && context->IsPaletteLayoutLocked();
}

// The failure of a resource-driven creation: a resource type or an error code, and an ID.
inline void RecordLoadError(int32_t code, int32_t id) {
  if (ZEKContext* context = ZEKContext::Get()) context->SetLastLoadError(code, id);
}

inline constexpr uint32_t kSystem10 = 0x1000;
inline bool IsSystem10OrLater() {
  return SystemVersion() >= kSystem10;
}
// Context option: the platform's own floating windows, no resize boxes.
inline constexpr uint32_t kPlatformFloatingOption = 0x1000;

}  // namespace DialogContext
