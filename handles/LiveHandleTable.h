#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "frame/NoCopy.h"
#include "handles/HandleKind.h"

namespace ZEKSpace {

// Open-addressing map from handle address to kind, tuned for the lookup every suite call makes:
// power-of-two capacity, Fibonacci hash, linear probing, and backward-shift erase so probe
// chains never hold tombstones. nullptr marks an empty slot and is never a key.
class LiveHandleTable : public Tessel::NoCopy {
 public:
  constexpr LiveHandleTable() noexcept = default;

  // False (and the table unchanged) when the address is null or already present.
  bool Insert(const void* address, HandleKind kind);
  // Unknown addresses are ignored.
  void Erase(const void* address) noexcept;
  // Frees the storage; the table is empty and usable again.
  void Clear() noexcept;

  std::optional<HandleKind> Find(const void* address) const noexcept {
    for (std::size_t i = Home(address);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.address == nullptr) return std::nullopt;
      if (slot.address == address) return slot.kind;
    }
  }

  std::size_t Count() const noexcept { return count_; }

 private:
  // Value-initialized slots are empty.
  struct Slot {
    const void* address;
    HandleKind kind;
  };

  // Handles are pointer-aligned, so the low bits carry nothing.
  static constexpr int kAlignmentBits = std::countr_zero(alignof(void*));
  static constexpr std::uint64_t kFibonacci = 0x9E3779B97F4A7C15u;
  // What a table that has never held anything probes: two empty slots, so the shift stays
  // below 64 and lookups need no test for missing storage.
  static constexpr Slot kNoSlots[2] = {};
  static constexpr std::size_t kNoSlotsMask = 1;
  static constexpr int kNoSlotsShift = 63;

  std::size_t Home(const void* address) const noexcept {
    const std::uint64_t bits = std::bit_cast<std::uintptr_t>(address) >> kAlignmentBits;
    return static_cast<std::size_t>((bits * kFibonacci) >> shift_);
  }
  // The first empty slot on the address's probe chain.
  std::size_t FreeSlot(const void* address) const noexcept;
  void Grow();

  std::unique_ptr<Slot[]> owned_;
  const Slot* slots_ = kNoSlots;  // owned_ once anything was inserted
  std::size_t mask_ = kNoSlotsMask;
  int shift_ = kNoSlotsShift;
  std::size_t count_ = 0;
  std::size_t growAt_ = 0;
};

}  // namespace ZEKSpace
