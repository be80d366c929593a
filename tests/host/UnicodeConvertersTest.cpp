// The Unicode suite's two-call protocol, its bad counts and its script choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <kxhost/UnicodeConverters.h>

#include "HostTest.h"

using kxhost::kErrArgument;
using kxhost::kErrBuffer;

namespace {

// Calls the host's Unicode suite through its function table and checks output, counts and errors.
// A conversion takes two calls that share one count: without a buffer the call stores the needed
// size there, and with a buffer it reads the count as capacity and replaces it with the amount
// written. Buffers in the conversion tests are prefilled with '#', so a write beyond the count
// would show. The first fixture uses a converter without a host; the second goes through one to
// check offering and error injection.
constexpr int16_t kRoman = 0;
constexpr int16_t kJapanese = 1;

class UnicodeConvertersTest : public ::testing::Test {
 protected:
  kxhost::UnicodeConverters converters;
  // Must stay declared after converters, because members are initialised in this order and the
  // table comes from it.
  const ZEKHostInitUnicodeSuite1* suite = converters.Table();
};

TEST_F(UnicodeConvertersTest, ToUnicodeSizesThenFillsWithADoubleByteTail) {
  // 'A', full-width '1' as a pair, and a lone final lead byte.
  const std::string bytes = "A\x82\x50\x81";
  // Starts at a wrong value to show that a sizing call overwrites the count without reading it as
  // a capacity.
  uint32_t count = 99;
  ASSERT_EQ(suite->ToUnicode(bytes.data(), 4, nullptr, &count, kJapanese), 0);
  // Four bytes give three units: 'A', the pair 82 50 as U+FF11, and the lone 81 as U+FFFD.
  EXPECT_EQ(count, 3u);
  std::vector<ZEKUniChar> units(count + 1, u'#');
  ASSERT_EQ(suite->ToUnicode(bytes.data(), 4, units.data(), &count, kJapanese), 0);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(std::u16string(units.begin(), units.end()), u"A\uFF11\uFFFD#");  // no terminator
  // Both passes met the lone lead byte, but the loss is counted once.
  EXPECT_EQ(converters.Counts().unmappable, 1);

  // One unit too few: the two that fit are written and counted, and the error reports the rest.
  count = 2;
  units.assign(4, u'#');
  EXPECT_EQ(suite->ToUnicode(bytes.data(), 4, units.data(), &count, kJapanese), kErrBuffer);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(std::u16string(units.begin(), units.end()), u"A\uFF11##");
  EXPECT_EQ(converters.Counts().toUnicodeSizing, 1);
  // The fill that ran out of room counts as well.
  EXPECT_EQ(converters.Counts().toUnicodeFilling, 2);
}

TEST_F(UnicodeConvertersTest, FromUnicodeNeverSplitsADoubleByteCharacter) {
  const std::u16string text = u"A\uFF11";
  uint32_t count = 0;
  ASSERT_EQ(suite->FromUnicode(text.data(), 2, nullptr, &count, kJapanese), 0);
  EXPECT_EQ(count, 3u);
  std::string bytes(4, '#');
  ASSERT_EQ(suite->FromUnicode(text.data(), 2, bytes.data(), &count, kJapanese), 0);
  EXPECT_EQ(bytes, std::string("A\x82\x50#"));

  count = 2;
  bytes.assign(4, '#');
  EXPECT_EQ(suite->FromUnicode(text.data(), 2, bytes.data(), &count, kJapanese), kErrBuffer);
  // 'A' takes one byte and the pair needs two; 1 + 2 exceeds the capacity of 2, so the output ends
  // after 'A' and one byte stays unused.
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(bytes, "A###");

  // MacRoman has no full-width digit: one loss byte, counted.
  count = 4;
  ASSERT_EQ(suite->FromUnicode(text.data(), 2, bytes.data(), &count, kRoman), 0);
  EXPECT_EQ(bytes.substr(0, count), "A?");
  EXPECT_EQ(converters.Counts().unmappable, 1);
}

TEST_F(UnicodeConvertersTest, BadCountsAnswerArgumentErrors) {
  const char text[] = "abc";
  char16_t units[8] = {};
  struct Case {
    const char* source;
    uint32_t length;
    uint32_t capacity;
    uint32_t expectedCount;
  };
  const Case cases[] = {
      {text, 0xFFFFFFFFu, 8, 0},                                // negative as signed
      {text, kxhost::UnicodeConverters::kMaxLength + 1, 8, 0},  // above the cap
      {text, 3, 0x80000000u, 0},                                // capacity negative as signed
      {nullptr, 2, 8, 0},                                       // length without text
      {text, 10, 8, 3},  // runs past the terminator: clamped to the source
  };
  for (const Case& c : cases) {
    uint32_t count = c.capacity;
    EXPECT_EQ(suite->ToUnicode(c.source, c.length, units, &count, kRoman), kErrArgument)
        << c.length << " " << c.capacity;
    // The count is rewritten even on an error: 0 for a refused length or capacity, but 3 for the
    // length 10, since "abc" ends after three characters.
    EXPECT_EQ(count, c.expectedCount);
  }
  EXPECT_EQ(suite->ToUnicode(text, 3, units, nullptr, kRoman), kErrArgument);
  uint32_t count = 8;
  // A null source is accepted when the length is 0.
  EXPECT_EQ(suite->ToUnicode(nullptr, 0, units, &count, kRoman), 0);
  EXPECT_EQ(count, 0u);
}

TEST_F(UnicodeConvertersTest, BestScriptPrefersRomanThenJapanese) {
  struct Case {
    std::u16string text;
    int16_t expected;
  };
  // Neither Roman nor Japanese covers the Thai letter U+0E01, so the answer is the fallback 7
  // passed as the second argument.
  const Case cases[] = {{u"plain \u00E9", kRoman}, {u"A\uFF11", kJapanese}, {u"\u0E01", 7}};
  for (const Case& c : cases) {
    int16_t script = -1;
    ASSERT_EQ(suite->BestScript(c.text.c_str(), 7, &script), 0);
    EXPECT_EQ(script, c.expected);
  }
  converters.SetBestScriptAvailable(false);
  // The entry itself becomes null, so a caller has to test it before calling.
  EXPECT_EQ(converters.Table()->BestScript, nullptr);
}

TEST_F(UnicodeConvertersTest, AdjustFontAppliesTheRule) {
  converters.fontRule = [](int16_t script, int32_t, ZEKFontRecord& font) {
    if (script == kJapanese) font.size = -3;
  };
  ZEKFontRecord font{4, 0, 12};
  ASSERT_EQ(suite->AdjustFont(kRoman, 0, &font), 0);
  EXPECT_EQ(font.size, 12);
  ASSERT_EQ(suite->AdjustFont(kJapanese, 0, &font), 0);
  EXPECT_EQ(font.size, -3);
  EXPECT_EQ(suite->AdjustFont(kJapanese, 0, nullptr), kErrArgument);
  // The call refused for its null font is counted too.
  EXPECT_EQ(converters.Counts().adjustFont, 3);
}

class HostUnicodeTest : public HostTest {};

TEST_F(HostUnicodeTest, HostOffersCountsAndInjects) {
  KXPluginRef client = AddQuiet("Client");
  const void* table = nullptr;
  ASSERT_EQ(host.Basic(client)->AcquireSuite(ZEK_HOST_INIT_UNICODE_SUITE, 1, &table), 0);
  EXPECT_EQ(table, host.Unicode().Table());
  auto* suite = static_cast<const ZEKHostInitUnicodeSuite1*>(table);
  host.Inject({kxhost::HostCall::kToUnicode, kxhost::Trigger::From(2)});
  uint32_t count = 0;
  EXPECT_EQ(suite->ToUnicode("ab", 2, nullptr, &count, kRoman), 0);
  EXPECT_EQ(suite->ToUnicode("ab", 2, nullptr, &count, kRoman), kxhost::kErrInjected);
  EXPECT_EQ(suite->ToUnicode("ab", 2, nullptr, &count, kRoman), kxhost::kErrInjected);
  EXPECT_EQ(host.Calls(kxhost::HostCall::kToUnicode), 3u);
  // Injected errors answer before the converter is reached: the host counts three calls, the
  // converter only the first.
  EXPECT_EQ(host.Unicode().Counts().toUnicodeSizing, 1);
  EXPECT_EQ(host.Basic(client)->ReleaseSuite(ZEK_HOST_INIT_UNICODE_SUITE, 1), 0);

  host.Withhold(ZEK_HOST_INIT_UNICODE_SUITE, 1);
  EXPECT_EQ(host.Basic(client)->AcquireSuite(ZEK_HOST_INIT_UNICODE_SUITE, 1, &table),
            kxhost::kErrSuiteNotFound);
}

}  // namespace
