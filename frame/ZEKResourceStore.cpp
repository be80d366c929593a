/*
 * Keeps copied resource bytes in an ordered map of shared buffers; Find and Size both go through
 * Share, so one lookup decides what counts as present.
 */
#include "frame/ZEKResourceStore.h"

#include <new>
#include <utility>

const uint8_t* ZEKResourceStore::Find(const Key& key) const {
  // The returned pointer outlives this local share because the map holds one of its own.
  const Buffer buffer = Share(key);
  return buffer != nullptr ? buffer->data() : nullptr;
}

uint32_t ZEKResourceStore::Size(const Key& key) const {
  const Buffer buffer = Share(key);
  return buffer != nullptr ? static_cast<uint32_t>(buffer->size()) : 0;
}

ZEKResourceStore::Buffer ZEKResourceStore::Share(const Key& key) const {
  const auto entry = entries_.find(key);
  return entry != entries_.end() ? entry->second : nullptr;
}

bool ZEKResourceStore::Insert(Key key, const void* data, uint32_t length) {
  if (length > kMaxLength) throw std::bad_alloc();
  // Tested before the copy, so a taken key costs no allocation for the bytes.
  if (entries_.contains(key)) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  entries_.emplace(std::move(key),
                   std::make_shared<const std::vector<uint8_t>>(bytes, bytes + length));
  return true;
}

void ZEKResourceStore::Erase(const Key& key) {
  entries_.erase(key);
}
