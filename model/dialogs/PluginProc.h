#pragma once

#include <cstddef>

// A plug-in procedure whose first argument is the handle of the object that calls it. Dialogs and
// items hand out handles of different types, so the procedure is kept together with the handle
// type it was given and is always called through that very type.
template <typename Signature>
class PluginProc;

template <typename R, typename... Args>
class PluginProc<R(Args...)> {
 public:
  template <typename Ref>
  using Typed = R (*)(Ref, Args...);

  PluginProc() = default;
  PluginProc(std::nullptr_t) {}
  template <typename Ref>
  PluginProc(Typed<Ref> proc)
      : proc_(reinterpret_cast<Erased>(proc)), call_(proc != nullptr ? &Call<Ref> : nullptr) {}

  explicit operator bool() const { return call_ != nullptr; }

  // The procedure as it was given; null when none was, or it was given for another handle type.
  template <typename Ref>
  Typed<Ref> Get() const {
    return call_ == &Call<Ref> ? reinterpret_cast<Typed<Ref>>(proc_) : nullptr;
  }

  // handle is the address behind the object's handle; the procedure gets it in its own type.
  R operator()(void* handle, Args... args) const { return call_(proc_, handle, args...); }

 private:
  using Erased = void (*)();

  template <typename Ref>
  static R Call(Erased proc, void* handle, Args... args) {
    return reinterpret_cast<Typed<Ref>>(proc)(static_cast<Ref>(handle), args...);
  }

  Erased proc_ = nullptr;
  R (*call_)(Erased, void*, Args...) = nullptr;
};
