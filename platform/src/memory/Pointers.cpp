// The pointer-block and copying calls of the Memory Manager.
#include <cstring>
#include <memory>

#include "core/Verify.h"
#include "core/World.h"
#include "mac/MacErrors.h"
#include "mac/MacMemory.h"
#include "memory/Memory.h"
#include "memory/PtrBlock.h"

namespace {

// Clients hold the address of the data itself, with no master pointer between, and the registry
// owns the block behind it.
Ptr NewFilledPtr(sim::Api api, Size byteCount, uint8_t fill) {
  if (!memory::MayAllocate(api, byteCount)) return nullptr;
  auto& registry = core::TheWorld().Objects(memory::PtrBlock::kKind);
  return registry.Add(std::make_unique<memory::PtrBlock>(byteCount, fill))->AsPtr();
}

// Uses memmove, so the two ranges may overlap. A null pointer or a count of zero or less does
// nothing, and MemError is not touched in any case.
void Move(const void* srcPtr, void* destPtr, Size byteCount) {
  if (srcPtr == nullptr || destPtr == nullptr || byteCount <= 0) return;
  std::memmove(destPtr, srcPtr, static_cast<std::size_t>(byteCount));
}

}  // namespace

Ptr NewPtr(Size byteCount) {
  return NewFilledPtr(sim::Api::NewPtr, byteCount, 0xCD);
}

Ptr NewPtrClear(Size byteCount) {
  return NewFilledPtr(sim::Api::NewPtrClear, byteCount, 0);
}

void DisposePtr(Ptr p) {
  // Null is accepted as nothing to do and sets noErr, unlike DisposeHandle, where null sets
  // nilHandleErr.
  if (p == nullptr) {
    memory::SetMemError(noErr);
    return;
  }
  const sim::ObjectKind kinds[] = {memory::PtrBlock::kKind};
  core::Object* block = core::Verify(p, kinds, "DisposePtr", core::kDoubleDispose);
  // Verify does not set MemError, so both outcomes are recorded here.
  memory::SetMemError(block == nullptr ? memWZErr : noErr);
  if (block != nullptr) core::TheWorld().Objects(block->header.kind).Dispose(block);
}

void BlockMove(const void* srcPtr, void* destPtr, Size byteCount) {
  Move(srcPtr, destPtr, byteCount);
}

void BlockMoveData(const void* srcPtr, void* destPtr, Size byteCount) {
  Move(srcPtr, destPtr, byteCount);
}
