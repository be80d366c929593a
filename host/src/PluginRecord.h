// The host's record of a plug-in; a KXPluginRef is its address.
#pragma once

#include <cstdint>
#include <string>

#include <kxhost/PluginConfig.h>

struct KXPlugin {
  kxhost::PluginConfig config;
  std::string path;        // the module path; empty for an in-process plug-in
  void* module = nullptr;  // the dlopen handle while loaded
  kxhost::PluginHandler handler;
  int slot = 0;  // index of its basic table
  uintptr_t globals = 0;
  kxhost::PluginState state = kxhost::PluginState::kLoaded;
  bool cutOff = false;  // after UnloadLibrary: no more messages
};
