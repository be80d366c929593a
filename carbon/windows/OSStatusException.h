#pragma once

#include <stdexcept>

#include <mac/MacErrors.h>
#include <mac/MacTypes.h>

// Failures of platform calls, carrying the platform's own result. what() is the class name,
// never the code. Nothing converts them into the framework's KXErrException: at a suite
// boundary they are just "another exception" and become '!IMP'.
template <typename Result>
class PlatformCallException : public std::runtime_error {
 public:
  using ResultType = Result;

  Result Code() const noexcept { return code_; }

 protected:
  PlatformCallException(const char* name, Result code) : std::runtime_error(name), code_(code) {}

 private:
  Result code_;
};

// A call that answers a 32-bit OSStatus failed.
class OSStatusException : public PlatformCallException<OSStatus> {
 public:
  explicit OSStatusException(OSStatus status)
      : PlatformCallException("OSStatusException", status) {}
};

// A call that answers a 16-bit OSErr failed.
class OSErrException : public PlatformCallException<OSErr> {
 public:
  explicit OSErrException(OSErr error) : PlatformCallException("OSErrException", error) {}
};

// Throws the matching exception for a nonzero result.
template <typename Exception>
void ThrowIfPlatformFailed(typename Exception::ResultType result) {
  if (result != noErr) throw Exception(result);
}

inline void ThrowIfOSStatus(OSStatus status) {
  ThrowIfPlatformFailed<OSStatusException>(status);
}

inline void ThrowIfOSErr(OSErr error) {
  ThrowIfPlatformFailed<OSErrException>(error);
}
