#include "model/dialogs/TimerRecord.h"

#include <algorithm>

#include "handles/CallbackTarget.h"
#include "model/dialogs/HostContextScope.h"

TimerRecord::TimerRecord(ZEKSpace::CallbackTarget* owner, uint32_t delayMs, uint32_t abortMask,
                         uint32_t id, ZEKTimerProc proc, ZEKTimerAbortProc abortProc, uint32_t now)
    : owner_(owner),
      fireTime_(0),
      interval_(std::min(delayMs, kLongestInterval)),
      abortMask_(abortMask),
      id_(id),
      proc_(proc),
      abortProc_(abortProc) {
  Reschedule(now);
}

namespace {

template <typename Call>
auto RunFor(const ZEKSpace::CallbackTarget& owner, bool inOwnerContext, Call call) {
  return inOwnerContext ? HostContextScope::Run(owner.GetCallbackPluginRef(), call) : call();
}

}  // namespace

void TimerRecord::Abort(int32_t action, bool inOwnerContext) const {
  if (abortProc_ == nullptr) return;
  RunFor(*owner_, inOwnerContext, [&] { abortProc_(static_cast<void*>(owner_), id_, action); });
}

bool TimerRecord::Fire(bool inOwnerContext) const {
  if (proc_ == nullptr) return false;
  return RunFor(*owner_, inOwnerContext,
                [&] { return proc_(static_cast<void*>(owner_), id_) != 0; });
}
