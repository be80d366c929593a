/*
 * Keeps the records of one kind under two indexes: a vector in serial order that owns them, and a
 * map by address that only points to them. Dispose empties a record and, without tombstones,
 * removes it from both.
 */
#include "core/Registry.h"

#include <algorithm>
#include <utility>

namespace core {

void Registry::Dispose(Object* object) {
  // Marked first, so code run by dropping the payload already finds the object disposed.
  object->header.state = State::kDisposed;
  object->DropPayload();
  --live_;
  if (keepTombstones_) return;
  // Must precede Forget, which destroys the object and would leave the map with a dangling
  // pointer.
  byAddress_.erase(object->Reference());
  Forget(object->header.serial);
}

std::vector<Registry::Slot>::iterator Registry::SlotOf(uint32_t serial) {
  // Gives the first slot not below the serial, so the caller still has to compare.
  return std::lower_bound(bySerial_.begin(), bySerial_.end(), serial,
                          [](const Slot& slot, uint32_t s) { return slot.serial < s; });
}

// The record is destroyed once the slots are in order again: its destructor may dispose others.
void Registry::Forget(uint32_t serial) {
  const auto slot = SlotOf(serial);
  if (slot == bySerial_.end() || slot->serial != serial || slot->object == nullptr) return;
  std::unique_ptr<Object> doomed = std::move(slot->object);
  // With five slots, two empty ones stay (4 > 5 fails) and a third closes them up (6 > 5).
  if (++emptySlots_ * 2 > bySerial_.size()) {
    std::erase_if(bySerial_, [](const Slot& s) { return s.object == nullptr; });
    emptySlots_ = 0;
  }
  doomed.reset();
}

Object* Registry::Find(const void* address) const {
  const auto found = byAddress_.find(address);
  return found == byAddress_.end() ? nullptr : found->second;
}

std::vector<const Object*> Registry::LiveAfter(uint32_t serial) const {
  std::vector<const Object*> live;
  const auto first = std::upper_bound(bySerial_.begin(), bySerial_.end(), serial,
                                      [](uint32_t s, const Slot& slot) { return s < slot.serial; });
  for (auto it = first; it != bySerial_.end(); ++it) {
    if (it->object != nullptr && it->object->header.state == State::kLive) {
      live.push_back(it->object.get());
    }
  }
  return live;
}

}  // namespace core
