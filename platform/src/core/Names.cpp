// Names of kinds and calls, for reports.
#include <array>

#include "world/Api.h"
#include "world/ObjectKind.h"

namespace sim {

// The list macro expands to one case per kind, returning its spelling. The last return serves
// values outside the list.
std::string_view KindName(ObjectKind kind) {
  switch (kind) {
#define SIM_OBJECT_KIND_NAME(name) \
  case ObjectKind::name:           \
    return #name;
    SIM_OBJECT_KINDS(SIM_OBJECT_KIND_NAME)
#undef SIM_OBJECT_KIND_NAME
  }
  return "unknown kind";
}

// The table is indexed by the enum's value, so api_list.def has to keep the order of Api.
std::string_view ApiName(Api api) {
  static constexpr std::array kNames{
#define PLATFORM_API(name) std::string_view(#name),
#include "core/api_list.def"
#undef PLATFORM_API
  };
  const auto index = static_cast<std::size_t>(api);
  return index < kNames.size() ? kNames[index] : std::string_view("unknown call");
}

}  // namespace sim
