// Truncation to a width with "...", for 8-bit and UTF-16 texts, at the end and in the middle.
#include <gtest/gtest.h>

#include <sim/World.h>

#include <string>

#include "RecordingDrawer.h"

namespace {

// Checks how text is shortened to a pixel width and how a shortened text is placed in a rectangle.
// The Truncation helpers turn the drawer's yes or no answer into a string, so a table can list
// "(fits)" beside real cuts. With 6 pixels to a byte or unit, a width allows width / 6 glyphs,
// three of which go to the dots. The DrawTextInRect tests then go through the whole path: measure,
// truncate, clip, draw, restore.
constexpr int32_t kEnd = 1;
constexpr int32_t kMiddle = 0;
constexpr int16_t kJapanese = 1;

class Truncation : public ::testing::Test {
 protected:
  void SetUp() override { sim::Reset(); }

  // The truncated text, or "(fits)" when the drawer left it alone.
  std::string Narrow(const std::string& text, int32_t width, int32_t mode, int16_t script = 0) {
    // The output starts with a marker to prove that a false answer leaves it unwritten.
    ZEKString out("untouched");
    if (!drawer.TruncateTextToWidth(ZEKString(text.c_str(), script), width, out, mode)) {
      EXPECT_STREQ(out.NarrowData(), "untouched");
      return "(fits)";
    }
    return out.NarrowData();
  }
  std::u16string Wide(const std::u16string& text, int32_t width, int32_t mode) {
    ZEKString out;
    if (!drawer.TruncateTextToWidth(ZEKString(text.c_str()), width, out, mode)) return u"(fits)";
    return out.UnicodeData();
  }

  RecordingDrawer drawer;
};

// "Hello World" is 66 pixels wide. Width 40 has room for six glyphs, so three letters stay, and
// the middle form splits them two and one. Width 1 still gives the dots, though they need 18
// pixels; zero or less means no truncation. For 300 letters, 1700 pixels would hold 283 glyphs,
// but the result stops at 255 bytes, and there even the middle form ends in the dots.
TEST_F(Truncation, NarrowTextTable) {
  struct Case {
    std::string text;
    int32_t width, mode;
    std::string expected;
  };
  const Case cases[] = {
      {"Hello", 30, kEnd, "(fits)"},
      {"Hello World", 40, kEnd, "Hel..."},
      {"Hello World", 40, kMiddle, "He...d"},
      {"Hello World", 1, kEnd, "..."},
      {"Hello World", 0, kEnd, "(fits)"},
      {"Hello World", -1, kMiddle, "(fits)"},
      {std::string(300, 'a'), 1700, kEnd, std::string(252, 'a') + "..."},
      {std::string(300, 'a'), 1700, kMiddle, std::string(252, 'a') + "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20) + " width " + std::to_string(c.width));
    EXPECT_EQ(Narrow(c.text, c.width, c.mode), c.expected);
  }
}

TEST_F(Truncation, NarrowCutsFitTheirWidthAndKeepTheEnds) {
  // 33 leaves room for five glyphs, the least that holds one letter on each side of the dots.
  // Widths stay below the 66 of the full text, so each one forces a cut.
  for (int32_t width = 33; width < 66; width += 5) {
    SCOPED_TRACE(width);
    const std::string end = Narrow("Hello World", width, kEnd);
    const std::string middle = Narrow("Hello World", width, kMiddle);
    EXPECT_LE(static_cast<int32_t>(end.size()) * RecordingDrawer::kGlyphWidth, width);
    EXPECT_EQ(end.substr(0, 1), "H");
    EXPECT_EQ(end.substr(end.size() - 3), "...");
    EXPECT_EQ(middle.front(), 'H');
    EXPECT_EQ(middle.back(), 'd');
    EXPECT_NE(middle.find("..."), std::string::npos);
  }
}

// Width 40 holds six bytes, three besides the dots; the third would be half a character, so it
// goes. Width 46 holds seven, and one pair fits. In the middle case "ab...cd" takes 42 of 50
// pixels, and another pair would need 54. The literal is split before "cd" because the compiler
// would otherwise read those letters as part of the hex escape.
TEST_F(Truncation, DoubleByteCharactersAreNeverSplit) {
  // a b, four double-byte characters, c d.
  const std::string text =
      "ab\x82\xA0\x82\xA0\x82\xA0\x82\xA0"
      "cd";
  EXPECT_EQ(Narrow(text, 40, kEnd, kJapanese), "ab...");
  EXPECT_EQ(Narrow(text, 46, kEnd, kJapanese), "ab\x82\xA0...");
  // The middle cut takes whole pairs from either side of the middle.
  EXPECT_EQ(Narrow(text, 50, kMiddle, kJapanese), "ab...cd");
  // A trailing lead byte is dropped before the dots.
  EXPECT_EQ(Narrow("abcdefgh\x82", 30, kEnd, kJapanese), "ab...");
}

// The first byte has no lead byte before it, so a search backwards for one must stop at the start
// of the text. The widths run from less than the dots to several characters to try cuts around
// that byte.
TEST_F(Truncation, ATrailByteAtTheStartIsASingleByte) {
  const std::string text = "\xA0\x82\xA0xyzxyzxyz";
  for (int32_t mode : {kEnd, kMiddle}) {
    for (int32_t width : {1, 7, 24, 40}) {
      const std::string cut = Narrow(text, width, mode, kJapanese);
      EXPECT_NE(cut.find("..."), std::string::npos);
    }
  }
  EXPECT_EQ(Narrow(text, 24, kEnd, kJapanese), "\xA0...");
}

// In the middle form the tail gets the larger share: "a...ij" keeps one unit in front and two
// behind. One to three units come back whole and are still reported as truncated, since "(fits)"
// would appear otherwise. A width of 1 is exceeded even by the shortest results.
TEST_F(Truncation, WideTextTable) {
  struct Case {
    std::u16string text;
    int32_t width, mode;
    std::u16string expected;
  };
  const Case cases[] = {
      {u"abcdefghij", 60, kEnd, u"(fits)"},
      {u"abcdefghij", 40, kEnd, u"abc..."},
      {u"abcdefghij", 40, kMiddle, u"a...ij"},
      {u"abcdef", 1, kMiddle, u"...f"},
      // Under six units the middle form cuts at the end.
      {u"a", 1, kMiddle, u"a"},
      {u"ab", 1, kMiddle, u"ab"},
      {u"abc", 1, kMiddle, u"abc"},
      {u"abcd", 1, kMiddle, u"a..."},
      {u"abcde", 1, kMiddle, u"a..."},
      {u"abcde", 0, kMiddle, u"(fits)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()) + " width " + std::to_string(c.width));
    EXPECT_EQ(Wide(c.text, c.width, c.mode), c.expected);
  }
}

TEST_F(Truncation, WideMiddleCutOfALongTextMeasuresOncePerPass) {
  std::u16string text(2000, u'x');
  text.front() = u'A';
  text.back() = u'Z';
  const std::u16string cut = Wide(text, 60, kMiddle);
  // 60 pixels hold ten units: seven of the text and three dots.
  EXPECT_EQ(cut.size(), 10u);
  EXPECT_EQ(cut.front(), u'A');
  EXPECT_EQ(cut.back(), u'Z');
  EXPECT_NE(cut.find(u"..."), std::u16string::npos);
  // One measure of the whole text, then one per pass of two units.
  EXPECT_LE(drawer.measures, 1000);
  // The counter starts again for the end form, which is allowed up to one measure for each of the
  // 2000 units.
  drawer.measures = 0;
  EXPECT_EQ(Wide(text, 60, kEnd).substr(0, 1), u"A");
  EXPECT_LE(drawer.measures, 2000);
}

// The rectangle spans 10 to 110 and "Hi" is 12 wide. Left starts 2 pixels in, at 12; centred is 10
// + (100 - 12) / 2 = 54; right is 110 - 12 - 1 = 97. The unknown justification 7 acts as left. The
// long text gets 98 pixels, so 16 glyphs or 96 pixels fit.
TEST(DrawTextInRect, PlacesFittingAndTruncatedTextAndRestoresTheState) {
  struct Case {
    std::string text;
    int32_t justification;
    std::string drawn;
    int16_t h;
  };
  const Case cases[] = {
      {"Hi", 0, "Hi", 12},
      {"Hi", 1, "Hi", 54},
      {"Hi", 2, "Hi", 97},
      {"Hi", 7, "Hi", 12},
      {std::string(50, 'x'), 0, std::string(13, 'x') + "...", 12},
  };
  const ZEKRect rect{0, 10, 20, 110};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    RecordingDrawer drawer;
    drawer.SetColor(5);
    drawer.DrawTextInRect(ZEKString(c.text.c_str()), rect, c.justification);
    ASSERT_EQ(drawer.texts.size(), 1u);
    EXPECT_EQ(drawer.texts[0].narrow, c.drawn);
    // The baseline centres the 12 pixel font in 20 pixels and adds the ascent: (20 - 12) / 2 + 9 =
    // 13.
    EXPECT_EQ(drawer.texts[0].at, (ZEKPoint{13, c.h}));
    EXPECT_EQ(drawer.texts[0].clip, rect);
    EXPECT_LE(static_cast<int32_t>(c.drawn.size()) * RecordingDrawer::kGlyphWidth, 98);
    ZEKRect clip{};
    drawer.GetClipRect(clip);
    EXPECT_EQ(clip, (ZEKRect{0, 0, 100, 200}));
    // The colour comes back by its RGB value.
    EXPECT_EQ(drawer.GetColor(), 0x050505FFu);
  }
}

TEST(DrawTextInRect, OutsideTheClipDrawsWithAnEmptyClip) {
  RecordingDrawer drawer;
  // The rectangle lies outside the 100 by 200 bounds. The text is still sent to the platform, with
  // the clip reduced to an empty rectangle at zero.
  drawer.DrawTextLeft(ZEKString("Hi"), {300, 300, 320, 400});
  ASSERT_EQ(drawer.texts.size(), 1u);
  EXPECT_EQ(drawer.texts[0].clip, (ZEKRect{0, 0, 0, 0}));
}

}  // namespace
