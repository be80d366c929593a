#pragma once

#include <cstddef>
#include <optional>

#include "suites/HandleKind.h"

namespace ZEKSpace {

// The one table of live handle addresses and their kinds. Verification looks a handle up here
// before it reads any memory behind it, so freed, foreign and wrong-kind handles are refused
// without a wild read. Average O(1) per operation.
class LiveHandles {
 public:
  // An address registers once; registering a live address again is a programming error.
  static void Register(const void* address, HandleKind kind);
  static void Unregister(const void* address) noexcept;
  static std::optional<HandleKind> Kind(const void* address) noexcept;
  static bool Contains(const void* address) noexcept { return Kind(address).has_value(); }
  static std::size_t Count() noexcept;
};

}  // namespace ZEKSpace
