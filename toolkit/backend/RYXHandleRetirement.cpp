#include "toolkit/backend/RYXHandleRetirement.h"

#include "toolkit/backend/RYXAdapterRegistries.h"
#include "toolkit/backend/RYXItemAdapter.h"
#include "toolkit/backend/RYXItemOrderRegistry.h"
#include "toolkit/core/ryx_ItemTree.h"

namespace ZEKSpace {
namespace {

void RetireItemHandle(const RYX::Item* item) noexcept {
  RYXItemOrderRegistry::Instance().Forget(item);
  try {
    RYXItemAdapterRegistry::Instance().Remove(item);
  } catch (...) {
    // No room to keep the handle for later deletion: it stays mapped until teardown.
  }
}

}  // namespace

void RetireItemTreeHandles(const RYX::Item& root) noexcept {
  RetireItemHandle(&root);
  for (RYX::Item* item : RYX::ItemTree(const_cast<RYX::Item*>(&root)))
    RetireItemHandle(item);
}

}  // namespace ZEKSpace
