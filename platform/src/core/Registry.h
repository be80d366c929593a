// The records of one kind of reference, found by address without touching the memory behind it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Object.h"

namespace core {

class Registry {
 public:
  explicit Registry(bool keepTombstones) : keepTombstones_(keepTombstones) {}

  // Gives the object the next serial of the kind and takes ownership.
  template <class T>
  T* Add(std::unique_ptr<T> object) {
    T* raw = object.get();
    raw->header.serial = ++lastSerial_;
    byAddress_.emplace(raw->Reference(), raw);
    bySerial_.push_back({raw->header.serial, std::move(object)});
    ++live_;
    return raw;
  }

  // Drops the payload and keeps a tombstone, or forgets the object without tombstones.
  void Dispose(Object* object);

  // The record whose reference is this address, in any state; null for an address this registry
  // never gave out.
  Object* Find(const void* address) const;

  std::size_t LiveCount() const { return live_; }
  uint32_t LastSerial() const { return lastSerial_; }
  // Live objects with a serial above the given one, in serial order.
  std::vector<const Object*> LiveAfter(uint32_t serial) const;

 private:
  bool keepTombstones_;
  uint32_t lastSerial_ = 0;
  std::size_t live_ = 0;
  // Serials only grow, so appending keeps the records in serial order. A forgotten record leaves
  // an empty slot, and the slots are closed up once they are half of them.
  struct Slot {
    uint32_t serial;
    std::unique_ptr<Object> object;
  };
  std::vector<Slot>::iterator SlotOf(uint32_t serial);
  void Forget(uint32_t serial);

  std::vector<Slot> bySerial_;
  std::size_t emptySlots_ = 0;
  std::unordered_map<const void*, Object*> byAddress_;
};

}  // namespace core
