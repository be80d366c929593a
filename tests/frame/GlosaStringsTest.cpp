// Keys translated through the plug-ins' dictionaries: each dictionary is found by the resource
// search, read whole through the host's data filter and given to the host once per load of the
// dialog manager, and every step of that read can fail without leaving anything behind.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <InProcessHostFixture.h>
#include <gtest/gtest.h>
#include <kx/ov_suites.h>
#include <kxhost/Injection.h>
#include <sim/sim.h>
#include <zek/ZEKCustomResourceSuite.h>

#include "frame/ErrorCodes.h"
#include "frame/GlosaStrings.h"
#include "frame/ZEKPlugin.h"
#include "frame/ZEKString.h"

using kxhost::HostCall;
using kxhost::Trigger;

namespace {

constexpr const char* kFindKey = "$$$/Demo/Find=Find";
constexpr const char* kDemoDictionary = "# Demo\n$$$/Demo/Find=Suchen\n";
constexpr const char* kDictionaryFormat = "OVGlosa Dictionary";
constexpr ZEKResourceFormatKey kDictionaryKey{"OVGlosa Dictionary Resource", 1};

// One call the system made on a data-filter stream.
struct StreamCall {
  char entry;  // 'S'eek, 'R'ead, 'T'ell, 'C'lose
  int64_t argument;
  bool operator==(const StreamCall&) const = default;
};

// The host's data filter with the stream calls recorded; Tell can be made to lie, and Read fills
// the caller's buffer with 'x' before the host copies its bytes, so only an explicit terminator
// ends the data.
struct DataFilterRecorder {
  static inline const OVDataFilterSuite2* real = nullptr;
  static inline std::vector<StreamCall> calls;
  static inline bool lieAboutTell = false;
  static inline std::function<void()> duringRead;

  static KXErr Close(OVStream stream, int32_t reserved) {
    calls.push_back({'C', 0});
    return real->Close(stream, reserved);
  }
  static KXErr Read(OVStream stream, uint32_t count, void* buffer) {
    calls.push_back({'R', count});
    if (duringRead) duringRead();
    std::memset(buffer, 'x', count);
    return real->Read(stream, count, buffer);
  }
  static KXErr Seek(OVStream stream, int32_t position) {
    calls.push_back({'S', position});
    return real->Seek(stream, position);
  }
  static KXErr Tell(OVStream stream, uint32_t* position) {
    calls.push_back({'T', 0});
    const KXErr result = real->Tell(stream, position);
    if (lieAboutTell) *position = 0xFFFFFFFFu;
    return result;
  }
};

class GlosaStringsTest : public InProcessHostFixture {
 protected:
  void AddClients(std::vector<KXPluginRef>& clients) override {
    demo_ = AddQuietClient(clients, {"Demo", "Demo.bundle"});
    texts_ = AddQuietClient(clients, {"Host texts", "Texts.bundle"});
  }
  void BeforeFinish() override {
    EXPECT_EQ(host().Glosa().LiveStrings(), 0u);
    DataFilterRecorder::calls.clear();
    DataFilterRecorder::lieAboutTell = false;
    DataFilterRecorder::duringRead = nullptr;
  }

  // Starts everything and notes what the context holds from start-up to shutdown.
  ZEKContext& Begin() {
    ZEKContext& context = Start();
    started_ = BalanceRows();
    return context;
  }
  std::vector<std::string> BalanceRows() {
    std::vector<std::string> rows;
    for (const kxhost::Imbalance& row : host().Balance())
      rows.push_back(row.what + " " + row.name + " " + std::to_string(row.version) + " x" +
                     std::to_string(row.count));
    return rows;
  }

  // Runs body as a message would: the suites it acquires for the message are given back at the
  // end.
  template <typename Body>
  static void InMessage(Body body) {
    ZEKPlugin message;
    body();
  }
  std::string Translated(const char* key, KXPluginRef plugin) {
    ZEKString text;
    InMessage([&] { ZEKSpace::LocalizeString(text, ZEKString(key), plugin); });
    return Text(text);
  }
  static std::string Text(const ZEKString& text) {
    if (text.IsNarrow()) return text.NarrowData();
    std::string narrow;
    for (const char16_t* unit = text.UnicodeData(); *unit != 0; ++unit)
      narrow.push_back(static_cast<char>(*unit));
    return narrow;
  }
  // The plug-in's dictionary file name for the current language, next to the plug-ins.
  std::string DictionaryFile(const char* fileName) {
    ZEKString code;
    ZEKContext::Get()->GetLanguageCode(code);
    return std::string(fileName) + Text(code) + ".glx";
  }
  void AddDictionaryFile(const char* fileName, std::string_view text) {
    host().Files().Add("", DictionaryFile(fileName), text);
  }
  // Puts the recorder in front of the host's data filter.
  void RecordDataFilter() {
    const void* table = nullptr;
    ASSERT_EQ(host().Basic(demo_)->AcquireSuite(OV_DATA_FILTER_SUITE, 2, &table), 0);
    static OVDataFilterSuite2 hostTable;
    hostTable = *static_cast<const OVDataFilterSuite2*>(table);
    host().Basic(demo_)->ReleaseSuite(OV_DATA_FILTER_SUITE, 2);
    DataFilterRecorder::real = &hostTable;
    OVDataFilterSuite2 recording = hostTable;
    recording.Close = &DataFilterRecorder::Close;
    recording.Read = &DataFilterRecorder::Read;
    recording.Seek = &DataFilterRecorder::Seek;
    recording.Tell = &DataFilterRecorder::Tell;
    host().OfferTable(OV_DATA_FILTER_SUITE, 2, &recording, 11);
  }
  // What LookupFormat answers a client for the dictionary format now.
  KXErr LookUpDictionaryFormat() {
    const void* table = nullptr;
    EXPECT_EQ(host().Basic(demo_)->AcquireSuite(ZEK_CUSTOM_RESOURCE_SUITE, 2, &table), 0);
    ZEKResourceFormatRef format = nullptr;
    const KXErr result = static_cast<const ZEKCustomResourceSuite2*>(table)->LookupFormat(
        kDictionaryFormat, &kDictionaryKey, &format);
    host().Basic(demo_)->ReleaseSuite(ZEK_CUSTOM_RESOURCE_SUITE, 2);
    return result;
  }
  // Every stream the data filter opened was closed.
  bool StreamsClosed() {
    for (const kxhost::StreamRecord& stream : host().Streams())
      if (!stream.closed) return false;
    return true;
  }
  static int Reads() {
    int reads = 0;
    for (const StreamCall& call : DataFilterRecorder::calls)
      reads += call.entry == 'R' ? 1 : 0;
    return reads;
  }

  KXPluginRef demo_ = nullptr;
  KXPluginRef texts_ = nullptr;
  std::vector<std::string> started_;
};

TEST_F(GlosaStringsTest, TheFirstTranslationLoadsTheOwnersDictionaryThenThePluginsOnce) {
  host().Glosa().owner = texts_;
  Begin();
  AddDictionaryFile("Texts.bundle", "$$$/Host/Ok=Host OK\n");
  AddDictionaryFile("Demo.bundle", kDemoDictionary);
  EXPECT_EQ(Translated(kFindKey, demo_), "Suchen");
  EXPECT_EQ(Translated("$$$/Host/Ok=OK", demo_), "Host OK");
  EXPECT_EQ(Translated("$$$/Demo/Other=Other", demo_), "Other");
  EXPECT_EQ(host().Glosa().Givers(), (std::vector<KXPluginRef>{texts_, demo_}));
  EXPECT_EQ(host().Streams().size(), 2u);
  EXPECT_TRUE(StreamsClosed());
  EXPECT_EQ(BalanceRows(), started_);
}

// A translation is UTF-16 text when the host converts Unicode, else 8-bit text; either way the
// key's Unicode flag tells which. Text that is no key stays as it is.
TEST_F(GlosaStringsTest, TheContextTranslatesOnlyKeysInTheHostsWidth) {
  for (const bool unicode : {true, false}) {
    SCOPED_TRACE(unicode ? "Unicode" : "8-bit");
    Restart();
    if (!unicode) host().Withhold(ZEK_HOST_INIT_UNICODE_SUITE, ZEK_HOST_INIT_UNICODE_SUITE_VERSION);
    ZEKContext& context = Begin();
    AddDictionaryFile("Demo.bundle", kDemoDictionary);
    ZEKString key(kFindKey);
    ZEKString plain("Plain $$$");
    InMessage([&] {
      context.LocalizeString(demo_, key);
      context.LocalizeString(demo_, plain);
    });
    EXPECT_EQ(Text(key), "Suchen");
    EXPECT_EQ(key.IsNarrow(), !unicode);
    EXPECT_EQ(key.UnicodeFlag(), unicode);
    EXPECT_EQ(Text(plain), "Plain $$$");
    EXPECT_TRUE(plain.IsNarrow());
    EXPECT_FALSE(plain.UnicodeFlag());
  }
}

TEST_F(GlosaStringsTest, TheReadIsExactAndTheDataEndsWithAZero) {
  Begin();
  const std::string dictionary = "$$$/Demo/Find=Suchen";  // no line end: the zero ends the value
  AddDictionaryFile("Demo.bundle", dictionary);
  RecordDataFilter();
  EXPECT_EQ(Translated(kFindKey, demo_), "Suchen");
  const auto size = static_cast<int64_t>(dictionary.size());
  const std::vector<StreamCall> expected{{'S', -1}, {'S', -1},       {'R', 1}, {'T', 0},
                                         {'S', 0},  {'R', size + 1}, {'C', 0}};
  EXPECT_EQ(DataFilterRecorder::calls, expected);
}

TEST_F(GlosaStringsTest, AMissingDictionaryIsTriedOncePerLoad) {
  Begin();
  EXPECT_EQ(Translated(kFindKey, demo_), "Find");
  AddDictionaryFile("Demo.bundle", kDemoDictionary);
  EXPECT_EQ(Translated(kFindKey, demo_), "Find");
  EXPECT_TRUE(host().Glosa().Givers().empty());
  ASSERT_EQ(host().Unload(plugin()), 0);
  ASSERT_EQ(host().Reload(plugin()), 0);
  EXPECT_EQ(Translated(kFindKey, demo_), "Suchen");
  EXPECT_EQ(host().Glosa().Givers(), std::vector<KXPluginRef>{demo_});
}

// The context reads its language code, a key here, before this system's suites are published:
// that translation cannot read a dictionary, and must not use up the one try.
TEST_F(GlosaStringsTest, ATranslationDuringStartUpLeavesTheDictionaryForLater) {
  OfferOnlyHostInit(0);
  host().ResourceFile(plugin()).Add(kx::FourCC("STR#"), 4500,
                                    sim::StrList({"$$$/Language/Code=en_US"}));
  host().Files().Add("", "ZEKDialogs.bundleen_US.glx", "$$$/Own/Title=Titel\n");
  Begin();
  EXPECT_EQ(DictionaryFile("ZEKDialogs.bundle"), "ZEKDialogs.bundleen_US.glx");
  EXPECT_TRUE(host().Glosa().Givers().empty());
  EXPECT_EQ(Translated("$$$/Own/Title=Title", plugin()), "Titel");
  EXPECT_EQ(host().Glosa().Givers(), std::vector<KXPluginRef>{plugin()});
}

TEST_F(GlosaStringsTest, AForkResourceZeroIsADictionary) {
  const std::string text = kDemoDictionary;
  host().ResourceFile(demo_).Add(kx::FourCC("GDCT"), 0, {text.begin(), text.end()});
  Begin();
  EXPECT_EQ(Translated(kFindKey, demo_), "Suchen");
  ASSERT_EQ(host().Streams().size(), 1u);
  EXPECT_EQ(host().Streams().front().source, kxhost::StreamSource::kResource);
}

TEST_F(GlosaStringsTest, TheEightBitTextGoesIntoTheBufferOrOnlyItsLengthIsTold) {
  Begin();
  AddDictionaryFile("Demo.bundle", kDemoDictionary);
  struct Case {
    bool buffer;
    uint32_t capacity;
    const char* text;
  };
  const Case cases[] = {{false, 3, "untouched"}, {true, 64, "Suchen"}, {true, 4, "Suc"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity);
    char buffer[64] = "untouched";
    uint32_t length = c.capacity;
    bool answered = false;
    InMessage([&] {
      answered = ZEKSpace::GetLocalizedCString(ZEKString(kFindKey), demo_,
                                               c.buffer ? buffer : nullptr, &length);
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(length, 6u);
    EXPECT_STREQ(buffer, c.text);
  }
}

TEST_F(GlosaStringsTest, WithoutEitherLocalisationSuiteTheKeyComesBack) {
  for (const char* withheld : {OV_GLOSA_SUITE, OV_GLOSA_DICTIONARY_SUITE}) {
    SCOPED_TRACE(withheld);
    Restart();
    host().Withhold(withheld, 1);
    Begin();
    AddDictionaryFile("Demo.bundle", kDemoDictionary);
    EXPECT_EQ(Translated(kFindKey, demo_), kFindKey);
    uint32_t length = 17;
    bool answered = true;
    InMessage([&] {
      answered = ZEKSpace::GetLocalizedCString(ZEKString(kFindKey), demo_, nullptr, &length);
    });
    EXPECT_FALSE(answered);
    EXPECT_EQ(length, 17u);
    EXPECT_TRUE(host().Streams().empty());
  }
}

TEST_F(GlosaStringsTest, TheDictionaryFormatIsListedOnlyDuringARead) {
  Begin();
  AddDictionaryFile("Demo.bundle", kDemoDictionary);
  RecordDataFilter();
  std::vector<KXErr> duringReads;
  DataFilterRecorder::duringRead = [&] { duringReads.push_back(LookUpDictionaryFormat()); };
  EXPECT_EQ(LookUpDictionaryFormat(), kErrNotFound);
  EXPECT_EQ(Translated(kFindKey, demo_), "Suchen");
  EXPECT_EQ(duringReads, (std::vector<KXErr>{0, 0}));
  EXPECT_EQ(LookUpDictionaryFormat(), kErrNotFound);
}

// Opening, the two seeks to the end, the probe read, the tell, the block, the seek back and the
// read of the whole.
TEST_F(GlosaStringsTest, AnyFailingReadStepLeavesNoDictionaryNoStreamNoFormatAndNoBlock) {
  const std::string dictionary = kDemoDictionary;
  const auto blockSize = static_cast<uint32_t>(dictionary.size() + 1);
  struct Step {
    HostCall call;
    uint64_t nth;
  };
  const Step steps[] = {{HostCall::kOpenFile, 1}, {HostCall::kSeek, 1},
                        {HostCall::kSeek, 2},     {HostCall::kRead, 1},
                        {HostCall::kTell, 1},     {HostCall::kSeek, 3},
                        {HostCall::kRead, 2},     {HostCall::kAllocateBlock, 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(step.call) << " #" << step.nth);
    Restart();
    Begin();
    AddDictionaryFile("Demo.bundle", dictionary);
    const KXPluginRef self = plugin();
    host().Inject({step.call, step.nth != 0 ? Trigger::Nth(step.nth)
                                            : Trigger::When([&](const kxhost::CallInfo& call) {
                                                return call.plugin == self &&
                                                       call.size == blockSize;
                                              })});
    EXPECT_EQ(Translated(kFindKey, demo_), "Find");
    host().ClearInjections();
    EXPECT_TRUE(host().Glosa().Givers().empty());
    EXPECT_TRUE(StreamsClosed());
    EXPECT_EQ(LookUpDictionaryFormat(), kErrNotFound);
    for (const kxhost::Allocation& block : host().Allocations())
      EXPECT_NE(block.size, blockSize);
    EXPECT_EQ(BalanceRows(), started_);
  }
}

TEST_F(GlosaStringsTest, AnEmptyStreamGivesAnEmptyDictionaryAndImpossibleSizesGiveNone) {
  struct Case {
    const char* name;
    bool lieAboutTell;
    bool strictReads;
    bool given;
    int reads;
  };
  const Case cases[] = {{"empty file", false, false, true, 2},
                        {"tell at 0xFFFFFFFF", true, false, false, 1},
                        {"strict short reads", false, true, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Begin();
    AddDictionaryFile("Demo.bundle", "");
    RecordDataFilter();
    DataFilterRecorder::lieAboutTell = c.lieAboutTell;
    host().SetStrictShortReads(c.strictReads);
    EXPECT_EQ(Translated(kFindKey, demo_), "Find");
    EXPECT_EQ(host().Glosa().Givers().size(), c.given ? 1u : 0u);
    EXPECT_EQ(Reads(), c.reads);
    EXPECT_TRUE(StreamsClosed());
    EXPECT_EQ(BalanceRows(), started_);
    DataFilterRecorder::lieAboutTell = false;
  }
}

}  // namespace
