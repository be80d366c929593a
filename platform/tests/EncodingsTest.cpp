/*
 * Tests the conversion between bytes and UTF-16 text for Mac Roman, the double-byte scripts,
 * ASCII, UTF-8 and UTF-16. Decode and Encode both return a count of what could not be mapped; a
 * lost byte sequence becomes U+FFFD and a lost character becomes a loss byte, '?' unless the
 * caller names another. The Mac Roman and double-byte codes are swept in full to show that they
 * are distinct and survive the trip back, while tables of cases cover malformed input. ByteTypeAt,
 * which tells the halves of a pair apart, is checked last.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <encodings/Encodings.h>

namespace {

using encodings::Decode;
using encodings::Encode;

constexpr int32_t kDoubleByteScripts[] = {encodings::kJapanese, encodings::kTradChinese,
                                          encodings::kKorean, encodings::kSimpChinese};

// lead and trail are values from 0 to 255. The braces make a string of exactly these two
// characters.
std::string Pair(int lead, int trail) {
  return {static_cast<char>(lead), static_cast<char>(trail)};
}

TEST(MacRomanTest, EveryByteMapsToADistinctCharacterAndBack) {
  // The set proves that no two bytes share a character: an insert that finds its value already
  // there returns false.
  std::set<char16_t> seen;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string bytes(1, static_cast<char>(byte));
    const auto decoded = Decode(bytes, encodings::kMacRoman);
    ASSERT_EQ(decoded.text.size(), 1u);
    EXPECT_EQ(decoded.unmappable, 0u);
    EXPECT_TRUE(seen.insert(decoded.text[0]).second) << "byte " << byte;
    const auto encoded = Encode(decoded.text, encodings::kMacRoman);
    EXPECT_EQ(encoded.bytes, bytes);
    EXPECT_EQ(encoded.unmappable, 0u);
  }
}

TEST(MacRomanTest, HighHalfSpotChecks) {
  const struct {
    uint8_t byte;
    char16_t unit;
  } cases[] = {{0x80, 0x00C4}, {0x8E, 0x00E9}, {0xA5, 0x2022}, {0xA8, 0x00AE}, {0xAA, 0x2122},
               {0xB9, 0x03C0}, {0xC9, 0x2026}, {0xCA, 0x00A0}, {0xD0, 0x2013}, {0xD2, 0x201C},
               {0xDB, 0x20AC}, {0xDE, 0xFB01}, {0xF0, 0xF8FF}, {0xF5, 0x0131}, {0xFF, 0x02C7}};
  for (const auto& c : cases) {
    EXPECT_EQ(Decode(std::string(1, static_cast<char>(c.byte)), encodings::kMacRoman).text,
              std::u16string(1, c.unit))
        << std::hex << int{c.byte};
  }
}

TEST(MacRomanTest, UnmappableCharactersBecomeTheLossByte) {
  const auto encoded = Encode(u"a\u4E00b\U0001F600", encodings::kMacRoman, '*');
  EXPECT_EQ(encoded.bytes, "a*b*");  // the surrogate pair is one character
  EXPECT_EQ(encoded.unmappable, 2u);
  EXPECT_FALSE(encodings::CanEncode(u"\u00E9\u4E00", encodings::kMacRoman));
  EXPECT_TRUE(encodings::CanEncode(u"\u00E9\u20AC", encodings::kMacRoman));
}

TEST(DoubleByteTest, EveryPairMapsToADistinctCharacterAndBack) {
  for (const int32_t script : kDoubleByteScripts) {
    std::set<char16_t> seen;
    for (int lead = 0; lead < 256; ++lead) {
      if (!encodings::IsLeadByte(script, lead)) continue;
      for (int trail = 0; trail < 256; ++trail) {
        if (!encodings::IsTrailByte(script, trail)) continue;
        const std::string pair = Pair(lead, trail);
        const auto decoded = Decode(pair, script);
        ASSERT_EQ(decoded.text.size(), 1u);
        ASSERT_EQ(decoded.unmappable, 0u);
        const char16_t unit = decoded.text[0];
        EXPECT_LT(unit, 0xFFFD);
        // Nothing may land from U+9FFF to U+F8FF, which takes in the surrogates and the private
        // use area. Hangul syllables, U+AC00 to U+D7A3, lie in that range too, so the Korean pairs
        // must not decode to them.
        EXPECT_FALSE(unit >= 0x9FFF && unit < 0xF900) << std::hex << lead << trail;
        ASSERT_TRUE(seen.insert(unit).second)
            << "script " << script << " pair " << std::hex << lead << " " << trail;
        ASSERT_EQ(Encode(decoded.text, script).bytes, pair);
      }
    }
  }
}

TEST(DoubleByteTest, SingleBytesKeepAsciiAndHalfWidthKatakana) {
  for (const int32_t script : kDoubleByteScripts) {
    for (int byte = 0; byte < 256; ++byte) {
      if (encodings::IsLeadByte(script, byte)) continue;
      const auto decoded = Decode(std::string(1, static_cast<char>(byte)), script);
      ASSERT_EQ(decoded.text.size(), 1u);
      // Starts as the replacement character and is overwritten for the bytes that have a meaning.
      // In Japanese, 0xA1 to 0xDF map in order, so 0xDF gives 0xFF61 + 0x3E = U+FF9F.
      char16_t expected = 0xFFFD;
      if (byte < 0x80) expected = byte;
      if (script == encodings::kJapanese && byte >= 0xA1 && byte <= 0xDF) {
        expected = 0xFF61 + (byte - 0xA1);
      }
      EXPECT_EQ(decoded.text[0], expected) << "script " << script << " byte " << byte;
      EXPECT_EQ(decoded.unmappable, expected == 0xFFFD ? 1u : 0u);
    }
  }
}

TEST(DoubleByteTest, BrokenPairsDecodeToOneReplacementEach) {
  // A bad pair uses up both of its bytes: the 'A' after 0xB0 and the 0x7F after 0x81 vanish into
  // one U+FFFD, and decoding resumes at the next byte. The literals are split because A, b and c
  // would be read as further digits of the hex escape.
  const struct {
    int32_t script;
    std::string bytes;
    std::u16string text;
    std::size_t unmappable;
  } cases[] = {
      {encodings::kJapanese, "a\x82", u"a\uFFFD", 1},  // lone final lead byte
      {encodings::kKorean, "\xB0", u"\uFFFD", 1},
      {encodings::kKorean,
       "\xB0"
       "A"
       "b",
       u"\uFFFD"
       "b",
       1},  // 'A' is no Korean trail byte
      {encodings::kJapanese,
       "\x81\x7F"
       "c",
       u"\uFFFD"
       "c",
       1},
      {encodings::kTradChinese, "\xA1\x41\xFF", u"\uFF0C\uFFFD", 1},
  };
  for (const auto& c : cases) {
    const auto decoded = Decode(c.bytes, c.script);
    EXPECT_EQ(decoded.text, c.text) << c.script;
    EXPECT_EQ(decoded.unmappable, c.unmappable) << c.script;
  }
}

// Every code the full-width number tables of the system name, with the character it stands for.
TEST(DoubleByteTest, OverrideTableCoversTheFullWidthNumberCodes) {
  // The scripts are written as their Mac numbers: 1 Japanese, 2 Traditional Chinese, 3 Korean, 25
  // Simplified Chinese. The digits are given by their ends, as in Japanese, where 0x824F is zero
  // and 0x8258, nine codes on, is nine.
  const struct {
    int32_t script;
    uint16_t code;
    char16_t unit;
  } cases[] = {
      {1, 0x824F, 0xFF10},  {1, 0x8258, 0xFF19},  {1, 0x8141, 0x3001},  {1, 0x8142, 0x3002},
      {1, 0x8143, 0xFF0C},  {1, 0x8144, 0xFF0E},  {1, 0x817B, 0xFF0B},  {1, 0x817C, 0xFF0D},
      {1, 0x8196, 0xFF0A},  {1, 0x817E, 0x00D7},  {1, 0x815E, 0xFF0F},  {1, 0x8180, 0x00F7},
      {1, 0x8140, 0x3000},  {2, 0xA2AF, 0xFF10},  {2, 0xA2B8, 0xFF19},  {2, 0xA143, 0x3002},
      {2, 0xA141, 0xFF0C},  {2, 0xA1CF, 0xFF0B},  {2, 0xA1D0, 0xFF0D},  {2, 0xA1AF, 0xFF0A},
      {2, 0xA1FE, 0xFF0F},  {2, 0xA140, 0x3000},  {3, 0xA3B0, 0xFF10},  {3, 0xA3B9, 0xFF19},
      {3, 0xA3AC, 0xFF0C},  {3, 0xA3AE, 0xFF0E},  {3, 0xA3AB, 0xFF0B},  {3, 0xA3AD, 0xFF0D},
      {3, 0xA3AA, 0xFF0A},  {3, 0xA3AF, 0xFF0F},  {3, 0xA1A1, 0x3000},  {25, 0xA3B0, 0xFF10},
      {25, 0xA3B9, 0xFF19}, {25, 0xA3AC, 0xFF0C}, {25, 0xA1A2, 0x3001}, {25, 0xA1A3, 0x3002},
      {25, 0xA3AB, 0xFF0B}, {25, 0xA3AD, 0xFF0D}, {25, 0xA3AA, 0xFF0A}, {25, 0xA1C1, 0x00D7},
      {25, 0xA1C2, 0x00F7}, {25, 0xA1A1, 0x3000},
  };
  for (const auto& c : cases) {
    const std::string pair = Pair(c.code >> 8, c.code & 0xFF);
    EXPECT_EQ(Decode(pair, c.script).text, std::u16string(1, c.unit))
        << "script " << c.script << " code " << std::hex << c.code;
    EXPECT_EQ(Encode(std::u16string(1, c.unit), c.script).bytes, pair);
  }
}

TEST(DoubleByteTest, FullWidthAsciiPunctuationDigitsAndIdeographicSpaceEncodeAsPairs) {
  std::u16string units = u"\u3000";
  // U+FF01 to U+FF5E holds 94 characters. Leaving out the 52 letters and adding the ideographic
  // space gives 43 units, each of which must encode in all four scripts.
  for (char16_t unit = 0xFF01; unit <= 0xFF5E; ++unit) {
    const bool letter = (unit >= 0xFF21 && unit <= 0xFF3A) || (unit >= 0xFF41 && unit <= 0xFF5A);
    if (!letter) units.push_back(unit);
  }
  for (const int32_t script : kDoubleByteScripts) {
    for (const char16_t unit : units) {
      const auto encoded = Encode(std::u16string(1, unit), script);
      // A lost character would give the one-byte '?', so the length alone shows that a pair was
      // found.
      ASSERT_EQ(encoded.bytes.size(), 2u)
          << "script " << script << " unit " << std::hex << int{unit};
      EXPECT_TRUE(encodings::IsLeadByte(script, static_cast<uint8_t>(encoded.bytes[0])));
      EXPECT_EQ(Decode(encoded.bytes, script).text, std::u16string(1, unit));
    }
  }
}

TEST(DoubleByteTest, IdeographOfAnOverriddenPairHasNoMapping) {
  // Korean pair 0xA3B0 is the full-width zero, so the ideograph its index would give is free.
  const char16_t ideograph = 0x4E00 + (0xA3 - 0xA1) * 94 + (0xB0 - 0xA1);
  // The index is 2 * 94 + 15 = 203, which makes the ideograph U+4ECB. Were it encoded as 0xA3B0,
  // it would decode as U+FF10, so it must be lost instead.
  const auto encoded = Encode(std::u16string(1, ideograph), encodings::kKorean);
  EXPECT_EQ(encoded.bytes, "?");
  EXPECT_EQ(encoded.unmappable, 1u);
}

TEST(UTF8Test, DecodesWellFormedTextAndReplacesEachIllFormedSequence) {
  // Bytes that begin a valid sequence but stop short share one U+FFFD, as 0xE2 0x82 does. Bytes
  // that cannot belong to a valid sequence are replaced one by one, so 0xC0 0x80 gives two and the
  // encoded surrogate gives three.
  const struct {
    std::string bytes;
    std::u16string text;
    std::size_t unmappable;
  } cases[] = {
      {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", u"a\u00E9\u20AC\U0001F600", 0},
      {"\xC0\x80", u"\uFFFD\uFFFD", 2},                      // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", 3},            // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", 4},  // above U+10FFFF
      {"\xE2\x82"
       "a",
       u"\uFFFD"
       "a",
       1},                         // cut short
      {"\xE2\x82", u"\uFFFD", 1},  // cut short by the end
      {"\x80z", u"\uFFFDz", 1},    // stray continuation byte
  };
  for (const auto& c : cases) {
    const auto decoded = Decode(c.bytes, encodings::kUTF8);
    EXPECT_EQ(decoded.text, c.text) << testing::PrintToString(c.bytes);
    EXPECT_EQ(decoded.unmappable, c.unmappable) << testing::PrintToString(c.bytes);
  }
}

TEST(UTF8Test, EncodesPairsAndLosesLoneSurrogates) {
  const std::u16string text = u"a\u00E9\u20AC\U0001F600";
  EXPECT_EQ(Encode(text, encodings::kUTF8).bytes, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  const std::u16string lone = {u'x', char16_t{0xD800}, u'y', char16_t{0xDC00}};
  const auto encoded = Encode(lone, encodings::kUTF8);
  EXPECT_EQ(encoded.bytes, "x?y?");
  EXPECT_EQ(encoded.unmappable, 2u);
}

TEST(UTF16Test, NativeUnitsRoundTripAndALoneFinalByteIsReplaced) {
  // The lone 0xD800 comes through unchanged here, whereas UTF-8 loses it.
  const std::u16string text = {u'A', char16_t{0xD800}, char16_t{0x4E00}};
  const auto encoded = Encode(text, encodings::kUnicode);
  EXPECT_EQ(encoded.bytes.size(), 6u);
  EXPECT_EQ(Decode(encoded.bytes, encodings::kUnicode).text, text);
  // The added byte is the seventh, half a unit, and becomes one U+FFFD.
  const auto decoded = Decode(encoded.bytes + "x", encodings::kUnicode);
  EXPECT_EQ(decoded.text, text + u"\uFFFD");
  EXPECT_EQ(decoded.unmappable, 1u);
}

TEST(EncodingsTest, AsciiAndUnknownEncodings) {
  EXPECT_EQ(Decode("a\x80", encodings::kASCII).text, u"a\uFFFD");
  EXPECT_EQ(Encode(u"a\u00E9", encodings::kASCII).bytes, "a?");
  EXPECT_FALSE(encodings::IsKnownEncoding(7));
  const auto decoded = Decode("ab", 7);
  EXPECT_EQ(decoded.text, u"\uFFFD\uFFFD");
  EXPECT_EQ(decoded.unmappable, 2u);
  EXPECT_EQ(Encode(u"ab", 7, '#').bytes, "##");
}

TEST(EncodingsTest, MaxBytesPerUnit) {
  // UTF-8 needs 3 and not 4: a four-byte character takes up two UTF-16 units, which comes to 2
  // bytes per unit, while U+20AC takes 3 bytes for one.
  const struct {
    int32_t encoding;
    std::size_t bytes;
  } cases[] = {{encodings::kMacRoman, 1},    {encodings::kASCII, 1},   {encodings::kJapanese, 2},
               {encodings::kSimpChinese, 2}, {encodings::kUnicode, 2}, {encodings::kUTF8, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(encodings::MaxBytesPerUnit(c.encoding), c.bytes);
}

TEST(ByteTypeTest, ScansPairsFromTheStart) {
  // -1 marks a lead byte, 1 a trail byte and 0 a byte on its own. The scan has to begin at the
  // start of the text, since a value can be either half: in 0x81 0x81 0x81 the middle byte is a
  // trail and the last one a lead.
  const struct {
    int32_t script;
    std::string text;
    std::vector<int> types;
  } cases[] = {
      {encodings::kJapanese,
       "a\x82\x4F"
       "b",
       {0, -1, 1, 0}},
      {encodings::kJapanese, "\xB1\x82", {0, -1}},          // katakana, then a lone lead byte
      {encodings::kJapanese, "\x81\x81\x81", {-1, 1, -1}},  // a lead byte as a last byte
      {encodings::kKorean,
       "\xB0"
       "A"
       "\xB0",
       {-1, 1, -1}},  // the pair takes any byte
      {encodings::kTradChinese, "\x81\x40\xFF", {-1, 1, 0}},
      {encodings::kSimpChinese, "\xF8\xA1", {0, -1}},  // 0xF8 is above the lead bytes
      {encodings::kMacRoman, "\x82\x4F", {0, 0}},
  };
  for (const auto& c : cases) {
    for (std::size_t offset = 0; offset < c.text.size(); ++offset) {
      EXPECT_EQ(encodings::ByteTypeAt(c.text, offset, c.script), c.types[offset])
          << "script " << c.script << " offset " << offset;
    }
    // The position just past the text may be asked for and answers 0.
    EXPECT_EQ(encodings::ByteTypeAt(c.text, c.text.size(), c.script), 0);
  }
}

}  // namespace
