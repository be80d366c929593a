// The basic suite's blocks: zero-filled, tracked by allocator, size and sequence, and never
// reused once freed (a freed block is quarantined and filled so stale reads show).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <kx/kx_abi.h>
#include <kxhost/HostRecords.h>

namespace kxhost {

class BlockTracker {
 public:
  // Larger requests are refused rather than reserved.
  static constexpr uint32_t kMaxBlockSize = 256u << 20;
  static constexpr unsigned char kFreedFill = 0xDD;

  BlockTracker() = default;
  ~BlockTracker();
  BlockTracker(const BlockTracker&) = delete;
  BlockTracker& operator=(const BlockTracker&) = delete;

  // Null when the size is refused or memory is short.
  void* Allocate(KXPluginRef allocator, uint32_t size, uint64_t sequence);

  enum class Standing : uint8_t { kLive, kFreed, kUnknown };
  Standing StandingOf(const void* block) const;
  // How a pointer that is no live block relates to the blocks, for violation details.
  std::string Describe(const void* pointer) const;

  // Quarantines a live block: every pointer-sized slot set to poison, or 0xDD when poison is null.
  void Quarantine(void* block, KXProc poison);

  // Size of a live or quarantined block; 0 for unknown pointers.
  uint32_t SizeOf(const void* block) const;
  std::vector<Allocation> Live() const;

 private:
  struct Block {
    KXPluginRef allocator;
    uint32_t size;
    uint64_t sequence;
    bool freed;
  };
  std::map<const void*, Block> blocks_;
};

}  // namespace kxhost
