// What other services share with the Memory Manager: making and checking handles, and the bounds
// of a block given by its data pointer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/MisuseLog.h"
#include "mac/MacTypes.h"
#include "memory/HandleBlock.h"
#include "world/Api.h"

namespace memory {

void SetMemError(OSErr error);

// Starts every allocating call: false, with MemError set, when a fault fires (memFullErr unless
// the test gave a status), the size is negative (paramErr) or above the memory limit
// (memFullErr).
bool MayAllocate(sim::Api api, Size size);

// A new live handle with no block (the caller allocates it), owned by the world's registry.
HandleBlock& NewHandleBlock();

// The live handle behind h. Null sets nilHandleErr; anything else that is not a live handle is
// misuse of the api and sets memWZErr.
HandleBlock* VerifyHandle(Handle h, const char* api,
                          const char* disposedWhat = core::kUseAfterDispose);

// The bytes of the live handle or pointer block that starts at the address; nothing for any
// other address.
std::optional<std::span<const uint8_t>> BlockAt(const void* address);

}  // namespace memory
