// MLTE's part of the world: whether the engine is started, its default fonts and the private
// scrap that cut and copy fill.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "mac/MacTextEditor.h"

namespace mlte {

inline constexpr std::size_t kMaxFontDefaults = 32;

struct MLTEState {
  bool initialized = false;
  std::vector<TXNMacOSPreferredFontDescription> defaultFonts;
  std::optional<std::vector<UniChar>> privateScrap;  // what the last cut or copy took
};

MLTEState& State();

}  // namespace mlte
