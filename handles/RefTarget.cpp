/*
 * Keeps a handle's address in the live-handle table from construction until retirement or
 * destruction, whichever comes first; retired_ ensures it is unregistered only once.
 */
#include "handles/RefTarget.h"

#include "handles/LiveHandles.h"

namespace ZEKSpace {

RefTarget::RefTarget(HandleKind kind) : kind_(kind) {
  LiveHandles::Register(static_cast<const CallbackTarget*>(this), kind);
}

RefTarget::~RefTarget() {
  if (!retired_) LiveHandles::Unregister(static_cast<const CallbackTarget*>(this));
}

void RefTarget::Retire() noexcept {
  if (retired_) return;
  retired_ = true;
  LiveHandles::Unregister(static_cast<const CallbackTarget*>(this));
  RemoveTimers();
}

}  // namespace ZEKSpace
