/*
 * Pins down the numbers of the font model: line metrics, character advances, pen movement and
 * lookup of families by name. The font is state of the current port, so each case selects family,
 * size and face before it measures. Text is passed both as C buffers with offset and count and as
 * Pascal strings, which small helpers build. A second fixture repeats the measuring in a Japanese
 * system, where two bytes can form one glyph.
 */
#include <string>
#include <string_view>

#include <mac/Fonts.h>
#include <mac/MacErrors.h>
#include <mac/QuickDraw.h>
#include <sim_gtest.h>

namespace {

struct FontCase {
  short family;
  short size;
  StyleParameter face;
};

void UseFont(const FontCase& f) {
  TextFont(f.family);
  TextSize(f.size);
  TextFace(f.face);
}

short Width(std::string_view text) {
  return TextWidth(text.data(), 0, static_cast<short>(text.size()));
}

// Puts the length in front as a single byte, so the text may have at most 255 bytes.
std::string Pascal(std::string_view text) {
  return std::string(1, static_cast<char>(text.size())) + std::string(text);
}

// The pointer leads into the string's own buffer: a named string must outlive it, while a
// temporary lasts just until the end of the full call expression.
const unsigned char* P(const std::string& pascal) {
  return reinterpret_cast<const unsigned char*>(pascal.data());
}

using FontModelTest = sim::SimTest;

TEST_F(FontModelTest, MetricsFollowTheSize) {
  // Size 0 gives the same metrics as size 12. Bold widens widMax by one, from 10 to 11 at size 13,
  // and leaves the heights unchanged.
  const struct {
    FontCase font;
    FontInfo info;  // ascent, descent, widMax, leading
  } cases[] = {
      {{3, 13, normal}, {10, 4, 10, 1}},    {{3, 0, normal}, {9, 3, 9, 1}},
      {{3, 12, normal}, {9, 3, 9, 1}},      {{0, 9, normal}, {7, 3, 7, 0}},
      {{3, 13, bold}, {10, 4, 11, 1}},      {{4, 12, normal}, {9, 3, 7, 1}},
      {{16384, 12, normal}, {9, 3, 12, 1}},
  };
  for (const auto& c : cases) {
    UseFont(c.font);
    FontInfo info{};
    GetFontInfo(&info);
    EXPECT_EQ(info.ascent, c.info.ascent) << c.font.family << "/" << c.font.size;
    EXPECT_EQ(info.descent, c.info.descent) << c.font.family << "/" << c.font.size;
    EXPECT_EQ(info.widMax, c.info.widMax) << c.font.family << "/" << c.font.size;
    EXPECT_EQ(info.leading, c.info.leading) << c.font.family << "/" << c.font.size;
  }
}

TEST_F(FontModelTest, AdvancesByGlyphClass) {
  // Bold adds one pixel to an advance, 3 to 4 for 'i', and size 1 still advances by 1 rather than
  // 0. Family 4 gives even 'i' the full 7 that is its widMax at size 12.
  const struct {
    FontCase font;
    char glyph;
    short width;
  } cases[] = {
      {{3, 12, normal}, 'i', 3},  {{3, 12, normal}, '|', 3}, {{3, 12, normal}, ' ', 4},
      {{3, 12, normal}, 'W', 9},  {{3, 12, normal}, 'a', 6}, {{3, 12, normal}, '\xA5', 6},
      {{3, 13, normal}, 'm', 10}, {{3, 13, normal}, 'a', 7}, {{3, 12, bold}, 'i', 4},
      {{4, 12, normal}, 'i', 7},  {{4, 12, bold}, 'm', 8},   {{3, 1, normal}, 'i', 1},
  };
  for (const auto& c : cases) {
    UseFont(c.font);
    // The cast keeps 0xA5 from being sign-extended to a negative character code where char is
    // signed.
    EXPECT_EQ(CharWidth(static_cast<unsigned char>(c.glyph)), c.width) << c.glyph;
  }
  UseFont({3, 12, normal});
  EXPECT_EQ(Width("Hello"), 6 + 6 + 3 + 3 + 6);
  EXPECT_EQ(StringWidth(P(Pascal("Hello"))), 24);
  // The offset skips the two leading x's; a negative count, as in the next check, measures as 0.
  EXPECT_EQ(TextWidth("xxHello", 2, 5), 24);
  EXPECT_EQ(TextWidth("Hello", 0, -1), 0);
}

TEST_F(FontModelTest, DrawingMovesThePenByTheWidth) {
  UseFont({3, 12, bold});
  MoveTo(5, 20);
  DrawText("Hi!", 0, 3);
  Point pen{};
  GetPen(&pen);
  // Each bold advance is one more than the plain one: H is 7, i and ! are 4 each, so the pen goes
  // from 5 to 20. The later calls continue from there to 41.
  EXPECT_EQ(pen.h, 5 + 7 + 4 + 4);
  EXPECT_EQ(pen.v, 20);
  DrawChar('a');
  DrawString(P(Pascal("ab")));
  GetPen(&pen);
  EXPECT_EQ(pen.h, 20 + 7 + 14);
}

TEST_F(FontModelTest, FamiliesByNameIgnoreCase) {
  // A number of -1 marks a name that must not be found. The trailing space in one of them shows
  // that names are not trimmed before they are compared.
  const struct {
    std::string_view name;
    short number;
  } cases[] = {{"System Font", 0}, {"application font", 1}, {"SIM SANS", 3}, {"monaco", 4},
               {"Sim CJK", 16384}, {"Sim Sans ", -1},       {"", -1},        {"Helvetica", -1}};
  for (const auto& c : cases) {
    const std::string name = Pascal(c.name);
    short number = 99;
    GetFNum(P(name), &number);
    // GetFNum answers 0 for an unknown name, which is also the system font's number; only the FM
    // call tells the two apart.
    EXPECT_EQ(number, c.number < 0 ? 0 : c.number) << c.name;
    EXPECT_EQ(FMGetFontFamilyFromName(P(name)), c.number < 0 ? kFMInvalidFontFamilyErr : c.number)
        << c.name;
  }
  Str255 name{};
  GetFontName(4, name);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name + 1), name[0]), "Monaco");
  // An unknown number must clear the length byte left by "Monaco".
  GetFontName(77, name);
  EXPECT_EQ(name[0], 0);
  EXPECT_EQ(GetAppFont(), 1);
  EXPECT_EQ(GetSysFont(), 0);
  EXPECT_EQ(GetDefFontSize(), 12);
}

// In a Japanese system the system font reads Shift-JIS pairs as one double-byte glyph; a lead byte
// at the end stands alone. Size 13 tells a pair (13) from two single bytes (7 + 7).
class FontModelJapaneseTest : public sim::SimTest {
 protected:
  sim::WorldConfig Config() const override {
    sim::WorldConfig config;
    config.systemScript = 1;
    return config;
  }
};

TEST_F(FontModelJapaneseTest, DoubleByteTextMeasuresPairs) {
  const std::string_view text = "\x82\xA0\x82";
  // The first two bytes form a pair of 13 and the last lead byte counts 7, giving 20. Family 3
  // reads single bytes even in this system, giving 21.
  const struct {
    short family;
    short width;
  } cases[] = {{0, 13 + 7}, {1, 13 + 7}, {16384, 13 + 7}, {3, 7 + 7 + 7}};
  for (const auto& c : cases) {
    UseFont({c.family, 13, normal});
    EXPECT_EQ(Width(text), c.width) << c.family;
  }
  UseFont({0, 13, normal});
  EXPECT_EQ(Width("\x82"
                  "A"),
            13)
      << "a lead byte takes the next byte whatever it is";
}

}  // namespace
