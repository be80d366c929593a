/*
 * Keeps one map from live handle address to handle kind, shared by all the functions here without
 * a lock, so calls must not overlap between threads.
 */
#include "suites/LiveHandles.h"

#include <cassert>
#include <unordered_map>

namespace ZEKSpace {
namespace {

// Built on first use, so a handle registered during static initialisation finds it ready.
std::unordered_map<const void*, HandleKind>& Table() {
  static std::unordered_map<const void*, HandleKind> table;
  return table;
}

}  // namespace

void LiveHandles::Register(const void* address, HandleKind kind) {
  // For an address already present, try_emplace keeps the old kind and reports false.
  [[maybe_unused]] bool inserted = Table().try_emplace(address, kind).second;
  assert(inserted);
}

void LiveHandles::Unregister(const void* address) noexcept {
  // Erasing an address that is not in the table does nothing.
  Table().erase(address);
}

std::optional<HandleKind> LiveHandles::Kind(const void* address) noexcept {
  auto& table = Table();
  auto it = table.find(address);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

std::size_t LiveHandles::Count() noexcept {
  return Table().size();
}

}  // namespace ZEKSpace
