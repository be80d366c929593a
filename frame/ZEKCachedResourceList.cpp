/*
 * Keeps a small cache of resources in a vector whose front is the latest hit; shared pointers keep
 * a block's memory alive for other holders after its entry is gone.
 */
#include "frame/ZEKCachedResourceList.h"

#include <algorithm>
#include <utility>

#include "frame/ZEKPlugin.h"

ZEKHostBlock AdoptHostBlock(void* block) {
  if (block == nullptr) return nullptr;
  return ZEKHostBlock(block, [](void* data) {
    // Looked up at the free, which may come long after the adoption.
    if (const KXBasicSuite* basic = ZEKPlugin::OwnBasicSuite()) basic->FreeBlock(data);
  });
}

const ZEKCachedResourceBlock* ZEKCachedResourceList::Find(KXPluginRef plugin, const char* typeName,
                                                          int32_t id, const char* name) {
  const auto block = std::find_if(blocks_.begin(), blocks_.end(), [&](const auto& cached) {
    return cached.plugin == plugin && cached.id == id && cached.name == name &&
           cached.typeName == typeName;
  });
  if (block == blocks_.end()) return nullptr;
  // A hit on C turns A B C D into C A B D.
  std::rotate(blocks_.begin(), block, block + 1);
  return &blocks_.front();
}

void ZEKCachedResourceList::Add(ZEKCachedResourceBlock block) {
  if (blocks_.size() < kCapacity) {
    blocks_.push_back(std::move(block));
  } else {
    // Replacing in place keeps the vector within its reserved room.
    blocks_.back() = std::move(block);
  }
}

void ZEKCachedResourceList::RemoveFormat(const ZEKCustomResource* format) {
  std::erase_if(blocks_, [format](const auto& block) { return block.format == format; });
}
