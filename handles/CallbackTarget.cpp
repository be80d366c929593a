/*
 * Takes a handle object's timers out of the timer table, at the latest when it is destroyed.
 */
#include "handles/CallbackTarget.h"

#include "handles/CallbackTimers.h"

namespace ZEKSpace {

CallbackTarget::~CallbackTarget() {
  // The derived part is already gone here, so the remover must not call the target's pure virtual
  // functions.
  RemoveTimers();
}

void CallbackTarget::RemoveTimers() const {
  if (ownedTimer_) CallbackTimers::RemoveTimersOf(this);
}

}  // namespace ZEKSpace
