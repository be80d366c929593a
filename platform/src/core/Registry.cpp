#include "core/Registry.h"

namespace core {

void Registry::Dispose(Object* object) {
  object->header.state = State::kDisposed;
  object->DropPayload();
  --live_;
  if (keepTombstones_) return;
  byAddress_.erase(object->Reference());
  bySerial_.erase(object->header.serial);
}

Object* Registry::Find(const void* address) const {
  const auto found = byAddress_.find(address);
  return found == byAddress_.end() ? nullptr : found->second;
}

std::vector<const Object*> Registry::LiveAfter(uint32_t serial) const {
  std::vector<const Object*> live;
  for (auto it = bySerial_.upper_bound(serial); it != bySerial_.end(); ++it) {
    if (it->second->header.state == State::kLive) live.push_back(it->second.get());
  }
  return live;
}

}  // namespace core
