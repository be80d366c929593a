// Checks of plain pointer arguments (not references) that the platform would dereference.
#pragma once

#include "core/MisuseLog.h"

namespace core {

// False, with a report, for a null pointer.
inline bool Given(const void* pointer, const char* api) {
  if (pointer != nullptr) return true;
  Report({api, kBadArgument, {}, 0, "null pointer"});
  return false;
}

}  // namespace core
