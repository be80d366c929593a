#pragma once

#include <cstddef>
#include <cstdint>

#include <zek/zek_types.h>

namespace ZEKSpace {

class CallbackTarget;

// The toolkit back end's timers: the handles of toolkit dialogs and items own them, one
// event-loop timer of 0.05 s serves them and exists exactly while records do. Procedures get the
// owner's handle, run without a host context, and are not called again while they run.
class AdapterTimerTable {
 public:
  // A new timer due delayMs from now and then every delayMs while its procedure answers true; its
  // id, never 0. 0 when no event-loop timer could be installed, or after Clear. A null owner is
  // refused ('Parm').
  static uint32_t CreateTimer(CallbackTarget* owner, uint32_t delayMs, uint32_t abortMask,
                              ZEKTimerProc proc, ZEKTimerAbortProc abortProc);
  // Calls the abort procedure with action 0x7FFFFFFF and removes the timer; unknown ids do
  // nothing.
  static void AbortTimer(uint32_t id);
  // Removes every timer of the owner without calling anything.
  static void AbortTimersOfOwner(const CallbackTarget* owner) noexcept;
  // The context's termination: removes every timer, and later CreateTimer calls answer 0.
  static void Clear() noexcept;
  static std::size_t Count() noexcept;
  // The slot of a pending timer, -1 for none.
  static int32_t SlotOf(uint32_t id) noexcept;

  // Takes timers again after Clear, for tests that outlive a context.
  static void ReopenForTesting() noexcept;
};

}  // namespace ZEKSpace
