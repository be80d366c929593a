/*
 * Packs the world's generation and a node number into the hidden bytes of an FSRef and turns them
 * back into a path. The path itself stays in the world's file state, so a reference means nothing
 * once the generation differs.
 */
#include "files/FSRefs.h"

#include <cstring>

#include "core/World.h"

namespace files {

namespace {

struct Contents {
  uint64_t generation;
  uint32_t node;
};
static_assert(sizeof(Contents) <= sizeof(FSRef::hidden));

}  // namespace

FSRef MakeFSRef(const std::filesystem::path& relative) {
  core::World& world = core::TheWorld();
  const Contents contents{world.Generation(), world.files.NodeOf(relative)};
  FSRef ref{};
  std::memcpy(ref.hidden, &contents, sizeof contents);
  return ref;
}

std::optional<std::filesystem::path> PathOf(const FSRef& ref) {
  Contents contents;
  // Copied out rather than cast, since the hidden bytes need not be aligned for a 64-bit field.
  std::memcpy(&contents, ref.hidden, sizeof contents);
  const core::World& world = core::TheWorld();
  if (contents.generation != world.Generation()) return std::nullopt;
  return world.files.PathOf(contents.node);
}

std::optional<std::filesystem::path> AbsolutePath(const std::filesystem::path& relative) {
  const std::filesystem::path& root = core::TheWorld().files.Root();
  if (root.empty()) return std::nullopt;
  return root / relative;
}

}  // namespace files
