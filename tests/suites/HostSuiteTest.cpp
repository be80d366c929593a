// "ZEK Host Suite" and "ZEK Mac Host Suite" as the host's own pseudo plug-in uses them: every
// version's table, the values and callbacks handed over at start-up read back and replaced, and
// platform events passed through the dialog manager.
#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <zek/ZEKHostSuite.h>
#include <zek/ZEKMacHostSuite.h>

#include "ScenarioFixture.h"
#include "carbon/dialogs/HostSuiteMac.h"
#include "carbon/dialogs/LastEventRecord.h"
#include "carbon/windows/MacPlatformState.h"
#include "frame/ZEKContext.h"
#include "suites/HostSuite.h"

namespace {

// Builds an entry's function name from the suite prefix and casts its address to an untyped
// pointer, so that functions with different signatures fit in one array and can be compared with
// published slots. Both macros are undefined again after the tables.
#define HOST(Name) reinterpret_cast<const void*>(&ZEKHostSuite_##Name)
#define MAC(Name) reinterpret_cast<const void*>(&ZEKMacHostSuite_##Name)

// Version 5 in its order; versions 1 to 4 are its first entries.
const void* const kHostV5[] = {
    HOST(SetPortCreatedProc),  HOST(GetPortCreatedProc), HOST(IsModalLoopRunning),
    HOST(SetScreenRectProc),   HOST(GetScreenRectProc),  HOST(SetHostInfo),
    HOST(GetHostInfo),         HOST(SetHostString),      HOST(GetHostString),
    HOST(SetHostRecord),       HOST(GetHostRecord),      HOST(GetZEKVersion),
    HOST(SetDefaultItemInfo),  HOST(GetDefaultItemInfo), HOST(SetLanguageCode),
    HOST(GetLanguageCode),     HOST(Reserved),           HOST(ReturnZero),
    HOST(IsLanguageDialogKey), HOST(CanHostHandleKeys),
};
// Version 6 puts the UTF-16 entries at 9 and 10.
const void* const kHostV6[] = {
    HOST(SetPortCreatedProc),
    HOST(GetPortCreatedProc),
    HOST(IsModalLoopRunning),
    HOST(SetScreenRectProc),
    HOST(GetScreenRectProc),
    HOST(SetHostInfo),
    HOST(GetHostInfo),
    HOST(SetHostString),
    HOST(GetHostString),
    HOST(SetHostStringUnicode),
    HOST(GetHostStringUnicode),
    HOST(SetHostRecord),
    HOST(GetHostRecord),
    HOST(GetZEKVersion),
    HOST(SetDefaultItemInfo),
    HOST(GetDefaultItemInfo),
    HOST(SetLanguageCode),
    HOST(GetLanguageCode),
    HOST(Reserved),
    HOST(ReturnZero),
    HOST(IsLanguageDialogKey),
    HOST(CanHostHandleKeys),
};
// Version 1 of this suite is the first four entries, so the two window-layer entries exist in
// version 2 only.
const void* const kMacV2[] = {
    MAC(FilterEvent),        MAC(SetHostEventProc),
    MAC(GetHostEventProc),   MAC(SuspendFloatingWindows),
    MAC(SetWindowLayerProc), MAC(GetWindowLayerProc),
};

#undef HOST
#undef MAC

// One published table to check. The span only borrows its entries, which works because the arrays
// above are namespace constants that outlive each case.
struct TableCase {
  const char* name;
  int32_t version;
  std::span<const void* const> expected;
};

// This callback and those below do nothing. The tests install them and then compare addresses, so
// what matters is that each has the exact signature its setter or record field takes.
void PortCreated(KGMPort) {}
int32_t ScreenRect(ZEKRect*, int32_t) {
  return 0;
}
int32_t WindowLayer(const EventRecord*, int32_t) {
  return 0;
}
int32_t HostEvent(const EventRecord*) {
  return 0;
}
KXErr MakeToken(KXPluginRef, KXHostToken*) {
  return 0;
}
KXErr ReleaseToken(KXHostToken) {
  return 0;
}
KXErr ResourceFile(KXPluginRef, KXAccessInfo*) {
  return 0;
}
KXErr Enter(KXPluginRef, KXHostToken*) {
  return 0;
}
KXErr Leave(KXHostToken) {
  return 0;
}

// MarkDispatcher sends a null event with this time. Finding it still in the last event record
// afterwards shows that nothing was dispatched in between.
constexpr uint32_t kMarkerTime = 0xC0FFEE;
// Copy-out buffers: larger than any size the tests pass.
constexpr std::size_t kUntouched = 63;

// Takes the time before the message, unlike the record's own field order, because most test events
// need a time but no message. The modifiers are left at zero.
EventRecord Record(EventKind what, uint32_t when, uintptr_t message = 0, Point where = {0, 0}) {
  return {what, message, when, where, 0};
}

}  // namespace

// Holds every version's table at once, so a test can write through one version and read through
// another, which shows that the versions share one state. The helpers cover two jobs: copying the
// host strings out into marked buffers, and feeding events to the filter while watching what the
// dispatcher last saw.
class HostSuiteTest : public ScenarioFixture {
 protected:
  void SetUp() override {
    ScenarioFixture::SetUp();
    host1 = Acquire<ZEKHostSuite1>(ZEK_HOST_SUITE, 1);
    host2 = Acquire<ZEKHostSuite2>(ZEK_HOST_SUITE, 2);
    host3 = Acquire<ZEKHostSuite3>(ZEK_HOST_SUITE, 3);
    host4 = Acquire<ZEKHostSuite4>(ZEK_HOST_SUITE, 4);
    host5 = Acquire<ZEKHostSuite5>(ZEK_HOST_SUITE, 5);
    hosts = Acquire<ZEKHostSuite6>(ZEK_HOST_SUITE, 6);
    mac1 = Acquire<ZEKMacHostSuite1>(ZEK_MAC_HOST_SUITE, 1);
    mac = Acquire<ZEKMacHostSuite2>(ZEK_MAC_HOST_SUITE, 2);
  }

  // The buffer after a copy of size units; kUntouched when nothing was written.
  template <typename Unit, typename Copy>
  static std::basic_string<Unit> CopiedOut(int16_t size, Copy copy) {
    // The buffer has 64 units, all zero at first, and only the first 63 become '#'. The last one
    // stays zero, so the returned string ends inside the buffer even when the copy writes nothing.
    // The result stops at the first zero, so anything written after a terminator goes unseen.
    std::array<Unit, kUntouched + 1> buffer{};
    std::fill_n(buffer.begin(), kUntouched, Unit{'#'});
    copy(buffer.data(), size);
    return buffer.data();
  }
  std::string HostString8(int16_t size) {
    return CopiedOut<char>(size, [this](char* b, int16_t n) { hosts->GetHostString(b, n); });
  }
  std::u16string HostString16(int16_t size) {
    return CopiedOut<char16_t>(
        size, [this](char16_t* b, int16_t n) { hosts->GetHostStringUnicode(b, n); });
  }
  // Passes the event through the filter as the application does; the dispatcher's answer.
  uint8_t Filter(const EventRecord& event) {
    // Turns the member's byte offset into a slot number, which works because the table is a run of
    // procedure pointers of one size. Here it is 0, the first entry in kMacV2.
    constexpr std::size_t kFilterEvent = offsetof(ZEKMacHostSuite2, FilterEvent) / sizeof(KXProc);
    return host().Self().Entry<ZEKMacHostEntry_FilterEvent>(ZEK_MAC_HOST_SUITE, 2,
                                                            kFilterEvent)(&event);
  }
  // The dispatcher's last record then has a time no test event uses.
  void MarkDispatcher() {
    // The null event must really reach the dispatcher, or a later check against the marker would
    // prove nothing. A failed ASSERT leaves only this helper, and the calling test carries on.
    Filter(Record(nullEvent, kMarkerTime));
    ASSERT_EQ(GetLastEventRecord().when, kMarkerTime);
  }
  static void Defer(const EventRecord& event) {
    // Plants the event directly in the platform state. The next Filter call is expected to take it
    // along with its own event and clear the flag.
    MacPlatformState& state = MacPlatformState::Current();
    state.pendingEvent = event;
    state.hasPendingEvent = true;
  }

  // Numbered names are the older versions; hosts and mac are the newest of each suite.
  const ZEKHostSuite1* host1 = nullptr;
  const ZEKHostSuite2* host2 = nullptr;
  const ZEKHostSuite3* host3 = nullptr;
  const ZEKHostSuite4* host4 = nullptr;
  const ZEKHostSuite5* host5 = nullptr;
  const ZEKHostSuite6* hosts = nullptr;
  const ZEKMacHostSuite1* mac1 = nullptr;
  const ZEKMacHostSuite2* mac = nullptr;
};

TEST_F(HostSuiteTest, EveryVersionHoldsItsEntriesInOrder) {
  const std::span<const void* const> v5(kHostV5);
  // Each count is where a version stops in the version 5 list: version 2 ends with
  // GetDefaultItemInfo, version 3 with ReturnZero, version 4 with IsLanguageDialogKey. Version 6
  // needs its own list because its two entries go in the middle and move the later ones by two.
  const TableCase cases[] = {
      {ZEK_HOST_SUITE, 1, v5.first(5)},
      {ZEK_HOST_SUITE, 2, v5.first(14)},
      {ZEK_HOST_SUITE, 3, v5.first(18)},
      {ZEK_HOST_SUITE, 4, v5.first(19)},
      {ZEK_HOST_SUITE, 5, v5},
      {ZEK_HOST_SUITE, 6, kHostV6},
      {ZEK_MAC_HOST_SUITE, 1, std::span(kMacV2).first(4)},
      {ZEK_MAC_HOST_SUITE, 2, kMacV2},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.version);
    const std::span<const KXProc> slots = host().PublishedSlots(c.name, c.version);
    // Must be fatal, because the loop below indexes the expected list with the published size.
    ASSERT_EQ(slots.size(), c.expected.size());
    for (std::size_t i = 0; i < slots.size(); ++i)
      EXPECT_EQ(reinterpret_cast<const void*>(slots[i]), c.expected[i]) << i;
    // Checks that no function is listed twice in the expected table. With a repeated address, two
    // exchanged slots would pass the comparison above.
    EXPECT_EQ(std::set<const void*>(c.expected.begin(), c.expected.end()).size(),
              c.expected.size());
  }
  // One past the newest version of each suite must be refused.
  const void* missing = nullptr;
  EXPECT_NE(host().Basic(client_)->AcquireSuite(ZEK_HOST_SUITE, 7, &missing), 0);
  EXPECT_NE(host().Basic(client_)->AcquireSuite(ZEK_MAC_HOST_SUITE, 3, &missing), 0);
}

TEST_F(HostSuiteTest, TheApplicationCallsOnlyTheHostSuitesAndOnlyTheirEntries) {
  const kxhost::HostSelf self = host().Self();
  EXPECT_EQ(self.Entry<KXProc>(ZEK_HOST_SUITE, 6, 0), host().PublishedSlots(ZEK_HOST_SUITE, 6)[0]);
  EXPECT_EQ(self.Entry<KXProc>(ZEK_MAC_HOST_SUITE, 1, 3),
            host().PublishedSlots(ZEK_MAC_HOST_SUITE, 1)[3]);
  // A wrong name or version gives invalid_argument, a wrong index out_of_range. The two published
  // rows use the first index past the end: 4 for a table with slots 0 to 3, and 6 for one with
  // slots 0 to 5.
  const struct {
    const char* name;
    int32_t version;
    std::size_t index;
    bool published;  // a host suite version, so only the index is wrong
  } refused[] = {
      {ZEK_HOST_SUITE, 0, 0, false},     {ZEK_HOST_SUITE, 7, 0, false},
      {ZEK_MAC_HOST_SUITE, 3, 0, false}, {"ZEK Dialog Suite", 1, 0, false},
      {ZEK_MAC_HOST_SUITE, 1, 4, true},  {ZEK_MAC_HOST_SUITE, 2, 6, true},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.version << " " << c.index);
    if (c.published)
      EXPECT_THROW(self.Entry<KXProc>(c.name, c.version, c.index), std::out_of_range);
    else
      EXPECT_THROW(self.Entry<KXProc>(c.name, c.version, c.index), std::invalid_argument);
  }
  // The version number is still a valid one after this, so the error is the index kind. It also
  // shows that self, obtained earlier, looks the table up at each call.
  host().ForgetSuite(ZEK_HOST_SUITE, 1);
  EXPECT_THROW(self.Entry<KXProc>(ZEK_HOST_SUITE, 1, 0), std::out_of_range);
}

TEST_F(HostSuiteTest, EveryVersionAnswersTheSameVersionNumber) {
  // The list starts at version 2 because version 1 ends before GetZEKVersion.
  for (ZEKHostEntry_GetZEKVersion get :
       {host2->GetZEKVersion, host3->GetZEKVersion, host4->GetZEKVersion, host5->GetZEKVersion,
        hosts->GetZEKVersion})
    EXPECT_EQ(get(), 0x31020u);
  EXPECT_EQ(hosts->ReturnZero(), 0);
  hosts->Reserved();
}

TEST_F(HostSuiteTest, CallbacksAreStoredEvenWhenNull) {
  // Keeps the host's own callbacks so they can be put back at the end, and checks that the getters
  // read what the context holds.
  const ZEKScreenRectProc screen = host1->GetScreenRectProc();
  const ZEKHostEventProc hostEvent = mac->GetHostEventProc();
  const ZEKWindowLayerProc layer = mac->GetWindowLayerProc();
  EXPECT_EQ(hostEvent, ZEKContext::Get()->GetHostEventProc());
  EXPECT_EQ(layer, ZEKContext::Get()->GetWindowLayerProc());

  host1->SetPortCreatedProc(&PortCreated);
  host1->SetScreenRectProc(&ScreenRect);
  mac1->SetHostEventProc(&HostEvent);
  mac->SetWindowLayerProc(&WindowLayer);
  EXPECT_EQ(hosts->GetPortCreatedProc(), &PortCreated);
  EXPECT_EQ(hosts->GetScreenRectProc(), &ScreenRect);
  EXPECT_EQ(mac1->GetHostEventProc(), &HostEvent);
  EXPECT_EQ(mac->GetWindowLayerProc(), &WindowLayer);

  // Null is stored like any other value here, unlike the records and strings, where a null
  // argument leaves the old contents.
  hosts->SetPortCreatedProc(nullptr);
  hosts->SetScreenRectProc(nullptr);
  mac->SetHostEventProc(nullptr);
  mac->SetWindowLayerProc(nullptr);
  EXPECT_EQ(host1->GetPortCreatedProc(), nullptr);
  EXPECT_EQ(host1->GetScreenRectProc(), nullptr);
  EXPECT_EQ(mac->GetHostEventProc(), nullptr);
  EXPECT_EQ(mac->GetWindowLayerProc(), nullptr);

  hosts->SetScreenRectProc(screen);
  mac->SetHostEventProc(hostEvent);
  mac->SetWindowLayerProc(layer);
}

TEST_F(HostSuiteTest, RecordsAreCopiedWholeAndNullRecordsAreLeftAlone) {
  ZEKHostPortProcs savedInfo{};
  ZEKHostRecord savedRecord{};
  ZEKDefaultItemRecord savedDefaults{};
  host2->GetHostInfo(&savedInfo);
  host2->GetHostRecord(&savedRecord);
  host2->GetDefaultItemInfo(&savedDefaults);
  EXPECT_EQ(savedInfo.make, ZEKContext::Get()->GetHostPortProcs().make);
  EXPECT_EQ(savedRecord.enter, ZEKContext::Get()->GetHostRecord().enter);
  EXPECT_EQ(savedDefaults.maxTextLength, 255);

  const ZEKHostPortProcs info{&MakeToken, &ReleaseToken};
  const ZEKHostRecord record{&ResourceFile, &Enter, &Leave};
  // The six values all differ, so two fields exchanged on the way in or out would show up below.
  const ZEKDefaultItemRecord defaults{31, 2, 11, 4, 0, 1};
  hosts->SetHostInfo(&info);
  hosts->SetHostRecord(&record);
  hosts->SetDefaultItemInfo(&defaults);
  // These null calls sit between the set and the read-back on purpose: the values read afterwards
  // prove that a null record neither clears nor changes what is stored.
  hosts->SetHostInfo(nullptr);
  hosts->SetHostRecord(nullptr);
  hosts->SetDefaultItemInfo(nullptr);
  hosts->GetHostInfo(nullptr);
  hosts->GetHostRecord(nullptr);
  hosts->GetDefaultItemInfo(nullptr);
  ZEKHostPortProcs infoBack{};
  ZEKHostRecord recordBack{};
  ZEKDefaultItemRecord defaultsBack{};
  host5->GetHostInfo(&infoBack);
  host5->GetHostRecord(&recordBack);
  host5->GetDefaultItemInfo(&defaultsBack);
  // Put back before any plug-in procedure or drawing would call the fakes.
  hosts->SetHostInfo(&savedInfo);
  hosts->SetHostRecord(&savedRecord);
  hosts->SetDefaultItemInfo(&savedDefaults);

  EXPECT_EQ(infoBack.make, &MakeToken);
  EXPECT_EQ(infoBack.release, &ReleaseToken);
  EXPECT_EQ(recordBack.resourceFile, &ResourceFile);
  EXPECT_EQ(recordBack.enter, &Enter);
  EXPECT_EQ(recordBack.leave, &Leave);
  EXPECT_EQ(defaultsBack.maxTextLength, 31);
  EXPECT_EQ(defaultsBack.justification, 2);
  EXPECT_EQ(defaultsBack.units, 11);
  EXPECT_EQ(defaultsBack.precision, 4);
  EXPECT_EQ(defaultsBack.allowUnits, 0);
  EXPECT_EQ(defaultsBack.allowMath, 1);
}

TEST_F(HostSuiteTest, TheHostStringIsCopiedBoundedAndTerminated) {
  hosts->SetHostString("Host 1.0");
  // The size counts the terminator: 4 leaves room for three letters, and 9 is an exact fit for the
  // eight characters of the text. Zero and negative sizes write nothing, so all 63 marks remain.
  const struct {
    int16_t size;
    std::string expected;
  } cases[] = {{-1, std::string(kUntouched, '#')},
               {0, std::string(kUntouched, '#')},
               {1, ""},
               {4, "Hos"},
               {9, "Host 1.0"},
               {40, "Host 1.0"}};
  for (const auto& c : cases)
    EXPECT_EQ(HostString8(c.size), c.expected) << c.size;
  hosts->GetHostString(nullptr, 8);
  EXPECT_EQ(HostString16(3), u"Ho");

  // A null string keeps the old text, whereas the empty string further down replaces it.
  hosts->SetHostString(nullptr);
  EXPECT_EQ(HostString8(9), "Host 1.0");
  hosts->SetHostString("x");
  EXPECT_EQ(HostString8(2), "x");
  EXPECT_EQ(HostString8(1), "");
  hosts->SetHostString("");
  EXPECT_EQ(HostString8(4), "");
}

TEST_F(HostSuiteTest, TheUnicodeHostStringIsCopiedInUnitsAndNarrowedOnRequest) {
  hosts->SetHostStringUnicode(u"Wide");
  // Sizes count UTF-16 units, not bytes, again with the terminator: 5 is an exact fit for the four
  // letters.
  const struct {
    int16_t size;
    std::u16string expected;
  } cases[] = {{-3, std::u16string(kUntouched, u'#')},
               {0, std::u16string(kUntouched, u'#')},
               {1, u""},
               {3, u"Wi"},
               {5, u"Wide"}};
  for (const auto& c : cases)
    EXPECT_EQ(HostString16(c.size), c.expected) << c.size;
  hosts->GetHostStringUnicode(nullptr, 8);
  EXPECT_EQ(HostString8(5), "Wide");

  hosts->SetHostStringUnicode(nullptr);
  EXPECT_EQ(HostString16(8), u"Wide");
  hosts->SetHostStringUnicode(u"");
  EXPECT_EQ(HostString16(8), u"");
  EXPECT_EQ(HostString8(8), "");
}

TEST_F(HostSuiteTest, TheNarrowHostStringNeverEndsOnALeadByte) {
  // A double-byte character and a letter of the Japanese script, given as UTF-16.
  char16_t wide[8] = {};
  // The literal is split because a hex escape takes in every hex digit that follows, so a joined
  // "b" would become part of the second byte's escape.
  ZEKString(
      "\x82\xA0"
      "b",
      1)
      .GetUnicode(wide, 8);
  hosts->SetHostStringUnicode(wide);
  // Size 2 leaves one byte beside the terminator. The first character needs two, so it is dropped
  // whole instead of being cut. Size 3 fits it exactly, and size 4 adds the letter.
  EXPECT_EQ(HostString8(2), "");
  EXPECT_EQ(HostString8(3), "\x82\xA0");
  EXPECT_EQ(HostString8(4),
            "\x82\xA0"
            "b");
}

TEST_F(HostSuiteTest, TheLanguageCodeFillsAtMostThirtyFourBytes) {
  host3->SetLanguageCode("de_DE");
  std::array<char, 40> buffer{};
  buffer.fill('#');
  hosts->GetLanguageCode(buffer.data());
  EXPECT_STREQ(buffer.data(), "de_DE");

  // Of the 40 characters, 33 are kept. With the terminator they fill indexes 0 to 33, so the mark
  // at index 34 must survive.
  const std::string longCode(40, 'x');
  hosts->SetLanguageCode(longCode.c_str());
  buffer.fill('#');
  hosts->GetLanguageCode(buffer.data());
  EXPECT_EQ(std::string(buffer.data()), std::string(33, 'x'));
  EXPECT_EQ(buffer[34], '#');

  // Null is ignored in both directions, so the shortened code from before is still read back.
  hosts->SetLanguageCode(nullptr);
  hosts->GetLanguageCode(nullptr);
  buffer.fill('#');
  hosts->GetLanguageCode(buffer.data());
  EXPECT_EQ(std::string(buffer.data()), std::string(33, 'x'));
}

TEST_F(HostSuiteTest, KeysAskTheContext) {
  EXPECT_EQ(host4->IsLanguageDialogKey('='), 1);
  EXPECT_EQ(hosts->IsLanguageDialogKey('q'), 0);
  EXPECT_EQ(host5->CanHostHandleKeys(), 1) << "no active dialog";
}

TEST_F(HostSuiteTest, AModalLoopRunsOnlyDuringAModalRun) {
  EXPECT_EQ(host1->IsModalLoopRunning(), 0);
  // Starts at 0, so the test also fails if the scheduled call never runs. That call is queued as
  // simulated input and therefore asks while RunPrefs is still inside its loop.
  uint8_t inside = 0;
  EXPECT_EQ(RunPrefs([&](Prefs& p) {
              sim::Input().After(kUserPause).Call([&] { inside = hosts->IsModalLoopRunning(); });
              EndAfterInput(p, kCancel);
            }),
            kCancel);
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(hosts->IsModalLoopRunning(), 0);
}

TEST_F(HostSuiteTest, FloatingWindowsNeedOneActivationPerSuspension) {
  // The argument is a flag, not an amount: 0 lowers the count by one and any tested non-zero value
  // raises it by one, so passing 2 moves it from start - 2 to start - 1.
  const int16_t start = ZEKContext::Get()->GetFloatingWindowSuspension();
  mac1->SuspendFloatingWindows(0);
  mac1->SuspendFloatingWindows(0);
  EXPECT_EQ(ZEKContext::Get()->GetFloatingWindowSuspension(), start - 2);
  mac->SuspendFloatingWindows(2);
  EXPECT_EQ(ZEKContext::Get()->GetFloatingWindowSuspension(), start - 1);
  mac->SuspendFloatingWindows(1);
  EXPECT_EQ(ZEKContext::Get()->GetFloatingWindowSuspension(), start);
}

TEST_F(HostSuiteTest, AClickPassedThroughTheFilterReachesTheDialogsItem) {
  EXPECT_EQ(mac->FilterEvent(nullptr), 0);
  ASSERT_NE(dialogs->Create(client_, "Tools", 0, kDocumentStyle, &BuildPrefs, 0, 0), nullptr);
  const Prefs tools = prefs;
  // Static because the notify procedure is a lambda without captures and can't reach a local
  // variable. It is reset on the next line since it keeps its value if the test is repeated in one
  // process.
  static int hits = 0;
  hits = 0;
  items->SetNotifyProc(tools.ok, [](ZEKItemRef, ZEKNotifierRef) { ++hits; });
  const Point where = ScreenCenter(tools.ok);
  // The mouse is where the host's record says, and is released by the time it is tracked.
  sim::Input().MouseMove(where);
  sim::PumpUntilIdle();
  EXPECT_NE(Filter(Record(mouseDown, TickCount(), 0, where)), 0);
  Filter(Record(mouseUp, TickCount(), 0, where));
  EXPECT_EQ(hits, 1);
  dialogs->Destroy(tools.dialog);
}

TEST_F(HostSuiteTest, AForeignModalWindowInFrontKeepsTheUsersInputFromTheDialogs) {
  ASSERT_GE(ZEKContext::Get()->GetSystemVersion(), 0x850u);
  ASSERT_NE(dialogs->Create(client_, "Tools", 0, kDocumentStyle, &BuildPrefs, 0, 0), nullptr);
  const Prefs tools = prefs;
  // An update event carries its window in the message field.
  const auto window = reinterpret_cast<uintptr_t>(dialogs->GetWindowRef(tools.dialog));
  const Rect bounds{100, 100, 200, 300};
  WindowRef alert = nullptr;
  ASSERT_EQ(CreateNewWindow(kModalWindowClass, 0, &bounds, &alert), noErr);
  ShowWindow(alert);
  SelectWindow(alert);
  // The rest of the test depends on the alert really being in front.
  ASSERT_EQ(FrontWindow(), alert);

  const Point where = ScreenCenter(tools.ok);
  for (EventKind what : {mouseDown, mouseUp, keyDown, keyUp, autoKey}) {
    // Marked anew for each event, because an answer of 0 alone is not enough: an event can be
    // dispatched and still go unhandled. Only the unchanged marker shows that it was held back.
    MarkDispatcher();
    EXPECT_EQ(Filter(Record(what, TickCount(), 0, where)), 0) << what;
    EXPECT_EQ(GetLastEventRecord().when, kMarkerTime) << what << " was dispatched";
  }
  dialogs->Invalidate(tools.dialog);
  EXPECT_NE(Filter(Record(updateEvt, TickCount(), window)), 0) << "updates still go through";
  DisposeWindow(alert);
  dialogs->Destroy(tools.dialog);
}

TEST_F(HostSuiteTest, ADeferredEventGoesWithTheNextOneOlderFirst) {
  ASSERT_NE(dialogs->Create(client_, "Tools", 0, kDocumentStyle, &BuildPrefs, 0, 0), nullptr);
  const Prefs tools = prefs;
  const auto window = reinterpret_cast<uintptr_t>(dialogs->GetWindowRef(tools.dialog));
  const uint32_t now = TickCount();
  // Both events are dispatched in time order, so the later time is the one left in the last
  // record, while the answer is the given event's alone. With a pending event at now + 5 and a
  // given one at now, the given event goes first and now + 5 remains. Order must survive the tick
  // counter's wrap: 0x10 minus 0xFFFFFFF0 is 0x20 in 32 bits, so 0x10 is the later time although
  // the smaller number.
  const struct {
    const char* name;
    EventRecord pending, given;
    uint32_t lastDispatched;
    bool handled;  // the given event's answer
  } cases[] = {
      {"older pending", Record(7, now - 5), Record(updateEvt, now, window), now, true},
      {"newer pending", Record(7, now + 5), Record(updateEvt, now, window), now + 5, true},
      {"same time", Record(7, now), Record(updateEvt, now + 1, window), now + 1, true},
      {"handled pending", Record(updateEvt, now, window), Record(7, now + 1), now + 1, false},
      {"older across the wrap", Record(7, 0xFFFFFFF0u), Record(updateEvt, 0x10, window), 0x10,
       true},
      {"newer across the wrap", Record(7, 0x10), Record(updateEvt, 0xFFFFFFF0u, window), 0x10,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Repeated in each round so that the update event has something to redraw.
    dialogs->Invalidate(tools.dialog);
    Defer(c.pending);
    EXPECT_EQ(Filter(c.given) != 0, c.handled);
    EXPECT_EQ(GetLastEventRecord().when, c.lastDispatched);
    EXPECT_FALSE(MacPlatformState::Current().hasPendingEvent);
  }
  dialogs->Destroy(tools.dialog);
}
