/*
 * Removes a callback target's timers, on request and again at destruction, if ownedTimer_ is set.
 */
#include "suites/CallbackTarget.h"

#include "model/dialogs/TimerTable.h"

namespace ZEKSpace {

CallbackTarget::~CallbackTarget() {
  RemoveTimers();
}

void CallbackTarget::RemoveTimers() const {
  if (ownedTimer_) TimerTable::RemoveTimersOf(this);
}

}  // namespace ZEKSpace
