// What an FSRef holds: the world that made it and a node of that world's file state.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "mac/Files.h"

namespace files {

FSRef MakeFSRef(const std::filesystem::path& relative);
// The path relative to the root; nothing for a reference of another world or to no node.
std::optional<std::filesystem::path> PathOf(const FSRef& ref);
// The absolute path of a relative one; nothing while the world has no root.
std::optional<std::filesystem::path> AbsolutePath(const std::filesystem::path& relative);

}  // namespace files
