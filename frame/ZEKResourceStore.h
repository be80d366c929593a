#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frame/NoCopy.h"

// Resource data that plug-ins hand over in memory, kept under a four-part key so that the custom
// resource search finds it before any file. For custom resources the key is (the format's
// description, its version, the owning plug-in's reference, the resource id). Each entry holds
// its own copy of the bytes.
class ZEKResourceStore : public Tessel::NoCopy {
 public:
  struct Key {
    std::string name;  // compared byte for byte
    int32_t id1 = 0;
    uintptr_t id2 = 0;  // a plug-in reference is pointer-sized
    uint32_t id3 = 0;
    auto operator<=>(const Key&) const = default;
  };

  // The entry's bytes, valid until it is erased; null when there is none (and possibly for an
  // entry of length 0).
  const uint8_t* Find(const Key& key) const;
  // The entry's length; 0 when there is none, so an empty entry counts as absent.
  uint32_t Size(const Key& key) const;
  // Copies length bytes from data. False, and the first data stays, when the key is taken.
  bool Insert(Key key, const void* data, uint32_t length);
  void Erase(const Key& key);

 private:
  std::map<Key, std::vector<uint8_t>> entries_;
};
