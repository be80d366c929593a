#pragma once

#include "frame/Verifiable.h"
#include "handles/CallbackTarget.h"
#include "handles/HandleKind.h"

namespace ZEKSpace {

// Common base of the handle interfaces: the CallbackTarget part first, then the Verifiable part.
// The handle given to plug-ins is the address of the CallbackTarget part, which is registered in
// the live-handle table under the interface's kind for as long as the handle is usable.
class RefTarget : public CallbackTarget, public Tessel::Verifiable {
 public:
  // Handles convert to and from objects through this part.
  using AddressBase = CallbackTarget;

  ~RefTarget() override;

  // Makes the handle fail verification at once and removes its timers; the storage stays until
  // its registry deletes it. Adapters override to clear their object pointer first, so no
  // operation reaches the wrapped object afterwards.
  virtual void Retire() noexcept;
  bool IsRetired() const noexcept { return retired_; }
  HandleKind GetHandleKind() const noexcept { return kind_; }

 protected:
  explicit RefTarget(HandleKind kind);
  bool IsSelf() const override { return !retired_ && Tessel::Verifiable::IsSelf(); }

 private:
  HandleKind kind_;
  bool retired_ = false;
};

// Ties a handle interface to its kind and to the opaque type plug-ins hold.
template <HandleKind K, typename HandleT>
class KindRefTarget : public RefTarget {
 public:
  static constexpr HandleKind kKind = K;
  using Handle = HandleT;

 protected:
  KindRefTarget() : RefTarget(K) {}
};

}  // namespace ZEKSpace
