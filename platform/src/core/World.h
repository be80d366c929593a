// The one process-wide world: every service's state, rebuilt whole by sim::Reset.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "appearance/AppearanceState.h"
#include "appleevents/AppleEventState.h"
#include "cf/CFState.h"
#include "core/FaultList.h"
#include "core/MisuseLog.h"
#include "core/Registry.h"
#include "dialogs/AlertState.h"
#include "dialogs/ColorPickerState.h"
#include "drag/DragState.h"
#include "events/EventState.h"
#include "files/FileState.h"
#include "font/FontState.h"
#include "memory/MemoryState.h"
#include "menus/MenuState.h"
#include "mlte/MLTEState.h"
#include "nav/NavState.h"
#include "qd/QDState.h"
#include "resources/ResourceState.h"
#include "scrap/ScrapState.h"
#include "script/ScriptState.h"
#include "system/SystemState.h"
#include "textedit/TextEditState.h"
#include "window/WindowState.h"
#include "world/WorldConfig.h"

namespace core {

class World {
 public:
  World(const sim::WorldConfig& config, uint64_t generation);

  const sim::WorldConfig& Config() const { return config_; }
  // Counts the worlds of the process, so handles into an earlier world can be told apart.
  uint64_t Generation() const { return generation_; }

  Registry& Objects(sim::ObjectKind kind) { return registries_[static_cast<std::size_t>(kind)]; }
  // The record at an address, of any kind and state, immortals included; null when unknown.
  Object* Find(const void* address) const;
  // The same, asking the registries of the likely kinds first: an address is in one registry at
  // most, so only the search is shorter.
  Object* Find(const void* address, std::span<const sim::ObjectKind> likely) const;

  MisuseLog& Misuses() { return misuses_; }
  FaultList& Faults() { return faults_; }

  void Checkpoint();
  // Objects created since the checkpoint and still alive, kind by kind in serial order.
  std::vector<const Object*> LiveSinceCheckpoint() const;

  cf::CFState cf;
  qd::QDState qd;
  appearance::AppearanceState appearance;
  events::EventState events;
  memory::MemoryState memory;
  os::SystemState system;
  script::ScriptState script;
  resources::ResourceState resources;
  appleevents::AppleEventState appleEvents;
  files::FileState files;
  font::FontState fonts;
  window::WindowState windows;
  menus::MenuState menus;
  mlte::MLTEState mlte;
  scrap::ScrapState scrap;
  textedit::TextEditState textEdit;
  dialogs::AlertState alerts;
  dialogs::ColorPickerState colorPicker;
  nav::NavState nav;
  drag::DragState drags;

 private:
  sim::WorldConfig config_;
  uint64_t generation_;
  std::vector<Registry> registries_;
  std::array<uint32_t, sim::kObjectKindCount> checkpointSerials_{};
  MisuseLog misuses_;
  FaultList faults_;
};

World& TheWorld();
void ResetWorld(const sim::WorldConfig& config);

// Objects that survive Reset. They stay valid for the life of the process.
void AddImmortal(Object* object);

}  // namespace core
