#include "sim/Files.h"

#include "core/World.h"

namespace sim {

std::filesystem::path FileRoot() {
  return core::TheWorld().files.Root();
}

void AddCatalogFolder(const CatalogFolder& folder) {
  core::TheWorld().files.AddFolder(folder);
}

}  // namespace sim
