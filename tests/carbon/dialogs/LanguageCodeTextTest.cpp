// The language code of a language list entry's text, found byte-wise outside double-byte
// characters, and its copy into the change-language dialog's code buffer.
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <sim_gtest.h>

#include "carbon/dialogs/LanguageCodeText.h"

namespace {

constexpr int16_t kRoman = 0;
constexpr int16_t kJapanese = 1;
const std::string kForty = "0123456789012345678901234567890123456789";

using LanguageCodeTextTest = sim::SimTest;

TEST_F(LanguageCodeTextTest, TheCodeIsBetweenTheFirstOpeningAndTheNextClosingParenthesis) {
  const struct {
    std::string text;
    int16_t script;
    std::optional<std::string> code;
  } cases[] = {
      {"Japanese (ja_JP)", kJapanese, "ja_JP"},
      {"Default ()", kJapanese, ""},
      {"Swedish (sv_SE) (xx)", kRoman, "sv_SE"},
      {"A (b (c) d)", kRoman, "b (c"},
      {"Open (ja", kRoman, std::nullopt},
      {"Back )(x", kRoman, std::nullopt},
      {"No code", kRoman, std::nullopt},
      {"", kRoman, std::nullopt},
      // "(" as the second byte of a double-byte character is no parenthesis.
      {"Lead \x82(ja_JP)", kJapanese, std::nullopt},
      {"Lead \x82(ja_JP)", kRoman, "ja_JP"},
      {"Lead \x82(x (ja_JP)", kJapanese, "ja_JP"},
      // Nor is ")" there: the code runs on to the next single-byte one.
      {"(\x82)x)", kJapanese, "\x82)x"},
      {"(\x82\xa0\x82\xa0)", kJapanese, "\x82\xa0\x82\xa0"},
      {"Long (" + kForty + ")", kRoman, kForty},
  };
  for (const auto& c : cases) {
    // Exactly the text and its terminator, so that a read past them is caught.
    const auto text = std::make_unique<char[]>(c.text.size() + 1);
    std::memcpy(text.get(), c.text.c_str(), c.text.size() + 1);
    const std::optional<std::string_view> code = FindLanguageCode(text.get(), c.script);
    EXPECT_EQ(code.has_value(), c.code.has_value()) << c.text;
    if (code && c.code) {
      EXPECT_EQ(std::string(*code), *c.code) << c.text;
    }
  }
  EXPECT_FALSE(FindLanguageCode(nullptr, kRoman).has_value());
}

TEST_F(LanguageCodeTextTest, TheBufferKeepsAtMostThirtyTwoBytesAndATerminator) {
  for (const std::string& code :
       {std::string(), std::string("ja_JP"), kForty.substr(0, 32), kForty.substr(0, 33), kForty}) {
    LanguageCodeBuffer buffer;
    std::memset(buffer, 'Z', sizeof buffer);
    CopyLanguageCode(code, buffer);
    EXPECT_EQ(std::string(buffer), code.substr(0, 32)) << code;
  }
}

}  // namespace
