/*
 * Holds one process-wide hook and passes it the name of a failed callback with the text of its
 * exception.
 */
#include "carbon/dialogs/CallbackDiagnostics.h"

#include <exception>

namespace {

CallbackFailureHook failureHook = nullptr;

}  // namespace

void SetCallbackFailureHook(CallbackFailureHook hook) {
  failureHook = hook;
}

void RecordCallbackFailure(const char* callback) noexcept {
  const std::exception_ptr current = std::current_exception();
  if (failureHook == nullptr || current == nullptr) return;
  const char* what = "unknown exception";
  try {
    std::rethrow_exception(current);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  // This function is noexcept, so a hook that throws ends the process.
  failureHook(callback, what);
}
