/*
 * Checks the conversion of UTF-32 text to UTF-16, once into a buffer of fixed capacity, where cuts
 * are reported and pairs stay whole, and once into a string that is replaced.
 */
#include "frame/WideStrings.h"

#include <string>

#include <gtest/gtest.h>

using ZEKSpace::CopyWideToUniString;
using ZEKSpace::CopyWideToUTF16Buffer;

namespace {

struct BufferCase {
  std::u32string wide;
  // Counts UTF-16 units including the terminator, so "abc" fits in 4 and is cut to "ab" in 3.
  uint32_t capacity;
  std::u16string copied;
  bool fitted;
};

const BufferCase kBufferCases[] = {
    {U"abc", 4, u"abc", true},
    {U"abc", 3, u"ab", false},
    {U"abc", 1, u"", false},
    {U"", 1, u"", true},
    {U"\U0001F600", 3, u"\xD83D\xDE00", true},
    {U"\U0001F600", 2, u"", false},  // a pair is never split
    {U"a\U0001F600b", 4, u"a\xD83D\xDE00", false},
    {U"\U0010FFFF", 3, u"\xDBFF\xDFFF", true},
    {U"\xFFFF", 2, u"\xFFFF", true},
    // Surrogates read unit by unit go back as they came; beyond U+10FFFF nothing is valid.
    {std::u32string{char32_t{0xD83D}, char32_t{0xDE00}, char32_t{0x110000}}, 4,
     u"\xD83D\xDE00\xFFFD", true},
    {std::u32string{char32_t{0xDC00}, char32_t{0xD800}}, 3, u"\xDC00\xD800", true},
};

TEST(WideStringsTest, BufferCopiesAreAlwaysTerminatedAndReportCuts) {
  for (const BufferCase& c : kBufferCases) {
    SCOPED_TRACE(testing::PrintToString(c.copied));
    // One unit more than the function is told about, as a guard that must keep its marker.
    std::u16string buffer(c.capacity + 1, u'#');
    EXPECT_EQ(CopyWideToUTF16Buffer(c.wide, buffer.data(), c.capacity), c.fitted);
    // Reads up to the first zero, so a missing terminator would bring markers into the result.
    EXPECT_EQ(std::u16string(buffer.c_str()), c.copied);
    EXPECT_EQ(buffer[c.capacity], u'#');  // nothing written past the capacity
  }
}

TEST(WideStringsTest, NoBufferOrNoCapacityWritesNothing) {
  char16_t unit = u'#';
  EXPECT_FALSE(CopyWideToUTF16Buffer(U"a", &unit, 0));
  EXPECT_EQ(unit, u'#');
  EXPECT_FALSE(CopyWideToUTF16Buffer(U"a", nullptr, 4));
}

TEST(WideStringsTest, UniStringCopyReplacesTheText) {
  // Longer than the new text, so any remainder of it would show.
  std::u16string text = u"old text";
  CopyWideToUniString(U"a\U0001F600", text);
  EXPECT_EQ(text, u"a\xD83D\xDE00");
  CopyWideToUniString(U"", text);
  EXPECT_EQ(text, u"");
}

}  // namespace
