// "ZEK Host Init Suite" v1-3: the slots of each version, the values and indexed strings it
// answers, and the callbacks it hands out (port tokens, enter/leave scopes, recorders).
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <kx/zek_host_abi.h>
#include <mac/Events.h>
#include <mac/Resources.h>

#include "HostTest.h"

using kxhost::HostCallback;
using kxhost::kErrArgument;
using kxhost::ViolationKind;

namespace {

// Checks the init suite's tables version by version, the values and strings they answer, and the
// callbacks they hand out. Init acquires a table and Text8 reads one indexed string through it,
// while the tests change the host's configuration or string lists in between and ask again. The
// callback tests first fetch the procs, then call them as a plug-in would and compare the results
// with the host's balance, resource chain and callback log. Tokens link the calls: one from make
// goes to release, and one from enter goes to leave.
class HostInitSuiteTest : public HostTest {
 protected:
  void SetUp() override {
    p = AddQuiet("P");
    q = AddQuiet("Q");
  }

  // Defaults to version 3, the only one whose last slot, the Unicode string entry, is filled.
  const ZEKHostInitSuite* Init(int32_t version = 3) {
    return Acquire<ZEKHostInitSuite>(p, ZEK_HOST_INIT_SUITE, version);
  }

  // Entry 7 into a 16-byte buffer; null when it answers 0.
  std::optional<std::string> Text8(int32_t listID, int32_t index, int32_t max = 15) {
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    // The limit leaves out the terminator, so 15 is the most a 16-byte buffer can take. The '#'
    // fill shows whether an absent string was written anyway.
    if (!Init()->GetIndexString(listID, index, buffer, max)) {
      EXPECT_EQ(buffer[0], '#') << "written although absent";
      return std::nullopt;
    }
    return std::string(buffer);
  }

  KXPluginRef p = nullptr;
  KXPluginRef q = nullptr;
};

TEST_F(HostInitSuiteTest, EveryVersionHasNineSlotsWithNullsOutsideIt) {
  // Each pair is a version and how many of its leading slots are filled.
  const std::pair<int32_t, std::size_t> versions[] = {{1, 5}, {2, 8}, {3, 9}};
  for (auto [version, filled] : versions) {
    // Reads the table as a plain array of nine procs for old versions too, which relies on the
    // host always laying out nine slots.
    auto* slots = reinterpret_cast<const KXProc*>(Init(version));
    for (std::size_t i = 0; i < 9; ++i)
      EXPECT_EQ(slots[i] != nullptr, i < filled) << "v" << version << " slot " << i;
  }
  // Clears one slot of one version; its neighbour and the same slot in version 2 must stay filled.
  host.NullEntry(ZEK_HOST_INIT_SUITE, 3, 7);
  const ZEKHostInitSuite* nulled = Init(3);
  EXPECT_EQ(nulled->GetIndexString, nullptr);
  EXPECT_NE(nulled->GetIndexStringUnicode, nullptr);
  EXPECT_NE(Init(2)->GetIndexString, nullptr);
  // Slot numbers run from 0 to 8 whatever the version, so 9 is out of range.
  EXPECT_THROW(host.NullEntry(ZEK_HOST_INIT_SUITE, 1, 9), std::out_of_range);
}

TEST_F(HostInitSuiteTest, OptionsAndHostStringComeFromTheConfig) {
  const ZEKHostInitSuite* init = Init();
  uint32_t options = 0;
  ASSERT_EQ(init->GetOptions(&options), 0);
  EXPECT_EQ(options, 3u);
  // The entry reads the configuration at each call, so the table already acquired answers the new
  // value.
  host.HostInit().options = 0x200004;
  ASSERT_EQ(init->GetOptions(&options), 0);
  EXPECT_EQ(options, 0x200004u);

  char buffer[10];
  auto hostString = [&](int32_t size) {
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(init->GetHostString(buffer, size), 0);
    // Returns all ten bytes, NULs included, so the comparison also sees what was written after the
    // terminator.
    return std::string(buffer, sizeof buffer);
  };
  host.HostInit().hostString = "Brisela";
  // Here the size includes the terminator: 4 gives three characters and a NUL, unlike the indexed
  // strings, whose limit leaves it out.
  EXPECT_EQ(hostString(4), std::string("Bri\0######", 10));
  EXPECT_EQ(hostString(10), std::string("Brisela\0##", 10));
  // Hostile: exactly size bytes and no terminator.
  host.HostInit().unterminatedHostString = true;
  EXPECT_EQ(hostString(4), "Bris######");
  // The text has 7 characters, so the host fills the other two of the 9 bytes with 'x' and leaves
  // the tenth alone.
  EXPECT_EQ(hostString(9), "Briselaxx#");
  EXPECT_EQ(init->GetHostString(buffer, 0), kErrArgument);
  EXPECT_EQ(init->GetHostString(nullptr, 4), kErrArgument);
  EXPECT_EQ(init->GetOptions(nullptr), kErrArgument);
}

TEST_F(HostInitSuiteTest, IndexedStringsAnswerInBothForms) {
  // A string may be set in 8 or 16 bits and is answered in either form, converted as needed.
  host.Strings().Set(7, 1, "Hello");
  host.Strings().Set(7, 2, u"Gr\u00FC\u00DF");
  EXPECT_EQ(Text8(7, 1), "Hello");
  EXPECT_EQ(Text8(7, 1, 3), "Hel");      // at most max bytes, then the terminator
  EXPECT_EQ(Text8(7, 2), "Gr\x9F\xA7");  // MacRoman for a Roman system
  EXPECT_EQ(Text8(7, 3), std::nullopt);
  EXPECT_EQ(Text8(7, 1, -1), std::nullopt);

  ZEKUniChar units[8] = {};
  // The limit is in bytes: 15 allows 7 whole units, and with the terminator these just fit the
  // 8-unit array.
  ASSERT_EQ(Init()->GetIndexStringUnicode(7, 1, units, 15), 1);
  EXPECT_EQ(std::u16string(units), u"Hello");
  host.Strings().Remove(7, 1);
  EXPECT_EQ(Init()->GetIndexStringUnicode(7, 1, units, 15), 0);
}

TEST_F(HostInitSuiteTest, EntryEightCountsBytesWithoutTheTerminator) {
  host.Strings().Set(1, 1, std::u16string(300, u'a'));
  struct Case {
    int32_t maxBytes;
    std::size_t units;  // written before the terminator
  };
  // An odd byte is dropped, so 511 gives 255 units and 1 gives none. Even 512 needs only 257 units
  // with its terminator, well within the buffer of 300.
  for (Case c : {Case{511, 255}, Case{512, 256}, Case{1, 0}, Case{0, 0}}) {
    std::vector<ZEKUniChar> buffer(300, u'#');
    ASSERT_EQ(Init()->GetIndexStringUnicode(1, 1, buffer.data(), c.maxBytes), 1) << c.maxBytes;
    EXPECT_EQ(std::u16string(buffer.data()), std::u16string(c.units, u'a')) << c.maxBytes;
    // The unit after the terminator must keep its fill, which shows that the rest of the buffer is
    // not cleared.
    EXPECT_EQ(buffer[c.units + 1], u'#') << c.maxBytes;
  }
  ZEKUniChar untouched = u'#';
  EXPECT_EQ(Init()->GetIndexStringUnicode(1, 1, &untouched, -2), 0);
  EXPECT_EQ(untouched, u'#');
}

TEST_F(HostInitSuiteTest, PresetListsAndUnitVariants) {
  struct Case {
    int32_t listID;
    int32_t index;
    const char* text;
  };
  // The text for -4400 ends in mid-word because the loop below reads at most 13 bytes.
  const Case presets[] = {{-4100, 4, "`"},     {-4100, 8, "/"},      {-4100, 11, "="},
                          {-4100, 12, "Yes"},  {-4200, 5, "p"},      {-4250, 1, "\xA1"},
                          {-4300, 4, "2 in"},  {-4300, 5, "2 inch"}, {-4400, 1, "ZEK Dialog Ma"},
                          {-4500, 1, "en_US"}, {-4500, 5, "ja_JP"},  {-4600, 3, "Paste"}};
  for (const Case& c : presets)
    EXPECT_EQ(Text8(c.listID, c.index, 13), c.text) << c.listID << "/" << c.index;
  EXPECT_EQ(Text8(-4500, 44), std::nullopt);

  // A variant replaces the whole unit list, so index 5, present in the presets, is now absent.
  host.Strings().LoadUnitNames(kxhost::UnitNames::kMinusOneEnded);
  EXPECT_EQ(Text8(-4300, 3), "-1 end");
  EXPECT_EQ(Text8(-4300, 5), std::nullopt);
  host.Strings().LoadUnitNames(kxhost::UnitNames::kMalformed);
  EXPECT_EQ(Text8(-4300, 4), "inch");
  host.Strings().LoadUnitNames(kxhost::UnitNames::kEmpty);
  // An entry that exists but is empty answers an empty text, which differs from the absent index
  // after it.
  EXPECT_EQ(Text8(-4300, 1), "");
  EXPECT_EQ(Text8(-4300, 2), std::nullopt);

  host.Strings().Clear();
  EXPECT_EQ(Text8(-4100, 11), std::nullopt);
  // Also brings back the standard unit names that the variants had replaced.
  host.Strings().LoadPresets();
  EXPECT_EQ(Text8(-4300, 5), "2 inch");
}

// The world is reset to script 1 in the constructor, after the base fixtures are constructed but
// before SetUp adds the plug-ins.
class JapaneseStringsTest : public HostInitSuiteTest {
 protected:
  JapaneseStringsTest() {
    sim::WorldConfig japanese;
    japanese.systemScript = 1;
    sim::Reset(japanese);
  }
};

TEST_F(JapaneseStringsTest, EightBitTextIsInTheSystemScript) {
  host.Strings().Set(1, 1, u"A\uFF11");
  // These two bytes are the Shift-JIS form of U+FF11, so the pair of strings tests the conversion
  // in both directions.
  host.Strings().Set(1, 2, "\x82\x50");
  EXPECT_EQ(Text8(1, 1), "A\x82\x50");
  ZEKUniChar units[4] = {};
  ASSERT_EQ(Init()->GetIndexStringUnicode(1, 2, units, 6), 1);
  EXPECT_EQ(std::u16string(units), u"\uFF11");
}

TEST_F(HostInitSuiteTest, PortTokensBalancePerPlugin) {
  ZEKHostPortProcs procs{};
  ASSERT_EQ(Init()->GetHostPortProcs(&procs, 1), 0);
  KXHostToken a = nullptr;
  KXHostToken b = nullptr;
  ASSERT_EQ(procs.make(p, &a), 0);
  ASSERT_EQ(procs.make(q, &b), 0);
  EXPECT_TRUE(a && b && a != b);
  std::vector<kxhost::Imbalance> tokens = BalanceOf("token");
  // Tokens are counted per plug-in: two rows of one each, not one row of two.
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[0].count, 1);

  EXPECT_EQ(procs.release(a), 0);
  // A token is good for one release; a second is refused and also reported as misuse.
  EXPECT_EQ(procs.release(a), kErrArgument);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kTokenMisuse));
  EXPECT_EQ(procs.release(nullptr), kErrArgument);  // the system's empty holder: no violation
  EXPECT_EQ(procs.make(reinterpret_cast<KXPluginRef>(&a), &a), kxhost::kErrPlugin);
  EXPECT_EQ(procs.release(b), 0);
  EXPECT_TRUE(BalanceOf("token").empty());

  // Applies to the next fetch of the procs and empties only the named member.
  host.HostInit().nullCallbacks = {HostCallback::kReleaseToken};
  ASSERT_EQ(Init()->GetHostPortProcs(&procs, 0), 0);
  EXPECT_NE(procs.make, nullptr);
  EXPECT_EQ(procs.release, nullptr);
}

TEST_F(HostInitSuiteTest, EnterAndLeaveNestLastInFirstOut) {
  ZEKHostRecord record{};
  ASSERT_EQ(Init()->GetHostRecord(&record), 0);
  // The chain and current file are noted before the first enter, since leaving the last scope must
  // bring back both.
  const std::vector<int16_t> outside = kxhost::Host::ResourceChainNow();
  const int16_t current = CurResFile();
  const int16_t system = outside.back();

  KXHostToken outer = nullptr;
  KXHostToken inner = nullptr;
  ASSERT_EQ(record.enter(p, &outer), 0);
  // Inside a scope the chain holds just the entered plug-in's file and the system file, whatever
  // it held outside.
  EXPECT_EQ(kxhost::Host::ResourceChainNow(),
            (std::vector<int16_t>{host.ResourceFile(p).RefNum(), system}));
  EXPECT_EQ(CurResFile(), host.ResourceFile(p).RefNum());
  ASSERT_EQ(record.enter(q, &inner), 0);
  EXPECT_EQ(CurResFile(), host.ResourceFile(q).RefNum());
  EXPECT_EQ(BalanceOf("enter").size(), 2u);

  // Only the innermost scope may be left; a wrong leave changes nothing.
  EXPECT_EQ(record.leave(outer), kErrArgument);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kLeaveOutOfOrder));
  EXPECT_EQ(CurResFile(), host.ResourceFile(q).RefNum());
  ASSERT_EQ(record.leave(inner), 0);
  EXPECT_EQ(CurResFile(), host.ResourceFile(p).RefNum());
  // The inner scope has already ended, so its token no longer matches the innermost scope and the
  // outer one stays entered.
  EXPECT_EQ(record.leave(inner), kErrArgument);
  EXPECT_TRUE(host.ExpectViolation(ViolationKind::kLeaveOutOfOrder));
  ASSERT_EQ(record.leave(outer), 0);
  EXPECT_EQ(kxhost::Host::ResourceChainNow(), outside);
  EXPECT_EQ(CurResFile(), current);
  EXPECT_TRUE(BalanceOf("enter").empty());
  const std::vector<kxhost::ScopeCall>& scopes = host.CallbackLog().scopes;
  // Two enters and two leaves; the refused leaves are not logged.
  ASSERT_EQ(scopes.size(), 4u);
  EXPECT_TRUE(scopes[1].enter);
  EXPECT_EQ(scopes[1].plugin, q);
  EXPECT_FALSE(scopes[2].enter);
  // The leave call gets only a token, so the logged plug-in shows that the token remembers who
  // entered.
  EXPECT_EQ(scopes[2].plugin, q);
  EXPECT_EQ(scopes[3].plugin, p);

  KXAccessInfo info{};
  ASSERT_EQ(record.resourceFile(p, &info), 0);
  EXPECT_TRUE(info.chain1 && info.chain2);
  EXPECT_EQ(record.enter(p, nullptr), kErrArgument);
}

TEST_F(HostInitSuiteTest, InjectedEnterLeavesTheChainAlone) {
  ZEKHostRecord record{};
  ASSERT_EQ(Init()->GetHostRecord(&record), 0);
  const std::vector<int16_t> outside = kxhost::Host::ResourceChainNow();
  // No error is named here, so the call answers kErrInjected.
  host.Inject({kxhost::HostCall::kEnter, kxhost::Trigger::Nth(1)});
  KXHostToken token = nullptr;
  EXPECT_EQ(record.enter(p, &token), kxhost::kErrInjected);
  EXPECT_EQ(token, nullptr);
  EXPECT_EQ(kxhost::Host::ResourceChainNow(), outside);
  EXPECT_TRUE(BalanceOf("enter").empty());
  // A call that fails by injection is still counted.
  EXPECT_EQ(host.Calls(kxhost::HostCall::kEnter), 1u);
  EXPECT_EQ(host.Calls(kxhost::HostCall::kGetHostRecord), 1u);
}

TEST_F(HostInitSuiteTest, RecordersAnswerWhatTheTestSays) {
  const ZEKHostInitSuite* init = Init();
  // The rule edits the caller's rectangle in place: a bottom of 900 becomes 860.
  host.HostInit().screenRectRule = [](ZEKRect& rect) { rect.bottom -= 40; };
  host.HostInit().windowLayerAnswer = 5;
  // Answers are used up in order, one for each event; once they run out the proc answers 0.
  host.HostInit().hostEventAnswers = {1, -1};
  ZEKScreenRectProc screenRect = nullptr;
  ZEKHostEventProc hostEvent = nullptr;
  ASSERT_EQ(init->GetScreenRectProc(&screenRect), 0);
  ASSERT_EQ(init->GetHostEventProc(&hostEvent), 0);
  ZEKWindowLayerProc windowLayer = init->GetWindowLayerProc();
  ASSERT_TRUE(screenRect && hostEvent && windowLayer);

  ZEKRect rect{22, 0, 900, 1440};
  EXPECT_EQ(screenRect(&rect, 0), 0);
  EXPECT_EQ(rect.bottom, 860);
  EventRecord activate{};
  activate.what = 8;
  activate.message = 0x1234;
  activate.modifiers = 1;
  EXPECT_EQ(windowLayer(&activate, 0), 5);
  EXPECT_EQ(hostEvent(&activate), 1);
  EXPECT_EQ(hostEvent(&activate), -1);
  EXPECT_EQ(hostEvent(&activate), 0);
  EXPECT_EQ(hostEvent(nullptr), kErrArgument);

  const kxhost::HostCallbackLog& log = host.CallbackLog();
  ASSERT_EQ(log.screenRects.size(), 1u);
  // The log holds the rectangle as it came in, before the rule moved its bottom to 860.
  EXPECT_EQ(log.screenRects[0].bottom, 900);
  ASSERT_EQ(log.windowLayerEvents.size(), 1u);
  EXPECT_EQ(log.windowLayerEvents[0].what, 8);
  EXPECT_EQ(log.windowLayerEvents[0].message, 0x1234u);
  EXPECT_EQ(log.windowLayerEvents[0].modifiers, 1);
  // The call with a null event is refused and not logged.
  EXPECT_EQ(log.hostEvents.size(), 3u);

  host.HostInit().nullCallbacks = {HostCallback::kScreenRect, HostCallback::kWindowLayer,
                                   HostCallback::kHostEvent};
  // The getter still succeeds but overwrites the earlier pointer with null, so callers must test
  // the proc as well as the result.
  ASSERT_EQ(init->GetScreenRectProc(&screenRect), 0);
  ASSERT_EQ(init->GetHostEventProc(&hostEvent), 0);
  EXPECT_EQ(screenRect, nullptr);
  EXPECT_EQ(hostEvent, nullptr);
  EXPECT_EQ(init->GetWindowLayerProc(), nullptr);
}

}  // namespace
