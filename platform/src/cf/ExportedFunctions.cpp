/*
 * Serves a fixed table of exported functions; it is static because the returned span only views
 * it.
 */
#include "cf/ExportedFunctions.h"

#include <array>

#include "mac/MacWindows.h"

namespace cf {

std::span<const ExportedFunction> ExportedFunctions() {
  static const std::array kFunctions{
      ExportedFunction{"GetWindowStructurePort", 0x1010,
                       reinterpret_cast<void*>(&GetWindowStructurePort)},
  };
  return kFunctions;
}

}  // namespace cf
