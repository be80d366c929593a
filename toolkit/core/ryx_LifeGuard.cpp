/*
 * Links guards into a list headed by the lifetime, so either side can go first.
 */
#include "toolkit/core/ryx_LifeGuard.h"

namespace RYX {

Lifetime::~Lifetime() {
  LifeGuard* guard = guards_;
  while (guard != nullptr) {
    LifeGuard* next = guard->next_;
    // Makes IsAlive answer false and stops the guard's destructor from writing to the dead
    // lifetime.
    guard->lifetime_ = nullptr;
    guard->previous_ = nullptr;
    guard->next_ = nullptr;
    guard = next;
  }
}

LifeGuard::LifeGuard(Lifetime& lifetime) noexcept : lifetime_(&lifetime), next_(lifetime.guards_) {
  if (next_ != nullptr) next_->previous_ = this;
  lifetime.guards_ = this;
}

LifeGuard::~LifeGuard() {
  // A dead lifetime has unlinked its guards already.
  if (lifetime_ == nullptr) return;
  if (previous_ != nullptr) {
    previous_->next_ = next_;
  } else {
    // Without a previous guard this one is the head, so the lifetime's own pointer moves on.
    lifetime_->guards_ = next_;
  }
  if (next_ != nullptr) next_->previous_ = previous_;
}

}  // namespace RYX
