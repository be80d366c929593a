#pragma once

#include <new>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

namespace Tessel {

// The code for the exception being handled, as every C boundary reports it: the carried code of
// a KXErrException, -148 for exhausted memory, '!IMP' for anything else. Call only inside a
// catch block.
inline KXErr CurrentExceptionCode() noexcept {
  try {
    throw;
  } catch (const KXErrException& e) {
    return e.Code();
  } catch (const std::bad_alloc&) {
    return kErrOutOfMemory;
  } catch (...) {
    return kErrUnimplemented;
  }
}

// Runs body and turns anything it throws into its error code; 0 when it returns normally.
template <typename Body>
KXErr ReturnErrorCode(Body&& body) noexcept {
  try {
    body();
    return kErrNone;
  } catch (...) {
    return CurrentExceptionCode();
  }
}

}  // namespace Tessel
