// The bytes of a loaded resource's handle, for the readers of resource formats.
#pragma once

#include <cstdint>
#include <span>

#include "mac/MacMemory.h"

namespace qd {

// Empty for an empty handle.
inline std::span<const uint8_t> BytesOf(Handle resource) {
  if (*resource == nullptr) return {};
  return {reinterpret_cast<const uint8_t*>(*resource),
          static_cast<std::size_t>(GetHandleSize(resource))};
}

}  // namespace qd
