// PluginResourceScope on each of its three ways to a plug-in's resources, nested, and without the
// host's chain suite.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <kx/kx_suites.h>
#include <kxhost/Host.h>

#include "ResourceContextFixture.h"
#include "frame/PluginResourceScope.h"

namespace {

using kxhost::AccessInfoMode;
using kxhost::HostCall;
using kxhost::HostCallback;

struct ScopePath {
  const char* name;
  std::set<HostCallback> nullCallbacks;
  HostCall used;  // the host entry the scope goes through
};

// The host's resource-file procedure, else its enter and leave procedures, else the access suite.
const ScopePath kPaths[] = {
    {"resource-file procedure", {}, HostCall::kResourceFile},
    {"enter and leave", {HostCallback::kResourceFile}, HostCall::kEnter},
    {"access suite",
     {HostCallback::kResourceFile, HostCallback::kEnter, HostCallback::kLeave},
     HostCall::kGetAccessInfo},
};

class PluginResourceScopeTest : public ResourceContextFixture {
 protected:
  void StartWith(const ScopePath& path, AccessInfoMode mode = AccessInfoMode::kBothChains) {
    host().HostInit().nullCallbacks = path.nullCallbacks;
    Start();
    host().SetAccessInfo(client(), mode);
    host().SetAccessInfo(plugin(), mode);
  }
  // The client's file first, over the system file.
  std::vector<int16_t> ClientChain() {
    return {FileOf(client()), sim::SystemResourceFile().RefNum()};
  }
};

TEST_F(PluginResourceScopeTest, EveryPathMakesTheFileCurrentAndRestoresTheChain) {
  for (const ScopePath& path : kPaths) {
    SCOPED_TRACE(path.name);
    StartWith(path);
    const auto before = Chain();
    const uint64_t calls = host().Calls(path.used);
    {
      PluginResourceScope scope(client());
      EXPECT_EQ(CurResFile(), FileOf(client()));
      EXPECT_EQ(kxhost::Host::ResourceChainNow(), ClientChain());
    }
    EXPECT_EQ(host().Calls(path.used), calls + 1);
    EXPECT_EQ(Chain(), before);
    EXPECT_EQ(OpenTokensAndScopes(), 0);
    Restart();
  }
}

// A record without its second chain falls back to the first; one without chains changes
// nothing. The chain comes back either way.
TEST_F(PluginResourceScopeTest, TheFirstChainStandsInForAMissingSecond) {
  for (const ScopePath& path : {kPaths[0], kPaths[2]}) {
    SCOPED_TRACE(path.name);
    StartWith(path, AccessInfoMode::kNoChain2);
    const std::vector<int16_t> first{NewResourceFile("First chain"),
                                     sim::SystemResourceFile().RefNum()};
    host().SetChain1(client(), first);
    const auto before = Chain();
    {
      PluginResourceScope scope(client());
      EXPECT_EQ(kxhost::Host::ResourceChainNow(), first);
    }
    EXPECT_EQ(Chain(), before);
    host().SetAccessInfo(client(), AccessInfoMode::kNoChains);
    {
      PluginResourceScope scope(client());
      EXPECT_EQ(Chain(), before);
    }
    EXPECT_EQ(Chain(), before);
    Restart();
  }
}

TEST_F(PluginResourceScopeTest, NestedScopesUnwindInTurn) {
  for (const ScopePath& path : kPaths) {
    SCOPED_TRACE(path.name);
    StartWith(path);
    const auto before = Chain();
    {
      PluginResourceScope outer(client());
      const auto clientChain = Chain();
      {
        PluginResourceScope inner(plugin());
        EXPECT_EQ(CurResFile(), FileOf(plugin()));
        {
          PluginResourceScope innermost(client());
          EXPECT_EQ(Chain(), clientChain);
        }
        EXPECT_EQ(CurResFile(), FileOf(plugin()));
      }
      EXPECT_EQ(Chain(), clientChain);
    }
    EXPECT_EQ(Chain(), before);
    EXPECT_TRUE(host().Violations().empty());
    EXPECT_EQ(OpenTokensAndScopes(), 0);
    Restart();
  }
}

// Without the chain suite nothing is saved or set; the host's enter and leave still run.
TEST_F(PluginResourceScopeTest, WithoutTheChainSuiteOnlyTheHostProceduresApply) {
  for (const ScopePath& path : kPaths) {
    SCOPED_TRACE(path.name);
    host().Withhold(KX_MAC_RESOURCE_CHAIN_SUITE, 1);
    StartWith(path);
    const auto before = Chain();
    const uint64_t saves = host().Calls(HostCall::kSaveChain);
    {
      PluginResourceScope scope(client());
      if (path.used == HostCall::kEnter) {
        EXPECT_EQ(CurResFile(), FileOf(client()));
      } else {
        EXPECT_EQ(Chain(), before);
      }
    }
    EXPECT_EQ(host().Calls(HostCall::kSaveChain), saves);
    EXPECT_EQ(Chain(), before);
    EXPECT_EQ(OpenTokensAndScopes(), 0);
    Restart();
  }
}

// A failing resource-file procedure or access suite leaves the chain as it was.
TEST_F(PluginResourceScopeTest, AHostFailureLeavesTheChain) {
  for (const ScopePath& path : kPaths) {
    SCOPED_TRACE(path.name);
    StartWith(path);
    host().Inject({path.used, kxhost::Trigger::From(1)});
    const auto before = Chain();
    {
      PluginResourceScope scope(client());
      EXPECT_EQ(Chain(), before);
    }
    EXPECT_EQ(Chain(), before);
    host().ClearInjections();
    EXPECT_EQ(OpenTokensAndScopes(), 0);
    Restart();
  }
}

}  // namespace
