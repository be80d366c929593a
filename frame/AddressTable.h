#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "frame/NoCopy.h"

namespace Tessel {

// Open-addressing map from object address to a small value, for the lookups handle checks make
// on every call and the inserts and erases every handle object's life makes: no allocation per
// entry, power-of-two capacity, Fibonacci hash, linear probing, and backward-shift erase so probe
// chains never hold tombstones. nullptr marks an empty slot and is never a key.
template <typename Value>
class AddressTable : public NoCopy {
 public:
  constexpr AddressTable() noexcept = default;

  // False (and the table unchanged) when the address is null or already present.
  bool Insert(const void* address, Value value) {
    if (address == nullptr) return false;
    std::size_t i = Home(address);
    for (; slots_[i].address != nullptr; i = (i + 1) & mask_) {
      if (slots_[i].address == address) return false;
    }
    if (count_ >= growAt_) {
      Grow();
      i = FreeSlot(address);
    }
    owned_[i] = Slot{address, value};
    ++count_;
    return true;
  }

  // Unknown addresses are ignored.
  void Erase(const void* address) noexcept {
    if (address == nullptr) return;
    std::size_t hole = Home(address);
    for (; slots_[hole].address != address; hole = (hole + 1) & mask_) {
      if (slots_[hole].address == nullptr) return;
    }
    // Pull back every later entry of the run that may sit in the hole without passing its home.
    for (std::size_t j = (hole + 1) & mask_; owned_[j].address != nullptr; j = (j + 1) & mask_) {
      const std::size_t home = Home(owned_[j].address);
      if (((j - home) & mask_) >= ((j - hole) & mask_)) {
        owned_[hole] = owned_[j];
        hole = j;
      }
    }
    owned_[hole] = Slot{};
    --count_;
  }

  // Frees the storage; the table is empty and usable again.
  void Clear() noexcept {
    owned_.reset();
    slots_ = kNoSlots;
    mask_ = kNoSlotsMask;
    shift_ = kNoSlotsShift;
    count_ = 0;
    growAt_ = 0;
  }

  std::optional<Value> Find(const void* address) const noexcept {
    for (std::size_t i = Home(address);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.address == nullptr) return std::nullopt;
      if (slot.address == address) return slot.value;
    }
  }
  bool Contains(const void* address) const noexcept { return Find(address).has_value(); }

  std::size_t Count() const noexcept { return count_; }

 private:
  // Value-initialized slots are empty.
  struct Slot {
    const void* address;
    Value value;
  };

  static constexpr std::size_t kMinCapacity = 16;
  // Objects are pointer-aligned, so the low bits carry nothing.
  static constexpr int kAlignmentBits = std::countr_zero(alignof(void*));
  static constexpr std::uint64_t kFibonacci = 0x9E3779B97F4A7C15u;
  // What a table that has never held anything probes: two empty slots, so the shift stays
  // below 64 and lookups need no test for missing storage.
  static constexpr Slot kNoSlots[2] = {};
  static constexpr std::size_t kNoSlotsMask = 1;
  static constexpr int kNoSlotsShift = 63;

  // Grow past a load of 5/8: short probe chains on hits and misses alike.
  static constexpr std::size_t GrowAt(std::size_t capacity) { return capacity / 2 + capacity / 8; }

  std::size_t Home(const void* address) const noexcept {
    const std::uint64_t bits = std::bit_cast<std::uintptr_t>(address) >> kAlignmentBits;
    return static_cast<std::size_t>((bits * kFibonacci) >> shift_);
  }

  // The first empty slot on the address's probe chain.
  std::size_t FreeSlot(const void* address) const noexcept {
    std::size_t i = Home(address);
    while (slots_[i].address != nullptr)
      i = (i + 1) & mask_;
    return i;
  }

  void Grow() {
    const std::size_t oldCapacity = owned_ ? mask_ + 1 : 0;
    const std::size_t capacity = oldCapacity == 0 ? kMinCapacity : oldCapacity * 2;
    std::unique_ptr<Slot[]> old = std::exchange(owned_, std::make_unique<Slot[]>(capacity));
    slots_ = owned_.get();
    mask_ = capacity - 1;
    shift_ = 64 - std::countr_zero(capacity);
    growAt_ = GrowAt(capacity);
    for (std::size_t i = 0; i < oldCapacity; ++i) {
      if (old[i].address != nullptr) owned_[FreeSlot(old[i].address)] = old[i];
    }
  }

  std::unique_ptr<Slot[]> owned_;
  const Slot* slots_ = kNoSlots;  // owned_ once anything was inserted
  std::size_t mask_ = kNoSlotsMask;
  int shift_ = kNoSlotsShift;
  std::size_t count_ = 0;
  std::size_t growAt_ = 0;
};

}  // namespace Tessel
