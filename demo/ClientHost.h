// The replacement host in a fresh world with the dialog manager and one C client loaded from
// their modules, as the demo's client sessions play them.
#pragma once

#include <kxhost/Host.h>
#include <sim/sim.h>

class ClientHost {
 public:
  ClientHost(const char* dialogManagerPath, const char* clientPath,
             const kxhost::PluginConfig& client);
  ClientHost(const ClientHost&) = delete;
  ClientHost& operator=(const ClientHost&) = delete;

  kxhost::Host& Host() { return host_; }
  KXPluginRef Client() const { return client_; }
  // Starts the dialog manager and the client; the host's answer.
  KXErr Start() { return host_.StartAll(); }
  // Shuts both down, says whether the host's books balance and unloads both modules; false when
  // the shutdown failed or they do not balance.
  bool Finish();

 private:
  struct FreshWorld {
    FreshWorld() { sim::Reset(); }
  };

  FreshWorld world_;  // before the host, which lives in it
  kxhost::Host host_;
  KXPluginRef dialogManager_;
  KXPluginRef client_;
};
