// The toolkit's wide strings to and from UTF-16, and its owner of Core Foundation strings.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <mac/CoreFoundation.h>
#include <sim/sim.h>
#include <sim_gtest.h>
#include <stdexcept>

#include "toolkit/core/ryx_CFStringHolder.h"
#include "toolkit/core/ryx_WideString.h"

namespace {

// Checks conversion between the toolkit's 32-bit strings and UTF-16, the holder that manages a
// Core Foundation string's reference count, and the decoding of bytes in the application's
// encoding. Buffer conversion is driven by a table of capacities and texts, the holder by retain
// counts and the number of live strings. Output strings are often filled beforehand, so a result
// that is appended or left untouched is noticed.
struct BufferCase {
  const char* name;
  bool nullText;
  std::u32string text;
  // Counted in UTF-16 units including the terminator, so two characters need a capacity of 3.
  int32_t capacity;
  bool fitted;
  std::u16string written;  // up to the terminator; "" with no write at all when capacity < 1
};

// With capacity 2, "ab" is cut to "a" plus the terminator and reported as not fitting. U+1F600
// takes two units: 0xF600 remains after subtracting 0x10000, its upper ten bits give 0xD83D and
// its lower ten 0xDE00.
const BufferCase kBufferCases[] = {
    {"no capacity at all", false, U"ab", INT32_MIN, false, u""},
    {"capacity 0", false, U"ab", 0, false, u""},
    {"only the terminator fits", false, U"ab", 1, false, u""},
    {"cut, but terminated", false, U"ab", 2, false, u"a"},
    {"everything fits", false, U"ab", 3, true, u"ab"},
    {"a null text is empty", true, U"", 1, true, u""},
    {"above U+FFFF a pair", false, U"\U0001F600", 3, true, u"\xD83D\xDE00"},
    {"above U+10FFFF replaced", false, std::u32string(1, char32_t{0x110000}), 2, true, u"\xFFFD"},
};

TEST(WideToUniCharBufferTest, WritesWhatFitsAndAlwaysTerminates) {
  for (const BufferCase& c : kBufferCases) {
    SCOPED_TRACE(c.name);
    // The filler marks untouched units. Eight of them exceed the largest capacity in the table, so
    // the unit just past the limit can be inspected.
    std::u16string buffer(8, u'#');
    const RYX::WideString text = c.text;
    EXPECT_EQ(RYX::WideToUniCharBuffer(c.nullText ? nullptr : &text, c.capacity, buffer.data()),
              c.fitted);
    if (c.capacity < 1) {
      EXPECT_EQ(buffer, std::u16string(8, u'#')) << "nothing written";
    } else {
      EXPECT_EQ(std::u16string(buffer.c_str()), c.written);
      EXPECT_EQ(buffer[static_cast<std::size_t>(c.capacity)], u'#') << "nothing past the capacity";
    }
  }
  const RYX::WideString text = U"ab";
  // Without a buffer the call reports failure, although a capacity of 3 would be enough for the
  // text.
  EXPECT_FALSE(RYX::WideToUniCharBuffer(&text, 3, nullptr));
}

TEST(WideStringTest, UTF16ComesInUnitByUnit) {
  RYX::WideString wide = U"old";
  RYX::UniCharsToWideString(wide, u"a\xD83D\xDE00");
  // The two halves of a pair are stored as separate wide characters and not joined into U+1F600,
  // so the length is 3.
  EXPECT_EQ(wide, (RYX::WideString{U'a', char32_t{0xD83D}, char32_t{0xDE00}}));
  char16_t back[4];
  EXPECT_TRUE(RYX::WideToUniCharBuffer(&wide, 4, back));
  EXPECT_EQ(std::u16string(back), u"a\xD83D\xDE00") << "a pair read unit by unit goes back whole";
  RYX::UniCharsToWideString(wide, nullptr);
  EXPECT_EQ(wide, RYX::EmptyWideString());
}

class CFStringHolderTest : public sim::SimTest {
 protected:
  static std::size_t LiveStrings() { return sim::LiveCount(sim::ObjectKind::CFString); }
  static CFStringRef NewString(const char* text) {
    return CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
  }
};

TEST_F(CFStringHolderTest, HoldsOneReferenceOfItsOwn) {
  const CFStringRef string = NewString("held");
  {
    const RYX::CFStringHolder retained(string);
    // One reference belongs to the test and one to the holder.
    EXPECT_EQ(CFGetRetainCount(string), 2);
    RYX::CFStringHolder copy = retained;
    EXPECT_EQ(CFGetRetainCount(string), 3);
    const RYX::CFStringHolder& same = copy;
    // Assigning a holder to itself must leave the count at 3; the string may not lose a reference
    // on the way.
    copy = same;
    EXPECT_EQ(CFGetRetainCount(string), 3);
    copy.Assign(nullptr);
    EXPECT_EQ(CFGetRetainCount(string), 2);
    EXPECT_TRUE(copy.IsEmpty());
    // An emptied holder returns an empty string instead of null, so the result can be passed on
    // without a check.
    EXPECT_EQ(copy.Get(), CFSTR("")) << "a constant stands for no string";
  }
  EXPECT_EQ(CFGetRetainCount(string), 1);
  CFRelease(string);
}

TEST_F(CFStringHolderTest, AdoptTakesOverTheCallersReference) {
  RYX::CFStringHolder holder;
  const CFStringRef first = NewString("first");
  holder.Adopt(first);
  EXPECT_EQ(CFGetRetainCount(first), 1);
  // The string already held: the caller's extra reference goes, the holder's stays.
  CFRetain(first);
  holder.Adopt(first);
  EXPECT_EQ(CFGetRetainCount(first), 1);
  // The new string's only reference goes to the holder, and the first string is released, leaving
  // one alive.
  holder.Adopt(NewString("second"));
  EXPECT_EQ(LiveStrings(), 1u);
  holder.Adopt(nullptr);
  EXPECT_EQ(LiveStrings(), 0u);
}

TEST_F(CFStringHolderTest, TextsGoInAsUTF16AndComeOutUnitByUnit) {
  const RYX::CFStringHolder fromWide(RYX::WideString(U"a\U0001F600"));
  std::vector<UniChar> units;
  fromWide.GetCharacters(units);
  EXPECT_EQ(units, (std::vector<UniChar>{u'a', 0xD83D, 0xDE00}));
  RYX::WideString wide;
  fromWide.ToWideString(wide);
  EXPECT_EQ(wide, (RYX::WideString{U'a', char32_t{0xD83D}, char32_t{0xDE00}}));

  const char16_t text[] = u"xyz";
  // The length decides how much is taken: two of the three units, "xy".
  const RYX::CFStringHolder fromUnits(text, 2);
  EXPECT_EQ(CFStringGetLength(fromUnits.Get()), 2);
  // A null pointer with a length, a valid pointer with length 0 and the default constructor all
  // have to produce the same empty state.
  for (const RYX::CFStringHolder& none :
       {RYX::CFStringHolder(nullptr, 3), RYX::CFStringHolder(text, 0), RYX::CFStringHolder()}) {
    EXPECT_TRUE(none.IsEmpty());
    wide = U"old";
    none.ToWideString(wide);
    EXPECT_EQ(wide, U"");
  }
}

class ApplicationTextTest : public sim::SimTest {
 protected:
  static std::u16string Converted(const std::string& bytes) {
    std::u16string utf16 = u"old";
    RYX::ApplicationTextToUTF16(bytes.data(), bytes.size(), utf16);
    return utf16;
  }
};

TEST_F(ApplicationTextTest, BytesOfTheApplicationsEncodingBecomeUTF16) {
  EXPECT_EQ(Converted("caf\x8E"), u"caf\u00E9") << "MacRoman";
  EXPECT_EQ(Converted(""), u"");
  sim::SetApplicationTextEncoding(kCFStringEncodingUTF8);
  // One, two and four bytes become one, one and two units, the last being a surrogate pair.
  EXPECT_EQ(Converted("a\xC3\xA9\xF0\x9F\x98\x80"), u"a\u00E9\xD83D\xDE00");
  // Bytes that start no character each become '?'; the characters around them stay.
  EXPECT_EQ(Converted("a\xFF\xFE"
                      "b\xC3"),
            u"a??b?");
  // The first two bytes begin a three-byte character that never finishes. Each is replaced on its
  // own, and the letter after them is kept.
  EXPECT_EQ(Converted("\xE2\x82"
                      "c"),
            u"??c");
}

TEST_F(ApplicationTextTest, AnEncodingCoreFoundationLacksIsAnError) {
  sim::SetApplicationTextEncoding(0x7777);
  try {
    Converted("abc");
    ADD_FAILURE() << "converted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Application encoding is not available");
  }
  // The unavailable encoding is still set, but an empty input succeeds and replaces the old
  // content with nothing.
  EXPECT_EQ(Converted(""), u"") << "nothing to convert";
}

}  // namespace
