// The platform side of the context's start-up and shutdown, and the application-level handlers.
#include <string>

#include <gtest/gtest.h>

#include <mac/AppleEvents.h>
#include <mac/CarbonEvents.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <sim/sim.h>

#include "InProcessHostFixture.h"
#include "carbon/windows/MacPlatform.h"
#include "carbon/windows/MacPlatformState.h"
#include "carbon/windows/PalettePlatformCallbacks.h"
#include "frame/ErrorCodes.h"

namespace {

// Drives the platform start-up, the application-level handlers and shutdown on a simulated system
// with an in-process host, and compares what each adds, answers and leaves behind. Tests set the
// simulated version, Gestalt answers, keyboard layout or host options before Start, because
// start-up decides from them what to install or load. Loops over cases call Restart first, so that
// no case inherits the previous one's settings.
constexpr AEEventClass kAppearance = kx::FourCC("appr");
constexpr AEEventID kThemeChanged = kx::FourCC("thme");
// Answered on 9 as well, where kThemeChanged is not.
constexpr AEEventID kSystemFontChanged = kx::FourCC("sysf");

class MacPlatformTest : public InProcessHostFixture {
 protected:
  // The dialog pattern, as the dialog manager's resources hold it.
  static void AddDialogPattern() {
    // 0xAA is 10101010 and 0x55 is 01010101, so set and clear bits alternate along rows and
    // columns. It must be in the resource file before Start for dialogPattern to be filled.
    sim::SystemResourceFile().Add(
        kx::FourCC("ppat"), 128,
        sim::PixPatBytes({0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 0x8000, 0x8000, 0x8000));
  }
  // A snapshot of live counts. Both Now and the case table fill it by position, so a new or moved
  // member must be matched in each brace list.
  struct Installed {
    size_t appleEventHandlers, eventHandlers, eventHandlerProcs, pixPats, regions;
    bool operator==(const Installed&) const = default;
  };
  // The counts are absolute, so a test takes one snapshot before Start and checks later ones
  // against it.
  static Installed Now() {
    return {sim::InstalledAppleEventHandlers(), sim::LiveCount(sim::ObjectKind::EventHandler),
            sim::LiveCount(sim::ObjectKind::EventHandlerUPP),
            sim::LiveCount(sim::ObjectKind::PixPat), sim::LiveCount(sim::ObjectKind::Region)};
  }
};

TEST_F(MacPlatformTest, StartupInstallsBySystemVersionAndShutdownLeavesNothing) {
  struct Case {
    int32_t systemVersion;
    // What start-up adds to the counts, not the totals.
    Installed started;
  };
  // Versions are in Gestalt's BCD form, 0x1010 being 10.1. From 10.0 on there is a second Apple
  // event handler and the dialog pattern; from 10.1 on also one Carbon event handler with its UPP.
  const Case cases[] = {
      {0x0900, {1, 0, 0, 0, 0}},
      {0x1000, {2, 0, 0, 1, 0}},
      {0x1010, {2, 1, 1, 1, 0}},
      {0x1020, {2, 1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.systemVersion);
    Restart();
    sim::SetSystemVersion(c.systemVersion);
    AddDialogPattern();
    const Installed before = Now();
    Start();
    // For 0x1010 this expects two more Apple event handlers and one more of each of the next
    // three. Regions get no increment: one that start-up creates must be gone again when it
    // returns.
    EXPECT_EQ(Now(), (Installed{before.appleEventHandlers + c.started.appleEventHandlers,
                                before.eventHandlers + c.started.eventHandlers,
                                before.eventHandlerProcs + c.started.eventHandlerProcs,
                                before.pixPats + c.started.pixPats, before.regions}));
    // The pattern resource is present in every case, so on 9 the null pointer comes from the
    // version and not from a missing resource.
    EXPECT_EQ(MacPlatformState::Current().dialogPattern != nullptr, c.started.pixPats == 1);
    ASSERT_EQ(host().Shutdown(plugin()), 0);
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(host().Allocations().empty());
    EXPECT_TRUE(host().Balance().empty());
  }
}

// The palette callback block is the one allocation start-up cannot do without: '!MEM', but every
// later step still runs, and shutdown still undoes them all.
TEST_F(MacPlatformTest, ARefusedCallbackBlockFailsStartupAfterTheRemainingSteps) {
  AddDialogPattern();
  const Installed before = Now();
  // The trigger goes by size, so other allocations succeed. A second start-up block of exactly
  // this size would be refused too.
  host().Inject({kxhost::HostCall::kAllocateBlock, kxhost::Trigger::When([](auto& call) {
                   return call.size == sizeof(PalettePlatformCallbacks);
                 })});
  EXPECT_EQ(host().Startup(plugin()), kErrListOutOfMemory);
  // Cleared before shutdown, so that the refusal applies to start-up alone.
  host().ClearInjections();
  // The context stays reachable although Startup returned an error, which is what lets Shutdown
  // clean up.
  ZEKContext* context = ZEKContext::Get();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(GetPalettePlatformCallbacks(), nullptr);
  EXPECT_NE(MacPlatformState::Current().dialogPattern, nullptr);
  EXPECT_EQ(Now().eventHandlers, before.eventHandlers + 1);
  EXPECT_EQ(Now().appleEventHandlers, before.appleEventHandlers + 2);
  EXPECT_STREQ(context->GetThemeImages().Get(38)->GetName(), "15x20PopUp_X.png");
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_EQ(Now(), before);
}

TEST_F(MacPlatformTest, TheCallbackBlockAllocatesAndFreesThroughTheHost) {
  Start();
  PalettePlatformCallbacks* callbacks = GetPalettePlatformCallbacks();
  ASSERT_NE(callbacks, nullptr);
  // Start-up holds blocks of its own, so the count is compared with this base rather than with
  // zero.
  const size_t blocks = host().Allocations().size();
  auto* record = static_cast<uint8_t*>(callbacks->allocateClearedBlock(24));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(host().Allocations().size(), blocks + 1);
  for (int i = 0; i < 24; ++i)
    EXPECT_EQ(record[i], 0) << i;
  callbacks->freeHostBlock(record);
  EXPECT_EQ(host().Allocations().size(), blocks);
  // Refuses the next allocation: the callback must hand back null.
  host().Inject({kxhost::HostCall::kAllocateBlock, kxhost::Trigger::Nth(1)});
  EXPECT_EQ(callbacks->allocateClearedBlock(24), nullptr);
}

TEST_F(MacPlatformTest, AThemeChangeSwitchesTheVariantAndTheSameVariantChangesNothing) {
  ZEKContext& context = Start();
  EXPECT_STREQ(context.GetThemeImages().Get(16)->GetName(), "15x20PopUp_Aqua_N.png");
  sim::SetAppearance(sim::Appearance::Graphite);
  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kThemeChanged), noErr);
  EXPECT_EQ(context.GetThemeImages().Variant(), ZEKThemeVariant::kGraphite);
  EXPECT_STREQ(context.GetThemeImages().Get(16)->GetName(), "15x20PopUp_graph_N.png");
  EXPECT_STREQ(context.GetThemeImages().Get(27)->GetName(), "15x17PopUpArrowLf_graph_N.png");
  // Keeps the pointer, not a copy of the text, for the identity check below.
  const char* name = context.GetThemeImages().Get(16)->GetName();
  const uint64_t interned = host().Calls(kxhost::HostCall::kInternString);
  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kThemeChanged), noErr);
  // A repeated event with an unchanged variant must not intern the image names again.
  EXPECT_EQ(host().Calls(kxhost::HostCall::kInternString), interned);
  // Compares addresses: the very same interned string has to be in place.
  EXPECT_EQ(context.GetThemeImages().Get(16)->GetName(), name);
  sim::SetAppearance(sim::Appearance::Blue);
  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kThemeChanged), noErr);
  EXPECT_STREQ(context.GetThemeImages().Get(27)->GetName(), "15x17PopUpArrowLf_Aqua_N.png");
  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kSystemFontChanged), noErr);
}

TEST_F(MacPlatformTest, BeforeTenThereIsNoThemeHandler) {
  sim::SetSystemVersion(0x0900);
  Start();
  // With no handler installed the event comes back unhandled, while the system font event is still
  // answered.
  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kThemeChanged), errAEEventNotHandled);
  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kSystemFontChanged), noErr);
}

TEST_F(MacPlatformTest, TheAppearanceFlagNeedsOptionEightAndTheAppearanceManager) {
  struct Case {
    uint32_t options;
    int32_t appr;  // -1: Gestalt does not know 'appr'
    bool flag;
  };
  // 0xB is binary 1011 and contains the 8, 0x3 is 0011 and does not. The last two rows keep the
  // option but have Gestalt answer 0 or not know the selector, and either clears the flag.
  const Case cases[] = {{0xB, 1, true}, {0x3, 1, false}, {0xB, 0, false}, {0xB, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.options << " " << c.appr);
    Restart();
    if (c.appr < 0) {
      sim::RemoveGestalt(kx::FourCC("appr"));
    } else {
      sim::SetGestalt(kx::FourCC("appr"), c.appr);
    }
    // Start-up reads the options, so they are set before Start.
    host().HostInit().options = c.options;
    EXPECT_EQ(Start().GetAppearanceFlag(), c.flag);
  }
}

TEST_F(MacPlatformTest, TheKeyTableHoldsEachKeysPlainCharacter) {
  struct Case {
    const char* what;
    // Changes the simulated keyboard before Start, which builds the table. The lambdas capture
    // nothing and so convert to a plain function pointer.
    void (*layout)();
    uint32_t key0, key24, key50;
  };
  // With the cached layout removed the 'KCHR' resource serves instead, and with both gone the
  // entries stay 0. The third layout moves '=' from key 24 to key 0, so a table with fixed US
  // characters would fail.
  const Case cases[] = {
      {"cached US layout", [] {}, 'a', '=', '`'},
      {"the script's resource", [] { sim::RemoveKeyboardLayoutCache(); }, 'a', '=', '`'},
      {"a layout with '=' on key 0",
       [] {
         sim::KeyboardKeys keys = sim::USKeyboardKeys();
         // Plain character first, shifted second; only the '=' may reach the table.
         keys[0] = {'=', '+'};
         keys[24] = {0, 0};
         sim::SetKeyboardLayoutCache(sim::KeyLayout(keys));
       },
       '=', 0, '`'},
      {"no layout at all",
       [] {
         sim::RemoveKeyboardLayoutCache();
         sim::SystemResourceFile().Remove(kx::FourCC("KCHR"), 0);
       },
       0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    c.layout();
    const std::array<uint32_t, 128>& table = Start().GetKeyTranslationTable();
    EXPECT_EQ(table[0], c.key0);
    EXPECT_EQ(table[24], c.key24);
    EXPECT_EQ(table[50], c.key50);
  }
}

TEST_F(MacPlatformTest, TheHostEventProcedureAnswersOrParmWithoutProcedureOrRecord) {
  host().HostInit().hostEventAnswers = {7};
  ZEKContext& context = Start();
  const EventRecord event{updateEvt, 0x1234, 0, {0, 0}, 0};
  // Without a record the host is not called: the log below holds one event after two calls.
  EXPECT_EQ(CallHostEventProc(context, nullptr), kErrToolkitParameter);
  EXPECT_EQ(CallHostEventProc(context, &event), 7);
  ASSERT_EQ(host().CallbackLog().hostEvents.size(), 1u);
  EXPECT_EQ(host().CallbackLog().hostEvents[0].what, updateEvt);
  EXPECT_EQ(host().CallbackLog().hostEvents[0].message, 0x1234u);
  context.SetHostEventProc(nullptr);
  EXPECT_EQ(CallHostEventProc(context, &event), kErrToolkitParameter);
  // The 99 is there to be overwritten, so a copy that did nothing would show.
  EventRecord copy{nullEvent, 99, 0, {0, 0}, 0};
  CopyPendingEventRecord(&copy);
  EXPECT_EQ(copy.message, 0u) << "no event was deferred";
  // A null destination must simply be tolerated; there is no result to check.
  CopyPendingEventRecord(nullptr);
}

TEST_F(MacPlatformTest, APendingReshapeIsTakenByTheNextMouseMovementOrItsWindowsEnd) {
  // Made-up addresses, good only for storing and comparing; no window stands behind them.
  auto* first = reinterpret_cast<WindowRef>(uintptr_t{0x1000});
  auto* second = reinterpret_cast<WindowRef>(uintptr_t{0x2000});
  Start();
  SetPendingReshapeWindow(first);
  // Forgetting a different window must leave the pending one alone.
  ForgetPendingReshapeWindow(second);
  EXPECT_EQ(GetPendingReshapeWindow(), first);
  // The handler takes the pending window yet reports the event as not handled, so that Carbon
  // passes it on to other handlers.
  EXPECT_EQ(MouseMovedHandler(nullptr, nullptr, nullptr), eventNotHandledErr);
  EXPECT_EQ(GetPendingReshapeWindow(), nullptr);
  SetPendingReshapeWindow(second);
  ForgetPendingReshapeWindow(second);
  EXPECT_EQ(GetPendingReshapeWindow(), nullptr);
  SetPendingReshapeWindow(first);
  // Shutdown must drop a reshape still pending, or the next start would inherit a stale window.
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_EQ(GetPendingReshapeWindow(), nullptr);
}

TEST_F(MacPlatformTest, TheSystemFrameworkLoadsFromTenOnAndOnlyByItsName) {
  struct Case {
    int32_t systemVersion;
    const char* name;
    OSStatus status;
  };
  // The same name fails on 9 and loads on 10.1; a name with a path in front is refused even though
  // it ends in the right one.
  const Case cases[] = {
      {0x0900, "Carbon.framework", coreFoundationUnknownErr},
      {0x1010, "Carbon.framework", noErr},
      {0x1010, "Other.framework", coreFoundationUnknownErr},
      {0x1010, "../Carbon.framework", coreFoundationUnknownErr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.systemVersion << " " << c.name);
    Restart();
    sim::SetSystemVersion(c.systemVersion);
    Start();
    // Starts as a non-null dummy, so a failed load passes only if it writes null.
    CFBundleRef bundle = reinterpret_cast<CFBundleRef>(uintptr_t{1});
    EXPECT_EQ(LoadSystemFramework(c.name, bundle), c.status);
    EXPECT_EQ(bundle != nullptr, c.status == noErr);
    // A successful load hands the caller a reference to release.
    if (bundle != nullptr) CFRelease(bundle);
  }
}

// The stand-in's framework exports no structure port yet: the lookup loads the framework, finds
// nothing and answers null, keeping the framework for the next try.
TEST_F(MacPlatformTest, TheStructurePortLookupLoadsTheFrameworkFromTenOneOnOnly) {
  const auto newWindow = [] {
    const Rect bounds{40, 40, 140, 240};
    WindowRef window = nullptr;
    EXPECT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowNoAttributes, &bounds, &window), noErr);
    return window;
  };
  sim::SetSystemVersion(0x1000);
  Start();
  WindowRef early = newWindow();
  // On 10.0 the answer is null before any framework is loaded.
  EXPECT_EQ(GetWindowStructurePortCompat(early), nullptr);
  EXPECT_EQ(MacPlatformState::Current().systemFramework, nullptr) << "no bundle is touched";
  DisposeWindow(early);
  // Returns to the simulation's default version, on which the lookup does go to the framework.
  Restart();
  Start();
  WindowRef window = newWindow();
  EXPECT_EQ(GetWindowStructurePortCompat(window), GetWindowStructurePort(window));
  // Two nulls would satisfy the comparison above, so the port is also checked by itself.
  EXPECT_NE(GetWindowStructurePortCompat(window), nullptr);
  EXPECT_NE(MacPlatformState::Current().systemFramework, nullptr);
  DisposeWindow(window);
}

TEST_F(MacPlatformTest, TheApplicationIsTheFrontProcessUnlessAnotherIs) {
  EXPECT_TRUE(IsFrontProcess());
  // Asked again after the change, so the answer cannot be one remembered from the first call.
  sim::SetFrontProcess(false);
  EXPECT_FALSE(IsFrontProcess());
}

}  // namespace
