// The script rules and the double-byte helpers on zero-terminated 8-bit strings.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <mac/Script.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "frame/ScriptUtilities.h"
#include "tests/frame/ZEKStringFixture.h"

namespace {

// Script Manager codes: 0 is Roman and 1 is Japanese. The bare numbers 2, 3 and 25 further down
// are Traditional Chinese, Korean and Simplified Chinese.
constexpr int16_t kRoman = 0;
constexpr int16_t kJapanese = 1;

using ScriptUtilitiesTest = ZEKStringFixture;

// A heap copy of exactly the text and its terminator, so a read past the terminator is caught.
std::unique_ptr<char[]> Exact(std::string_view text) {
  auto copy = std::make_unique<char[]>(text.size() + 1);
  text.copy(copy.get(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

// In these rows 0x800 forces Roman in whichever script is asked about, 0x10 only in script 3, and
// 0x20 in 2 and 25. 0x7FF has every bit below 0x800 set, so script 3 is forced through 0x10 while
// script 1 is not.
TEST(IsRomanInputForcedTest, OptionsForceRomanInTheirScripts) {
  const struct {
    uint32_t options;
    int16_t script;
    bool forced;
  } cases[] = {
      {0x800, 0, true},  {0x800, 1, true}, {0x800, 25, true}, {0x10, 3, true},  {0x10, 2, false},
      {0x10, 25, false}, {0x20, 2, true},  {0x20, 25, true},  {0x20, 3, false}, {0x30, 1, false},
      {0x30, 0, false},  {0, 3, false},    {0x7FF, 1, false}, {0x7FF, 3, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsRomanInputForced(c.options, c.script), c.forced)
        << "options 0x" << std::hex << c.options << " script " << std::dec << c.script;
  }
}

// The walker answers what the platform's byte-type call answers, and goes on past 16-bit offsets.
TEST_F(ScriptUtilitiesTest, CharByteKindsAgreeWithThePlatformAndPass32K) {
  // The fixed seed repeats the same bytes on each run, so a failure can be reproduced. Bytes start
  // at 0x20 because a zero would end the text early.
  std::mt19937 random(99);
  std::uniform_int_distribution<int> byte(0x20, 0xFF);
  // Indexed by the kind GetCharByteKind() returns, so the entries must stay in the order of its
  // values: single, first, last.
  constexpr int16_t kToPlatform[] = {smSingleByte, smFirstByte, smLastByte};
  for (int16_t script : {0, 1, 2, 3, 25}) {
    std::string text(800, ' ');
    for (char& c : text)
      c = static_cast<char>(byte(random));
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
      const int16_t kind = GetCharByteKind(text.c_str(), static_cast<int32_t>(offset), script);
      // The platform call takes a 16-bit offset, which is why this comparison stays within 800
      // bytes and the long text below has fixed answers instead.
      ASSERT_EQ(kToPlatform[kind],
                CharacterByteType(text.data(), static_cast<short>(offset), script))
          << "script " << script << " offset " << offset;
    }
  }
  // Offset 40000 would wrap to -25536 in 16 bits. The literal is split before "b" because b is a
  // hex digit and would otherwise become part of the \xA0 escape.
  const std::string longText = std::string(40000, 'a') +
                               "\x82\xA0"
                               "b";
  EXPECT_EQ(GetCharByteKind(longText.c_str(), 40000, kJapanese), kFirstByte);
  EXPECT_EQ(GetCharByteKind(longText.c_str(), 40001, kJapanese), kLastByte);
  EXPECT_EQ(GetCharByteKind(longText.c_str(), 40002, kJapanese), kSingleByte);
  EXPECT_EQ(GetCharByteKind(longText.c_str(), -1, kJapanese), kSingleByte);
}

struct LowercaseCase {
  int16_t systemScript;
  std::string_view text;
  std::string_view lowered;
};

TEST_F(ScriptUtilitiesTest, LowercaseKeepsDoubleByteCharactersOfTheSystemFont) {
  // 0x41 is the letter A on its own but the second half of a character after 0x82 in Japanese.
  // There it must stay, while under a Roman system script the same byte becomes "a".
  const LowercaseCase cases[] = {
      {kJapanese,
       "AB\x82\x41"
       "Cd",
       "ab\x82\x41"
       "cd"},
      {kJapanese, "\x82\x41\x82\x5A", "\x82\x41\x82\x5A"},
      {kJapanese, "X\x82", "x\x82"},  // a lead byte just before the terminator
      {kJapanese, "\xC4Z", "\xC4z"},  // 0xC4 is no lead byte in Japanese, and not a letter
      {kRoman, "\x82\x41Q",
       "\x82"
       "aq"},
      {kJapanese, "", ""},
  };
  for (const LowercaseCase& c : cases) {
    // The function takes no script argument, so the system script has to be set up anew for each
    // case before the call.
    Enter(c.systemScript, 0, true);
    const auto text = Exact(c.text);
    LowercaseCStringDBCS(text.get());
    EXPECT_EQ(std::string_view(text.get()), c.lowered) << "system script " << c.systemScript;
  }
  LowercaseCStringDBCS(nullptr);
}

TEST_F(ScriptUtilitiesTest, FindCharSkipsBothBytesOfDoubleByteCharacters) {
  // A lead byte is not found in Japanese even when it stands alone before the terminator, and
  // unlike with strchr() a search for '\0' finds nothing.
  const struct {
    std::string_view text;
    char c;
    int16_t script;
    int offset;  // -1: not found
  } cases[] = {
      {"\x82\x41"
       "A",
       'A', kJapanese, 2},
      {"\x82\x41", 'A', kJapanese, -1},
      {"\x82\x41", '\x82', kJapanese, -1},
      {"\x82\x41", 'A', kRoman, 1},
      {"ab\x82", 'b', kJapanese, 1},
      {"ab\x82", 'z', kJapanese, -1},
      {"ab\x82", '\x82', kJapanese, -1},
      {"ab", '\0', kJapanese, -1},
      {"(ja_JP)", ')', kJapanese, 6},
  };
  for (const auto& c : cases) {
    const auto text = Exact(c.text);
    const char* found = FindCharDBCS(text.get(), c.c, c.script);
    EXPECT_EQ(found == nullptr ? -1 : found - text.get(), c.offset)
        << "'" << c.text << "' looking for 0x" << std::hex << int(uint8_t(c.c));
  }
  EXPECT_EQ(FindCharDBCS(nullptr, 'a', kJapanese), nullptr);
}

TEST_F(ScriptUtilitiesTest, TrimTrailingLeadByteDropsOnlyALoneLeadByte) {
  const struct {
    std::string_view text;
    int16_t script;
    std::string_view trimmed;
    // Describes the last byte before the cut: "ab\x82" answers kFirstByte and is shortened to
    // "ab", while a complete pair answers kLastByte and stays.
    int16_t kind;
  } cases[] = {
      {"ab\x82", kJapanese, "ab", kFirstByte},
      {"\x82\x41\x82", kJapanese, "\x82\x41", kFirstByte},
      {"a\x82\x41", kJapanese, "a\x82\x41", kLastByte},
      {"ab", kJapanese, "ab", kSingleByte},
      {"ab\x82", kRoman, "ab\x82", kSingleByte},
      {"", kJapanese, "", kSingleByte},
  };
  for (const auto& c : cases) {
    const auto text = Exact(c.text);
    EXPECT_EQ(TrimTrailingLeadByte(text.get(), c.script), c.kind) << c.text;
    EXPECT_EQ(std::string_view(text.get()), c.trimmed);
  }
  EXPECT_EQ(TrimTrailingLeadByte(nullptr, kJapanese), kSingleByte);
}

using KeyboardScriptTest = sim::SimTest;

TEST_F(KeyboardScriptTest, KeyboardScriptIsNormalized) {
  // Scripts 0, 1, 2, 3 and 25 come back unchanged; 7 stands for the others here and falls back to
  // 0, Roman.
  const std::pair<ScriptCode, int16_t> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {25, 25}, {7, 0}};
  for (const auto& [keyboard, expected] : cases) {
    sim::WorldConfig config;
    config.keyboardScript = keyboard;
    sim::Reset(config);
    EXPECT_EQ(GetKeyboardScript(), expected) << keyboard;
  }
}

}  // namespace
