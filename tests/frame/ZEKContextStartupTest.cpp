// Creating the global context at start-up: host values by "ZEK Host Init Suite" version, the host
// suites it takes, and what the context gives back at shutdown.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <kx/kx_suites.h>

#include "frame/ErrorCodes.h"
#include "tests/frame/ZEKContextFixture.h"

namespace {

using ZEKContextStartupTest = ZEKContextFixture;

// Runs start-up once per suite version and checks which values the context took from the host and
// which stayed at their defaults.
TEST_F(ZEKContextStartupTest, EachHostInitVersionGivesItsValuesAndCallbacks) {
  struct Case {
    int32_t version;  // 0: no Host Init suite
    bool hostValues;  // entries 0 to 4
    bool hostProcs;   // entries 5 and 6
  };
  const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {3, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // Each case starts over, so that suites and values from the previous case can't answer for
    // this one.
    Restart();
    OfferOnlyHostInit(c.version);
    // Differs from the context's own default of 3, so the check below can tell a value read from
    // the host from one that was never replaced.
    host().HostInit().options = 0x80002;
    host().HostInit().hostString = "Brisela 2";
    ZEKContext& context = Start();
    EXPECT_EQ(context.GetOptions(), c.hostValues ? 0x80002u : 3u);
    ZEKString hostString;
    context.GetHostString(hostString);
    EXPECT_EQ(Narrow(hostString), c.hostValues ? "Brisela 2" : "");
    EXPECT_EQ(context.GetHostPortProcs().make != nullptr, c.hostValues);
    EXPECT_EQ(context.GetHostPortProcs().release != nullptr, c.hostValues);
    EXPECT_EQ(context.GetHostRecord().resourceFile != nullptr, c.hostValues);
    EXPECT_EQ(context.GetHostRecord().enter != nullptr, c.hostValues);
    EXPECT_EQ(context.GetHostRecord().leave != nullptr, c.hostValues);
    EXPECT_EQ(context.GetScreenRectProc() != nullptr, c.hostValues);
    EXPECT_EQ(context.GetWindowLayerProc() != nullptr, c.hostProcs);
    EXPECT_EQ(context.GetHostEventProc() != nullptr, c.hostProcs);
    // The plug-in's globals hold the context's address while it lives. After shutdown the global
    // pointer must be null again.
    EXPECT_EQ(host().Globals(plugin()), reinterpret_cast<uintptr_t>(&context));
    EXPECT_EQ(host().Shutdown(plugin()), 0);
    EXPECT_EQ(ZEKContext::Get(), nullptr);
  }
}

// A host table that records which entries are called, offered as each version in turn.
std::set<int> gCalled;
// Each recording entry notes its own index and reports 0. The comma operator lets one return
// statement do both.
KXErr Entry0(ZEKHostPortProcs*, uint8_t) {
  return gCalled.insert(0), 0;
}
KXErr Entry1(char*, int32_t) {
  return gCalled.insert(1), 0;
}
KXErr Entry2(ZEKHostRecord*) {
  return gCalled.insert(2), 0;
}
// The only entry that writes its output. The value 2 has the lowest bit clear, so start-up takes
// no access reference on its account.
KXErr Entry3(uint32_t* options) {
  return gCalled.insert(3), *options = 2, 0;
}
KXErr Entry4(ZEKScreenRectProc*) {
  return gCalled.insert(4), 0;
}
ZEKWindowLayerProc Entry5() {
  return gCalled.insert(5), nullptr;
}
KXErr Entry6(ZEKHostEventProc*) {
  return gCalled.insert(6), 0;
}
// Returning 0 means that no string was found. At version 3 the lookup therefore goes on from the
// Unicode entry 8 to this narrow entry, and both indexes are recorded.
uint8_t Entry7(int32_t, int32_t, char*, int32_t) {
  return gCalled.insert(7), 0;
}
uint8_t Entry8(int32_t, int32_t, ZEKUniChar*, int32_t) {
  return gCalled.insert(8), 0;
}
constexpr ZEKHostInitSuite kRecordingTable = {&Entry0, &Entry1, &Entry2, &Entry3, &Entry4,
                                              &Entry5, &Entry6, &Entry7, &Entry8};

TEST_F(ZEKContextStartupTest, EntriesPastTheAcquiredVersionAreNeverCalled) {
  const std::set<int> expected[] = {
      {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8}};
  for (int32_t version = 1; version <= 3; ++version) {
    SCOPED_TRACE(version);
    Restart();
    // The set is global and would otherwise still hold the calls of the previous version.
    gCalled.clear();
    // Version 0 stands for no Host Init suite, which leaves the recording table as the only one
    // the context can acquire.
    OfferOnlyHostInit(0);
    // All nine entries are passed at every version. A call beyond what the version allows then
    // lands in a real function and shows up in the set, instead of going through a bad pointer.
    host().OfferTable(ZEK_HOST_INIT_SUITE, version, &kRecordingTable, 9);
    ZEKContext& context = Start();
    ZEKString text;
    // Start-up alone need not ask for a string, so this lookup gives entries 7 and 8 their chance
    // to be called. Neither supplies one, hence the empty text.
    context.GetIndexString(plugin(), 5000, 1, text);
    EXPECT_EQ(gCalled, expected[version - 1]);
    EXPECT_TRUE(text.IsEmpty());
  }
}

TEST_F(ZEKContextStartupTest, AnUnterminatedHostStringIsCutAt255Bytes) {
  host().HostInit().hostString = "Brisela";
  // Without a terminator the reader has to stop by itself. The 7 letters of the name plus 248
  // filler characters make up the 255 bytes expected.
  host().HostInit().unterminatedHostString = true;
  ZEKString hostString;
  Start().GetHostString(hostString);
  EXPECT_EQ(Narrow(hostString), "Brisela" + std::string(255 - 7, 'x'));
}

TEST_F(ZEKContextStartupTest, OptionBitOneHoldsAnAccessReferenceUntilShutdown) {
  // 0x3 has the lowest bit set and expects one hold, while 0x2 has it clear and expects none. Both
  // must end at zero holds after shutdown.
  for (const uint32_t options : {0x3u, 0x2u}) {
    SCOPED_TRACE(options);
    Restart();
    host().HostInit().options = options;
    Start();
    EXPECT_EQ(host().AccessHolds(plugin()), (options & 1) != 0 ? 1 : 0);
    EXPECT_EQ(host().Shutdown(plugin()), 0);
    EXPECT_EQ(host().AccessHolds(plugin()), 0);
  }
}

TEST_F(ZEKContextStartupTest, WithoutTheAccessSuiteOptionBitOneTakesNoReference) {
  host().Withhold(KX_ACCESS_SUITE, 3);
  Start();
  EXPECT_EQ(host().AccessHolds(plugin()), 0);
  EXPECT_EQ(Held(KX_INTERFACE_SUITE, 2), 0) << "a refused row stops the later rows";
  EXPECT_EQ(Held(KX_PLUGINS_SUITE, 4), 0);
}

TEST_F(ZEKContextStartupTest, ARefusedFrameworkRowLeavesTheEarlierOnesHeldAndTheLaterOnesOut) {
  // The framework rows are taken in order: the access suite comes before this one and stays held,
  // while the plug-ins and resource-chain suites come after it and are not acquired.
  host().Withhold(KX_INTERFACE_SUITE, 2);
  Start();
  EXPECT_EQ(Held(KX_ACCESS_SUITE, 3), 1);
  EXPECT_EQ(Held(KX_PLUGINS_SUITE, 4), 0);
  EXPECT_EQ(Held(KX_MAC_RESOURCE_CHAIN_SUITE, 1), 0);
  EXPECT_EQ(Held(ZEK_HOST_INIT_UNICODE_SUITE, 1), 1) << "the Unicode row is asked on its own";
  // Shutdown has to cope with a partly acquired set and release just the rows that were taken.
  ASSERT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_EQ(Held(KX_ACCESS_SUITE, 3), 0);
  EXPECT_EQ(Held(ZEK_HOST_INIT_UNICODE_SUITE, 1), 0);
}

TEST_F(ZEKContextStartupTest, TheLanguageCodeIsTheRegionsStringOfList4500) {
  sim::WorldConfig japan;
  japan.region = 14;
  Restart(japan);
  // Version 2 has no Unicode string entry, so the code arrives as narrow text and can be read with
  // Narrow.
  OfferOnlyHostInit(2);
  ZEKString code;
  Start().GetLanguageCode(code);
  EXPECT_EQ(Narrow(code), "ja_JP");
}

TEST_F(ZEKContextStartupTest, TheDecimalSeparatorIsTheSystemNumberFormatsFirstByte) {
  sim::SystemResourceFile().Add(kx::FourCC("itl0"), 0, sim::Itl0(',', '.'));
  EXPECT_EQ(Start().GetDecimalSeparator(), ',');
  Restart();
  // With no number format at all the separator falls back to a point and start-up succeeds, unlike
  // a format that exists but is empty.
  sim::RemoveIntlResource();
  EXPECT_EQ(Start().GetDecimalSeparator(), '.');
}

// A number format without data is a broken system: start-up fails with 'Parm' before a context
// exists, and shutdown still gives every host suite back.
TEST_F(ZEKContextStartupTest, ANumberFormatWithoutDataFailsStartup) {
  // The resource is present with zero bytes, so there is no first byte to take the separator from.
  sim::SystemResourceFile().Add(kx::FourCC("itl0"), 0, {});
  EXPECT_EQ(host().Startup(plugin()), kErrParameter);
  EXPECT_EQ(ZEKContext::Get(), nullptr);
  EXPECT_EQ(host().Shutdown(plugin()), 0);
  EXPECT_EQ(Held(KX_ACCESS_SUITE, 3), 0);
  EXPECT_EQ(Held(ZEK_HOST_INIT_SUITE, 3), 0);
}

TEST_F(ZEKContextStartupTest, TheContextHasItsDefaultsBeforeAnyHostMessage) {
  ZEKContext& context = Start();
  EXPECT_FALSE(context.IsStarted());
  // One below the active value 0, so floating windows count as suspended until the host's start
  // message arrives.
  EXPECT_EQ(context.GetFloatingWindowSuspension(), -1);
  EXPECT_TRUE(context.ArePalettesShown());
  EXPECT_TRUE(context.AreToolTipsEnabled());
  EXPECT_FALSE(context.IsPaletteLayoutLocked());
  EXPECT_EQ(context.GetDecimalSeparator(), '.');
  EXPECT_EQ(context.GetFrameRate(), 30.0f);
  // The version is binary-coded decimal: 0x1010 reads as 10.1.
  EXPECT_EQ(context.GetSystemVersion(), 0x1010u);
  const ZEKItemDefaults defaults = context.GetItemDefaults();
  EXPECT_EQ(defaults.maxTextLength, 255);
  EXPECT_EQ(defaults.justification, 0);
  EXPECT_EQ(defaults.units, 1);
  EXPECT_EQ(defaults.precision, 2);
  EXPECT_EQ(defaults.allowUnits, 1);
  EXPECT_EQ(defaults.allowMath, 1);
}

}  // namespace
