#include "handles/LiveHandles.h"

#include <cassert>

#include "frame/Lasting.h"

namespace ZEKSpace {

// Constant-initialized, so handles registered during static initialization find it ready.
constinit LiveHandles::Storage LiveHandles::storage_;

void LiveHandles::Register(const void* address, HandleKind kind) {
  FreeAtTeardown();
  [[maybe_unused]] bool inserted = storage_.table.Insert(address, kind);
  assert(inserted);
}

void LiveHandles::Unregister(const void* address) noexcept {
  storage_.table.Erase(address);
}

std::size_t LiveHandles::Count() noexcept {
  return storage_.table.Count();
}

// Enlisted on the first registration, with the tables the teardown frees after every handle
// object is gone.
void LiveHandles::FreeAtTeardown() {
  struct Release final : Tessel::TeardownStep {
    Release() : TeardownStep(Tessel::TeardownRank::Tables) { Enlist(); }
    void Free() noexcept override { storage_.table.Clear(); }
  };
  static Release release;
}

}  // namespace ZEKSpace
