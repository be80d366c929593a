#pragma once

#include <cstdint>

#include <kx/kx_abi.h>

namespace Tessel {

// The framework's process-wide words: the live plug-in object count, this plug-in's reference and
// the basic suite, both taken from every "KX Interface" and "KX Access" message.
struct Framework {
  static inline int32_t liveCount = 0;
  static inline KXPluginRef thisPlugin = nullptr;
  static inline const KXBasicSuite* basic = nullptr;
};

}  // namespace Tessel
