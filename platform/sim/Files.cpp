#include "sim/Files.h"

#include "core/World.h"

namespace sim {

std::filesystem::path FileRoot() {
  return core::TheWorld().files.Root();
}

}  // namespace sim
