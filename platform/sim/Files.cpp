/*
 * Passes file setup and queries straight to the current world's file state, so folders and
 * mappings added here belong to the world current at the call.
 */
#include "sim/Files.h"

#include "core/World.h"

namespace sim {

std::filesystem::path FileRoot() {
  return core::TheWorld().files.Root();
}

void AddCatalogFolder(const CatalogFolder& folder) {
  core::TheWorld().files.AddFolder(folder);
}

void MapFolder(SInt16 volume, SInt32 dirID, const std::filesystem::path& directory) {
  core::TheWorld().files.MapFolder(volume, dirID, directory);
}

std::size_t OpenFileCount() {
  return core::TheWorld().files.OpenFileCount();
}

}  // namespace sim
