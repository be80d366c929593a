#pragma once

#include <kx/kx_abi.h>

#include "frame/ErrorBoundary.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "handles/BoundaryScope.h"

namespace ZEKSpace {

// The bodies of suite entry functions run through one of these: each opens a boundary scope and
// keeps every exception inside the entry.

// Entries with a result: body's result, or neutral when it throws.
template <typename Result, typename Body>
Result EntryResult(Result neutral, Body&& body) noexcept {
  BoundaryScope scope;
  try {
    return body();
  } catch (...) {
    return neutral;
  }
}

// Entries without a result.
template <typename Body>
void EntryVoid(Body&& body) noexcept {
  BoundaryScope scope;
  try {
    body();
  } catch (...) {
  }
}

// Entries that report an error code: 0, or the code of what body threw.
template <typename Body>
KXErr EntryError(Body&& body) noexcept {
  BoundaryScope scope;
  return Tessel::ReturnErrorCode(body);
}

// A pointer argument the entry needs: null throws 'Parm'.
template <typename T>
T* RequirePointer(T* pointer) {
  if (pointer == nullptr) throw Tessel::KXErrException(kErrParameter);
  return pointer;
}

}  // namespace ZEKSpace
