// What arrays and dictionaries share: the callbacks that retain and release their values, and the
// CF-type callbacks.
#pragma once

#include "mac/CoreFoundation.h"

namespace cf {

// The CF-type callbacks: CFRetain, CFRelease and Equal.
const void* RetainValue(CFAllocatorRef allocator, const void* value);
void ReleaseValue(CFAllocatorRef allocator, const void* value);
Boolean EqualValues(const void* a, const void* b);

// Retains a value going into a container with its callbacks' retain, when they have one. False
// when the value could not be retained (a bad reference, which the retain reports).
template <class Callbacks>
bool Hold(const Callbacks& callbacks, const void* value) {
  return callbacks.retain == nullptr || callbacks.retain(kCFAllocatorDefault, value) != nullptr;
}

// Releases a value coming out of a container with its callbacks' release, when they have one.
template <class Callbacks>
void LetGo(const Callbacks& callbacks, const void* value) {
  if (callbacks.release != nullptr) callbacks.release(kCFAllocatorDefault, value);
}

// The callbacks a container keeps: a copy of the given ones, or none (plain pointers).
template <class Callbacks>
Callbacks CallbacksOf(const Callbacks* given) {
  return given == nullptr ? Callbacks{} : *given;
}

}  // namespace cf
