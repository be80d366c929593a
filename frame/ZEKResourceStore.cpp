#include "frame/ZEKResourceStore.h"

#include <utility>

const uint8_t* ZEKResourceStore::Find(const Key& key) const {
  const auto entry = entries_.find(key);
  return entry != entries_.end() ? entry->second.data() : nullptr;
}

uint32_t ZEKResourceStore::Size(const Key& key) const {
  const auto entry = entries_.find(key);
  return entry != entries_.end() ? static_cast<uint32_t>(entry->second.size()) : 0;
}

bool ZEKResourceStore::Insert(Key key, const void* data, uint32_t length) {
  if (entries_.contains(key)) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  entries_.emplace(std::move(key), std::vector<uint8_t>(bytes, bytes + length));
  return true;
}

void ZEKResourceStore::Erase(const Key& key) {
  entries_.erase(key);
}
