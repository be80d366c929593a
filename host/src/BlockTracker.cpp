/*
 * Keeps every block in a map ordered by address, from allocation until the tracker is destroyed.
 * Freeing only marks and overwrites a block, which lets later lookups tell live, freed and unknown
 * pointers apart.
 */
#include "BlockTracker.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kxhost {

BlockTracker::~BlockTracker() {
  // Live and quarantined blocks alike get their memory back to the system only here.
  for (auto& [block, info] : blocks_)
    std::free(const_cast<void*>(block));
}

void* BlockTracker::Allocate(KXPluginRef allocator, uint32_t size, uint64_t sequence) {
  if (size > kMaxBlockSize) return nullptr;
  // Size 0 still gets a distinct block.
  void* block = std::calloc(std::max<uint32_t>(size, 1), 1);
  // Records the size asked for, so a zero-size block reports 0 although one byte is reserved.
  if (block) blocks_[block] = {allocator, size, sequence, false};
  return block;
}

BlockTracker::Standing BlockTracker::StandingOf(const void* block) const {
  auto it = blocks_.find(block);
  if (it == blocks_.end()) return Standing::kUnknown;
  return it->second.freed ? Standing::kFreed : Standing::kLive;
}

std::string BlockTracker::Describe(const void* pointer) const {
  // Finds the first block above the pointer, then steps back to the nearest start at or below it.
  // With a 16-byte block at 0x1000, 0x1008 is offset 8 inside it, while 0x1010 is past its end and
  // matches nothing.
  auto it = blocks_.upper_bound(pointer);
  if (it != blocks_.begin()) {
    --it;
    auto start = reinterpret_cast<uintptr_t>(it->first);
    auto offset = reinterpret_cast<uintptr_t>(pointer) - start;
    if (it->first == pointer)
      return std::string(it->second.freed ? "freed" : "live") + " block #" +
             std::to_string(it->second.sequence);
    if (offset < std::max<uint32_t>(it->second.size, 1))
      return "offset " + std::to_string(offset) + " inside block #" +
             std::to_string(it->second.sequence);
  }
  return "no block of the basic suite";
}

void BlockTracker::Quarantine(void* block, KXProc poison) {
  auto it = blocks_.find(block);
  if (it == blocks_.end() || it->second.freed) return;
  it->second.freed = true;
  auto* bytes = static_cast<unsigned char*>(block);
  std::size_t size = it->second.size;
  std::memset(bytes, kFreedFill, size);
  // Only whole slots are written: with 8-byte pointers, a 20-byte block gets two and its last 4
  // bytes keep the fill.
  if (poison)
    for (std::size_t at = 0; at + sizeof(KXProc) <= size; at += sizeof(KXProc))
      std::memcpy(bytes + at, &poison, sizeof(KXProc));
}

uint32_t BlockTracker::SizeOf(const void* block) const {
  auto it = blocks_.find(block);
  return it == blocks_.end() ? 0 : it->second.size;
}

std::vector<Allocation> BlockTracker::Live() const {
  std::vector<Allocation> live;
  for (const auto& [block, info] : blocks_)
    if (!info.freed) live.push_back({block, info.allocator, info.size, info.sequence});
  // The map runs in address order, so sorting by sequence restores the order of allocation.
  std::sort(live.begin(), live.end(),
            [](const Allocation& a, const Allocation& b) { return a.sequence < b.sequence; });
  return live;
}

}  // namespace kxhost
