// The host's lifecycle messages and the plug-in states they move.
#pragma once

#include <cstdint>

#include "HostCore.h"

namespace kxhost {

enum class LifecycleMessage : uint8_t {
  kStartup,
  kShutdown,
  kAbout,
  kUnload,
  kReload,
  kZEKStarted,
  kZEKEnding
};

class Lifecycle {
 public:
  explicit Lifecycle(HostCore& core) : core_(core) {}

  KXErr Run(KXPlugin& plugin, LifecycleMessage message);
  KXErr StartAll();
  KXErr ShutdownAll();
  bool NeedsShutdown() const;

 private:
  HostCore& core_;
};

}  // namespace kxhost
