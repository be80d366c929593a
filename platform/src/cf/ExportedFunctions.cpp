#include "cf/ExportedFunctions.h"

#include <array>

namespace cf {

std::span<const ExportedFunction> ExportedFunctions() {
  // Empty until the window manager exists.
  static const std::array<ExportedFunction, 0> kFunctions{};
  return kFunctions;
}

}  // namespace cf
