// The cursor on show: the arrow, a theme cursor, a 'CURS' resource (file reference number and id)
// or, for a cursor record of the caller's own, a hash of its data.
#pragma once

#include <cstdint>

namespace sim {

struct ShownCursor {
  enum class Kind { Arrow, Theme, Resource, Data };
  Kind kind = Kind::Arrow;
  uint32_t theme = 0;
  short file = 0;
  short id = 0;
  uint64_t hash = 0;
  bool operator==(const ShownCursor&) const = default;
};

}  // namespace sim
