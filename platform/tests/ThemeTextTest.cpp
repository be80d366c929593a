/*
 * Checks theme fonts and theme text: which family, size and style a theme font yields for a
 * script, and how text is measured, drawn, justified, wrapped and truncated. Font cases run
 * through a shared table checker, once in the default world and once in a world with another
 * system script. Text cases use a raster fixture that sets the port's font first, so measurements
 * and pixel positions can be worked out from fixed line heights and letter widths. Its helpers
 * make strings that the fixture owns until teardown, measure them with the call under test and
 * search pixel rows for ink.
 */
#include <string>
#include <string_view>

#include <mac/Appearance.h>
#include <mac/CoreFoundation.h>
#include <mac/MacErrors.h>
#include <sim/Presence.h>
#include <sim/Snapshot.h>

#include "RasterFixture.h"

namespace {

// One row of the font table: a theme font and script going in, and the family name, size and style
// expected back.
struct ThemeFontCase {
  ThemeFontID id;
  ScriptCode script;
  std::string_view name;
  SInt16 size;
  Style style;
};

// Asks for each font in turn. The fatal ASSERT ends this helper at the first failing call, so
// later rows go unchecked, but the calling test carries on.
void ExpectThemeFonts(std::initializer_list<ThemeFontCase> cases) {
  for (const auto& c : cases) {
    Str255 name{};
    SInt16 size = 0;
    // Starts at a value that no row expects, so a call that leaves the style unwritten fails the
    // comparison.
    Style style = 99;
    ASSERT_EQ(GetThemeFont(c.id, c.script, name, &size, &style), noErr) << c.id;
    // A Str255 holds its length in byte 0 and its characters from byte 1, with no terminator to
    // rely on.
    EXPECT_EQ(std::string_view(reinterpret_cast<char*>(name + 1), name[0]), c.name) << c.id;
    EXPECT_EQ(size, c.size) << c.id;
    EXPECT_EQ(style, c.style) << c.id;
  }
}

using ThemeFontTest = sim::SimTest;

// The same font changes with the script: the system font is Sim Sans 13 for script 0 but Sim CJK
// 12 for script 1. The second half checks that using a theme font changes the current port, and
// that a refused font leaves the port's size alone.
TEST_F(ThemeFontTest, FontTable) {
  ExpectThemeFonts({{kThemeSystemFont, 0, "Sim Sans", 13, normal},
                    {kThemeSmallSystemFont, 0, "Sim Sans", 11, normal},
                    {kThemeSmallEmphasizedSystemFont, 0, "Sim Sans", 11, bold},
                    {kThemeViewsFont, 0, "Sim Sans", 12, normal},
                    {kThemeEmphasizedSystemFont, -1, "Sim Sans", 13, bold},
                    {kThemeLabelFont, -2, "Sim Sans", 10, normal},
                    {kThemeSystemFont, 1, "Sim CJK", 12, normal},
                    {kThemeSmallSystemFont, 25, "Sim CJK", 11, normal}});
  Str255 name{};
  SInt16 size = 0;
  Style style = 0;
  // The current port font is an accepted choice for measuring and drawing text, but it has no
  // table entry to look up, so here it is refused like an unknown number.
  for (const ThemeFontID bad : {ThemeFontID{kThemeCurrentPortFont}, ThemeFontID{5}, ThemeFontID{8}})
    EXPECT_EQ(GetThemeFont(bad, 0, name, &size, &style), paramErr) << bad;

  ASSERT_EQ(UseThemeFont(kThemeSmallEmphasizedSystemFont, 0), noErr);
  GrafPtr port = nullptr;
  GetPort(&port);
  EXPECT_EQ(GetPortTextFont(port), 3);
  EXPECT_EQ(GetPortTextSize(port), 11);
  EXPECT_EQ(GetPortTextFace(port), bold);
  EXPECT_EQ(UseThemeFont(kThemeCurrentPortFont, 0), paramErr);
  // Still 11 from the successful call above, so the refusal did not disturb the port.
  EXPECT_EQ(GetPortTextSize(port), 11);
}

// Builds the world with system script 1, so that a lookup by script -1 can be told apart from one
// by script 0.
class ThemeFontJapaneseTest : public sim::SimTest {
 protected:
  sim::WorldConfig Config() const override {
    sim::WorldConfig config;
    config.systemScript = 1;
    return config;
  }
};

// Script -1 follows the configured system script and gives Sim CJK, while an explicit 0 still
// gives Sim Sans.
TEST_F(ThemeFontJapaneseTest, SystemScriptPicksTheDoubleByteFamily) {
  ExpectThemeFonts({{kThemeSystemFont, -1, "Sim CJK", 12, normal},
                    {kThemeSystemFont, 0, "Sim Sans", 13, normal}});
}

// Theme text in the port's font (200): Sim Sans 12, lines 9 + 3 apart.
class ThemeTextTest : public raster_test::RasterTest {
 protected:
  ThemeTextTest() : RasterTest(70, 40) {}

  void SetUp() override {
    RasterTest::SetUp();
    // Set after the base SetUp, because these calls act on the current port and the tests measure
    // with the port's own font.
    TextFont(3);
    TextSize(12);
  }

  void TearDown() override {
    for (CFStringRef string : strings_)
      CFRelease(string);
    RasterTest::TearDown();
  }

  // The returned string belongs to the fixture, so callers must not release it. The characters are
  // copied, so the view need not outlive the call.
  CFStringRef String(std::u16string_view text) {
    strings_.push_back(CFStringCreateWithCharacters(
        nullptr, reinterpret_cast<const UniChar*>(text.data()), static_cast<CFIndex>(text.size())));
    return strings_.back();
  }

  CFMutableStringRef MutableString(std::u16string_view text) {
    // The immutable source is kept in the list as well as the copy, so both are released. A
    // maximum length of 0 means no limit.
    CFMutableStringRef copy = CFStringCreateMutableCopy(nullptr, 0, String(text));
    strings_.push_back(copy);
    return copy;
  }

  static std::u16string Text(CFStringRef string) {
    // The buffer is sized first because CFStringGetCharacters fills exactly the requested range
    // and adds no terminator.
    std::u16string text(static_cast<std::size_t>(CFStringGetLength(string)), u'\0');
    CFStringGetCharacters(string, CFRangeMake(0, CFStringGetLength(string)),
                          reinterpret_cast<UniChar*>(text.data()));
    return text;
  }

  // Measures unwrapped text in the port's font; the width comes back in the horizontal part of the
  // point.
  SInt16 Width(std::u16string_view text) {
    Point bounds{0, 0};
    GetThemeTextDimensions(String(text), kThemeCurrentPortFont, kThemeStateActive, false, &bounds,
                           nullptr);
    return bounds.h;
  }

  // The leftmost column with a non-white pixel in a row, or -1.
  int LeftmostInk(short v) const {
    for (short h = 0; h < bounds_.right; ++h) {
      if (sim::PortPixel(world_, h, v) != raster_test::kWhite) return h;
    }
    return -1;
  }

 private:
  std::vector<CFStringRef> strings_;
};

// Letters here are 6 wide and a space 4, so "aaa bbb ccc" is 9 * 6 + 2 * 4 = 62. Wrapped at 30 its
// widest line is "aaa " at 22, giving three lines of 12. A carriage return with a line feed counts
// as one break, a form feed breaks too, and a break at the very end adds no line.
TEST_F(ThemeTextTest, DimensionsTable) {
  const struct {
    std::u16string_view text;
    bool wrap;
    short width;  // io->h given
    short h;
    short v;
  } cases[] = {
      {u"Hello", false, 0, 24, 12},
      {u"", false, 0, 0, 0},
      {u"ab\r\ncd\fe", false, 0, 12, 36},
      {u"ab\rcd\ne\n", false, 0, 12, 36},
      {u"aaa bbb ccc", false, 0, 62, 12},
      {u"aaa bbb ccc", true, 30, 22, 36},  // a line keeps the space that fits
      {u"aaaaaaaa", true, 20, 18, 36},     // a long word is cut
      {u"abc", true, 0, 6, 36},            // no width still takes a unit per line
  };
  for (const auto& c : cases) {
    // A Point lists vertical first, so the wrap width goes in as h. The call then overwrites h
    // with the measured width and v with the height.
    Point bounds{0, c.width};
    SInt16 baseline = 0;
    ASSERT_EQ(GetThemeTextDimensions(String(c.text), kThemeCurrentPortFont, kThemeStateActive,
                                     c.wrap, &bounds, &baseline),
              noErr);
    EXPECT_EQ(bounds.h, c.h) << c.text.size() << " units, wrap " << c.wrap;
    EXPECT_EQ(bounds.v, c.v) << c.text.size() << " units, wrap " << c.wrap;
    // The baseline is counted from the bottom of the text, hence negative, and is given even for
    // the empty string.
    EXPECT_EQ(baseline, -3);
  }
  Point bounds{0, 0};
  SInt16 baseline = 0;
  ASSERT_EQ(GetThemeTextDimensions(String(u"a"), kThemeSystemFont, kThemeStateActive, false,
                                   &bounds, &baseline),
            noErr);
  // The system font's own line height of 14 applies here, not the 12 of the port's font.
  EXPECT_EQ(bounds.v, 10 + 4);
  EXPECT_EQ(baseline, -4);
  EXPECT_EQ(GetThemeTextDimensions(String(u"a"), 5, kThemeStateActive, false, &bounds, nullptr),
            paramErr);
}

// 'I' has ink from its second column, so the leftmost ink of its top row is left + 1.
TEST_F(ThemeTextTest, BoxPutsTheFirstBaselineAtTopPlusAscentAndJustifies) {
  const struct {
    SInt16 just;
    int left;
  } cases[] = {
      {teFlushDefault, 5}, {teFlushLeft, 5}, {teCenter, 5 + (55 - 6) / 2}, {teFlushRight, 60 - 6}};
  // The box is 55 wide and 'I' takes 6, so centring starts it at 5 + 24 = 29 and flush right at
  // 54. The baseline is row 10 + 9 = 19, so ink fills rows 10 to 18.
  const Rect box{10, 5, 40, 60};
  for (const auto& c : cases) {
    EraseRect(&bounds_);
    ASSERT_EQ(DrawThemeTextBox(String(u"I"), kThemeCurrentPortFont, kThemeStateActive, false, &box,
                               c.just, nullptr),
              noErr);
    EXPECT_EQ(LeftmostInk(10), c.left + 1) << c.just;
    EXPECT_EQ(LeftmostInk(9), -1) << c.just;
    EXPECT_EQ(LeftmostInk(18), c.left + 1) << c.just << ": last row above the baseline";
    EXPECT_EQ(LeftmostInk(19), -1) << c.just << ": the baseline row";
  }
}

TEST_F(ThemeTextTest, LinesBelowTheBoxAreNotDrawn) {
  const struct {
    short bottom;
    bool secondLine;
  } cases[] = {{30, false}, {31, true}};  // the second baseline is 10 + 9 + 12 = 31
  for (const auto& c : cases) {
    EraseRect(&bounds_);
    const Rect box{10, 5, c.bottom, 60};
    ASSERT_EQ(DrawThemeTextBox(String(u"I\rI"), kThemeCurrentPortFont, kThemeStateActive, false,
                               &box, teFlushLeft, nullptr),
              noErr);
    // Row 22 is the top of the second line, 31 - 9. It lies inside both boxes, yet with bottom 30
    // the whole line is dropped rather than clipped.
    EXPECT_EQ(LeftmostInk(22) != -1, c.secondLine) << c.bottom;
  }
}

TEST_F(ThemeTextTest, InactiveTextIsGreyAndWrapsToTheBox) {
  // At 20 wide, "II " takes 16 and a third letter would reach 22, so the second word moves to the
  // line starting at row 12.
  const Rect box{0, 0, 40, 20};
  sim::SetOpLog(true);
  ASSERT_EQ(DrawThemeTextBox(String(u"II II"), kThemeCurrentPortFont, kThemeStateInactive, true,
                             &box, teFlushLeft, nullptr),
            noErr);
  EXPECT_EQ(sim::PortPixel(world_, 1, 0), 0xFF7F7F7Fu);
  EXPECT_EQ(LeftmostInk(12), 1) << "the second word wraps to the second line";
  EXPECT_EQ(sim::PortPixel(world_, 13, 0), raster_test::kWhite);
  // Two lines were drawn, but the call leaves one entry that quotes the whole text.
  ASSERT_EQ(sim::OpLog().size(), 1u);
  EXPECT_NE(sim::OpLog()[0].find("\"II II\""), std::string::npos) << sim::OpLog()[0];
  // Announces the misuse report before the call that causes it; the null box is both reported and
  // answered with paramErr.
  sim::ExpectMisuse noBox("DrawThemeTextBox", "bad argument");
  EXPECT_EQ(DrawThemeTextBox(String(u"I"), kThemeCurrentPortFont, kThemeStateActive, false, nullptr,
                             teFlushLeft, nullptr),
            paramErr);
}

// A cut text is the longest that fits with its ellipsis: one more unit kept would not fit.
TEST_F(ThemeTextTest, TruncationKeepsWhatFitsAroundAnEllipsis) {
  const std::u16string full = u"abcdefghijklmnop";
  // Half the full width, measured in the same font as the truncation, so the text has to be cut
  // whatever its letters measure.
  const SInt16 limit = static_cast<SInt16>(Width(full) / 2);
  const struct {
    TruncCode where;
    std::u16string_view text;
    SInt16 limit;
    bool cut;
  } cases[] = {{truncEnd, u"abc", 200, false},
               {truncEnd, full, limit, true},
               {truncMiddle, full, limit, true}};
  for (const auto& c : cases) {
    CFMutableStringRef string = MutableString(c.text);
    // Starts as the opposite of the expected answer, so an unwritten result is caught.
    Boolean truncated = !c.cut;
    ASSERT_EQ(TruncateThemeText(string, kThemeCurrentPortFont, kThemeStateActive, c.limit, c.where,
                                &truncated),
              noErr);
    EXPECT_EQ(truncated, c.cut) << c.where;
    const std::u16string shown = Text(string);
    if (!c.cut) {
      EXPECT_EQ(shown, c.text);
      continue;
    }
    const std::size_t ellipsis = shown.find(u'\u2026');
    ASSERT_NE(ellipsis, std::u16string::npos);
    EXPECT_LE(Width(shown), c.limit);
    const std::u16string_view head = c.text.substr(0, ellipsis);
    // What follows the ellipsis must be the end of the original. If 8 units are shown with the
    // ellipsis at index 4, the tail is the last 8 - 4 - 1 = 3 units; for truncEnd it is empty.
    const std::u16string_view tail = c.text.substr(c.text.size() - (shown.size() - ellipsis - 1));
    EXPECT_EQ(shown, std::u16string(head) + u'\u2026' + std::u16string(tail)) << c.where;
    EXPECT_EQ(tail.empty(), c.where == truncEnd);
    EXPECT_GT(
        Width(std::u16string(c.text.substr(0, ellipsis + 1)) + u'\u2026' + std::u16string(tail)),
        c.limit)
        << c.where;
  }
}

TEST_F(ThemeTextTest, TheThemeTextCallsArePresenceSwitches) {
  // The calls are tested like weakly linked symbols, which compare equal to null when absent.
  // Going from false to true also leaves them available at the end.
  for (const bool available : {false, true}) {
    for (const sim::Api api : {sim::Api::DrawThemeTextBox, sim::Api::GetThemeTextDimensions,
                               sim::Api::TruncateThemeText})
      sim::SetAvailable(api, available);
    EXPECT_EQ(DrawThemeTextBox != nullptr, available);
    EXPECT_EQ(GetThemeTextDimensions != nullptr, available);
    EXPECT_EQ(TruncateThemeText != nullptr, available);
  }
}

}  // namespace
