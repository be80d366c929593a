// International resources, kept in the system file.
#include "mac/Script.h"
#include "resources/ResourceMap.h"

Handle GetIntlResource(short theID) {
  // Only ID 0 is served.
  if (theID != 0) return nullptr;
  auto& system = resources::State().files.at(kSystemResFile).resources;
  const resources::ResourceKey key{FourCC("itl0"), 0};
  const auto found = system.find(key);
  if (found == system.end()) return nullptr;
  // The bytes are loaded whatever SetResLoad last said, and the search chain plays no part.
  return resources::HandleOf(kSystemResFile, key, found->second, true);
}
