#include "suites/Verify.h"

#include <bit>
#include <cstdint>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "suites/LiveHandles.h"

namespace ZEKSpace {

void RequireLiveHandle(const void* address, HandleKind kind) {
  // Every handle object starts with a table pointer, so anything off that alignment is no
  // handle; the test is cheaper than the lookup.
  bool aligned = std::bit_cast<std::uintptr_t>(address) % alignof(void*) == 0;
  if (address == nullptr || !aligned || LiveHandles::Kind(address) != kind) {
    throw Tessel::KXErrException(kErrParameter);
  }
}

}  // namespace ZEKSpace
