/*
 * Checks how CF strings are compared and how they are written out as encoded bytes or as Pascal
 * strings. Most tests run a table: each row becomes a fresh string, goes through one call, and has
 * its result and output compared with the row. Output buffers are filled with 0xEE first, so a
 * write past the reported end shows up. The remaining tests cover a range outside the string and
 * which encodings are available.
 */
#include <string>
#include <vector>

#include <mac/CoreFoundation.h>
#include <sim_gtest.h>

namespace {

class CFStringConvertTest : public sim::SimTest {
 protected:
  // The length is passed in UTF-16 units, so a character outside the basic plane counts as 2. The
  // caller owns the string returned.
  static CFStringRef NewString(std::u16string_view text) {
    return CFStringCreateWithCharacters(nullptr, reinterpret_cast<const UniChar*>(text.data()),
                                        static_cast<CFIndex>(text.size()));
  }
};

TEST_F(CFStringConvertTest, ComparesByUnitFoldingOnlyASCIIAndLatin1Case) {
  // Without flags the raw units decide: 'B' is 0x42 and 'a' is 0x61, so "B" sorts first. With case
  // folded, 'b' comes after 'a' and the order flips. U+00D7 and U+00F7 lie 0x20 apart just as
  // Latin-1 letter pairs do, so folding by that distance alone would wrongly make them equal.
  const struct {
    std::u16string a;
    std::u16string b;
    CFStringCompareFlags flags;
    CFComparisonResult result;
  } cases[] = {
      {u"abc", u"abd", 0, kCFCompareLessThan},
      {u"abc", u"ab", 0, kCFCompareGreaterThan},
      {u"", u"", 0, kCFCompareEqualTo},
      {u"B", u"a", 0, kCFCompareLessThan},  // by unit: 'B' comes before 'a'
      {u"B", u"a", kCFCompareCaseInsensitive, kCFCompareGreaterThan},
      {u"Hello", u"hELLO", 0, kCFCompareLessThan},
      {u"Hello", u"hELLO", kCFCompareCaseInsensitive, kCFCompareEqualTo},
      {u"\u00C9COLE", u"\u00E9cole", kCFCompareCaseInsensitive, kCFCompareEqualTo},
      {u"\u00DE", u"\u00FE", kCFCompareCaseInsensitive, kCFCompareEqualTo},
      // The multiplication sign is no capital of the division sign.
      {u"\u00D7", u"\u00F7", kCFCompareCaseInsensitive, kCFCompareLessThan},
      // Greek letters are not folded.
      {u"\u03A9", u"\u03C9", kCFCompareCaseInsensitive, kCFCompareLessThan},
      {u"\uFFFF", u"\U0001F600", 0, kCFCompareGreaterThan},  // 0xFFFF above a high surrogate
  };
  for (const auto& c : cases) {
    CFStringRef a = NewString(c.a);
    CFStringRef b = NewString(c.b);
    EXPECT_EQ(CFStringCompare(a, b, c.flags), c.result)
        << std::string(c.a.begin(), c.a.end()) << " flags " << c.flags;
    // The results are -1, 0 and 1, so swapping the operands must negate them.
    EXPECT_EQ(CFStringCompare(b, a, c.flags), -c.result);
    CFRelease(a);
    CFRelease(b);
  }
}

TEST_F(CFStringConvertTest, GetBytesStopsOrReplacesAtUnmappableCharactersAndAtTheBufferEnd) {
  const struct {
    const char* name;
    std::u16string text;
    CFRange range;
    CFStringEncoding encoding;
    // Zero stops the conversion at the first character that does not map; any other value is
    // written in its place.
    UInt8 lossByte;
    bool external;
    // The capacity the call is told about, which may be less than the 16 bytes really allocated.
    CFIndex room;
    // The units of the string consumed, not the bytes written. In the full-buffer row, 'A' takes 1
    // byte and U+00E9 takes 2; U+4E2D would need 3 more, making 6 with only 5 allowed, so the
    // answer is 2 characters and 3 bytes. A surrogate pair counts as 2, or 0 when its 4 bytes do
    // not fit.
    CFIndex characters;
    std::string bytes;
  } cases[] = {
      {"MacRoman stops",
       u"A\u00E9\u4E2Dz",
       {0, 4},
       kCFStringEncodingMacRoman,
       0,
       false,
       16,
       2,
       "A\x8E"},
      {"MacRoman replaces",
       u"A\u00E9\u4E2Dz",
       {0, 4},
       kCFStringEncodingMacRoman,
       '?',
       false,
       16,
       4,
       "A\x8E?z"},
      {"ASCII stops", u"A\u00E9", {0, 2}, kCFStringEncodingASCII, 0, false, 16, 1, "A"},
      {"UTF-8",
       u"A\u00E9\u4E2D",
       {0, 3},
       kCFStringEncodingUTF8,
       0,
       false,
       16,
       3,
       "A\xC3\xA9\xE4\xB8\xAD"},
      {"UTF-8 full buffer",
       u"A\u00E9\u4E2D",
       {0, 3},
       kCFStringEncodingUTF8,
       0,
       false,
       5,
       2,
       "A\xC3\xA9"},
      {"a pair goes whole", u"\U0001F600", {0, 2}, kCFStringEncodingUTF8, 0, false, 3, 0, ""},
      {"a pair", u"\U0001F600", {0, 2}, kCFStringEncodingUTF8, 0, false, 4, 2, "\xF0\x9F\x98\x80"},
      {"a lone surrogate", u"\U0001F600", {1, 1}, kCFStringEncodingUTF8, '?', false, 4, 1, "?"},
      {"a range", u"A\u00E9\u4E2D", {1, 1}, kCFStringEncodingMacRoman, 0, false, 16, 1, "\x8E"},
      {"UTF-16",
       u"hi",
       {0, 2},
       kCFStringEncodingUnicode,
       0,
       false,
       16,
       2,
       std::string("h\0i\0", 4)},
      {"UTF-16 with a mark",
       u"hi",
       {0, 2},
       kCFStringEncodingUnicode,
       0,
       true,
       16,
       2,
       std::string("\xFF\xFEh\0i\0", 6)},
      {"no room for the mark", u"hi", {0, 2}, kCFStringEncodingUnicode, 0, true, 1, 0, ""},
      {"an unknown encoding", u"hi", {0, 2}, 0x7FFF, '?', false, 16, 0, ""},
  };
  for (const auto& c : cases) {
    CFStringRef string = NewString(c.text);
    // The longest expected output is 6 bytes, so there is always a filler byte after it to look
    // at.
    std::vector<UInt8> buffer(16, 0xEE);
    CFIndex used = -1;
    EXPECT_EQ(CFStringGetBytes(string, c.range, c.encoding, c.lossByte, c.external, buffer.data(),
                               c.room, &used),
              c.characters)
        << c.name;
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + used), c.bytes) << c.name;
    // The first byte after the reported output must still hold the filler.
    EXPECT_EQ(buffer[static_cast<std::size_t>(used)], 0xEE) << c.name;
    // Without a buffer the size is reported whatever the room.
    CFIndex needed = -1;
    CFStringGetBytes(string, c.range, c.encoding, c.lossByte, c.external, nullptr, 0, &needed);
    // Only rows with the full room list the complete output. In the others the bytes may be cut
    // short by the room, while the size asked for without a buffer is not.
    if (c.room == 16) {
      EXPECT_EQ(needed, static_cast<CFIndex>(c.bytes.size())) << c.name;
    }
    CFRelease(string);
  }
}

TEST_F(CFStringConvertTest, GetBytesOutsideTheStringIsMisuse) {
  CFStringRef string = NewString(u"abc");
  UInt8 buffer[8] = {};
  // Starting at -1 shows that the refused call itself sets the count to 0.
  CFIndex used = -1;
  {
    sim::ExpectMisuse expect("CFStringGetBytes", "bad argument");
    // The range starts inside the three-character string but ends at 4, one past its end.
    EXPECT_EQ(CFStringGetBytes(string, CFRangeMake(2, 2), kCFStringEncodingASCII, 0, false, buffer,
                               sizeof buffer, &used),
              0);
  }
  EXPECT_EQ(used, 0);
  CFRelease(string);
}

TEST_F(CFStringConvertTest, TheKnownEncodingsAreAvailable) {
  for (const CFStringEncoding encoding :
       {kCFStringEncodingMacRoman, kCFStringEncodingMacJapanese, kCFStringEncodingMacKorean,
        kCFStringEncodingUnicode, kCFStringEncodingASCII, kCFStringEncodingUTF8}) {
    EXPECT_TRUE(CFStringIsEncodingAvailable(encoding)) << encoding;
  }
  for (const CFStringEncoding encoding : {CFStringEncoding{4}, CFStringEncoding{0x7FFF}}) {
    EXPECT_FALSE(CFStringIsEncodingAvailable(encoding)) << encoding;
  }
}

}  // namespace

namespace {

// A length-prefixed copy holds at most 255 bytes and must fit the buffer with its length byte.
TEST_F(CFStringConvertTest, PascalStringsFitInTwoHundredFiftyFiveBytesAndTheBuffer) {
  // The buffer needs one byte more than the text: 255 bytes fit exactly in 256, the empty string
  // needs 1, and "abc" needs 4, so 3 is refused. The 256-byte row has ample room in 300 and fails
  // only because the length byte cannot hold 256.
  const struct {
    const char* name;
    std::u16string text;
    CFIndex bufferSize;
    bool copied;
    std::string bytes;
  } cases[] = {
      {"plain", u"Caf\u00E9", 256, true, "Caf\x8E"},
      {"empty", u"", 1, true, ""},
      {"255 bytes", std::u16string(255, u'a'), 256, true, std::string(255, 'a')},
      {"256 bytes", std::u16string(256, u'a'), 300, false, ""},
      {"no room for the length byte", u"abc", 3, false, ""},
      {"unmappable", u"\u4E00", 256, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CFStringRef string = NewString(c.text);
    std::vector<unsigned char> buffer(static_cast<std::size_t>(c.bufferSize), 0xEE);
    EXPECT_EQ(CFStringGetPascalString(string, buffer.data(), c.bufferSize,
                                      kCFStringEncodingMacRoman) != 0,
              c.copied);
    // After a refusal the buffer's contents are not examined, so these rows promise nothing about
    // them.
    if (c.copied) {
      // The first byte is the length and the text follows it without a terminator; for "Caf\x8E"
      // that byte is 4.
      EXPECT_EQ(std::string(buffer.begin() + 1, buffer.begin() + 1 + buffer[0]), c.bytes);
    }
    CFRelease(string);
  }
}

}  // namespace
