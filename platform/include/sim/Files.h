// The world's file area.
#pragma once

#include <filesystem>

namespace sim {

// The folder every file of the world lives under (WorldConfig::fileRoot, or a fresh temporary
// directory removed with the world). It holds System/Frameworks/Carbon.framework.
std::filesystem::path FileRoot();

}  // namespace sim
