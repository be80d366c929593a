// The dialog manager and one quiet client started in a host world, for benchmarks that call the
// published suites as a client plug-in does. The first platform misuse is kept for the report.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include <HostWorld.h>
#include <kxhost/Host.h>
#include <sim/Misuse.h>

#include "frame/NoCopy.h"
#include "suites/PluginEntry.h"

namespace bench_support {

class HostedClient : public Tessel::NoCopy {
 public:
  // Without a handler the client answers every message with 0. beforeStartup may shape the host
  // (withhold suites, add strings) before either plug-in starts.
  explicit HostedClient(kxhost::PluginHandler clientHandler = {},
                        const sim::WorldConfig& worldConfig = {},
                        const std::function<void(kxhost::Host&)>& beforeStartup = {})
      : world_(
            [this](const sim::Misuse& misuse) {
              if (misuse_.empty()) misuse_ = sim::Describe(misuse);
            },
            worldConfig) {
    zek_ = world_.AddDialogManager(&ZEKPluginMain);
    const kxhost::PluginConfig client{"Client", "Client.plugin"};
    client_ = clientHandler ? host().AddPlugin(client, std::move(clientHandler))
                            : world_.AddQuiet(client);
    if (beforeStartup) beforeStartup(host());
    host().Startup(zek_);
    host().Startup(client_);
  }

  // The client's suite, or null when the host refused it.
  template <typename Suite>
  const Suite* Acquire(const char* name, int32_t version) {
    const void* suite = nullptr;
    if (host().Basic(client_)->AcquireSuite(name, version, &suite) != 0) return nullptr;
    return static_cast<const Suite*>(suite);
  }
  void Release(const char* name, int32_t version) {
    host().Basic(client_)->ReleaseSuite(name, version);
  }
  // Shuts both down; empty when the host stayed in balance and the platform was not misused,
  // else what went wrong.
  std::string ShutDown() {
    host().Shutdown(client_);
    host().Shutdown(zek_);
    const auto imbalances = host().Balance();
    if (!imbalances.empty()) return "host out of balance: " + imbalances.front().what;
    if (!host().Violations().empty()) return "host recorded a violation";
    if (!misuse_.empty()) return "platform misuse: " + misuse_;
    return {};
  }

  kxhost::Host& host() { return world_.host(); }
  KXPluginRef Client() const { return client_; }

 private:
  std::string misuse_;
  HostWorld world_;
  KXPluginRef zek_ = nullptr;
  KXPluginRef client_ = nullptr;
};

}  // namespace bench_support
