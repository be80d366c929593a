// The dialog manager run in-process in the replacement host, in a world the test configures
// (system script, region), with the global context reachable directly: tests send the host's
// messages and then look at the context the plug-in made. Platform misuse fails the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include <HostTeardown.h>
#include <kx/zek_host_abi.h>
#include <kxhost/Host.h>
#include <sim/sim.h>

#include "frame/ZEKContext.h"
#include "frame/ZEKPlugin.h"

class ZEKContextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previousHandler_ =
        sim::SetFailureHandler([](const sim::Misuse& m) { ADD_FAILURE() << sim::Describe(m); });
    sim::Reset(world_);
    host_ = std::make_unique<kxhost::Host>();
    plugin_ = host_->AddPlugin({"ZEK Dialog Manager", "ZEKDialogs.bundle"}, &ZEKPluginMain);
  }
  void TearDown() override {
    if (host_) kxhost::FinishHost(*host_);
    host_.reset();
    sim::SetFailureHandler(std::move(previousHandler_));
  }

  // A new host in a new world, for tests that run one case after another.
  void FreshHost(const sim::WorldConfig& world = {}) {
    TearDown();
    world_ = world;
    SetUp();
  }

  kxhost::Host& host() { return *host_; }
  KXPluginRef plugin() const { return plugin_; }

  // Only this version of "ZEK Host Init Suite" is offered; 0 offers none.
  void OfferOnlyHostInit(int32_t version) {
    for (int32_t v = 1; v <= 3; ++v) {
      if (v != version) host().Withhold(ZEK_HOST_INIT_SUITE, v);
    }
  }

  ZEKContext& Start() {
    EXPECT_EQ(host().Startup(plugin()), 0) << "Startup";
    ZEKContext* context = ZEKContext::Get();
    if (context == nullptr) throw std::runtime_error("no context after Startup");
    return *context;
  }

  int32_t Held(const char* name, int32_t version) { return host().Held(plugin(), name, version); }

  static std::string Narrow(const ZEKString& text) { return text.NarrowData(); }
  static std::u16string Wide(const ZEKString& text) { return text.UnicodeData(); }

 private:
  sim::FailureHandler previousHandler_;
  sim::WorldConfig world_;
  std::unique_ptr<kxhost::Host> host_;
  KXPluginRef plugin_ = nullptr;
};
