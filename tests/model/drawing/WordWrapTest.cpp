// Word-wrapped text: the lines both breakers take, and termination for any width and height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingDrawer.h"

namespace {

// 10 glyphs of 6 pixels to a line; baselines 9, 21, 33, ...
constexpr ZEKRect kRect{0, 0, 100, 60};

// Runs wrapped drawing on a new RecordingDrawer and returns the texts it received, one string for
// each line that drew something. The tables compare these lines for 8-bit and UTF-16 text, whose
// breakers follow different rules, and the later tests check baselines and odd sizes. A blank line
// draws no text, so it shows up only as a gap between baselines.
std::vector<std::string> NarrowLines(const std::string& text, const ZEKRect& rect = kRect,
                                     int32_t lineHeight = 12) {
  RecordingDrawer drawer;
  // Changes only the step between lines. The ascent stays 9, so the first baseline does not move.
  drawer.metrics.height = lineHeight;
  drawer.DrawTextWrapped(rect, ZEKString(text.c_str()));
  std::vector<std::string> lines;
  for (const RecordedText& text : drawer.texts)
    lines.push_back(text.narrow);
  return lines;
}

std::vector<std::u16string> WideLines(const std::u16string& text, const ZEKRect& rect = kRect) {
  RecordingDrawer drawer;
  drawer.DrawTextWrapped(rect, ZEKString(text.c_str()));
  std::vector<std::u16string> lines;
  for (const RecordedText& text : drawer.texts)
    lines.push_back(text.wide);
  return lines;
}

using Narrow = std::vector<std::string>;
using Wide = std::vector<std::u16string>;

// Spaces at a break stay with the line as far as they fit: "abcdefgh" takes two of its four to
// reach ten glyphs, and the other two are dropped. CR, LF and CR LF each end a line, but a form
// feed is ordinary text here. An empty text draws nothing.
TEST(WordWrap, NarrowBreakerTable) {
  struct Case {
    std::string text;
    Narrow lines;
  };
  const Case cases[] = {
      {"ab\r\ncd\nef", {"ab", "cd", "ef"}},
      {"ab\rcd", {"ab", "cd"}},
      {"one two three four", {"one two ", "three four"}},
      {"abc   def", {"abc   def"}},
      {"abcdefgh    xyz", {"abcdefgh  ", "xyz"}},
      // A word wider than the line stays whole.
      {"abcdefghijklmnop xy", {"abcdefghijklmnop", "xy"}},
      {"\f\f\f", {"\f\f\f"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NarrowLines(c.text), c.lines);
  }
}

// Unlike the 8-bit breaker, this one ends a line at a form feed and cuts a long word after ten
// units. The run of eleven ideographs has no spaces and still breaks after the tenth.
TEST(WordWrap, WideBreakerTable) {
  struct Case {
    std::u16string text;
    Wide lines;
  };
  const Case cases[] = {
      {u"ab\r\ncd", {u"ab", u"cd"}},
      {u"ab\ncd\fef", {u"ab", u"cd", u"ef"}},
      {u"ab\n\fcd", {u"ab", u"cd"}},
      {u"one two three four", {u"one two ", u"three four"}},
      // A word wider than the line is cut to it.
      {u"abcdefghijklmnop", {u"abcdefghij", u"klmnop"}},
      // Units from U+1100 on stand alone.
      {u"\u4E00\u4E01\u4E02\u4E03\u4E04\u4E05\u4E06\u4E07\u4E08\u4E09\u4E0A",
       {u"\u4E00\u4E01\u4E02\u4E03\u4E04\u4E05\u4E06\u4E07\u4E08\u4E09", u"\u4E0A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    EXPECT_EQ(WideLines(c.text), c.lines);
  }
}

TEST(WordWrap, LinesStepDownByTheFontHeightAndStopAtTheBottom) {
  RecordingDrawer drawer;
  drawer.DrawTextWrapped({5, 7, 30, 67}, ZEKString("a\nb\nc\nd"));
  // Baselines fall at 5 + 9 = 14 and then 26. The third would be at 38, below the bottom at 30, so
  // "c" and "d" are not drawn.
  ASSERT_EQ(drawer.texts.size(), 2u);
  EXPECT_EQ(drawer.texts[0].at, (ZEKPoint{14, 7}));
  EXPECT_EQ(drawer.texts[1].at, (ZEKPoint{26, 7}));
  // A blank line still takes its height.
  RecordingDrawer blank;
  blank.DrawTextWrapped(kRect, ZEKString("ab\n\ncd"));
  ASSERT_EQ(blank.texts.size(), 2u);
  // The baselines are 9, 21 and 33; the blank line used 21.
  EXPECT_EQ(blank.texts[1].at.v, 33);
}

// The first baseline is at 9 and may lie exactly on the bottom edge, so a height of 9 draws and 8
// does not.
TEST(WordWrap, ShortRectanglesDrawTheFirstLineOnlyWhenItsBaselineFits) {
  EXPECT_EQ(NarrowLines("ab cd", {0, 0, 9, 60}), Narrow{"ab cd"});
  EXPECT_TRUE(NarrowLines("ab cd", {0, 0, 8, 60}).empty());
  EXPECT_TRUE(NarrowLines("ab cd", {0, 0, 0, 60}).empty());
}

// Each pass must use up some text even when nothing fits, or the loop would not end. The 8-bit
// breaker then takes a whole word and the wide one a single unit.
TEST(WordWrap, AlwaysEndsWhateverTheWidthOrFontHeight) {
  EXPECT_EQ(NarrowLines("abc def", {0, 0, 100, -1}), (Narrow{"abc", "def"}));
  EXPECT_EQ(NarrowLines("abc def", {0, 0, 100, 0}), (Narrow{"abc", "def"}));
  EXPECT_EQ(WideLines(u"abc", {0, 0, 100, -5}), (Wide{u"a", u"b", u"c"}));
  EXPECT_EQ(WideLines(u"abc", {0, 0, 100, 1}), (Wide{u"a", u"b", u"c"}));
  // A font without height moves down one pixel a line.
  const std::string many(500, 'x');
  // The word has no break in it, so the 8-bit breaker keeps all 500 letters on one line.
  EXPECT_EQ(NarrowLines(many, {0, 0, 100, 60}, 0).size(), 1u);
  std::string lines;
  for (int i = 0; i < 200; ++i)
    lines += "a\n";
  // Baselines run from 9 to 100 in steps of one, which makes 92 lines; the bottom edge stops the
  // rest of the 200.
  EXPECT_EQ(NarrowLines(lines, {0, 0, 100, 60}, 0).size(), 92u);
}

}  // namespace
