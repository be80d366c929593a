// The graphics-manager suites and "ZEK Host Window Suite": presence modes, recorded entries with
// neutral answers, and a re-acquisition at every "ZEK Started" showing in the balance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <kx/gm_suites.h>
#include <kx/zek_host_abi.h>

#include "HostTest.h"

using kxhost::GraphicsPresence;
using kxhost::HostCall;

namespace {

// Checks which graphics suites the host offers, how it records calls into them, and how unbalanced
// acquisitions are reported. Offered probes a suite by acquiring and at once releasing it, while
// the recording test keeps its tables and reads the host's call list back in call order. The last
// test adds a plug-in of its own that acquires and releases in answer to messages.
class GraphicsSuitesTest : public HostTest {
 protected:
  void SetUp() override { client = AddQuiet("Client"); }

  // The release after a successful acquisition keeps the probe out of the suite balance, so it can
  // be repeated for each mode.
  bool Offered(const char* name, int32_t version) {
    const void* table = nullptr;
    KXErr result = host.Basic(client)->AcquireSuite(name, version, &table);
    if (result == 0) {
      EXPECT_EQ(host.Basic(client)->ReleaseSuite(name, version), 0);
    }
    return result == 0;
  }

  KXPluginRef client = nullptr;
};

TEST_F(GraphicsSuitesTest, PresenceModesOfferTheirSuites) {
  struct Case {
    GraphicsPresence presence;
    bool manager, port, draw;
  };
  // Port and draw suites come and go together, separately from the manager suite.
  const Case cases[] = {{GraphicsPresence::kNone, false, false, false},
                        {GraphicsPresence::kManagerOnly, true, false, false},
                        {GraphicsPresence::kPortAndDraw, false, true, true},
                        {GraphicsPresence::kAll, true, true, true}};
  for (const Case& c : cases) {
    // The mode can change on a running host and applies to the acquisitions that follow.
    host.SetGraphicsPresence(c.presence);
    SCOPED_TRACE(static_cast<int>(c.presence));
    EXPECT_EQ(Offered(KGM_SUITE, 2000), c.manager);
    EXPECT_EQ(Offered(KGM_PORT_SUITE, 1001), c.port);
    EXPECT_EQ(Offered(KGM_DRAW_SUITE, 1001), c.draw);
    // The window suite is offered in each of these modes; only withholding it by name takes it
    // away.
    EXPECT_TRUE(Offered(ZEK_HOST_WINDOW_SUITE, 1));
  }
  host.Withhold(ZEK_HOST_WINDOW_SUITE, 1);
  EXPECT_FALSE(Offered(ZEK_HOST_WINDOW_SUITE, 1));
}

TEST_F(GraphicsSuitesTest, EntriesRecordAndAnswerNeutralValuesForUnknownPorts) {
  auto* manager = Acquire<KGMSuite2000>(client, KGM_SUITE, 2000);
  auto* port = Acquire<KGMPortSuite1001>(client, KGM_PORT_SUITE, 1001);
  auto* draw = Acquire<KGMDrawSuite1001>(client, KGM_DRAW_SUITE, 1001);
  auto* window = Acquire<ZEKHostWindowSuite1>(client, ZEK_HOST_WINDOW_SUITE, 1);
  // A non-null port the host never made: its calls are still recorded, with the pointer and
  // arguments as passed.
  auto* somePort = reinterpret_cast<KGMPort>(&manager);
  EXPECT_EQ(manager->NewWindowPort(nullptr, 0), nullptr);
  manager->MoveTo(somePort, 1.5f, 2.5f);
  EXPECT_EQ(port->GetPortKind(), 0);
  draw->TakeOver(somePort);
  OpaqueWindowPtr* created = nullptr;
  EXPECT_EQ(window->CreateHostWindow(client, &created, 4), 0);
  EXPECT_EQ(created, nullptr);

  const std::vector<kxhost::GraphicsCall>& calls = host.GraphicsCalls();
  // Calls to all four suites go into one list in call order, so the indexes below follow the five
  // calls above.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].suite, KGM_SUITE);
  // The index is the entry's position in its suite's table, counted from 0.
  EXPECT_EQ(calls[0].index, 3u);
  EXPECT_EQ(calls[1].index, 12u);
  EXPECT_EQ(calls[1].port, somePort);
  // Both values are exact in binary, so widening float to double allows an equality check.
  EXPECT_EQ(calls[1].arguments, (std::vector<double>{1.5, 2.5}));
  EXPECT_EQ(calls[2].version, 1001);
  EXPECT_EQ(calls[3].suite, KGM_DRAW_SUITE);
  EXPECT_EQ(calls[3].index, 35u);
  EXPECT_EQ(calls[4].suite, ZEK_HOST_WINDOW_SUITE);
  // Only the two manager-suite calls count here; the port and draw calls are recorded but do not
  // add to this counter.
  EXPECT_EQ(host.Calls(HostCall::kGraphicsManager), 2u);
  EXPECT_EQ(host.Calls(HostCall::kCreateHostWindow), 1u);

  host.Inject({HostCall::kCreateHostWindow, kxhost::Trigger::Nth(1), kxhost::kErrMemory});
  EXPECT_EQ(window->CreateHostWindow(client, &created, 4), kxhost::kErrMemory);
  // Slots without a named entry are the unimplemented-slot recorders.
  EXPECT_EQ(reinterpret_cast<intptr_t (*)()>(draw->reserved0)(), kxhost::kErrUnimplemented);
  EXPECT_TRUE(host.ExpectViolation(kxhost::ViolationKind::kUnimplementedSlot));
}

TEST_F(GraphicsSuitesTest, AcquiringAgainAtEveryStartedShowsInTheBalance) {
  // The system's known fault: the rows are acquired at every "ZEK Started", released once.
  KXPluginRef manager = host.AddPlugin(
      {"Manager", "Manager.plugin"}, [](const char*, const char* selector, KXMessageData* message) {
        // The table pointer is dropped on return; what matters is the hold that each acquisition
        // adds.
        const void* table = nullptr;
        if (std::string(selector) == "ZEK Started")
          return message->basic->AcquireSuite(KGM_DRAW_SUITE, 1001, &table);
        if (std::string(selector) == "Shutdown")
          return message->basic->ReleaseSuite(KGM_DRAW_SUITE, 1001);
        // Other selectors, such as the startup message, succeed without touching the suite.
        return KXErr{0};
      });
  ASSERT_EQ(host.Startup(manager), 0);
  ASSERT_EQ(host.ZEKStarted(manager), 0);
  ASSERT_EQ(host.ZEKStarted(manager), 0);
  // Two started messages add two holds and shutdown gives back one, which leaves the count of 1
  // checked below.
  EXPECT_EQ(host.Held(manager, KGM_DRAW_SUITE, 1001), 2);
  ASSERT_EQ(host.Shutdown(manager), 0);
  std::vector<kxhost::Imbalance> left = BalanceOf("suite");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].plugin, manager);
  EXPECT_EQ(left[0].name, KGM_DRAW_SUITE);
  EXPECT_EQ(left[0].count, 1);
  // Gives back the last hold so that none is outstanding when the fixture ends.
  EXPECT_EQ(host.Basic(manager)->ReleaseSuite(KGM_DRAW_SUITE, 1001), 0);
}

}  // namespace
