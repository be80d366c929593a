// The remembered platform tests: the system version and whether the host is the browser.
#include <string>

#include <gtest/gtest.h>
#include <mac/CoreFoundation.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "toolkit/core/ryx_PlatformTests.h"

namespace {

using Kind = sim::MainBundleInfo::Kind;

// Checks two yes-or-no questions about the host and the system whose answers are kept after the
// first call. Because they outlive a test, the fixture forgets them both before and after each
// one; otherwise the result would depend on the order in which tests run.
class PlatformTestsTest : public sim::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    RYX::ForgetPlatformTests();
  }
  void TearDown() override {
    RYX::ForgetPlatformTests();
    SimTest::TearDown();
  }
};

TEST_F(PlatformTestsTest, TheBrowserIsKnownByItsBundleIdentifierInAnyCase) {
  const struct {
    const char* name;
    sim::MainBundleInfo info;
    bool browser;
  } cases[] = {
      {"the browser", {Kind::kIdentifier, kStandInBrowserBundleIdentifier}, true},
      {"in other case", {Kind::kIdentifier, "ORG.StandIn.WebBrowser"}, true},
      {"another application", {Kind::kIdentifier, "org.standin.host"}, false},
      {"a longer identifier",
       {Kind::kIdentifier, std::string(kStandInBrowserBundleIdentifier) + "2"},
       false},
      {"no info dictionary", {Kind::kNoDictionary, ""}, false},
      {"no identifier", {Kind::kNoIdentifier, ""}, false},
      {"an identifier that is no string", {Kind::kNonStringIdentifier, ""}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the answer for the first row would be repeated for all the others.
    RYX::ForgetPlatformTests();
    sim::SetMainBundleInfo(c.info);
    EXPECT_EQ(RYX::IsHostTheBrowser(), c.browser);
  }
}

TEST_F(PlatformTestsTest, AnswersAreRememberedUntilForgotten) {
  sim::SetMainBundleInfo({Kind::kIdentifier, kStandInBrowserBundleIdentifier});
  // 0x0922 counts as older than 10, while 0x1000, set further down, does not.
  sim::SetSystemVersion(0x0922);
  EXPECT_TRUE(RYX::IsHostTheBrowser());
  EXPECT_TRUE(RYX::IsSystemOlderThan10());
  sim::SetMainBundleInfo({Kind::kIdentifier, "org.standin.host"});
  sim::SetSystemVersion(0x1000);
  // Both facts have changed underneath, yet the earlier answers stand until they are forgotten
  // explicitly.
  EXPECT_TRUE(RYX::IsHostTheBrowser());
  EXPECT_TRUE(RYX::IsSystemOlderThan10());
  RYX::ForgetPlatformTests();
  EXPECT_FALSE(RYX::IsHostTheBrowser());
  EXPECT_FALSE(RYX::IsSystemOlderThan10());
}

}  // namespace
