// The platform calls that can be made to fail, one name per call.
#pragma once

#include <string_view>

namespace sim {

enum class Api : int {
#define PLATFORM_API(name) name,
#include "../../src/core/api_list.def"
#undef PLATFORM_API
};

std::string_view ApiName(Api api);

}  // namespace sim
