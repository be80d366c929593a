// The kinds of opaque reference the stand-in hands out; each kind has its own registry.
#pragma once

#include <cstddef>
#include <string_view>

// The one list of kinds: the enumeration, the count and the names are generated from it.
#define SIM_OBJECT_KINDS(KIND) KIND(CFString)

namespace sim {

enum class ObjectKind : unsigned char {
#define SIM_OBJECT_KIND_ENUMERATOR(name) name,
  SIM_OBJECT_KINDS(SIM_OBJECT_KIND_ENUMERATOR)
#undef SIM_OBJECT_KIND_ENUMERATOR
};

#define SIM_OBJECT_KIND_ONE(name) +1
inline constexpr std::size_t kObjectKindCount = 0 SIM_OBJECT_KINDS(SIM_OBJECT_KIND_ONE);
#undef SIM_OBJECT_KIND_ONE

std::string_view KindName(ObjectKind kind);

}  // namespace sim
