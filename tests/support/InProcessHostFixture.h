// The dialog manager run in-process in the replacement host, in a world the test configures, with
// its global context reachable directly: tests send the host's messages and then look at what the
// plug-in made. Platform misuse fails the test; teardown makes the checks of every host fixture.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include <HostTeardown.h>
#include <kx/zek_host_abi.h>
#include <kxhost/Host.h>
#include <sim/sim.h>

#include "HostWorld.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKPlugin.h"
#include "suites/PluginEntry.h"

class InProcessHostFixture : public ::testing::Test {
 protected:
  void SetUp() override { Build(InitialWorld()); }
  void TearDown() override { Finish(); }

  // A new world from the configuration and a new host in it; nothing is started.
  void Restart(const sim::WorldConfig& world = {}) {
    Finish();
    Build(world);
  }

  // Starts the dialog manager, then the clients, with the host as configured so far.
  ZEKContext& Start() {
    EXPECT_EQ(host().Startup(plugin()), 0) << "Startup";
    for (KXPluginRef client : clients_)
      EXPECT_EQ(host().Startup(client), 0) << "client Startup";
    ZEKContext* context = ZEKContext::Get();
    if (context == nullptr) throw std::runtime_error("no context after Startup");
    return *context;
  }

  // Only this version of "ZEK Host Init Suite" is offered; 0 offers none.
  void OfferOnlyHostInit(int32_t version) {
    for (int32_t v = 1; v <= 3; ++v) {
      if (v != version) host().Withhold(ZEK_HOST_INIT_SUITE, v);
    }
  }

  kxhost::Host& host() { return world_->host(); }
  KXPluginRef plugin() const { return plugin_; }
  int32_t Held(const char* name, int32_t version) { return host().Held(plugin(), name, version); }

  // The world each test starts in; Restart builds others.
  virtual sim::WorldConfig InitialWorld() const { return {}; }
  // Clients that stand beside the dialog manager in every host this fixture builds.
  virtual void AddClients(std::vector<KXPluginRef>&) {}
  // A client that answers every message with 0, added to clients.
  KXPluginRef AddQuietClient(std::vector<KXPluginRef>& clients,
                             kxhost::PluginConfig config = {"Client", "Client.plugin"}) {
    const KXPluginRef client = world_->AddQuiet(std::move(config));
    clients.push_back(client);
    return client;
  }
  // Runs before the host's teardown checks.
  virtual void BeforeFinish() {}

 private:
  void Build(const sim::WorldConfig& world) {
    world_.emplace([](const sim::Misuse& m) { ADD_FAILURE() << sim::Describe(m); }, world);
    plugin_ = world_->AddDialogManager(&ZEKPluginMain);
    clients_.clear();
    AddClients(clients_);
  }
  void Finish() {
    BeforeFinish();
    if (world_) kxhost::FinishHost(world_->host());
    world_.reset();
  }

  std::optional<HostWorld> world_;
  KXPluginRef plugin_ = nullptr;
  std::vector<KXPluginRef> clients_;
};
