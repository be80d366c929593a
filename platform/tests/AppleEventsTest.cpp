/*
 * Checks installing, replacing, calling and removing Apple event handlers, and the life of the
 * procedure pointers behind them. Most tests install a recording handler that notes each call in a
 * shared list and returns its refcon as the status, so the result of a send tells which
 * installation answered. Handlers live in an application table and a system table, chosen by the
 * last argument of the install and remove calls. Wrong pairs, disposed procedures and null
 * arguments are expected to be reported as misuse.
 */
#include <vector>

#include <mac/AppleEvents.h>
#include <mac/MacErrors.h>
#include <sim_gtest.h>

namespace {

const AEEventClass kAppearance = FourCC("appr");
const AEEventID kTheme = FourCC("thme");
const AEEventID kSystemFont = FourCC("sysf");

struct Call {
  DescType event;
  DescType reply;
  SRefCon refcon;
};
// Shared by the tests of the program, as a handler is a plain function; SetUp empties it for each
// test.
std::vector<Call> calls;

OSErr Record(const AppleEvent* event, AppleEvent* reply, SRefCon refcon) {
  calls.push_back({event->descriptorType, reply->descriptorType, refcon});
  // The refcon doubles as the status: installed with 7 the handler answers 7, with null it answers
  // noErr.
  return static_cast<OSErr>(reinterpret_cast<intptr_t>(refcon));
}

// Removes itself while it runs, as a one-shot handler does.
OSErr RemoveSelf(const AppleEvent*, AppleEvent*, SRefCon refcon) {
  // The refcon has to carry the handler's own procedure pointer, as removal asks for the one that
  // was installed.
  return AERemoveEventHandler(kAppearance, kTheme, static_cast<AEEventHandlerUPP>(refcon), false);
}

class AppleEventsTest : public sim::SimTest {
 protected:
  void SetUp() override {
    // The base class makes the fresh world first; overriding without this call would leave the
    // previous one in place.
    SimTest::SetUp();
    calls.clear();
  }
};

TEST_F(AppleEventsTest, SendCallsTheInstalledHandler) {
  AEEventHandlerUPP upp = NewAEEventHandlerUPP(Record);
  ASSERT_NE(upp, nullptr);
  // Nothing is installed yet, so the send finds no handler.
  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kTheme), errAEEventNotHandled);
  EXPECT_EQ(AEInstallEventHandler(kAppearance, kTheme, upp, reinterpret_cast<SRefCon>(7), false),
            noErr);
  // The last argument puts this one in the system table, where the later installation for the same
  // event does not replace it.
  EXPECT_EQ(AEInstallEventHandler(kAppearance, kSystemFont, upp, nullptr, true), noErr);
  EXPECT_EQ(sim::InstalledAppleEventHandlers(), 2u);

  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kTheme), 7);
  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kSystemFont), noErr);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].event, typeNull);
  EXPECT_EQ(calls[0].reply, typeNull);
  EXPECT_EQ(calls[0].refcon, reinterpret_cast<SRefCon>(7));

  // Installing over an installed pair replaces it; the application's table is asked first.
  EXPECT_EQ(AEInstallEventHandler(kAppearance, kTheme, upp, reinterpret_cast<SRefCon>(8), false),
            noErr);
  EXPECT_EQ(
      AEInstallEventHandler(kAppearance, kSystemFont, upp, reinterpret_cast<SRefCon>(9), false),
      noErr);
  // Three, not four: the theme handler was replaced, while the font event now has one handler in
  // each table.
  EXPECT_EQ(sim::InstalledAppleEventHandlers(), 3u);
  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kTheme), 8);
  // The system handler would have answered noErr, so 9 shows that the application's came first.
  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kSystemFont), 9);

  EXPECT_EQ(AERemoveEventHandler(kAppearance, kTheme, upp, false), noErr);
  EXPECT_EQ(AERemoveEventHandler(kAppearance, kSystemFont, upp, false), noErr);
  EXPECT_EQ(AERemoveEventHandler(kAppearance, kSystemFont, upp, true), noErr);
  EXPECT_EQ(sim::InstalledAppleEventHandlers(), 0u);
  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kTheme), errAEEventNotHandled);
  DisposeAEEventHandlerUPP(upp);
}

TEST_F(AppleEventsTest, RemovingWhatIsNotInstalledIsMisuse) {
  AEEventHandlerUPP upp = NewAEEventHandlerUPP(Record);
  AEEventHandlerUPP other = NewAEEventHandlerUPP(Record);
  ASSERT_EQ(AEInstallEventHandler(kAppearance, kTheme, upp, nullptr, false), noErr);
  const struct {
    AEEventID id;
    AEEventHandlerUPP handler;
    Boolean system;
  } wrong[] = {{kSystemFont, upp, false}, {kTheme, other, false}, {kTheme, upp, true}};
  // Each row is wrong in one way: the event ID, the procedure, or the table. All three are
  // reported, and the installed handler stays.
  for (const auto& w : wrong) {
    sim::ExpectMisuse misuse("AERemoveEventHandler", "unbalanced pair");
    EXPECT_EQ(AERemoveEventHandler(kAppearance, w.id, w.handler, w.system), errAEHandlerNotFound);
  }
  EXPECT_EQ(sim::InstalledAppleEventHandlers(), 1u);

  // A handler may remove itself while it runs.
  AEEventHandlerUPP self = NewAEEventHandlerUPP(RemoveSelf);
  // Replaces the handler installed above, so one is installed before the send and none after it.
  ASSERT_EQ(AEInstallEventHandler(kAppearance, kTheme, self, self, false), noErr);
  EXPECT_EQ(sim::SendAppleEvent(kAppearance, kTheme), noErr);
  EXPECT_EQ(sim::InstalledAppleEventHandlers(), 0u);
  for (AEEventHandlerUPP u : {upp, other, self})
    DisposeAEEventHandlerUPP(u);
}

TEST_F(AppleEventsTest, ProceduresOutliveTheWorldAndReportMisuse) {
  AEEventHandlerUPP kept = NewAEEventHandlerUPP(Record);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::AEEventHandlerUPP), 1u);
  {
    // A procedure pointer that was not disposed counts as a leak; the expectation takes up that
    // report.
    sim::ExpectMisuse leak("CheckClean", "leak");
    sim::CheckClean();
  }
  sim::Reset();  // made once and kept in a static: still good in the next world
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::AEEventHandlerUPP), 0u);
  AppleEvent event{typeNull, nullptr};
  AppleEvent reply{typeNull, nullptr};
  EXPECT_EQ(InvokeAEEventHandlerUPP(&event, &reply, nullptr, kept), noErr);
  // The procedure still reaches Record after the reset. The count must stay at 1 below, where the
  // disposed pointer is invoked.
  EXPECT_EQ(calls.size(), 1u);
  DisposeAEEventHandlerUPP(kept);
  {
    sim::ExpectMisuse stale("InvokeAEEventHandlerUPP", "use after dispose");
    EXPECT_EQ(InvokeAEEventHandlerUPP(&event, &reply, nullptr, kept), errAEEventNotHandled);
  }
  EXPECT_EQ(calls.size(), 1u);
  {
    sim::ExpectMisuse twice("DisposeAEEventHandlerUPP", "double dispose");
    DisposeAEEventHandlerUPP(kept);
  }
  {
    sim::ExpectMisuse install("AEInstallEventHandler", "use after dispose");
    EXPECT_EQ(AEInstallEventHandler(kAppearance, kTheme, kept, nullptr, false), paramErr);
  }
  {
    sim::ExpectMisuse null("NewAEEventHandlerUPP", "bad argument");
    EXPECT_EQ(NewAEEventHandlerUPP(nullptr), nullptr);
  }
  // Disposing null is allowed: no misuse is expected here, and SimTest would fail on a report.
  DisposeAEEventHandlerUPP(nullptr);
  EXPECT_EQ(sim::InstalledAppleEventHandlers(), 0u);
}

TEST_F(AppleEventsTest, InstallingFailsOnDemand) {
  // The failure holds for one call: the next line gets null, the one after it a good procedure.
  sim::Fail(sim::Api::NewAEEventHandlerUPP);
  EXPECT_EQ(NewAEEventHandlerUPP(Record), nullptr);
  AEEventHandlerUPP upp = NewAEEventHandlerUPP(Record);
  sim::Fail(sim::Api::AEInstallEventHandler);
  EXPECT_EQ(AEInstallEventHandler(kAppearance, kTheme, upp, nullptr, false), memFullErr);
  // The failed installation must leave no entry behind.
  EXPECT_EQ(sim::InstalledAppleEventHandlers(), 0u);
  DisposeAEEventHandlerUPP(upp);
}

}  // namespace
