// What a test says about a plug-in when it loads or adds one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <kx/kx_abi.h>

namespace kxhost {

struct PluginConfig {
  std::string name;      // what the host reports as the plug-in's name
  std::string fileName;  // what the host reports as its file, whatever the module path
};

// loaded -> started -> unloaded <-> started -> shut down; a failed Startup or Reload is failed.
enum class PluginState : uint8_t { kLoaded, kStarted, kUnloaded, kShutDown, kFailed };

const char* ToString(PluginState state);

// An in-process plug-in's entry point.
using PluginHandler =
    std::function<KXErr(const char* caller, const char* selector, KXMessageData* message)>;

}  // namespace kxhost
