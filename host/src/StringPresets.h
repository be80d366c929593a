// The texts of the host's preset string lists.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include <kxhost/IndexedStrings.h>

namespace kxhost {

struct PresetList {
  int32_t listID;
  std::span<const std::string_view> strings;  // index 1 first
};

// Every preset list but -4300.
std::span<const PresetList> PresetLists();
inline constexpr int32_t kUnitNamesList = -4300;
std::span<const std::string_view> UnitNameLines(UnitNames variant);

}  // namespace kxhost
