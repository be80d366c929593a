#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/NoCopy.h"

// Resource data that plug-ins hand over in memory, kept under a four-part key so that the custom
// resource search finds it before any file. For custom resources the key is (the format's
// description, its version, the owning plug-in's reference, the resource id). Each entry holds
// its own copy of the bytes, shared with the read streams open on it: an erased entry's bytes
// live on until its last stream is closed.
class ZEKResourceStore : public Tessel::NoCopy {
 public:
  struct Key {
    std::string name;  // compared byte for byte
    int32_t id1 = 0;
    uintptr_t id2 = 0;  // a plug-in reference is pointer-sized
    uint32_t id3 = 0;
    auto operator<=>(const Key&) const = default;
  };
  using Buffer = std::shared_ptr<const std::vector<uint8_t>>;

  // A whole stream of the longest entry is one byte longer, and its length must fit 32 bits.
  static constexpr uint32_t kMaxLength = 0xFFFFFFFEu;

  // The entry's bytes, valid until the next store, erase or the store's end; null when there is
  // none (and possibly for an entry of length 0).
  const uint8_t* Find(const Key& key) const;
  // The entry's length; 0 when there is none, so an empty entry counts as absent.
  uint32_t Size(const Key& key) const;
  // The entry's bytes, kept alive by the answer; null when there is none.
  Buffer Share(const Key& key) const;
  // Copies length bytes from data. False, and the first data stays, when the key is taken; a
  // length over kMaxLength throws std::bad_alloc and reads nothing.
  bool Insert(Key key, const void* data, uint32_t length);
  void Erase(const Key& key);

 private:
  std::map<Key, Buffer> entries_;
};
