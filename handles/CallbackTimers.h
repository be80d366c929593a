#pragma once

namespace ZEKSpace {

class CallbackTarget;

// How handle objects reach the object model's timer table, which installs these hooks when the
// module loads and keeps them for the module's life: handle objects deleted at exit or unload
// still take their timers out.
struct CallbackTimerHooks {
  // Removes the target's pending timers.
  void (*removeTimersOf)(const CallbackTarget* target) noexcept;
};

class CallbackTimers {
 public:
  static void Install(const CallbackTimerHooks* hooks) noexcept { hooks_ = hooks; }

  static void RemoveTimersOf(const CallbackTarget* target) noexcept {
    if (hooks_ != nullptr) hooks_->removeTimersOf(target);
  }

 private:
  static inline const CallbackTimerHooks* hooks_ = nullptr;
};

}  // namespace ZEKSpace
