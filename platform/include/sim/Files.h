// The world's file area.
#pragma once

#include <cstddef>
#include <filesystem>

#include "mac/MacTypes.h"
#include "world/CatalogFolder.h"

namespace sim {

// The folder every file of the world lives under (WorldConfig::fileRoot, or a fresh temporary
// directory removed with the world). It holds System/Frameworks/Carbon.framework.
std::filesystem::path FileRoot();

// Enters a folder in the catalogue PBGetCatInfoSync reads; the same volume and ID replace it.
void AddCatalogFolder(const CatalogFolder& folder);

// Serves the files of folder dirID on the volume from a directory on disk to the calls that take
// an FSSpec (PBHGetFInfoSync, PBHOpenDFSync, FSpMakeFSRef), until Reset; the same pair replaces.
// Names are matched exactly, and a name that is not a plain file of the directory (a link, a
// subfolder, "..", one with '/') is not found.
void MapFolder(SInt16 volume, SInt32 dirID, const std::filesystem::path& directory);
// Data forks opened by PBHOpenDFSync and not closed yet.
std::size_t OpenFileCount();

}  // namespace sim
