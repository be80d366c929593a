// The dialog manager started in-process in the replacement host, so its global context, host
// procedures and resource chains are the ones the platform utilities use; a client plug-in with a
// resource file of its own stands beside it. Each world can be built from its own configuration.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <HostTeardown.h>
#include <gtest/gtest.h>
#include <kxhost/Host.h>
#include <mac/Resources.h>
#include <sim/sim.h>

#include "carbon/windows/RegionHolder.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKPlugin.h"

class ContextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previousHandler_ =
        sim::SetFailureHandler([](const sim::Misuse& m) { ADD_FAILURE() << sim::Describe(m); });
    Build({});
  }
  void TearDown() override {
    Finish();
    sim::SetFailureHandler(std::move(previousHandler_));
  }

  // A new world from the configuration, and a new host in it; nothing is started.
  void Restart(const sim::WorldConfig& config = {}) {
    Finish();
    Build(config);
  }

  // Starts the dialog manager and the client with the host as configured so far.
  ZEKContext& Start() {
    EXPECT_EQ(host().Startup(plugin()), 0) << "Startup";
    EXPECT_EQ(host().Startup(client()), 0) << "client Startup";
    ZEKContext* context = ZEKContext::Get();
    if (context == nullptr) throw std::runtime_error("no context after Startup");
    return *context;
  }

  // A resource file outside the chain, which the chain then leaves as it was.
  static SInt16 NewResourceFile(const std::string& name) {
    const std::vector<SInt16> chain = sim::ResourceChain();
    const SInt16 file = sim::AddResourceFile(name).RefNum();
    EXPECT_TRUE(sim::SetResourceChain(chain));
    return file;
  }
  // The plug-in's own resource file.
  SInt16 FileOf(KXPluginRef owner) { return host().ResourceFile(owner).RefNum(); }

  // The files of the chain, top first, and the current file.
  static std::pair<std::vector<int16_t>, int16_t> Chain() {
    return {kxhost::Host::ResourceChainNow(), CurResFile()};
  }

  // Live port tokens and entered resource scopes the host counts.
  int32_t OpenTokensAndScopes() {
    int32_t open = 0;
    for (const kxhost::Imbalance& imbalance : host().Balance()) {
      if (imbalance.what == "token" || imbalance.what == "enter") open += imbalance.count;
    }
    return open;
  }

  kxhost::Host& host() { return *host_; }
  KXPluginRef plugin() const { return plugin_; }
  KXPluginRef client() const { return client_; }

 private:
  void Build(const sim::WorldConfig& config) {
    sim::Reset(config);
    host_ = std::make_unique<kxhost::Host>();
    plugin_ = host_->AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
    client_ = host_->AddPlugin({"Client", "Client.plugin"},
                               [](const char*, const char*, KXMessageData*) { return 0; });
  }
  void Finish() {
    DisposeRegionPool();
    if (host_) kxhost::FinishHost(*host_);
    host_.reset();
  }

  sim::FailureHandler previousHandler_;
  std::unique_ptr<kxhost::Host> host_;
  KXPluginRef plugin_ = nullptr;
  KXPluginRef client_ = nullptr;
};
