/*
 * Checks font::BreakLines against a table of texts and widths. The start and length of each
 * returned line are turned back into the text they cover, so a case compares line contents, not
 * offsets.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sim_gtest.h>

#include "font/Wrapping.h"

namespace {

// Sim Sans 12: 'a' 6, space 4, '\x4E00' 12.
std::vector<std::u16string> Lines(std::u16string_view text, int64_t width) {
  // Only the unit type changes, so a line's start and length also index text.
  const std::span<const UniChar> units(reinterpret_cast<const UniChar*>(text.data()), text.size());
  std::vector<std::u16string> lines;
  for (const font::Line& line : font::BreakLines(units, width, {font::kSansFamily, 12, normal}))
    lines.emplace_back(text.substr(line.start, line.length));
  return lines;
}

using WrappingTest = sim::SimTest;

TEST_F(WrappingTest, BreakerTable) {
  using L = std::vector<std::u16string>;
  // At width 30 "aaa " takes 3 * 6 + 4 = 22; two more letters would make 34, so the break goes
  // back to the space. At 18 "aaa" fills the line exactly, and the three spaces after it land on
  // neither line.
  const struct {
    std::u16string_view text;
    int64_t width;
    L lines;
  } cases[] = {
      {u"", font::kNoWrap, L{}},
      {u"ab\r\ncd", font::kNoWrap, L{u"ab", u"cd"}},
      {u"ab\n\fcd", font::kNoWrap, L{u"ab", u"cd"}},
      {u"ab\fcd", font::kNoWrap, L{u"ab", u"cd"}},
      {u"ab\f\ncd", font::kNoWrap, L{u"ab", u"", u"cd"}},
      {u"ab\r\rcd", font::kNoWrap, L{u"ab", u"", u"cd"}},
      {u"\ncd\n", font::kNoWrap, L{u"", u"cd"}},
      {u"ab  cd", font::kNoWrap, L{u"ab  cd"}},
      {u"aaa bbb ccc", 30, L{u"aaa ", u"bbb ", u"ccc"}},
      {u"aaa   bbb", 18, L{u"aaa", u"bbb"}},
      {u"aaaaaaaa", 20, L{u"aaa", u"aaa", u"aa"}},
      {u"a aaaaaaaa", 20, L{u"a ", u"aaa", u"aaa", u"aa"}},
      {u"\x4E00\x4E01\x4E02", 30, L{u"\x4E00\x4E01", u"\x4E02"}},
      {u"ab\x4E00"
       u"cd",
       30, L{u"ab\x4E00", u"cd"}},
      {u"abc", 0, L{u"a", u"b", u"c"}},
      {u"a b", -5, L{u"a", u"b"}},
      {u"   ", 0, L{u" "}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text.size() << " units, width " << c.width;
  }
}

}  // namespace
