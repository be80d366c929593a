// The lead and trail bytes of the double-byte scripts.
#pragma once

#include <array>
#include <cstdint>

namespace encodings::detail {

struct ByteRange {
  uint8_t first;
  uint8_t last;  // a range with last < first is empty
  bool Contains(uint8_t byte) const { return byte >= first && byte <= last; }
};

struct ScriptBytes {
  int32_t script;
  std::array<ByteRange, 2> leads;
  std::array<ByteRange, 2> trails;
};

// Null for scripts without double-byte characters.
const ScriptBytes* FindScriptBytes(int32_t script);

bool InRanges(const std::array<ByteRange, 2>& ranges, uint8_t byte);

}  // namespace encodings::detail
