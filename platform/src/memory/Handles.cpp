// The handle calls of the Memory Manager.
#include "core/World.h"
#include "mac/MacErrors.h"
#include "mac/MacMemory.h"
#include "memory/Memory.h"

namespace {

constexpr uint8_t kNewMemory = 0xCD;
// The only bits a client may set through HSetState.
constexpr SInt8 kClientBits = kHandleLockedBit | kHandlePurgeableBit;

// The permission check comes first, so a refused request creates no record and only leaves its
// error in MemError.
Handle NewFilledHandle(sim::Api api, Size byteCount, uint8_t fill) {
  if (!memory::MayAllocate(api, byteCount)) return nullptr;
  memory::HandleBlock& block = memory::NewHandleBlock();
  block.Allocate(byteCount, fill);
  return block.AsHandle();
}

// Runs the change on the live handle and sets MemError to noErr, or leaves the handle alone.
template <class Edit>
void OnLiveHandle(Handle h, const char* api, Edit edit) {
  if (memory::HandleBlock* block = memory::VerifyHandle(h, api)) {
    memory::SetMemError(noErr);
    edit(*block);
  }
}

}  // namespace

Handle NewHandle(Size byteCount) {
  return NewFilledHandle(sim::Api::NewHandle, byteCount, kNewMemory);
}

Handle NewHandleClear(Size byteCount) {
  return NewFilledHandle(sim::Api::NewHandleClear, byteCount, 0);
}

void DisposeHandle(Handle h) {
  memory::HandleBlock* block = memory::VerifyHandle(h, "DisposeHandle", core::kDoubleDispose);
  if (block == nullptr) return;
  if (block->isResource) {
    // The resource map still holds it; ReleaseResource is the way to let it go.
    core::ReportAbout("DisposeHandle", core::kBadArgument, *block, "a loaded resource");
    memory::SetMemError(paramErr);
    return;
  }
  // The resource refusal above returns early with paramErr, so noErr is set only when the block
  // really is disposed.
  memory::SetMemError(noErr);
  core::TheWorld().Objects(block->header.kind).Dispose(block);
}

Size GetHandleSize(Handle h) {
  // A bad handle, an emptied one and a zero-sized one all give 0; MemError tells the first from
  // the other two.
  Size size = 0;
  OnLiveHandle(h, "GetHandleSize", [&](memory::HandleBlock& block) { size = block.ByteSize(); });
  return size;
}

void SetHandleSize(Handle h, Size newSize) {
  memory::HandleBlock* block = memory::VerifyHandle(h, "SetHandleSize");
  // The handle is checked first, and the short circuit keeps its error from being overwritten by
  // MayAllocate, which sets MemError even on success.
  if (block == nullptr || !memory::MayAllocate(sim::Api::SetHandleSize, newSize)) return;
  // Emptied is not the same as zero-sized: a handle made with size 0 has a block and can grow,
  // while one emptied by EmptyHandle is refused here.
  if (block->IsEmpty()) {
    memory::SetMemError(nilHandleErr);
    return;
  }
  // Even shrinking moves the data to a new block, so pointers taken from the handle before this
  // call are stale.
  block->Resize(newSize, kNewMemory);
}

void HLock(Handle h) {
  OnLiveHandle(h, "HLock", [](memory::HandleBlock& block) { block.flags |= kHandleLockedBit; });
}

void HUnlock(Handle h) {
  OnLiveHandle(h, "HUnlock", [](memory::HandleBlock& block) {
    block.flags = static_cast<SInt8>(block.flags & ~kHandleLockedBit);
  });
}

SInt8 HGetState(Handle h) {
  SInt8 state = 0;
  OnLiveHandle(h, "HGetState", [&](memory::HandleBlock& block) {
    // The resource bit is not stored in flags but added from isResource on each read.
    state = static_cast<SInt8>(block.flags | (block.isResource ? kHandleIsResourceBit : 0));
  });
  return state;
}

void HSetState(Handle h, SInt8 flags) {
  OnLiveHandle(h, "HSetState", [&](memory::HandleBlock& block) {
    // A state saved from HGetState can be passed back whole: the mask drops its resource bit, so
    // this call cannot turn a plain handle into a resource or the reverse.
    block.flags = static_cast<SInt8>(flags & kClientBits);
  });
}

void EmptyHandle(Handle h) {
  // The handle stays live with a null master pointer, so it still has to be disposed.
  OnLiveHandle(h, "EmptyHandle", [](memory::HandleBlock& block) { block.Empty(); });
}

// Reading the error does not clear it; it stays until another call sets it.
OSErr MemError() {
  return core::TheWorld().memory.lastError;
}
