// The operations on resource files and the chain shared by the Resource Manager's calls, the
// Script Manager's international resources and the test fixtures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mac/MacTypes.h"
#include "memory/HandleBlock.h"
#include "resources/ResourceState.h"

namespace resources {

ResourceState& State();
void SetResError(OSErr error);

// Opens a new empty file on top of the chain and makes it current, as opening a file does.
SInt16 AddFile(std::string name);
// Adds a resource, or replaces the one of that type and ID; a loaded handle of the replaced
// resource is released. False for a file that is not open.
bool PutResource(SInt16 file, ResourceKey key, std::vector<uint8_t> bytes, std::string name);
bool RemoveResource(SInt16 file, ResourceKey key);

// The resource's handle, made when needed; with load, an empty handle gets the resource's bytes.
Handle HandleOf(SInt16 file, const ResourceKey& key, Resource& resource, bool load);
// Makes a handle that is no resource the loaded handle of the file's resource of that key.
void AdoptHandle(SInt16 file, const ResourceKey& key, memory::HandleBlock& block);
// Where a loaded resource handle came from; nothing for any other handle.
std::optional<Location> LocationOf(const memory::HandleBlock& block);
// Forgets the handle of a loaded resource, which then belongs to nobody in the map.
void Unload(memory::HandleBlock& block);

// The files a search passes, from the current file down to the system file.
std::vector<SInt16> SearchPath();
// Makes the chain exactly these files, the first one current. False, changing nothing, unless
// every file is open and appears once and the system file comes last.
bool SetSearchPath(const std::vector<SInt16>& files);

}  // namespace resources
