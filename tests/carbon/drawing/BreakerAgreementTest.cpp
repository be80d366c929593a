// The drawer wraps text itself, while its wrapped height comes from the platform's theme text: both
// must break the same texts into the same number of lines.
#include <string>
#include <vector>

#include <mac/Appearance.h>
#include <mac/CoreFoundation.h>

#include "DrawingFixture.h"
#include "model/drawing/TextLineBreaker.h"

namespace {

CFStringRef MakeString(std::u16string_view text) {
  return CFStringCreateWithCharacters(nullptr, reinterpret_cast<const UniChar*>(text.data()),
                                      static_cast<CFIndex>(text.size()));
}

// Width and height of the text in the port's font; with a wrap width, wrapped to it.
Point Measure(std::u16string_view text, short wrapWidth) {
  CFStringRef string = MakeString(text);
  Point bounds{0, wrapWidth};
  SInt16 baseline = 0;
  GetThemeTextDimensions(string, kThemeCurrentPortFont, kThemeStateActive, wrapWidth > 0, &bounds,
                         &baseline);
  CFRelease(string);
  return bounds;
}

int DrawerLines(std::u16string_view text, short width) {
  int lines = 0;
  for (std::size_t begin = 0; begin < text.size(); ++lines) {
    const auto fits = [&](std::size_t end) {
      return Measure(text.substr(begin, end - begin), 0).h <= width;
    };
    begin = TextLineBreaker::NextUnicodeLine(text, begin, fits).next;
  }
  return lines;
}

class BreakerAgreementTest : public DrawingFixture {};

TEST_F(BreakerAgreementTest, BothBreakersGiveTheSameLines) {
  TextFont(3);
  TextSize(12);
  TextFace(normal);
  const int lineHeight = Measure(u"X", 0).v;
  ASSERT_GT(lineHeight, 0);
  const struct {
    std::u16string text;
    short width;
  } cases[] = {
      {u"one two three four five six", 60},
      {u"one\r\ntwo", 200},
      {u"one\rtwo\nthree", 200},
      {u"page\fbreak", 200},
      {u"a\n\nb", 200},
      {u"averyveryverylongword that wraps", 40},
      {u"spaces   between    words here", 50},
      {u"\u65E5\u672C\u8A9E\u306E\u6587\u7AE0\u3067\u3059", 40},
      {u"tiny", 1},
  };
  for (const auto& c : cases) {
    const int themeLines = Measure(c.text, c.width).v / lineHeight;
    EXPECT_EQ(DrawerLines(c.text, c.width), themeLines)
        << std::string(c.text.begin(), c.text.end()) << " at " << c.width;
  }
}

}  // namespace
