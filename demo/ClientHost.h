// The replacement host in a fresh world with the dialog manager and C clients loaded from their
// modules, as the demo's client sessions play them.
#pragma once

#include <cstddef>
#include <vector>

#include <kxhost/Host.h>
#include <sim/sim.h>

// A client module and how the host names it.
struct ClientModule {
  const char* path;
  kxhost::PluginConfig config;
};

class ClientHost {
 public:
  // The clients start in the order given, after the dialog manager.
  ClientHost(const char* dialogManagerPath, const std::vector<ClientModule>& clients);
  ClientHost(const ClientHost&) = delete;
  ClientHost& operator=(const ClientHost&) = delete;

  kxhost::Host& Host() { return host_; }
  KXPluginRef Client(std::size_t index = 0) const { return clients_.at(index); }
  // Starts the dialog manager and the clients; the host's answer.
  KXErr Start() { return host_.StartAll(); }
  // Asks the client, by the demo's selector, and says so; false, and says so, when the client
  // answers an error.
  bool Ask(const char* selector, std::size_t client = 0);
  // Shuts all down, says whether the host's books balance and unloads every module; false when
  // the shutdown failed or they do not balance.
  bool Finish();
  // Prints the resource messages the host delivered from its first record on.
  void PrintResourceMessagesSince(std::size_t first) const;

 private:
  struct FreshWorld {
    FreshWorld() { sim::Reset(); }
  };

  FreshWorld world_;  // before the host, which lives in it
  kxhost::Host host_;
  KXPluginRef dialogManager_;
  std::vector<KXPluginRef> clients_;
};
