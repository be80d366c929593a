/*
 * Leads from a toolkit window or item to the adapter registered for it, and from there to the
 * adapter's handle. A null object gives null, and so does one without an adapter, so the handle
 * lookups need no checks by the caller.
 */
#include "toolkit/backend/RYXAdapterRegistries.h"

#include "handles/RefTargets.h"
#include "toolkit/backend/RYXItemAdapter.h"
#include "toolkit/backend/RYXWindowAdapter.h"

namespace ZEKSpace {

RYXWindowAdapter* FindWindowAdapter(const RYX::Window* window) noexcept {
  return window != nullptr ? RYXWindowAdapterRegistry::Instance().Find(window) : nullptr;
}

RYXItemAdapter* FindItemAdapter(const RYX::Item* item) noexcept {
  return item != nullptr ? RYXItemAdapterRegistry::Instance().Find(item) : nullptr;
}

ZEKDialogRef DialogHandleOf(const RYX::Window* window) noexcept {
  RYXWindowAdapter* adapter = FindWindowAdapter(window);
  return adapter != nullptr ? HandleOf(adapter) : nullptr;
}

ZEKItemRef ItemHandleOf(const RYX::Item* item) noexcept {
  RYXItemAdapter* adapter = FindItemAdapter(item);
  return adapter != nullptr ? HandleOf(adapter) : nullptr;
}

// Pointers to retired item adapters must not be used after this call.
void FlushDeferredAdapterDeletions() noexcept {
  RYXItemAdapterRegistry::Instance().DeleteRetired();
}

}  // namespace ZEKSpace
