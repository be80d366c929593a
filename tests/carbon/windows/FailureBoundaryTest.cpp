// A platform call that fails inside saver scopes leaves through the suite boundary as its code,
// and the port, its state and the resource chain are as they were before the call.
#include <functional>

#include <gtest/gtest.h>
#include <mac/CarbonEvents.h>
#include <mac/QDOffscreen.h>
#include <sim/sim.h>

#include "carbon/windows/ClipSaver.h"
#include "carbon/windows/ColorPatternState.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/PenStateSaver.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/TextStateSaver.h"
#include "frame/ErrorBoundary.h"
#include "frame/ErrorCodes.h"
#include "frame/PluginResourceScope.h"
#include "tests/carbon/windows/ContextFixture.h"
#include "tests/carbon/windows/QuickDrawState.h"

namespace {

void NoTimer(EventLoopTimerRef, void*) {}

struct FailingCall {
  const char* name;
  sim::Api api;
  std::function<void()> call;
  KXErr code;
};

const FailingCall kFailingCalls[] = {
    {"NewGWorld", sim::Api::NewGWorld,
     [] {
       GWorldPtr world = nullptr;
       const Rect bounds{0, 0, 8, 8};
       ThrowIfOSErr(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0));
     },
     kErrUnimplemented},
    {"InstallEventLoopTimer", sim::Api::InstallEventLoopTimer,
     [] {
       EventLoopTimerUPP upp = NewEventLoopTimerUPP(&NoTimer);
       EventLoopTimerRef timer = nullptr;
       const OSStatus status =
           InstallEventLoopTimer(GetCurrentEventLoop(), 0, 0.05, upp, nullptr, &timer);
       DisposeEventLoopTimerUPP(upp);
       ThrowIfOSStatus(status);
     },
     kErrUnimplemented},
    {"NewRgn", sim::Api::NewRgn, [] { RegionHolder region; }, kErrOutOfMemory},
};

class FailureBoundaryTest : public ContextFixture {};

TEST_F(FailureBoundaryTest, AFailedPlatformCallUnwindsEverySaver) {
  Start();
  const World world;
  const GrafPtr port = CurrentPort();
  for (const FailingCall& failing : kFailingCalls) {
    SCOPED_TRACE(failing.name);
    // No free pooled region: the holder has to ask the platform for one.
    DisposeRegionPool();
    const auto chain = Chain();
    const PortState before = ReadState(world.get());
    const KXErr code = Tessel::ReturnErrorCode([&] {
      const PluginResourceScope resources(client());
      const PortSaver drawing(world.get());
      const ClipSaver clip;
      const PenStateSaver pen;
      const TextStateSaver text;
      const ColorPatternState colors({1, 2, 3}, {4, 5, 6});
      ChangeEverything();
      sim::Fail(failing.api);
      failing.call();
    });
    EXPECT_EQ(code, failing.code);
    EXPECT_EQ(CurrentPort(), port);
    EXPECT_EQ(Chain(), chain);
    ExpectSame(before, ReadState(world.get()), kClip | kPenState | kText | kColors);
  }
}

// A clip saver whose region cannot be had saves and restores nothing.
TEST_F(FailureBoundaryTest, AClipSaverWithoutItsRegionOwnsNothing) {
  Start();
  const World world;
  PortSaver drawing(world.get());
  ChangeEverything();
  const PortState before = ReadState(world.get());
  DisposeRegionPool();
  sim::Fail(sim::Api::NewRgn);
  EXPECT_EQ(Tessel::ReturnErrorCode([] { ClipSaver clip; }), kErrOutOfMemory);
  EXPECT_EQ(CurrentPort(), world.get());
  ExpectSame(before, ReadState(world.get()), kEverything);
}

}  // namespace
