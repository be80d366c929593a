// The system's entry point run in-process, with test initializers and test suite providers in
// its chain: exceptions at the entry point, lazily acquired host suites, and publication.
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <HostFixture.h>
#include <kxhost/Host.h>

#include <AboutBoxScript.h>

#include "FrameworkProbes.h"
#include "frame/ErrorCodes.h"
#include "frame/SuiteAccessorCore.h"
#include "frame/ZEKPlugin.h"
#include "suites/PluginEntry.h"

namespace {

constexpr const char* kProbeA = "Probe Suite A";
constexpr const char* kProbeB = "Probe Suite B";
// The global context starts first and keeps one host block (its palette callback table).
constexpr size_t kContextBlocks = 1;

class InProcessPluginTest : public kxhost::HostFixture {
 protected:
  InProcessPluginTest() : HostFixture({.inProcess = &ZEKPluginMain}) {}

  void SetUp() override {
    ProbeInitializer::Clear();
    HostFixture::SetUp();
    host().OfferTable(kProbeA, 1, &kProbeTable, 2);
    host().OfferTable(kProbeB, 1, &kProbeTable, 2);
  }
  void TearDown() override {
    HostFixture::TearDown();
    ProbeInitializer::Clear();
  }

  ProbeInitializer& probe() { return ProbeInitializer::Instance(); }
  int32_t Held(const char* name) { return host().Held(plugin(), name, 1); }
  size_t Published() {
    size_t count = 0;
    for (const auto& registration : host().Registrations()) {
      count += registration.owner == plugin() && !registration.blockFreed;
    }
    return count;
  }
};

// An exception leaving an initializer is the message's code; the walk stops there, and the
// suites it had acquired lazily are given back before the entry point answers.
TEST_F(InProcessPluginTest, InitializerExceptionsBecomeCodesAndStopTheWalk) {
  struct Case {
    std::function<void()> thrower;
    KXErr expected;
  };
  const Case cases[] = {
      {[] { throw Tessel::KXErrException(kx::FourCCErr("Tst1")); }, kx::FourCCErr("Tst1")},
      {[] { throw std::bad_alloc(); }, kErrOutOfMemory},
      {[] { throw std::runtime_error("boom"); }, kErrUnimplemented},
      {[] { throw 42; }, kErrUnimplemented},
  };
  for (const Case& c : cases) {
    probe().onStartup = [&] {
      Tessel::Suite<ProbeTable> suite(kProbeA, 1);
      static Tessel::Suite<ProbeTable> lazy(kProbeB, 1);
      (void)suite.operator->();
      (void)lazy.operator->();
      EXPECT_EQ(Held(kProbeB), 1);
      c.thrower();
    };
    EXPECT_EQ(host().Startup(plugin()), c.expected);
    EXPECT_EQ(Held(kProbeA), 0);
    EXPECT_EQ(Held(kProbeB), 0);
    EXPECT_EQ(Tessel::SuiteAccessorCore::ListedCount(), 0);
    EXPECT_EQ(LateInitializer::Instance().startups, 0);
    EXPECT_EQ(Published(), 0u);
    probe().onStartup = nullptr;
    EXPECT_EQ(host().Shutdown(plugin()), 0);
  }
}

// A suite used twice in a message is acquired once; a nested message gives nothing back; the
// outermost message gives everything back, newest first.
TEST_F(InProcessPluginTest, LazySuitesAreReleasedWhenTheOutermostMessageEnds) {
  static Tessel::Suite<ProbeTable> outer(kProbeA, 1);
  static Tessel::Suite<ProbeTable> inner(kProbeB, 1);
  std::vector<std::string> released;
  host().Inject({kxhost::HostCall::kReleaseSuite, kxhost::Trigger::When([&](auto& call) {
                   const std::string name = call.suite != nullptr ? call.suite : "";
                   if (name == kProbeA || name == kProbeB) released.push_back(name);
                   return false;
                 })});
  int depth = 0;
  probe().onReload = [&] {
    if (depth++ == 0) {
      (void)outer.operator->();
      (void)outer.operator->();
      EXPECT_EQ(host().Send(plugin(), "KX Access", "Reload"), 0);
      EXPECT_EQ(Held(kProbeB), 1) << "the nested message released its suite";
      EXPECT_EQ(Held(kProbeA), 1);
    } else {
      (void)inner.operator->();
    }
  };
  ASSERT_EQ(host().Startup(plugin()), 0);
  ASSERT_EQ(host().Unload(plugin()), 0);
  const size_t requestsBefore = host().SuiteRequests().size();
  ASSERT_EQ(host().Reload(plugin()), 0);
  EXPECT_EQ(Held(kProbeA), 0);
  EXPECT_EQ(Held(kProbeB), 0);
  EXPECT_EQ(outer.Procs(), nullptr);
  size_t probeRequests = 0;
  for (size_t i = requestsBefore; i < host().SuiteRequests().size(); ++i) {
    const std::string& name = host().SuiteRequests()[i].name;
    probeRequests += name == kProbeA || name == kProbeB;
  }
  EXPECT_EQ(probeRequests, 2u);
  EXPECT_EQ(released, (std::vector<std::string>{kProbeB, kProbeA}));
  host().ClearInjections();
}

// A host error while giving the suites back is the message's code; the failed accessor and the
// ones not yet visited stay listed and are given back at the end of the next message.
TEST_F(InProcessPluginTest, FailingReleaseIsReturnedAndKeepsTheSuitesListed) {
  static Tessel::Suite<ProbeTable> first(kProbeA, 1);
  static Tessel::Suite<ProbeTable> second(kProbeB, 1);
  probe().onUnload = [&] {
    (void)first.operator->();
    (void)second.operator->();
  };
  ASSERT_EQ(host().Startup(plugin()), 0);
  host().Inject({kxhost::HostCall::kReleaseSuite, kxhost::Trigger::Nth(1)});
  EXPECT_EQ(host().Unload(plugin()), kxhost::kErrInjected);
  EXPECT_EQ(Tessel::SuiteAccessorCore::ListedCount(), 2);
  EXPECT_TRUE(first.IsListed());
  EXPECT_TRUE(second.IsListed());
  EXPECT_EQ(Held(kProbeA), 1);
  EXPECT_EQ(Held(kProbeB), 1);
  probe().onUnload = nullptr;
  ScriptAboutBoxClosing();
  EXPECT_EQ(host().About(plugin()), 0);
  EXPECT_EQ(Tessel::SuiteAccessorCore::ListedCount(), 0);
  EXPECT_EQ(Held(kProbeA), 0);
  EXPECT_EQ(Held(kProbeB), 0);
  EXPECT_EQ(host().Reload(plugin()), 0);
}

// Publication: the host holds a copy of each static table; unload fills every slot with the
// host's undefined entry; reload copies the functions back; shutdown frees the blocks.
TEST_F(InProcessPluginTest, PublishesWithdrawsRestoresAndFreesEveryTable) {
  ASSERT_EQ(host().Startup(plugin()), 0);
  // The system's own suites are published beside the test suites; each table is one block.
  const auto published = host().Registrations();
  auto registrations = published;
  std::erase_if(registrations, [](const auto& registration) {
    return !registration.name.starts_with("Test Suite");
  });
  ASSERT_EQ(registrations.size(), static_cast<size_t>(kTestSuiteCount));
  auto expectSlots = [&](bool withdrawn) {
    for (int i = 0; i < kTestSuiteCount; ++i) {
      const TestSuiteRow& row = TestSuites()[i];
      EXPECT_EQ(registrations[i].name, row.name);
      EXPECT_EQ(registrations[i].owner, plugin());
      const auto slots = host().PublishedSlots(row.name, row.version);
      ASSERT_EQ(slots.size(), static_cast<size_t>(row.slots));
      for (int s = 0; s < row.slots; ++s) {
        EXPECT_EQ(slots[s], withdrawn ? host().Undefined(plugin()) : row.procs[s]) << row.name;
      }
    }
  };
  expectSlots(false);
  EXPECT_EQ(host().Allocations().size(), kContextBlocks + published.size());
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(host().Unload(plugin()), 0);
    expectSlots(true);
    ASSERT_EQ(host().Reload(plugin()), 0);
    expectSlots(false);
  }
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_TRUE(host().Allocations().empty());
}

TEST_F(InProcessPluginTest, ReloadSkipsSuitesTheHostForgot) {
  ASSERT_EQ(host().Startup(plugin()), 0);
  ASSERT_EQ(host().Unload(plugin()), 0);
  host().ForgetSuite("Test Suite B", 1);
  ASSERT_EQ(host().Reload(plugin()), 0);
  EXPECT_EQ(host().PublishedSlots("Test Suite A", 1)[0], TestSuites()[0].procs[0]);
  for (KXProc slot : host().PublishedSlots("Test Suite B", 1)) {
    EXPECT_EQ(slot, host().Undefined(plugin()));
  }
  EXPECT_EQ(host().PublishedSlots("Test Suite C", 1)[0], TestSuites()[2].procs[0]);
}

// An allocation refused at provider k stops start-up with the host's code: providers before k
// stay published, and shutdown frees exactly their blocks and the context's.
TEST_F(InProcessPluginTest, AllocationFailureAtProviderKLeavesTheEarlierOnesPublished) {
  for (uint64_t k = 1; k <= kTestSuiteCount; ++k) {
    host().ClearInjections();
    host().Inject({kxhost::HostCall::kAllocateBlock, kxhost::Trigger::Nth(kContextBlocks + k)});
    EXPECT_EQ(host().Startup(plugin()), kxhost::kErrInjected) << k;
    EXPECT_EQ(host().Allocations().size(), kContextBlocks + k - 1);
    EXPECT_EQ(LateInitializer::Instance().startups, 0);
    EXPECT_EQ(host().Shutdown(plugin()), 0);
    EXPECT_TRUE(host().Allocations().empty()) << k;
  }
  host().ClearInjections();
}

TEST_F(InProcessPluginTest, StartupFailsBeforePublicationWithoutTheStringsSuite) {
  host().Withhold(KX_STRINGS_SUITE, KX_STRINGS_SUITE_VERSION);
  EXPECT_EQ(host().Startup(plugin()), kxhost::kErrSuiteNotFound);
  EXPECT_TRUE(host().Registrations().empty());
  EXPECT_TRUE(host().Allocations().empty());
  EXPECT_EQ(host().Shutdown(plugin()), 0);
}

TEST_F(InProcessPluginTest, StartupWithoutTheSuitesSuiteFailsAndFreesTheBlockAtShutdown) {
  host().Withhold(KX_SUITES_SUITE, KX_SUITES_SUITE_VERSION);
  EXPECT_EQ(host().Startup(plugin()), kxhost::kErrSuiteNotFound);
  EXPECT_TRUE(host().Registrations().empty());
  EXPECT_EQ(host().Allocations().size(), kContextBlocks + 1);
  EXPECT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_TRUE(host().Allocations().empty());
}

}  // namespace
