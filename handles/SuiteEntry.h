#pragma once

#include <type_traits>

#include <kx/kx_abi.h>

#include "frame/ErrorBoundary.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "handles/BoundaryScope.h"

namespace ZEKSpace {

// The bodies of suite entry functions run through one of these: each opens a boundary scope and
// keeps every exception inside the entry.

// The neutral result of an entry as its master list gives it (none for an entry without a
// result, which gets an empty marker).
struct NoResult {};
template <typename R, typename... V>
constexpr auto NeutralOf(V... value) {
  if constexpr (std::is_void_v<R>) {
    return NoResult{};
  } else if constexpr (std::is_pointer_v<R>) {
    return R{};
  } else {
    R result{};
    ((result = static_cast<R>(value)), ...);
    return result;
  }
}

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

// One constant per entry of a master list, named after the entry and holding its neutral result;
// each suite expands its list into a namespace of its own: XNeutral::Name.
#define ZEK_SUITE_NEUTRAL(Name, Result, Params, neutral) \
  inline constexpr auto Name = ::ZEKSpace::NeutralOf<Result>(neutral);
