/*
 * Keeps the link between resources and their loaded handles, and the order in which files are
 * searched. HandleOf and AdoptHandle make a link in three places: the resource's handle pointer,
 * the block's isResource flag and the loaded table. Unload undoes all three, so they must change
 * together. PutResource and RemoveResource release a linked handle before they touch its resource.
 * The state belongs to the world, and the current file has to be in the chain for SearchPath to
 * work.
 */
#include "resources/ResourceMap.h"

#include <algorithm>
#include <set>

#include "core/World.h"
#include "memory/Memory.h"

namespace resources {

namespace {

void ReleaseLoaded(Resource& resource) {
  if (resource.handle == nullptr) return;
  // Kept in a local because Unload clears resource.handle and Dispose still needs the block.
  memory::HandleBlock* block = resource.handle;
  Unload(*block);
  core::TheWorld().Objects(block->header.kind).Dispose(block);
}

}  // namespace

ResourceState& State() {
  return core::TheWorld().resources;
}

void SetResError(OSErr error) {
  State().lastError = error;
}

SInt16 AddFile(std::string name) {
  ResourceState& state = State();
  // Numbers start at 1 and go up by one for each file.
  const SInt16 refNum = state.nextRefNum++;
  state.files[refNum].name = std::move(name);
  state.chain.insert(state.chain.begin(), refNum);
  state.current = refNum;
  return refNum;
}

bool PutResource(SInt16 file, ResourceKey key, std::vector<uint8_t> bytes, std::string name) {
  const auto found = State().files.find(file);
  if (found == State().files.end()) return false;
  // A new key gets an empty entry with no handle, so the release below does nothing for it.
  Resource& resource = found->second.resources[key];
  ReleaseLoaded(resource);
  resource.bytes = std::move(bytes);
  resource.name = std::move(name);
  return true;
}

bool RemoveResource(SInt16 file, ResourceKey key) {
  const auto found = State().files.find(file);
  if (found == State().files.end()) return false;
  const auto resource = found->second.resources.find(key);
  if (resource == found->second.resources.end()) return false;
  // This must come before the erase, because Unload looks the entry up with at().
  ReleaseLoaded(resource->second);
  found->second.resources.erase(resource);
  return true;
}

Handle HandleOf(SInt16 file, const ResourceKey& key, Resource& resource, bool load) {
  if (resource.handle == nullptr) {
    memory::HandleBlock& block = memory::NewHandleBlock();
    block.isResource = true;
    block.resourceId = key.id;
    resource.handle = &block;
    State().loaded.emplace(&block, Location{file, key});
  }
  // Only an empty handle is filled, so a repeated lookup returns the same handle with the
  // program's changes intact.
  if (load && resource.handle->IsEmpty()) resource.handle->Assign(resource.bytes);
  return resource.handle->AsHandle();
}

void AdoptHandle(SInt16 file, const ResourceKey& key, memory::HandleBlock& block) {
  // The resource must already be in the file; at() throws otherwise.
  Resource& resource = State().files.at(file).resources.at(key);
  ReleaseLoaded(resource);
  block.isResource = true;
  block.resourceId = key.id;
  resource.handle = &block;
  State().loaded.emplace(&block, Location{file, key});
}

std::optional<Location> LocationOf(const memory::HandleBlock& block) {
  const auto found = State().loaded.find(&block);
  if (found == State().loaded.end()) return std::nullopt;
  return found->second;
}

void Unload(memory::HandleBlock& block) {
  ResourceState& state = State();
  const auto found = state.loaded.find(&block);
  if (found == state.loaded.end()) return;
  // Copied out because the erase destroys the table entry.
  const Location location = found->second;
  state.loaded.erase(found);
  state.files.at(location.file).resources.at(location.key).handle = nullptr;
  block.isResource = false;
}

std::vector<SInt16> SearchPath() {
  const ResourceState& state = State();
  const auto current = std::find(state.chain.begin(), state.chain.end(), state.current);
  // With chain 3, 2, 1, system and current file 2, this gives 2, 1, system.
  return {current, state.chain.end()};
}

bool SetSearchPath(const std::vector<SInt16>& files) {
  ResourceState& state = State();
  if (files.empty() || files.back() != kSystemResFile) return false;
  std::set<SInt16> seen;
  for (const SInt16 file : files) {
    // The insert fails for a file seen before, which catches duplicates. All files are checked
    // before the chain is assigned.
    if (!state.files.contains(file) || !seen.insert(file).second) return false;
  }
  state.chain = files;
  state.current = files.front();
  return true;
}

}  // namespace resources
