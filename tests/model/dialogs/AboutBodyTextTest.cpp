// An about body's escapes: line breaks and their count, the justification, the 299-byte cut and
// the backslashes that are no escape.
#include <gtest/gtest.h>

#include <string>

#include "ModelFixture.h"
#include "model/dialogs/AboutBodyText.h"

namespace {

class AboutBodyTextTest : public ModelFixture {};

TEST_F(AboutBodyTextTest, EscapesBreakAndJustifyAndEverythingElseStays) {
  struct Case {
    std::string body;
    std::string text;
    int32_t lines;
    int32_t justification;
  };
  const std::string x300(300, 'x');
  std::string escapes;
  for (int i = 0; i < 150; ++i)
    escapes += "\\c";
  const Case cases[] = {
      {"A\\cB\\nC", "AB\rC", 2, 1},
      {"one line", "one line", 1, 0},
      {"ends in a break\\n", "ends in a break\r", 1, 0},
      {"\\n\\n", "\r\r", 2, 0},
      {"", "", 0, 0},
      {"\\i\\c\\l", "", 0, 0},
      {"\\c\\i", "", 0, 2},
      {"trailing\\", "trailing\\", 1, 0},
      {"\\\\n", "\\\r", 1, 0},
      {"\\x\\N", "\\x\\N", 1, 0},
      {x300, std::string(299, 'x'), 1, 0},
      // 149 escapes and a lone backslash fit the cut.
      {escapes, "\\", 1, 1},
  };
  for (const Case& c : cases) {
    const AboutBodyText scanned = ScanAboutBody(ZEKString(c.body.c_str()));
    EXPECT_EQ(scanned.text, c.text) << c.body.substr(0, 20);
    EXPECT_EQ(scanned.lines, c.lines) << c.body.substr(0, 20);
    EXPECT_EQ(scanned.justification, c.justification) << c.body.substr(0, 20);
  }
  const AboutBodyText wide = ScanAboutBody(ZEKString(u"\\iA\\nB"));
  EXPECT_EQ(wide.text, "A\rB");
  EXPECT_EQ(wide.lines, 2);
  EXPECT_EQ(wide.justification, 2);
}

// On a Japanese system: a backslash that is the second byte of a character is no escape, and
// the cut keeps a character whole.
class JapaneseAboutBodyTextTest : public ModelFixture {
 protected:
  sim::WorldConfig InitialWorld() const override {
    sim::WorldConfig world;
    world.systemScript = 1;
    return world;
  }
};

TEST_F(JapaneseAboutBodyTextTest, DoubleByteCharactersStayWhole) {
  constexpr int16_t kJapanese = 1;
  const AboutBodyText pair = ScanAboutBody(ZEKString("\x95\x5cn\\n", kJapanese));
  EXPECT_EQ(pair.text, "\x95\x5cn\r");
  EXPECT_EQ(pair.lines, 1);
  EXPECT_EQ(pair.script, kJapanese);
  const std::string cut = std::string(298, 'x') + "\x82\xa0";
  EXPECT_EQ(ScanAboutBody(ZEKString(cut.c_str(), kJapanese)).text, std::string(298, 'x'));
}

}  // namespace
