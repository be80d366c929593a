/*
 * Checks the zero-terminated UTF-16 counterparts of the C string functions, including their
 * answers to null strings. Destinations start out filled with a marker unit, so a missing zero or
 * a write beyond the permitted length shows in the comparison. Bounded copying and appending
 * differ in one point that callers must know: only appending guarantees a terminator.
 */
#include "frame/UniStr.h"

#include <string>

#include <gtest/gtest.h>

namespace {

constexpr char16_t kFill = u'#';

TEST(UniStrTest, LengthAndCopy) {
  EXPECT_EQ(UniStrLen(u""), 0u);
  EXPECT_EQ(UniStrLen(u"ab\u4E00"), 3u);
  EXPECT_EQ(UniStrLen(nullptr), 0u);

  char16_t dest[6] = {kFill, kFill, kFill, kFill, kFill, kFill};
  EXPECT_EQ(UniStrCpy(dest, u"ab\uFFFF"), dest);
  // The length is given because the constructor would otherwise stop at the embedded zero. The
  // five units are the text, its terminator and one marker that must survive.
  EXPECT_EQ(std::u16string(dest, 5), std::u16string(u"ab\uFFFF\0#", 5));
  UniStrCpy(dest, nullptr);
  EXPECT_EQ(dest[0], 0);
  EXPECT_EQ(UniStrCpy(nullptr, u"a"), nullptr);
}

struct NCpyCase {
  const char16_t* src;
  int32_t n;
  std::u16string expected;  // the whole 6-unit buffer afterwards
};

TEST(UniStrTest, NCpyZeroFillsShortSourcesAndLeavesLongOnesUnterminated) {
  // With n = 5, "abc" gives three units and two zeros; with n = 3 no room is left for a zero. An n
  // of zero or less writes nothing.
  const NCpyCase cases[] = {
      {u"abc", 5, std::u16string(u"abc\0\0#", 6)},
      {u"abc", 3, u"abc###"},
      {u"abcdef", 4, u"abcd##"},
      {u"", 2, std::u16string(u"\0\0####", 6)},
      {u"abc", 0, u"######"},
      {u"abc", -3, u"######"},
  };
  for (const NCpyCase& c : cases) {
    char16_t dest[6] = {kFill, kFill, kFill, kFill, kFill, kFill};
    EXPECT_EQ(UniStrNCpy(dest, c.src, c.n), dest);
    EXPECT_EQ(std::u16string(dest, 6), c.expected) << "n = " << c.n;
  }
}

struct NCatCase {
  const char16_t* src;
  int32_t n;
  std::u16string expected;  // the whole 7-unit buffer afterwards
};

TEST(UniStrTest, NCatAlwaysTerminates) {
  // n limits the units taken from src and the terminator comes on top: "ab" plus two units of
  // "cde" fills five units, so the destination needs its length + n + 1.
  const NCatCase cases[] = {
      {u"cde", 2, std::u16string(u"abcd\0##", 7)},
      {u"c", 4, std::u16string(u"abc\0###", 7)},
      {u"cde", 0, std::u16string(u"ab\0####", 7)},
      {nullptr, 3, std::u16string(u"ab\0####", 7)},
  };
  for (const NCatCase& c : cases) {
    char16_t dest[7] = {u'a', u'b', 0, kFill, kFill, kFill, kFill};
    EXPECT_EQ(UniStrNCat(dest, c.src, c.n), dest);
    EXPECT_EQ(std::u16string(dest, 7), c.expected) << "n = " << c.n;
  }
}

TEST(UniStrTest, CmpAnswersTheDifferenceOfTheFirstUnequalUnits) {
  // Units count as unsigned and are widened before subtracting, so 0xFFFF against "a" gives 65438,
  // not a negative number. A shorter string ends with its zero against the other's unit, and null
  // compares as empty.
  const struct {
    const char16_t* a;
    const char16_t* b;
    int32_t expected;
  } cases[] = {
      {u"abc", u"abc", 0},
      {u"abd", u"abc", 1},
      {u"ab", u"abc", -u'c'},
      {u"\uFFFF", u"a", 0xFFFF - u'a'},
      {u"a", u"\uFFFF", u'a' - 0xFFFF},
      {nullptr, u"", 0},
      {u"", nullptr, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UniStrCmp(c.a, c.b), c.expected);
}

}  // namespace
