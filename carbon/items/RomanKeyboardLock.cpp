/*
 * Switches the keyboard script through one process-wide state. Calls do not nest: a second Engage
 * does nothing, and the first Release ends the lock.
 */
#include "carbon/items/RomanKeyboardLock.h"

#include <mac/Script.h>

namespace {

struct LockState {
  bool engaged = false;
  short savedScript = smRoman;
};

LockState& Lock() {
  static LockState state;
  return state;
}

}  // namespace

void RomanKeyboardLock::Engage() {
  LockState& lock = Lock();
  if (lock.engaged) return;
  lock.savedScript = static_cast<short>(GetScriptManagerVariable(smKeyScript));
  if (lock.savedScript != smRoman) KeyScript(smKeyRoman);
  KeyScript(smKeyDisableKybdSwitch);
  lock.engaged = true;
}

void RomanKeyboardLock::Release() {
  LockState& lock = Lock();
  if (!lock.engaged) return;
  // Undoes Engage in reverse order: switching is enabled again before the saved script is
  // selected.
  KeyScript(smKeyEnableKybdSwitch);
  if (lock.savedScript != smRoman) KeyScript(lock.savedScript);
  lock.engaged = false;
}

bool RomanKeyboardLock::IsEngaged() {
  return Lock().engaged;
}

void RomanKeyboardLock::Reset() {
  Lock() = LockState{};
}
