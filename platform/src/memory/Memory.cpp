/*
 * Holds the checks that the memory calls share and records their outcome in the world's single
 * lastError. Allocating calls pass through MayAllocate, which sets the error either way, noErr
 * included. Calls on an existing handle pass through VerifyHandle, which sets it only on failure,
 * so the caller must set noErr itself. BlockAt works from a bare data address and leaves the error
 * alone.
 */
#include "memory/Memory.h"

#include <memory>

#include "core/Verify.h"
#include "core/World.h"
#include "mac/MacErrors.h"
#include "memory/PtrBlock.h"

namespace memory {

void SetMemError(OSErr error) {
  core::TheWorld().memory.lastError = error;
}

bool MayAllocate(sim::Api api, Size size) {
  OSErr error = noErr;
  // An injected failure comes before the size checks, so it decides the status even for a negative
  // size.
  if (const std::optional<int32_t> injected = core::InjectedFailure(api, memFullErr)) {
    error = static_cast<OSErr>(*injected);
  } else if (size < 0) {
    error = paramErr;
  } else if (size > core::TheWorld().Config().memoryLimit) {
    error = memFullErr;
  }
  SetMemError(error);
  return error == noErr;
}

HandleBlock& NewHandleBlock() {
  return *core::TheWorld().Objects(HandleBlock::kKind).Add(std::make_unique<HandleBlock>());
}

HandleBlock* VerifyHandle(Handle h, const char* api, const char* disposedWhat) {
  if (h == nullptr) {
    SetMemError(nilHandleErr);
    return nullptr;
  }
  const sim::ObjectKind kinds[] = {HandleBlock::kKind};
  auto* block = static_cast<HandleBlock*>(core::Verify(h, kinds, api, disposedWhat));
  if (block == nullptr) SetMemError(memWZErr);
  return block;
}

std::optional<std::span<const uint8_t>> BlockAt(const void* address) {
  if (address == nullptr) return std::nullopt;
  const auto& handleBlocks = core::TheWorld().memory.handleBlocks;
  if (const auto found = handleBlocks.find(address); found != handleBlocks.end()) {
    return found->second->Bytes();
  }
  // Handle bytes are found through the map above, whereas a pointer block is registered under its
  // data address. The kind must be checked before the cast below.
  const core::Object* object = core::TheWorld().Find(address);
  if (object == nullptr || object->header.kind != PtrBlock::kKind ||
      object->header.state != core::State::kLive) {
    return std::nullopt;
  }
  const auto& ptr = static_cast<const PtrBlock&>(*object);
  return std::span(static_cast<const uint8_t*>(address), static_cast<std::size_t>(ptr.ByteSize()));
}

}  // namespace memory
