// Out-of-range messages from templates a host may supply: only the first two "%s" take the
// limits, every other '%' stays literal, and the message is bounded with cuts between
// characters.
#include <string>

#include <gtest/gtest.h>

#include "carbon/items/LimitTemplate.h"
#include "tests/carbon/items/EdgeItemFixture.h"

namespace {

constexpr int16_t kRoman = 0;
constexpr int16_t kJapanese = 1;
// One two-byte character in the Japanese script: 0x82 is a lead byte, so a cut between the two
// bytes would leave half a character.
const std::string kPair = "\x82\xA0";

class LimitTemplateTest : public EdgeItemFixture {};

TEST_F(LimitTemplateTest, TheFirstTwoPlaceholdersTakeTheLimitsAndTheRestStaysLiteral) {
  struct Case {
    const char* name;
    std::string pattern;
    int16_t script;
    std::string minimum, maximum;
    std::string message;
  };
  // The expected cuts fit a template budget of 256 less the lengths of both limits, even when no
  // placeholder survives the cut. Limits "1" and "2" leave room for 254 x's; 253 a's and the pair
  // need 255, so the pair goes as a whole; limits of 255 and 0 bytes leave only "["; two limits of
  // 300 leave nothing.
  const Case cases[] = {
      {"two placeholders", "between %s and %s.", kRoman, "0pt", "100pt", "between 0pt and 100pt."},
      {"format directives stay", "%n%d %s%%", kRoman, "0pt", "100pt", "%n%d 0pt%%"},
      {"a third placeholder stays", "%s%s%s", kRoman, "0", "1", "01%s"},
      {"a trailing percent", "up to %", kRoman, "0", "1", "up to %"},
      {"no placeholder", "Out of range.", kRoman, "0", "1", "Out of range."},
      {"a long template is cut", std::string(300, 'x') + "%s%s", kRoman, "1", "2",
       std::string(254, 'x')},
      {"never inside a double-byte character", std::string(253, 'a') + kPair + "%s", kJapanese, "1",
       "2", std::string(253, 'a')},
      {"limits fill the message", "%s-%s", kRoman, std::string(300, '1'), std::string(300, '2'),
       ""},
      {"a limit of 255 bytes leaves one character", "[%s]", kRoman, std::string(255, '1'), "", "["},
  };
  for (const Case& c : cases) {
    // Only the template is given the case's script; the limits are made without one.
    const ZEKString message =
        FillLimitTemplate(ZEKString(c.pattern.c_str(), c.script), ZEKString(c.minimum.c_str()),
                          ZEKString(c.maximum.c_str()));
    EXPECT_EQ(std::string(message.NarrowData(), message.NarrowLength()), c.message) << c.name;
    EXPECT_LE(message.Length(), 256u) << c.name;
  }
}

TEST_F(LimitTemplateTest, AUnicodeTemplateTakesEightBitLimits) {
  // The eight-bit limits have to come out as UTF-16 within the message, and the non-ASCII
  // character after the second placeholder has to survive.
  const ZEKString message =
      FillLimitTemplate(ZEKString(u"Wert %s bis %s \u00E9"), ZEKString("0pt"), ZEKString("9pt"));
  EXPECT_EQ(std::u16string(message.UnicodeData()), u"Wert 0pt bis 9pt \u00E9");
}

}  // namespace
