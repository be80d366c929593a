#pragma once

#include <cstddef>
#include <optional>

#include "handles/HandleKind.h"
#include "handles/LiveHandleTable.h"

namespace ZEKSpace {

// The one table of live handle addresses and their kinds. Verification looks a handle up here
// before it reads any memory behind it, so freed, foreign and wrong-kind handles are refused
// without a wild read. Average O(1) per operation; the lookup inlines into its callers.
class LiveHandles {
 public:
  // An address registers once; registering a live address again is a programming error.
  static void Register(const void* address, HandleKind kind);
  static void Unregister(const void* address) noexcept;
  static std::optional<HandleKind> Kind(const void* address) noexcept {
    return storage_.table.Find(address);
  }
  static bool Contains(const void* address) noexcept { return Kind(address).has_value(); }
  static std::size_t Count() noexcept;

 private:
  // Never destroyed, so lookups need no guard and handle objects torn down at exit can still
  // unregister. FreeAtTeardown arranges for its storage to be freed instead.
  union Storage {
    constexpr Storage() : table() {}
    ~Storage() {}
    LiveHandleTable table;
  };
  static Storage storage_;

  static void FreeAtTeardown();
};

}  // namespace ZEKSpace
