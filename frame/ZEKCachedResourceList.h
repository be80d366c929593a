#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <kx/kx_abi.h>

#include "frame/NoCopy.h"

struct ZEKCustomResource;

// A block the host's basic suite allocated, freed through it when the last holder lets go.
using ZEKHostBlock = std::shared_ptr<void>;
ZEKHostBlock AdoptHostBlock(void* block);

// One resource that a format's owner delivered in answer to "ZEK Find Resource". The names are
// interned, so they compare as pointers; a request without a resource name has a null name.
struct ZEKCachedResourceBlock {
  KXPluginRef plugin = nullptr;
  const char* typeName = nullptr;
  int32_t id = 0;
  const char* name = nullptr;
  uintptr_t result = 0;                       // the owner's non-null answer word
  const ZEKCustomResource* format = nullptr;  // whose owner delivered it
  ZEKHostBlock data;
  uint32_t size = 0;
};

// The resources delivered last, most recently used first; at most kCapacity of them. The global
// context holds one from the first delivery to its termination.
class ZEKCachedResourceList : public Tessel::NoCopy {
 public:
  static constexpr std::size_t kCapacity = 10;

  // Room for every block is taken at once, so adding never fails.
  ZEKCachedResourceList() { blocks_.reserve(kCapacity); }

  // The block for the request, moved to the front; null when there is none. The block stays valid
  // until the next Add or RemoveFormat.
  const ZEKCachedResourceBlock* Find(KXPluginRef plugin, const char* typeName, int32_t id,
                                     const char* name);
  // Appends the block, or, when the list is full, puts it in place of the last one.
  void Add(ZEKCachedResourceBlock block);
  // Drops every block the format delivered.
  void RemoveFormat(const ZEKCustomResource* format);
  std::size_t Count() const { return blocks_.size(); }

 private:
  std::vector<ZEKCachedResourceBlock> blocks_;
};
