#pragma once

#include <kx/kx_abi.h>

#include "frame/ErrorCodes.h"
#include "handles/BoundaryScope.h"

namespace KXRYX {

// What a toolkit entry answers instead of calling on: a bad argument, a wrong class, a short
// buffer or a refused change. Only the entry's own checks throw it.
struct Refusal {
  KXErr code;
};

[[noreturn]] inline void Refuse(KXErr code) {
  throw Refusal{code};
}

// A pointer argument the entry needs: null gives 'PARM'.
template <typename T>
T& Require(T* pointer) {
  if (pointer == nullptr) Refuse(kErrToolkitParameter);
  return *pointer;
}

// A required pointer passed by value (a procedure): 'PARM' for null.
template <typename P>
P NonNull(P pointer) {
  if (pointer == nullptr) Refuse(kErrToolkitParameter);
  return pointer;
}

// The body of every toolkit entry: 0, the code of a refusal, or '?Err' for anything the toolkit
// raised. Nothing crosses the C boundary.
template <typename Body>
KXErr Entry(Body&& body) noexcept {
  ZEKSpace::BoundaryScope scope;
  try {
    body();
    return kErrNone;
  } catch (const Refusal& refusal) {
    return refusal.code;
  } catch (...) {
    return kErrToolkitException;
  }
}

}  // namespace KXRYX
