#pragma once

#include <stdexcept>

namespace ZEKSpace {

// Runs a plug-in procedure from a toolkit event handler: whatever leaves it becomes one
// std::runtime_error with the given text.
template <typename Call>
void CallPluginProcedure(const char* failure, Call call) {
  try {
    call();
  } catch (...) {
    throw std::runtime_error(failure);
  }
}

// The same, with after run however the procedure ended, before its failure is reported.
template <typename Call, typename After>
void CallPluginProcedureThen(const char* failure, Call call, After after) {
  bool failed = false;
  try {
    call();
  } catch (...) {
    failed = true;
  }
  after();
  if (failed) throw std::runtime_error(failure);
}

inline constexpr const char* kCallbackThrew = "callback threw some kind of exception";

}  // namespace ZEKSpace
