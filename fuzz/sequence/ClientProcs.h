// The client's procedures, made for every procedure type a suite takes: each notes the handles it
// is given, then does nothing, calls back into a suite, or ends a modal run. Each answers zero.
#pragma once

#include "ClientHooks.h"
#include "HandlePool.h"

template <typename Proc>
struct ClientProcs;

template <typename R, typename... A>
struct ClientProcs<R (*)(A...)> {
  static R NoOp(A... arguments) noexcept {
    Observe(arguments...);
    return R();
  }
  static R CallsBack(A... arguments) noexcept {
    Observe(arguments...);
    if (ClientHooks* hooks = ClientHooks::Running()) hooks->CallBack();
    return R();
  }
  static R EndsRun(A... arguments) noexcept {
    Observe(arguments...);
    HandlePool::Handle owner{nullptr, HandleKind::kNone};
    ((owner.kind == HandleKind::kNone ? owner = OwnerOf(arguments) : owner), ...);
    if (ClientHooks* hooks = ClientHooks::Running()) hooks->EndRun(owner);
    return R();
  }

 private:
  static void Observe(A... arguments) {
    if (ClientHooks* hooks = ClientHooks::Running()) {
      (hooks->Observe({HandleOf(arguments), kKindOf<A>}), ...);
    }
  }
  template <typename T>
  static void* HandleOf(T value) {
    if constexpr (kKindOf<T> != HandleKind::kNone) {
      return static_cast<void*>(value);
    } else {
      return nullptr;
    }
  }
  template <typename T>
  static HandlePool::Handle OwnerOf(T value) {
    constexpr HandleKind kind = kKindOf<T>;
    if constexpr (kind == HandleKind::kDialog || kind == HandleKind::kItem ||
                  kind == HandleKind::kOwner) {
      return {static_cast<void*>(value), kind};
    } else {
      return {nullptr, HandleKind::kNone};
    }
  }
};
