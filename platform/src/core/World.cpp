/*
 * Keeps the process's current world and finds platform objects in it by address. A world has one
 * registry per object kind, indexed by the kind's number, so a lookup can try the likely
 * registries before it walks them all and then the immortals. The immortals sit in a table outside
 * the world, so they outlast ResetWorld, which deletes the world and builds the next. Checkpoint
 * saves each registry's last serial, and LiveSinceCheckpoint asks for what lives beyond it.
 */
#include "core/World.h"

#include <unordered_map>

namespace core {

namespace {

// Never destroyed, so plug-in statics that release platform objects at exit still find a world.
World*& CurrentWorld() {
  static World* world = new World({}, 1);
  return world;
}

std::unordered_map<const void*, Object*>& Immortals() {
  // Allocated once and never freed, so lookups made during exit still have a table.
  static auto* immortals = new std::unordered_map<const void*, Object*>;
  return *immortals;
}

}  // namespace

World::World(const sim::WorldConfig& config, uint64_t generation)
    : config_(config), generation_(generation) {
  registries_.reserve(sim::kObjectKindCount);
  for (std::size_t kind = 0; kind < sim::kObjectKindCount; ++kind) {
    registries_.emplace_back(config.keepTombstones);
  }
}

Object* World::Find(const void* address) const {
  for (const Registry& registry : registries_) {
    if (Object* object = registry.Find(address)) return object;
  }
  const auto immortal = Immortals().find(address);
  return immortal == Immortals().end() ? nullptr : immortal->second;
}

Object* World::Find(const void* address, std::span<const sim::ObjectKind> likely) const {
  for (const sim::ObjectKind kind : likely) {
    if (Object* object = registries_[static_cast<std::size_t>(kind)].Find(address)) return object;
  }
  return Find(address);
}

void World::Checkpoint() {
  for (std::size_t kind = 0; kind < registries_.size(); ++kind) {
    checkpointSerials_[kind] = registries_[kind].LastSerial();
  }
  misuses_.Checkpoint();
}

std::vector<const Object*> World::LiveSinceCheckpoint() const {
  std::vector<const Object*> live;
  for (std::size_t kind = 0; kind < registries_.size(); ++kind) {
    const auto since = registries_[kind].LiveAfter(checkpointSerials_[kind]);
    live.insert(live.end(), since.begin(), since.end());
  }
  return live;
}

World& TheWorld() {
  return *CurrentWorld();
}

void ResetWorld(const sim::WorldConfig& config) {
  World*& world = CurrentWorld();
  // Read before the delete. The first world is generation 1, so the first reset builds generation
  // 2.
  const uint64_t generation = world->Generation() + 1;
  delete world;
  world = new World(config, generation);
}

void AddImmortal(Object* object) {
  object->header.state = State::kImmortal;
  object->header.serial = 0;
  Immortals().emplace(object, object);
}

}  // namespace core
