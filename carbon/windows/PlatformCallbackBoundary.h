#pragma once

#include <type_traits>
#include <utility>

// The one boundary for the bodies of platform callbacks (Apple-event and Carbon event handlers,
// window definitions, timer procedures): no exception may reach the platform, so anything the
// body throws becomes the callback's neutral result.
//
//   return RunPlatformCallback<OSStatus>(eventNotHandledErr, [&] { ...; return noErr; });
template <typename Result, typename Body>
Result RunPlatformCallback(std::type_identity_t<Result> neutral, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    return neutral;
  }
}

// For callbacks without a result, such as timer procedures.
template <typename Body>
void RunPlatformCallback(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
  }
}
