// Switches of the host suites that tests turn.
#pragma once

#include <cstdint>

namespace kxhost {

// What "KX Access Suite" entry 6 and the resource-file callback give for a plug-in.
enum class AccessInfoMode : uint8_t {
  kBothChains,
  kNoChain2,  // chain2 null: the system falls back to chain1
  kNoChains,  // both null: a plug-in without a resource file
};

// Which graphics-manager suites the host offers.
enum class GraphicsPresence : uint8_t { kNone, kManagerOnly, kPortAndDraw, kAll };

}  // namespace kxhost
