// The Resource Manager's calls.
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/FaultList.h"
#include "core/Verify.h"
#include "core/World.h"
#include "mac/MacErrors.h"
#include "mac/Resources.h"
#include "resources/ResourceFormats.h"
#include "resources/ResourceMap.h"

namespace {

using resources::Resource;
using resources::ResourceKey;
using Resources = std::map<ResourceKey, Resource>;
// The resource of one file that a lookup wants, or the file's end.
using Lookup = std::function<Resources::iterator(Resources&)>;

// Searches the files in order. A fault fails the lookup with memFullErr unless the test gave a
// status.
Handle Find(sim::Api api, const std::vector<SInt16>& files, const Lookup& lookup) {
  // The failure is taken before any file is looked at, so a failed lookup makes no handle and
  // loads nothing.
  if (const std::optional<int32_t> injected = core::InjectedFailure(api, memFullErr)) {
    resources::SetResError(static_cast<OSErr>(*injected));
    return nullptr;
  }
  resources::ResourceState& state = resources::State();
  // The first match wins, so a resource in an earlier file hides one of the same type and ID in a
  // later file.
  for (const SInt16 file : files) {
    Resources& resources = state.files.at(file).resources;
    const auto found = lookup(resources);
    if (found == resources.end()) continue;
    resources::SetResError(noErr);
    // With resLoad false, a resource not yet loaded comes back as an empty handle, which
    // LoadResource can fill later.
    return resources::HandleOf(file, found->first, found->second, state.resLoad);
  }
  resources::SetResError(resNotFound);
  return nullptr;
}

// The key is captured by value because the lookup runs after this function has returned.
Lookup ById(ResType type, ResID id) {
  return [key = ResourceKey{type, id}](Resources& resources) { return resources.find(key); };
}

Lookup ByName(ResType type, ConstStr255Param name) {
  // A null name matches nothing in any file, so Find ends with resNotFound.
  if (name == nullptr) return [](Resources& resources) { return resources.end(); };
  // The first byte is the length: the bytes 3, 'a', 'b', 'c' give "abc". The view points into the
  // caller's string, so the lookup must run while that string lives, as it does inside the two
  // named calls.
  const std::string_view wanted(reinterpret_cast<const char*>(name + 1), name[0]);
  return [type, wanted](Resources& resources) {
    // The map is ordered by type and then ID, so of several resources with the same name the
    // lowest ID is found.
    return std::find_if(resources.begin(), resources.end(), [&](const auto& entry) {
      return entry.first.type == type && entry.second.name == wanted;
    });
  };
}

// The loaded resource behind a handle. Anything else gives resNotFound; a reference that is no
// live handle at all is misuse too.
memory::HandleBlock* LoadedResource(Handle h, const char* api) {
  // The failure is recorded first, so each early return below leaves resNotFound behind. Only a
  // handle that passes every check changes it to noErr.
  resources::SetResError(resNotFound);
  if (h == nullptr) return nullptr;
  const sim::ObjectKind kinds[] = {memory::HandleBlock::kKind};
  auto* block = static_cast<memory::HandleBlock*>(core::Verify(h, kinds, api));
  // A live handle that the map doesn't know, such as a detached one, stops here.
  if (block == nullptr || !resources::LocationOf(*block)) return nullptr;
  resources::SetResError(noErr);
  return block;
}

// The location must come from LocationOf, since at() throws for a missing entry. Removing a
// resource unloads its handle first, so a location still on record has its entry.
const Resource& ResourceAt(const resources::Location& location) {
  return resources::State().files.at(location.file).resources.at(location.key);
}

}  // namespace

SInt16 CurResFile() {
  return resources::State().current;
}

void UseResFile(SInt16 refNum) {
  resources::ResourceState& state = resources::State();
  // Being open is not enough: the file must be in the chain, because SearchPath starts at the
  // current file's place there.
  if (std::find(state.chain.begin(), state.chain.end(), refNum) == state.chain.end()) {
    resources::SetResError(resFNotFound);
    return;
  }
  state.current = refNum;
  resources::SetResError(noErr);
}

// Reading the status doesn't clear it; it stands until another call sets one.
OSErr ResError() {
  return resources::State().lastError;
}

void SetResLoad(Boolean load) {
  resources::ResourceState& state = resources::State();
  // This steers the lookups made through Find. Handles already loaded keep their bytes.
  state.resLoad = load != 0;
  state.resLoadChanges.push_back(state.resLoad);
}

Handle GetResource(ResType theType, ResID theID) {
  return Find(sim::Api::GetResource, resources::SearchPath(), ById(theType, theID));
}

// The search gets a list of one file, so a miss here doesn't go on down the chain.
Handle Get1Resource(ResType theType, ResID theID) {
  return Find(sim::Api::Get1Resource, {CurResFile()}, ById(theType, theID));
}

Handle GetNamedResource(ResType theType, ConstStr255Param name) {
  return Find(sim::Api::GetNamedResource, resources::SearchPath(), ByName(theType, name));
}

Handle Get1NamedResource(ResType theType, ConstStr255Param name) {
  return Find(sim::Api::Get1NamedResource, {CurResFile()}, ByName(theType, name));
}

void LoadResource(Handle theResource) {
  memory::HandleBlock* block = LoadedResource(theResource, "LoadResource");
  // A handle that already has bytes is left alone, so changes the program made to them survive,
  // and the call succeeds without reaching the failure test below.
  if (block == nullptr || !block->IsEmpty()) return;
  if (const std::optional<int32_t> injected =
          core::InjectedFailure(sim::Api::LoadResource, memFullErr)) {
    resources::SetResError(static_cast<OSErr>(*injected));
    return;
  }
  block->Assign(ResourceAt(*resources::LocationOf(*block)).bytes);
}

void ReleaseResource(Handle theResource) {
  memory::HandleBlock* block = LoadedResource(theResource, "ReleaseResource");
  if (block == nullptr) return;
  // The map must forget the block before it is disposed of, or it would keep a pointer to a dead
  // handle. The resource stays in its file, and the next lookup makes a new handle.
  resources::Unload(*block);
  core::TheWorld().Objects(block->header.kind).Dispose(block);
}

void DetachResource(Handle theResource) {
  if (memory::HandleBlock* block = LoadedResource(theResource, "DetachResource")) {
    // The block itself lives on as a plain handle of the caller's, and the next lookup of the
    // resource makes another one.
    resources::Unload(*block);
  }
}

void AddResource(Handle theData, ResType theType, ResID theID, ConstStr255Param name) {
  // Set in advance, so the plain returns below all report addResFailed.
  resources::SetResError(addResFailed);
  if (const std::optional<int32_t> injected =
          core::InjectedFailure(sim::Api::AddResource, addResFailed)) {
    resources::SetResError(static_cast<OSErr>(*injected));
    return;
  }
  if (theData == nullptr) return;
  const sim::ObjectKind kinds[] = {memory::HandleBlock::kKind};
  auto* block = static_cast<memory::HandleBlock*>(core::Verify(theData, kinds, "AddResource"));
  // A handle can stand for one resource only, so one that already does is refused until it is
  // detached.
  if (block == nullptr || block->isResource) return;
  resources::ResourceState& state = resources::State();
  const ResourceKey key{theType, theID};
  // A taken type and ID is refused here, so PutResource below adds an entry and never replaces
  // one.
  if (state.files.at(state.current).resources.contains(key)) return;
  const std::span<const uint8_t> bytes = block->Bytes();
  std::string resourceName;
  if (name != nullptr) resourceName.assign(reinterpret_cast<const char*>(name + 1), name[0]);
  // The entry must exist before AdoptHandle, which looks it up with at(). The file gets its own
  // copy of the handle's bytes.
  resources::PutResource(state.current, key, {bytes.begin(), bytes.end()}, std::move(resourceName));
  resources::AdoptHandle(state.current, key, *block);
  resources::SetResError(noErr);
}

SInt16 HomeResFile(Handle theResource) {
  memory::HandleBlock* block = LoadedResource(theResource, "HomeResFile");
  return block == nullptr ? kResFileNotOpened : resources::LocationOf(*block)->file;
}

long GetResourceSizeOnDisk(Handle theResource) {
  memory::HandleBlock* block = LoadedResource(theResource, "GetResourceSizeOnDisk");
  if (block == nullptr) return -1;
  // The size is that of the bytes held for the file, so it is right even while the handle is
  // empty.
  return static_cast<long>(ResourceAt(*resources::LocationOf(*block)).bytes.size());
}

void GetIndString(Str255 theString, short strListID, short index) {
  if (theString == nullptr) return;
  // The result is emptied first, so a missing list or a bad index leaves an empty string.
  theString[0] = 0;
  const Handle list = GetResource(FourCC("STR#"), strListID);
  // With resource loading off, the list can be found and still have no data behind its handle.
  if (list == nullptr || *list == nullptr) return;
  const auto* block = static_cast<const memory::HandleBlock*>(core::TheWorld().Find(list));
  const auto item = resources::ReadStrListItem(block->Bytes(), index);
  if (!item) return;
  // The length byte goes first and the characters follow it. A list item is itself a Pascal
  // string, so its length fits in one byte.
  theString[0] = static_cast<unsigned char>(item->size());
  std::copy(item->begin(), item->end(), theString + 1);
}

OSErr InsertResourceFile(SInt16 refNum, RsrcChainLocation where) {
  resources::ResourceState& state = resources::State();
  OSErr error = noErr;
  if (const std::optional<int32_t> injected =
          core::InjectedFailure(sim::Api::InsertResourceFile, memFullErr)) {
    error = static_cast<OSErr>(*injected);
  } else if (!state.files.contains(refNum)) {
    error = resFNotFound;
  } else if (where != kRsrcChainAboveAllMaps ||
             std::find(state.chain.begin(), state.chain.end(), refNum) != state.chain.end()) {
    error = paramErr;
  } else {
    // The current file stays as it was, so searches don't pass the new top file until it is made
    // current.
    state.chain.insert(state.chain.begin(), refNum);
  }
  resources::SetResError(error);
  return error;
}

OSErr DetachResourceFile(SInt16 refNum) {
  resources::ResourceState& state = resources::State();
  const auto found = std::find(state.chain.begin(), state.chain.end(), refNum);
  OSErr error = noErr;
  if (found == state.chain.end()) {
    error = resFNotFound;
  } else if (refNum == kSystemResFile) {
    error = paramErr;
  } else {
    // The next file down takes over before the erase invalidates the iterator. There always is
    // one, because the system file is last and was refused above. The detached file stays open and
    // can be inserted again.
    if (state.current == refNum) state.current = *std::next(found);
    state.chain.erase(found);
  }
  resources::SetResError(error);
  return error;
}
