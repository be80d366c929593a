// A bare host with in-process plug-ins; teardown applies the fixture's checks.
#pragma once

#include <gtest/gtest.h>

#include <kxhost/Host.h>

#include "HostTeardown.h"

class HostTest : public ::testing::Test {
 protected:
  void TearDown() override { kxhost::FinishHost(host); }

  // A plug-in that answers every message with 0.
  KXPluginRef AddQuiet(const char* name) {
    return host.AddPlugin({name, std::string(name) + ".plugin"},
                          [](const char*, const char*, KXMessageData*) { return KXErr{0}; });
  }

  kxhost::Host host;
};
