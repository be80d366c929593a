#pragma once

#include <stdexcept>

#include <kx/kx_abi.h>

namespace Tessel {

// The framework's one exception type: a failure carrying a 32-bit error code, either one of the
// system's four-character codes or a host result passed through unchanged.
class KXErrException : public std::runtime_error {
 public:
  explicit KXErrException(KXErr code) : std::runtime_error("KXErrException"), code_(code) {}

  KXErr Code() const noexcept { return code_; }

 private:
  KXErr code_;
};

// Throws a nonzero host result; a zero result never becomes an exception.
inline void ThrowIfError(KXErr result) {
  if (result != 0) throw KXErrException(result);
}

}  // namespace Tessel
