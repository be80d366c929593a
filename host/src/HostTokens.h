// Host tokens are opaque values, never addresses: a host sequence number and a kind tag, so no
// token repeats and a token of one kind is never taken for another.
#pragma once

#include <cstdint>

#include <kx/kx_suites.h>

namespace kxhost {

enum class TokenKind : uintptr_t { kPort = 1, kScope = 2 };

inline KXHostToken MakeHostToken(uint64_t sequence, TokenKind kind) {
  return reinterpret_cast<KXHostToken>(static_cast<uintptr_t>(sequence) << 2 |
                                       static_cast<uintptr_t>(kind));
}

}  // namespace kxhost
