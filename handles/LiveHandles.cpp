#include "handles/LiveHandles.h"

#include <cassert>

namespace ZEKSpace {

// Constant-initialized, so handles registered during static initialization find it ready.
constinit LiveHandles::Storage LiveHandles::storage_;

void LiveHandles::Register(const void* address, HandleKind kind) {
  FreeAtExit();
  [[maybe_unused]] bool inserted = storage_.table.Insert(address, kind);
  assert(inserted);
}

void LiveHandles::Unregister(const void* address) noexcept {
  storage_.table.Erase(address);
}

std::size_t LiveHandles::Count() noexcept {
  FreeAtExit();
  return storage_.table.Count();
}

// Built on the first registration or count, like a table made on first use: registries count
// before they are built, so this is destroyed after them and after the handle objects they
// delete, and frees the storage at exit or when the module is unloaded.
void LiveHandles::FreeAtExit() noexcept {
  struct Release {
    ~Release() { storage_.table.Clear(); }
  };
  static const Release release;
}

}  // namespace ZEKSpace
