// Fixed double-byte codes for the full-width digits and ASCII punctuation, the ideographic space
// and the few other signs that full-width number text uses, in each double-byte script.
#pragma once

#include <cstdint>
#include <vector>

namespace encodings::detail {

struct Override {
  char16_t unit;
  uint16_t code;  // lead byte << 8 | trail byte
};

// Empty for scripts without double-byte characters.
std::vector<Override> FullWidthOverrides(int32_t script);

}  // namespace encodings::detail
