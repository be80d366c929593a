/*
 * Checks how CF strings are created from various sources and encodings, and how they are read
 * back. Reading can use a direct pointer into the string or a call that copies, and CFStringTest
 * runs its tests once with direct pointers on and once with them off; the two helper functions
 * take whichever way is open. CFStringRulesTest holds the cases that run once: failed creation,
 * byte order marks, size limits, the system encoding and constant strings. Live counts confirm
 * that failed or released strings leave nothing behind.
 */
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <mac/CoreFoundation.h>
#include <sim_gtest.h>

namespace {

// Tries the direct pointer first and copies the whole range when it is null, so the same
// expectation serves both settings. The length is needed either way, since the units carry no
// terminator.
std::u16string CharactersOf(CFStringRef string) {
  const CFIndex length = CFStringGetLength(string);
  if (const UniChar* direct = CFStringGetCharactersPtr(string)) return {direct, direct + length};
  std::vector<UniChar> units(static_cast<std::size_t>(length));
  CFStringGetCharacters(string, CFRangeMake(0, length), units.data());
  return {units.begin(), units.end()};
}

std::string CStringOf(CFStringRef string, CFStringEncoding encoding) {
  if (const char* direct = CFStringGetCStringPtr(string, encoding)) return direct;
  std::array<char, 64> buffer{};
  if (!CFStringGetCString(string, buffer.data(), buffer.size(), encoding)) return "<none>";
  return buffer.data();
}

// Every read goes both ways: through the direct pointers and through the copying calls.
class CFStringTest : public sim::SimTest, public testing::WithParamInterface<bool> {
 protected:
  // The direct-pointer setting is applied after the base set-up, so it is the last word before the
  // test body runs.
  void SetUp() override {
    SimTest::SetUp();
    sim::SetCFDirectPointers(GetParam());
  }
};

TEST_P(CFStringTest, CreatesFromEverySourceAndReadsBack) {
  const UniChar units[] = {'C', 0x00E9, 0x8A9E};
  const UInt8 utf8[] = {'C', 0xC3, 0xA9, 0xE8, 0xAA, 0x9E};
  // The leading 3 counts the bytes after it, not itself; 0x8E is U+00E9 in MacRoman.
  const unsigned char pascal[] = {3, 'C', 0x8E, 'x'};
  // The strings are created while the table is built, and each row's single reference is released
  // in the loop. In the Japanese row, 0x82 0x50 is one two-byte character and 0xB1 a character of
  // its own, so three bytes give two units.
  const struct {
    const char* source;
    CFStringRef string;
    std::u16string text;
  } cases[] = {
      {"characters", CFStringCreateWithCharacters(kCFAllocatorDefault, units, 3), u"C\u00E9\u8A9E"},
      {"UTF-8 bytes",
       CFStringCreateWithBytes(nullptr, utf8, sizeof utf8, kCFStringEncodingUTF8, false),
       u"C\u00E9\u8A9E"},
      {"MacRoman C string",
       CFStringCreateWithCString(nullptr, "Caf\x8E", kCFStringEncodingMacRoman), u"Caf\u00E9"},
      {"Japanese C string",
       CFStringCreateWithCString(nullptr, "\x82\x50\xB1", kCFStringEncodingMacJapanese),
       u"\uFF11\uFF71"},
      {"Pascal string", CFStringCreateWithPascalString(nullptr, pascal, kCFStringEncodingMacRoman),
       u"C\u00E9x"},
      {"empty", CFStringCreateWithCharacters(nullptr, nullptr, 0), u""},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.string, nullptr) << c.source;
    EXPECT_EQ(CharactersOf(c.string), c.text) << c.source;
    EXPECT_EQ(CFGetRetainCount(c.string), 1) << c.source;
    CFRelease(c.string);
  }
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFString), 0u);
}

TEST_P(CFStringTest, ReadsAsCStringsInEachEncoding) {
  const UniChar units[] = {'a', 0x00E9, 0xFF11};
  CFStringRef string = CFStringCreateWithCharacters(nullptr, units, 3);
  const UniChar ascii[] = {'o', 'k'};
  CFStringRef plain = CFStringCreateWithCharacters(nullptr, ascii, 2);
  EXPECT_EQ(CStringOf(string, kCFStringEncodingUTF8), "a\xC3\xA9\xEF\xBC\x91");
  EXPECT_EQ(CStringOf(string, kCFStringEncodingMacRoman), "<none>");  // U+FF11 has no byte
  // A C string ends at the first zero byte, which UTF-16 text is full of, so this encoding is
  // refused.
  EXPECT_EQ(CStringOf(string, kCFStringEncodingUnicode), "<none>");
  EXPECT_EQ(CStringOf(plain, kCFStringEncodingASCII), "ok");
  EXPECT_EQ(CStringOf(plain, kCFStringEncodingMacKorean), "ok");
  // The direct pointer stays valid while other encodings are asked for.
  if (const char* direct = CFStringGetCStringPtr(plain, kCFStringEncodingMacRoman)) {
    CFStringGetCStringPtr(plain, kCFStringEncodingUTF8);
    EXPECT_STREQ(direct, "ok");
  }
  CFRelease(string);
  CFRelease(plain);
}

TEST_P(CFStringTest, CopyingCallsCheckRangesAndSizes) {
  const UniChar units[] = {'a', 'b', 'c'};
  CFStringRef string = CFStringCreateWithCharacters(nullptr, units, 3);
  UniChar middle[2] = {};
  CFStringGetCharacters(string, CFRangeMake(1, 2), middle);
  EXPECT_EQ(middle[0], 'b');
  EXPECT_EQ(middle[1], 'c');

  char buffer[4];
  std::memset(buffer, 'x', sizeof buffer);
  // Three characters and the terminator need 4 bytes; a size of 3 fails outright instead of
  // cutting the text short.
  EXPECT_FALSE(CFStringGetCString(string, buffer, 3, kCFStringEncodingASCII));  // no room for 0
  EXPECT_EQ(buffer[0], 'x');                                                    // untouched
  EXPECT_TRUE(CFStringGetCString(string, buffer, 4, kCFStringEncodingASCII));
  EXPECT_STREQ(buffer, "abc");
  EXPECT_FALSE(CFStringGetCString(string, nullptr, 4, kCFStringEncodingASCII));
  EXPECT_FALSE(CFStringGetCString(string, buffer, 4, 7));

  // The string has 3 units. {3, 1} starts exactly at the end, and {1, LONG_MAX} would overflow if
  // location and length were simply added, so it must be caught without relying on that sum.
  const CFRange bad[] = {{-1, 1}, {0, 4}, {3, 1}, {2, -1}, {1, LONG_MAX}};
  for (const CFRange range : bad) {
    sim::ExpectMisuse expect("CFStringGetCharacters", "bad argument");
    UniChar out[4] = {'x', 'x', 'x', 'x'};
    CFStringGetCharacters(string, range, out);
    EXPECT_EQ(out[0], 'x');
  }
  CFRelease(string);
}

// Each TEST_P runs twice, with the suffix On or Off naming the setting in the results.
INSTANTIATE_TEST_SUITE_P(DirectPointers, CFStringTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

class CFStringRulesTest : public sim::SimTest {};

TEST_F(CFStringRulesTest, DirectPointersCanBeTurnedOff) {
  CFStringRef string = CFStringCreateWithCString(nullptr, "abc", kCFStringEncodingASCII);
  EXPECT_NE(CFStringGetCharactersPtr(string), nullptr);
  EXPECT_STREQ(CFStringGetCStringPtr(string, kCFStringEncodingMacRoman), "abc");
  // The setting acts on strings that already exist: the same string gave out both pointers just
  // above.
  sim::SetCFDirectPointers(false);
  EXPECT_EQ(CFStringGetCharactersPtr(string), nullptr);
  EXPECT_EQ(CFStringGetCStringPtr(string, kCFStringEncodingMacRoman), nullptr);
  CFRelease(string);
}

TEST_F(CFStringRulesTest, TextThatDoesNotMapMakesNoString) {
  // 0x82 opens a two-byte character in MacJapanese, but the input ends before the second byte.
  const UInt8 loneLead[] = {'a', 0x82};
  // An overlong form of U+0000, which is not valid UTF-8.
  const UInt8 badUTF8[] = {0xC0, 0x80};
  EXPECT_EQ(CFStringCreateWithBytes(nullptr, loneLead, 2, kCFStringEncodingMacJapanese, false),
            nullptr);
  EXPECT_EQ(CFStringCreateWithBytes(nullptr, badUTF8, 2, kCFStringEncodingUTF8, false), nullptr);
  EXPECT_EQ(CFStringCreateWithCString(nullptr, "\x80", kCFStringEncodingASCII), nullptr);
  EXPECT_EQ(CFStringCreateWithCString(nullptr, "abc", 7), nullptr);
  EXPECT_EQ(CFStringCreateWithCString(nullptr, "abc", kCFStringEncodingUnicode), nullptr);
  EXPECT_EQ(CFStringCreateWithCString(nullptr, nullptr, kCFStringEncodingASCII), nullptr);
  EXPECT_EQ(CFStringCreateWithBytes(nullptr, nullptr, 1, kCFStringEncodingASCII, false), nullptr);
  // Null characters are accepted only with a length of 0, which makes an empty string; here 2 are
  // claimed.
  EXPECT_EQ(CFStringCreateWithCharacters(nullptr, nullptr, 2), nullptr);
  EXPECT_EQ(CFStringCreateWithCharacters(nullptr, nullptr, -1), nullptr);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFString), 0u);
}

TEST_F(CFStringRulesTest, ExternalUTF16HonoursTheByteOrderMark) {
  // Both arrays spell "hi". The mark FF FE says low byte first and FE FF high byte first, and the
  // mark itself is dropped from the text.
  const UInt8 native[] = {0xFF, 0xFE, 'h', 0, 'i', 0};
  const UInt8 swapped[] = {0xFE, 0xFF, 0, 'h', 0, 'i'};
  for (const UInt8* bytes : {native, swapped}) {
    CFStringRef string = CFStringCreateWithBytes(nullptr, bytes, 6, kCFStringEncodingUnicode, true);
    EXPECT_EQ(CharactersOf(string), u"hi");
    CFRelease(string);
  }
  // Without the external flag the mark is an ordinary character.
  CFStringRef kept = CFStringCreateWithBytes(nullptr, native, 6, kCFStringEncodingUnicode, false);
  // The first two bytes now come through as U+FEFF, giving three units instead of two.
  EXPECT_EQ(CharactersOf(kept), u"\uFEFFhi");
  CFRelease(kept);
}

TEST_F(CFStringRulesTest, MaximumSizeForEncoding) {
  // The worst case per unit is 1 byte in MacRoman, 2 in MacJapanese and UTF-16, and 3 in UTF-8; a
  // surrogate pair takes 4 bytes for its two units, so 3 each still covers it. A negative length,
  // an unknown encoding or a product too large, such as LONG_MAX / 2 times 3, gives kCFNotFound.
  const struct {
    CFIndex length;
    CFStringEncoding encoding;
    CFIndex size;
  } cases[] = {{10, kCFStringEncodingMacRoman, 10},
               {10, kCFStringEncodingMacJapanese, 20},
               {10, kCFStringEncodingUnicode, 20},
               {10, kCFStringEncodingUTF8, 30},
               {0, kCFStringEncodingUTF8, 0},
               {-1, kCFStringEncodingUTF8, kCFNotFound},
               {10, 7, kCFNotFound},
               {LONG_MAX / 2, kCFStringEncodingUTF8, kCFNotFound}};
  for (const auto& c : cases) {
    EXPECT_EQ(CFStringGetMaximumSizeForEncoding(c.length, c.encoding), c.size)
        << c.length << " " << c.encoding;
  }
  EXPECT_EQ(CFStringGetSystemEncoding(), kCFStringEncodingMacRoman);
}

TEST_F(CFStringRulesTest, SystemEncodingFollowsTheSystemScript) {
  // Script 4 has no encoding of its own here and falls back to MacRoman.
  const struct {
    ScriptCode script;
    CFStringEncoding encoding;
  } cases[] = {{0, kCFStringEncodingMacRoman},        {1, kCFStringEncodingMacJapanese},
               {2, kCFStringEncodingMacChineseTrad},  {3, kCFStringEncodingMacKorean},
               {25, kCFStringEncodingMacChineseSimp}, {4, kCFStringEncodingMacRoman}};
  for (const auto& c : cases) {
    sim::WorldConfig config;
    config.systemScript = c.script;
    // The script is part of the world's configuration, so each row starts a new world.
    sim::Reset(config);
    EXPECT_EQ(CFStringGetSystemEncoding(), c.encoding) << c.script;
  }
}

TEST_F(CFStringRulesTest, ConstantsAreSharedImmortalAndSurviveReset) {
  CFStringRef hello = CFSTR("hello");
  EXPECT_EQ(CFSTR("hello"), hello);
  EXPECT_NE(CFSTR("other"), hello);
  // Two releases with no matching retain: an ordinary string would be gone after the first, but a
  // constant ignores them.
  CFRelease(hello);
  CFRelease(hello);
  EXPECT_EQ(CFRetain(hello), hello);
  EXPECT_GT(CFGetRetainCount(hello), 1000);
  EXPECT_EQ(sim::LiveCount(sim::ObjectKind::CFString), 0u);
  sim::Reset();
  EXPECT_EQ(CFSTR("hello"), hello);
  EXPECT_EQ(CharactersOf(hello), u"hello");
  // The bytes of the literal are read as UTF-8, so C3 A9 becomes the single unit U+00E9.
  EXPECT_EQ(CharactersOf(CFSTR("caf\xC3\xA9")), u"caf\u00E9");
}

}  // namespace
