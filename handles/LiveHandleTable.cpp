/*
 * Hashes handle addresses to their kinds by linear probing over a power-of-two array, where a null
 * address marks an empty slot. Erase closes the gap it makes, so a probe may stop at the first
 * empty slot. Lookups read slots_, while writes go through owned_.
 */
#include "handles/LiveHandleTable.h"

#include <utility>

namespace ZEKSpace {
namespace {

constexpr std::size_t kMinCapacity = 16;

// Grow past a load of 5/8: short probe chains on hits and misses alike.
constexpr std::size_t GrowAt(std::size_t capacity) {
  // 16 slots give 8 + 2 = 10, so the eleventh insertion doubles the table first.
  return capacity / 2 + capacity / 8;
}

}  // namespace

bool LiveHandleTable::Insert(const void* address, HandleKind kind) {
  if (address == nullptr) return false;
  std::size_t i = Home(address);
  for (; slots_[i].address != nullptr; i = (i + 1) & mask_) {
    if (slots_[i].address == address) return false;
  }
  if (count_ >= growAt_) {
    Grow();
    // Growing changes the mask and the homes, so the index found above is stale.
    i = FreeSlot(address);
  }
  owned_[i] = Slot{address, kind};
  ++count_;
  return true;
}

void LiveHandleTable::Erase(const void* address) noexcept {
  if (address == nullptr) return;
  std::size_t hole = Home(address);
  for (; slots_[hole].address != address; hole = (hole + 1) & mask_) {
    if (slots_[hole].address == nullptr) return;
  }
  // Pull back every later entry of the run that may sit in the hole without passing its home.
  for (std::size_t j = (hole + 1) & mask_; owned_[j].address != nullptr; j = (j + 1) & mask_) {
    const std::size_t home = Home(owned_[j].address);
    // Distances wrap: with 16 slots, hole 15 and j 1, home 14 gives 3 >= 2 and moves, while home 0
    // gives 1 < 2 and stays.
    if (((j - home) & mask_) >= ((j - hole) & mask_)) {
      owned_[hole] = owned_[j];
      hole = j;
    }
  }
  owned_[hole] = Slot{};
  --count_;
}

void LiveHandleTable::Clear() noexcept {
  owned_.reset();
  slots_ = kNoSlots;
  mask_ = kNoSlotsMask;
  shift_ = kNoSlotsShift;
  count_ = 0;
  // With count_ also 0, the next new address makes Insert grow before it writes to owned_.
  growAt_ = 0;
}

std::size_t LiveHandleTable::FreeSlot(const void* address) const noexcept {
  std::size_t i = Home(address);
  while (slots_[i].address != nullptr)
    i = (i + 1) & mask_;
  return i;
}

void LiveHandleTable::Grow() {
  const std::size_t oldCapacity = owned_ ? mask_ + 1 : 0;
  const std::size_t capacity = oldCapacity == 0 ? kMinCapacity : oldCapacity * 2;
  // Allocation comes before any member changes, so if it throws the table is intact.
  std::unique_ptr<Slot[]> old = std::exchange(owned_, std::make_unique<Slot[]>(capacity));
  slots_ = owned_.get();
  mask_ = capacity - 1;
  shift_ = 64 - std::countr_zero(capacity);
  growAt_ = GrowAt(capacity);
  for (std::size_t i = 0; i < oldCapacity; ++i) {
    if (old[i].address != nullptr) owned_[FreeSlot(old[i].address)] = old[i];
  }
}

}  // namespace ZEKSpace
