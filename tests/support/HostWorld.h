// A fresh stand-in world with a replacement host in it, for as long as this lives: what test
// fixtures and benchmarks alike build the host on. Platform misuse nobody expected goes to the
// owner's handler, since only the owner knows how to fail (a GoogleTest failure, a skipped
// benchmark); the host's end-of-run checks are the owner's too.
#pragma once

#include <memory>
#include <utility>

#include <kx/kx_abi.h>
#include <kxhost/Host.h>
#include <sim/Misuse.h>
#include <sim/World.h>

class HostWorld {
 public:
  // The handler is installed before the world is reset (an empty one drops the reports).
  explicit HostWorld(sim::FailureHandler onMisuse = {}, const sim::WorldConfig& world = {})
      : previousHandler_(sim::SetFailureHandler(std::move(onMisuse))) {
    sim::Reset(world);
    host_ = std::make_unique<kxhost::Host>();
  }
  // The host goes before the handler is given back, so misuse while it goes is still reported.
  ~HostWorld() {
    host_.reset();
    sim::SetFailureHandler(std::move(previousHandler_));
  }
  HostWorld(const HostWorld&) = delete;
  HostWorld& operator=(const HostWorld&) = delete;

  kxhost::Host& host() { return *host_; }

  // The dialog manager, run in-process from its entry (the system linked into the caller).
  KXPluginRef AddDialogManager(KXPluginMainProc entry) {
    return host_->AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, entry);
  }
  // A plug-in that answers every message with 0.
  KXPluginRef AddQuiet(kxhost::PluginConfig config) {
    return host_->AddPlugin(std::move(config),
                            [](const char*, const char*, KXMessageData*) { return KXErr{0}; });
  }

 private:
  sim::FailureHandler previousHandler_;
  std::unique_ptr<kxhost::Host> host_;
};
