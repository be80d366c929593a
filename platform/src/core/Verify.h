// The check every call makes of the references it is given.
#pragma once

#include <span>

#include "core/MisuseLog.h"
#include "core/Object.h"

namespace core {

// The live (or immortal) object behind a reference when it is of an accepted kind. Anything else
// (null, unknown, disposed, of another kind) is reported as misuse of the api and answers null;
// disposedWhat names the misuse for a disposed object.
Object* Verify(const void* reference, std::span<const sim::ObjectKind> accepted, const char* api,
               const char* disposedWhat = kUseAfterDispose);

template <class T>
T* VerifyAs(const void* reference, const char* api) {
  const sim::ObjectKind kinds[] = {T::kKind};
  return static_cast<T*>(Verify(reference, kinds, api));
}

}  // namespace core
