/*
 * Chains the caches in a linked list, walked by the address of each link so that removing the
 * first needs no special case.
 */
#include "toolkit/core/ryx_ToolkitCache.h"

namespace RYX {

ToolkitCache::ToolkitCache(DropProc drop) noexcept : drop_(drop) {
  ToolkitCache** link = &first_;
  while (*link != nullptr)
    link = &(*link)->next_;
  *link = this;
}

ToolkitCache::~ToolkitCache() {
  for (ToolkitCache** link = &first_; *link != nullptr; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      return;
    }
  }
}

// Caches stay enlisted, so a later call runs them again.
void ToolkitCache::DropAll() noexcept {
  for (ToolkitCache* cache = first_; cache != nullptr; cache = cache->next_)
    cache->drop_();
}

}  // namespace RYX
