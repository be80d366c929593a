// GoogleTest fixture: a fresh stand-in world and a host with the dialog manager in it, loaded
// from the built module or run in-process; teardown fails the test on anything left behind.
#pragma once

#ifndef ZEK_PLUGIN_PATH
#error "HostFixture loads ZEK_PLUGIN_PATH, which every test executable defines"
#endif

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <kxhost/Host.h>
#include <sim/World.h>

#include "HostTeardown.h"

namespace kxhost {

struct HostFixtureOptions {
  bool startAll = false;
  // Run this entry (the system linked into the test) instead of loading the module.
  KXPluginMainProc inProcess = nullptr;
  PluginConfig config{"ZEK Dialog Manager", "ZEKDialogs.bundle"};
  std::string modulePath = ZEK_PLUGIN_PATH;
};

class HostFixture : public ::testing::Test {
 protected:
  explicit HostFixture(HostFixtureOptions options = {}) : options_(std::move(options)) {}

  void SetUp() override {
    sim::Reset();
    host_ = std::make_unique<Host>();
    plugin_ = options_.inProcess ? host_->AddPlugin(options_.config, options_.inProcess)
                                 : host_->LoadPlugin(options_.modulePath, options_.config);
    if (options_.startAll) {
      ASSERT_EQ(host_->StartAll(), 0) << "StartAll";
    }
  }

  void TearDown() override {
    if (!host_) return;
    FinishHost(*host_);
    host_.reset();
  }

  Host& host() { return *host_; }
  // The dialog manager.
  KXPluginRef plugin() const { return plugin_; }

 private:
  HostFixtureOptions options_;
  std::unique_ptr<Host> host_;
  KXPluginRef plugin_ = nullptr;
};

}  // namespace kxhost
