#include "suites/ItemAdapter.h"

#include "model/dialogs/ZEKItem.h"

namespace ZEKSpace {

uintptr_t ItemAdapter::GetCallbackUserData() const {
  return Object().GetUserData();
}

KXPluginRef ItemAdapter::GetCallbackPluginRef() const {
  return Object().GetPluginRef();
}

uint32_t ItemAdapter::CreateCallbackTimer(uint32_t delayMs, uint32_t abortMask, ZEKTimerProc proc,
                                          ZEKTimerAbortProc abortProc) {
  return Object().CreateTimer(delayMs, abortMask, proc, abortProc);
}

}  // namespace ZEKSpace
