#pragma once

#include "handles/PlatformCallbackBoundary.h"

// What the dialog layer's platform callbacks swallowed at their boundary. A failure never
// reaches the platform; it is handed to the hook (when one is set) and the callback answers its
// neutral result.
using CallbackFailureHook = void (*)(const char* callback, const char* what);
// Null (the default) records nothing.
void SetCallbackFailureHook(CallbackFailureHook hook);
// Inside a catch block: hands the exception in flight to the hook.
void RecordCallbackFailure(const char* callback) noexcept;

template <typename Result, typename Body>
Result RunRecordedCallback(const char* callback, std::type_identity_t<Result> neutral,
                           Body&& body) noexcept {
  return RunPlatformCallback<Result>(neutral, [&]() -> Result {
    try {
      return std::forward<Body>(body)();
    } catch (...) {
      RecordCallbackFailure(callback);
      throw;
    }
  });
}
