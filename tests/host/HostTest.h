// A bare host with in-process plug-ins in a fresh stand-in world; teardown applies the fixture's
// checks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <HostWorld.h>
#include <kxhost/Host.h>

#include "HostTeardown.h"

class HostTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const Held& suite : held)
      EXPECT_EQ(host.Basic(suite.plugin)->ReleaseSuite(suite.name, suite.version), 0);
    kxhost::FinishHost(host);
  }

  // A plug-in that answers every message with 0.
  KXPluginRef AddQuiet(const char* name) {
    return world.AddQuiet({name, std::string(name) + ".plugin"});
  }

  // The imbalances of one kind ("suite", "token", "enter", "access", "message").
  std::vector<kxhost::Imbalance> BalanceOf(const std::string& what) const {
    std::vector<kxhost::Imbalance> found;
    for (const kxhost::Imbalance& imbalance : host.Balance())
      if (imbalance.what == what) found.push_back(imbalance);
    return found;
  }

  // A suite acquired through the plug-in's basic suite, released at teardown.
  template <typename T>
  const T* Acquire(KXPluginRef plugin, const char* name, int32_t version) {
    const void* table = nullptr;
    EXPECT_EQ(host.Basic(plugin)->AcquireSuite(name, version, &table), 0)
        << name << " v" << version;
    if (table) held.push_back({plugin, name, version});
    return static_cast<const T*>(table);
  }

  // Platform misuse is dropped: these tests judge the host by its own records (FinishHost).
  HostWorld world;
  kxhost::Host& host = world.host();

 private:
  struct Held {
    KXPluginRef plugin;
    const char* name;
    int32_t version;
  };
  std::vector<Held> held;
};
