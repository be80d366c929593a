// The world's file area.
#pragma once

#include <filesystem>

#include "world/CatalogFolder.h"

namespace sim {

// The folder every file of the world lives under (WorldConfig::fileRoot, or a fresh temporary
// directory removed with the world). It holds System/Frameworks/Carbon.framework.
std::filesystem::path FileRoot();

// Enters a folder in the catalogue PBGetCatInfoSync reads; the same volume and ID replace it.
void AddCatalogFolder(const CatalogFolder& folder);

}  // namespace sim
