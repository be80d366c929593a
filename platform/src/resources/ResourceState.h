// The Resource Manager's part of the world: the open resource files and the chain through them.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "mac/MacTypes.h"
#include "mac/Resources.h"

namespace memory {
class HandleBlock;
}

namespace resources {

struct ResourceKey {
  ResType type;
  SInt16 id;
  auto operator<=>(const ResourceKey&) const = default;
};

struct Resource {
  std::string name;
  std::vector<uint8_t> bytes;             // as on disk, big-endian
  memory::HandleBlock* handle = nullptr;  // the one handle while loaded
};

struct ResourceFile {
  std::string name;
  std::map<ResourceKey, Resource> resources;
};

struct Location {
  SInt16 file;
  ResourceKey key;
};

struct ResourceState {
  // The system file alone, current.
  ResourceState();

  std::map<SInt16, ResourceFile> files;  // every open file, in or out of the chain
  std::vector<SInt16> chain;             // top first; the system file is always last
  SInt16 current = kSystemResFile;       // searches start here and go down the chain
  SInt16 nextRefNum = 1;
  bool resLoad = true;
  std::vector<bool> resLoadChanges;  // every SetResLoad, oldest first
  OSErr lastError = 0;
  std::unordered_map<const memory::HandleBlock*, Location> loaded;
};

}  // namespace resources
