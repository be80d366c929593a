// "ZEK Started" and "ZEK Ending", the drawing suites they take, and the palette and floating-window
// counters the host's messages move.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include <kx/gm_suites.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>

#include "carbon/windows/MacPlatform.h"
#include "tests/frame/ZEKContextFixture.h"

namespace {

// Adds a request counter to the context fixture, since a count of held suites alone can't show
// whether the host was asked once or several times.
class ZEKContextHostMessagesTest : public ZEKContextFixture {
 protected:
  // Counts by name only, whatever version was asked for and whether or not the host granted it. A
  // refused suite that is asked for again therefore counts twice.
  size_t Requests(const char* name) {
    return std::count_if(host().SuiteRequests().begin(), host().SuiteRequests().end(),
                         [&](const kxhost::SuiteRequest& r) { return r.name == name; });
  }
};

struct DrawingSuite {
  const char* name;
  int32_t version;
};
// The version matters only to the checks of what is held, because Requests compares names alone.
constexpr DrawingSuite kDrawingSuites[] = {
    {KGM_DRAW_SUITE, 1001}, {KGM_PORT_SUITE, 1001}, {KGM_SUITE, 2000}, {ZEK_HOST_WINDOW_SUITE, 1}};

TEST_F(ZEKContextHostMessagesTest, ZEKStartedTwiceTakesEachDrawingSuiteOnceAndActivatesOnce) {
  // The window suite is offered explicitly so that all four rows can be acquired and the loops
  // below can expect exactly one hold each.
  host().Offer(ZEK_HOST_WINDOW_SUITE, {1});
  ZEKContext& context = Start();
  for (int i = 0; i < 2; ++i)
    ASSERT_EQ(host().ZEKStarted(plugin()), 0);
  EXPECT_EQ(context.GetStartedCount(), 2);
  EXPECT_TRUE(context.IsStarted());
  // The counter is -1 until the host starts. The first message brings it to 0, and the second must
  // not push it any further.
  EXPECT_EQ(context.GetFloatingWindowSuspension(), 0);
  for (const DrawingSuite& suite : kDrawingSuites) {
    EXPECT_EQ(Requests(suite.name), 1u) << suite.name;
    EXPECT_EQ(Held(suite.name, suite.version), 1) << suite.name;
  }
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  for (const DrawingSuite& suite : kDrawingSuites)
    EXPECT_EQ(Held(suite.name, suite.version), 0) << suite.name;
}

TEST_F(ZEKContextHostMessagesTest, AMissingDrawingSuiteDoesNotStopTheOthers) {
  host().Withhold(ZEK_HOST_WINDOW_SUITE, 1);
  // The graphics manager is present without its drawing suites, so one row can succeed while
  // others are refused.
  host().SetGraphicsPresence(kxhost::GraphicsPresence::kManagerOnly);
  Start();
  ASSERT_EQ(host().ZEKStarted(plugin()), 0);
  EXPECT_EQ(Held(KGM_SUITE, 2000), 1);
  EXPECT_EQ(Held(KGM_DRAW_SUITE, 1001), 0);
  // The second message retries only what is missing: the draw suite goes from one request to two,
  // while the manager suite, already held, stays at one.
  ASSERT_EQ(host().ZEKStarted(plugin()), 0);
  EXPECT_EQ(Requests(KGM_DRAW_SUITE), 2u) << "a row not held is asked again";
  EXPECT_EQ(Requests(KGM_SUITE), 1u);
}

TEST_F(ZEKContextHostMessagesTest, WithoutAContextTheHostsMessagesDoNothing) {
  // Start is never called here, so the plug-in has no context. Each message must still return 0,
  // ask for no suite and create no context as a side effect.
  for (auto send : {&kxhost::Host::ZEKStarted, &kxhost::Host::ZEKEnding, &kxhost::Host::About}) {
    EXPECT_EQ((host().*send)(plugin()), 0);
  }
  EXPECT_TRUE(host().SuiteRequests().empty());
  EXPECT_EQ(host().Globals(plugin()), 0u);
  EXPECT_EQ(ZEKContext::Get(), nullptr);
}

TEST_F(ZEKContextHostMessagesTest, ZEKStartedWithoutABasicSuiteStillCountsButTakesNoSuite) {
  ZEKContext& context = Start();
  // Taken after start-up, which may make requests of its own, so that only requests caused by the
  // message would show as a difference.
  const size_t requests = host().SuiteRequests().size();
  // The header is built by hand to leave its suite pointer null, so the handler has nothing to
  // acquire suites through.
  KXMessageData header{KX_MESSAGE_CHECK, plugin(), 0, nullptr};
  EXPECT_EQ(host().SendRaw(plugin(), "ZEK Host", "ZEK Started", &header), 0);
  EXPECT_EQ(context.GetStartedCount(), 1);
  EXPECT_EQ(host().SuiteRequests().size(), requests);
}

TEST_F(ZEKContextHostMessagesTest, ZEKEndingLocksThePaletteLayoutForGood) {
  ZEKContext& context = Start();
  ASSERT_EQ(host().ZEKEnding(plugin()), 0);
  EXPECT_TRUE(context.IsPaletteLayoutLocked());
  // A new start from the host must not undo the lock that the ending set.
  ASSERT_EQ(host().ZEKStarted(plugin()), 0);
  EXPECT_TRUE(context.IsPaletteLayoutLocked());
}

// The host's front document window shows the suspension: inactive from the first suspension on,
// active again only with the activation that ends the last one. An activation without a suspension
// leaves even a window the host unhilited itself alone.
TEST_F(ZEKContextHostMessagesTest, FloatingWindowsNeedOneActivationPerSuspension) {
  ZEKContext& context = Start();
  // Brings the counter from its initial -1 to 0, the active state from which the steps below are
  // traced.
  ASSERT_EQ(host().ZEKStarted(plugin()), 0);
  WindowRef document = nullptr;
  const Rect bounds{100, 100, 200, 300};
  ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &document), noErr);
  ShowWindow(document);
  ASSERT_TRUE(IsWindowHilited(document));
  struct Step {
    bool activate;
    int16_t count;  // 0: active
    bool hilited;
  };
  // From 0 the count runs -1, -2, -1, 0. The fifth step activates with nothing suspended and stays
  // at 0 instead of reaching 1, so the next suspension still gives -1 and one activation ends it.
  const Step steps[] = {{false, -1, false}, {false, -2, false}, {true, -1, false}, {true, 0, true},
                        {true, 0, true},    {false, -1, false}, {true, 0, true}};
  for (const Step& step : steps) {
    context.SuspendFloatingWindows(step.activate);
    EXPECT_EQ(context.GetFloatingWindowSuspension(), step.count) << step.activate;
    EXPECT_EQ(IsWindowHilited(document), step.hilited) << step.activate << " " << step.count;
  }
  HiliteWindow(document, false);
  context.SuspendFloatingWindows(true);
  EXPECT_FALSE(IsWindowHilited(document));
  DisposeWindow(document);
}

TEST_F(ZEKContextHostMessagesTest, BeforeTheHostStartsTogglingOnlyFlipsTheWish) {
  ZEKContext& context = Start();
  // Palettes start out shown, so the first call leaves them hidden and the second shown again. No
  // start message has been sent, so only the flag is checked.
  context.TogglePalettes(false);
  EXPECT_FALSE(context.ArePalettesShown());
  context.TogglePalettes(true);
  EXPECT_TRUE(context.ArePalettesShown());
}

TEST_F(ZEKContextHostMessagesTest, PaletteSuspensionsNestAndRestoringNeverGoesBelowZero) {
  ZEKContext& context = Start();
  context.HidePalettesForSuspend();
  context.HidePalettesForSuspend();
  EXPECT_EQ(context.GetPaletteSuspensionDepth(), 2);
  // The depth goes from 2 to 1 to 0, and the third restore finds nothing to undo and stays at 0.
  for (const int32_t depth : {1, 0, 0}) {
    RestoreHiddenPalettes(context);
    EXPECT_EQ(context.GetPaletteSuspensionDepth(), depth);
    EXPECT_EQ(context.HasNoPaletteSuspension(), depth == 0);
  }
}

}  // namespace
