// The toolkit's event-loop timer: it fires at its delay and interval while held, swallows what its
// procedure throws, may be dropped from inside its own procedure, and a refused install leaves
// nothing behind.
#include <cstdint>
#include <optional>
#include <stdexcept>

#include <mac/MacErrors.h>

#include "ToolkitTest.h"
#include "toolkit/core/ryx_EventLoopTimer.h"
#include "toolkit/core/ryx_MacError.h"

namespace {

constexpr uint64_t kMs = 1000;

struct Probe {
  int firings = 0;
  int throwFrom = 0;  // the firing from which the procedure throws; 0 never
  int dropAt = 0;     // the firing at which the procedure drops its timer; 0 never
  std::optional<RYX::EventLoopTimer> timer;

  static void Tick(void* data) {
    auto& probe = *static_cast<Probe*>(data);
    ++probe.firings;
    if (probe.firings == probe.dropAt) probe.timer.reset();
    if (probe.throwFrom != 0 && probe.firings >= probe.throwFrom) {
      throw std::runtime_error("from a timer procedure");
    }
  }
};

using EventLoopTimerTest = ToolkitTest;

TEST_F(EventLoopTimerTest, FiresWhileHeldWhateverItsProcedureDoes) {
  const struct {
    const char* name;
    int throwFrom;
    int dropAt;
    int firings;  // in 100 ms at 10 ms after a first delay of 5 ms
  } cases[] = {
      {"held", 0, 0, 10},
      {"throwing", 2, 0, 10},
      {"dropped in its own call", 0, 3, 3},
      {"dropped in its own call, then throwing", 3, 3, 3},
  };
  for (const auto& c : cases) {
    Probe probe{0, c.throwFrom, c.dropAt, std::nullopt};
    probe.timer.emplace(0.005, 0.010, &Probe::Tick, &probe);
    sim::Run(100 * kMs);
    EXPECT_EQ(probe.firings, c.firings) << c.name;
    probe.timer.reset();
    EXPECT_EQ(sim::LiveCount(sim::ObjectKind::EventLoopTimer), 0u) << c.name;
  }
}

TEST_F(EventLoopTimerTest, ARefusedInstallThrowsAndLeavesNothing) {
  Probe probe;
  sim::Fail(sim::Api::InstallEventLoopTimer);
  try {
    probe.timer.emplace(0.0, 0.010, &Probe::Tick, &probe);
    ADD_FAILURE() << "no MacError";
  } catch (const RYX::MacError& error) {
    EXPECT_EQ(error.GetStatus(), memFullErr);
  }
  EXPECT_FALSE(probe.timer.has_value());
  sim::Run(50 * kMs);
  EXPECT_EQ(probe.firings, 0);
}

}  // namespace
