#pragma once

#include <type_traits>
#include <utility>

#include "handles/BoundaryScope.h"

// The one boundary for the bodies of platform callbacks (Apple-event and Carbon event handlers,
// window definitions, timer procedures): no exception may reach the platform, so anything the
// body throws becomes the callback's neutral result. A callback is a call in from outside, so it
// opens a boundary scope: handle objects retired inside it are freed when it ends.
//
//   return RunPlatformCallback<OSStatus>(eventNotHandledErr, [&] { ...; return noErr; });
template <typename Result, typename Body>
Result RunPlatformCallback(std::type_identity_t<Result> neutral, Body&& body) noexcept {
  ZEKSpace::BoundaryScope scope;
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    return neutral;
  }
}

// For callbacks without a result, such as timer procedures.
template <typename Body>
void RunPlatformCallback(Body&& body) noexcept {
  ZEKSpace::BoundaryScope scope;
  try {
    std::forward<Body>(body)();
  } catch (...) {
  }
}
