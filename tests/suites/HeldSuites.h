// The suites a test's client plug-in acquires from the host, given back before the host's
// teardown checks.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <kx/kx_abi.h>
#include <kxhost/Host.h>

class HeldSuites {
 public:
  template <typename Suite>
  const Suite* Acquire(kxhost::Host& host, KXPluginRef client, const char* name, int32_t version) {
    const void* suite = nullptr;
    EXPECT_EQ(host.Basic(client)->AcquireSuite(name, version, &suite), 0) << name << version;
    held_.emplace_back(name, version);
    return static_cast<const Suite*>(suite);
  }

  void ReleaseAll(kxhost::Host& host, KXPluginRef client) {
    for (const auto& [name, version] : held_)
      host.Basic(client)->ReleaseSuite(name.c_str(), version);
    held_.clear();
  }

 private:
  std::vector<std::pair<std::string, int32_t>> held_;
};
