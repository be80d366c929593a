#pragma once

namespace ZEKSpace {

class CallbackTarget;

// How handle objects reach the object model's timer table, which installs its remover when the
// module loads and keeps it for the module's life: handle objects deleted at exit or unload still
// take their timers out.
class CallbackTimers {
 public:
  using RemoveTimersOfProc = void (*)(const CallbackTarget* target) noexcept;

  static void Install(RemoveTimersOfProc remove) noexcept { remove_ = remove; }

  static void RemoveTimersOf(const CallbackTarget* target) noexcept {
    if (remove_ != nullptr) remove_(target);
  }

 private:
  static inline RemoveTimersOfProc remove_ = nullptr;
};

}  // namespace ZEKSpace
