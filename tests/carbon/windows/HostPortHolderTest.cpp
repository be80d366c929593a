// HostPortHolder and the global token around the host's token procedures.
#include <cstdint>

#include <gtest/gtest.h>
#include <kxhost/Host.h>

#include "carbon/windows/HostPortHolder.h"
#include "tests/carbon/windows/ContextFixture.h"

namespace {

using kxhost::HostCall;
using kxhost::HostCallback;

class HostPortHolderTest : public ContextFixture {};

TEST_F(HostPortHolderTest, TokensAreMadeAndReleasedInPairs) {
  Start();
  const uint64_t makes = host().Calls(HostCall::kMakeToken);
  const uint64_t releases = host().Calls(HostCall::kReleaseToken);
  {
    HostPortHolder outer(client());
    HostPortHolder inner(client());
    EXPECT_EQ(host().Calls(HostCall::kMakeToken), makes + 2);
  }
  EXPECT_EQ(host().Calls(HostCall::kReleaseToken), releases + 2);
  AcquireGlobalHostPort(client());
  AcquireGlobalHostPort(plugin());
  EXPECT_EQ(host().Calls(HostCall::kMakeToken), makes + 3) << "one global token";
  ReleaseGlobalHostPort();
  ReleaseGlobalHostPort();
  EXPECT_EQ(host().Calls(HostCall::kReleaseToken), releases + 3);
  EXPECT_EQ(OpenTokensAndScopes(), 0);
}

// Without the make procedure no token is taken, but the release procedure still gets the empty
// token the holder has (the host tolerates it); the global token is neither taken nor released.
TEST_F(HostPortHolderTest, WithoutTheMakeProcedureTheEmptyTokenIsReleased) {
  host().HostInit().nullCallbacks = {HostCallback::kMakeToken};
  Start();
  { HostPortHolder holder(client()); }
  EXPECT_EQ(host().Calls(HostCall::kReleaseToken), 1u);
  AcquireGlobalHostPort(client());
  ReleaseGlobalHostPort();
  EXPECT_EQ(host().Calls(HostCall::kReleaseToken), 1u);
  EXPECT_TRUE(host().Violations().empty());
}

}  // namespace
