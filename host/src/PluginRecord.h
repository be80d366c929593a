// The host's record of a plug-in; a KXPluginRef is its address.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <kxhost/HostModes.h>
#include <kxhost/PluginConfig.h>
#include <sim/Resources.h>

struct KXPlugin;

// A plug-in's keep-loaded holds; a KXAccessRef is its address.
struct KXAccessOpaque {
  KXPlugin* plugin = nullptr;
  int32_t holds = 0;
};

// A plug-in's adapter; a KXAdapterRef is its address.
struct KXAdapterOpaque {
  KXPlugin* plugin = nullptr;
};

struct KXPlugin {
  kxhost::PluginConfig config;
  std::string path;        // the module path; empty for an in-process plug-in
  void* module = nullptr;  // the dlopen handle while loaded
  kxhost::PluginHandler handler;
  int slot = 0;  // index of its basic table
  uintptr_t globals = 0;
  kxhost::PluginState state = kxhost::PluginState::kLoaded;
  bool cutOff = false;  // after UnloadLibrary: no more messages
  KXAccessOpaque access{this};
  KXAdapterOpaque adapter{this};
  std::string adapterName;                            // the name of its adapter; empty: it has none
  std::optional<sim::ResourceFileBuilder> resources;  // its stand-in file, named after fileName
  // Chains from the current file down to the system file; chain2 is its file over the system file.
  std::vector<int16_t> chain1;
  std::vector<int16_t> chain2;
  kxhost::AccessInfoMode accessInfo = kxhost::AccessInfoMode::kBothChains;
};
