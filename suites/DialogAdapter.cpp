#include "suites/DialogAdapter.h"

#include "model/dialogs/ZEKDialog.h"

namespace ZEKSpace {

uintptr_t DialogAdapter::GetCallbackUserData() const {
  return Object().GetUserData();
}

KXPluginRef DialogAdapter::GetCallbackPluginRef() const {
  return Object().GetPluginRef();
}

uint32_t DialogAdapter::CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                                            ZEKTimerAbortProc abortProc) {
  return Object().CreateTimer(delayMs, abortMask, proc, abortProc);
}

}  // namespace ZEKSpace
