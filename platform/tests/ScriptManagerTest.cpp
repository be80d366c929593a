/*
 * Checks which bytes of a text count as single, first or last in each script, and what the script
 * variables and font lookups answer. A table from FillParseTable drives a simple forward walk, and
 * CharacterByteType must agree with that walk at each offset of random texts. Fixed cases pin down
 * the tables, bad input and the default Roman world. ScriptWorldTest then repeats the checks that
 * depend on the system script, once for each world in its parameter list.
 */
#include <random>
#include <string>
#include <vector>

#include <mac/Script.h>
#include <sim_gtest.h>

namespace {

// Not a script of its own: the calls resolve this code to the world's system script.
constexpr ScriptCode kSystemFontScript = 32767;
constexpr ScriptCode kScripts[] = {smRoman, smJapanese, smTradChinese, smKorean, smSimpChinese};

// Byte types as a forward walker over a parse table finds them.
std::vector<short> WalkWithParseTable(const std::string& text, const CharByteTable table) {
  std::vector<short> types;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (table[static_cast<uint8_t>(text[i])] == 0) {
      types.push_back(smSingleByte);
      continue;
    }
    types.push_back(smFirstByte);
    // A lead byte at the very end has no partner, so it adds one entry and the result stays as
    // long as the text.
    if (i + 1 < text.size()) {
      types.push_back(smLastByte);
      ++i;
    }
  }
  return types;
}

class ScriptManagerTest : public sim::SimTest {};

TEST_F(ScriptManagerTest, CharacterByteTypeAgreesWithAParseTableWalker) {
  // A fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> length(1, 24);
  std::uniform_int_distribution<int> byte(0, 255);
  for (const ScriptCode script : kScripts) {
    CharByteTable table{};
    ASSERT_TRUE(FillParseTable(table, script));
    for (int round = 0; round < 500; ++round) {
      // Bytes are drawn from the whole range, so the texts also hold broken pairs and lead bytes
      // at the end.
      std::string text(static_cast<std::size_t>(length(random)), '\0');
      for (char& c : text)
        c = static_cast<char>(byte(random));
      const std::vector<short> expected = WalkWithParseTable(text, table);
      // Each offset is asked on its own, and the answer must match a walk from the start of the
      // text, since a byte's role depends on those before it.
      for (std::size_t offset = 0; offset < text.size(); ++offset) {
        ASSERT_EQ(CharacterByteType(text.data(), static_cast<short>(offset), script),
                  expected[offset])
            << "script " << script << " offset " << offset << " in "
            << testing::PrintToString(text);
      }
    }
  }
}

TEST_F(ScriptManagerTest, ParseTableMarksExactlyTheLeadBytes) {
  // A first lead of -1 means that the script has no lead bytes. The Japanese count is a sum
  // because its lead bytes form two runs, 81 to 9F and E0 to FC in hex.
  const struct {
    ScriptCode script;
    int leadCount;
    int firstLead;
  } cases[] = {{smRoman, 0, -1},     {smJapanese, 31 + 29, 0x81}, {smTradChinese, 126, 0x81},
               {smKorean, 94, 0xA1}, {smSimpChinese, 87, 0xA1},   {4, 0, -1}};
  for (const auto& c : cases) {
    CharByteTable table;
    // Filled with a nonzero value so that an entry FillParseTable failed to clear would be counted
    // as a lead byte.
    std::fill(std::begin(table), std::end(table), 'x');
    ASSERT_TRUE(FillParseTable(table, c.script));
    int count = 0;
    int first = -1;
    for (int b = 0; b < 256; ++b) {
      if (table[b] == 0) continue;
      ++count;
      if (first < 0) first = b;
    }
    EXPECT_EQ(count, c.leadCount) << c.script;
    EXPECT_EQ(first, c.firstLead) << c.script;
  }
  EXPECT_FALSE(FillParseTable(nullptr, smJapanese));
}

TEST_F(ScriptManagerTest, BadTextAnswersSingleByte) {
  // As Japanese text these bytes form one pair, so a single-byte answer below comes from the bad
  // argument and not from the bytes.
  char text[] = "\x82\x4F";
  EXPECT_EQ(CharacterByteType(nullptr, 0, smJapanese), smSingleByte);
  EXPECT_EQ(CharacterByteType(text, -1, smJapanese), smSingleByte);
  // Only bytes up to the offset are read, so a lead byte there is a first byte.
  EXPECT_EQ(CharacterByteType(text, 0, smJapanese), smFirstByte);
}

TEST_F(ScriptManagerTest, RomanWorldAnswersDefaults) {
  char text[] = "\x82\x4F";
  EXPECT_EQ(GetScriptManagerVariable(smSysScript), 0);
  EXPECT_EQ(GetScriptManagerVariable(smKeyScript), 0);
  EXPECT_EQ(GetScriptManagerVariable(smRegionCode), 0);
  EXPECT_EQ(FontToScript(0), smRoman);
  // Font family 16384 belongs to Japanese even though the system script is Roman.
  EXPECT_EQ(FontToScript(16384), smJapanese);
  EXPECT_EQ(CharacterByteType(text, 1, kSystemFontScript), smSingleByte);
}

TEST_F(ScriptManagerTest, ScriptVariablesNameTheLayoutAndTheScriptFonts) {
  // The two font variables pack the family into the high 16 bits and the size into the low 16:
  // family 3 at size 10 is 196618. Script 4 answers with the same family as Roman.
  const struct {
    ScriptCode script;
    long family;
  } scripts[] = {{smRoman, 3},      {smJapanese, 16384},    {smTradChinese, 16384},
                 {smKorean, 16384}, {smSimpChinese, 16384}, {4, 3}};
  for (const auto& s : scripts) {
    EXPECT_EQ(GetScriptVariable(s.script, smScriptKeys), 0) << s.script;
    EXPECT_EQ(GetScriptVariable(s.script, smScriptSmallFondSize), (s.family << 16) | 10)
        << s.script;
    EXPECT_EQ(GetScriptVariable(s.script, smScriptAppFondSize), (s.family << 16) | 12) << s.script;
    EXPECT_EQ(GetScriptVariable(s.script, 84), 0) << s.script;
  }
}

// One world to test: its system script, and the script expected for font family 16384. The two
// differ only in the Roman world, where that family is Japanese.
struct ScriptWorld {
  ScriptCode system;
  ScriptCode cjkFamily;
};

class ScriptWorldTest : public sim::SimTest, public testing::WithParamInterface<ScriptWorld> {
 protected:
  // The keyboard script and the region are the same in each world, so their variables must come
  // from their own settings and not from the system script.
  sim::WorldConfig Config() const override {
    sim::WorldConfig config;
    config.systemScript = GetParam().system;
    config.keyboardScript = smKorean;
    config.region = 14;
    return config;
  }
};

TEST_P(ScriptWorldTest, VariablesAndFontScriptsFollowTheConfig) {
  const ScriptCode system = GetParam().system;
  EXPECT_EQ(GetScriptManagerVariable(smSysScript), system);
  EXPECT_EQ(GetScriptManagerVariable(smKeyScript), smKorean);
  EXPECT_EQ(GetScriptManagerVariable(smRegionCode), 14);
  // Families 0 and 1 follow the system script and 16384 gives the expected CJK script. The others
  // are Roman in each world, including 16383, just below the CJK family.
  const struct {
    short family;
    ScriptCode script;
  } fonts[] = {{0, system}, {1, system}, {16384, GetParam().cjkFamily}, {2, 0}, {3, 0},
               {16383, 0},  {-1, 0}};
  for (const auto& font : fonts)
    EXPECT_EQ(FontToScript(font.family), font.script) << font.family;
}

TEST_P(ScriptWorldTest, SystemFontScriptFollowsTheSystemScript) {
  CharByteTable system{};
  CharByteTable expected{};
  ASSERT_TRUE(FillParseTable(system, kSystemFontScript));
  ASSERT_TRUE(FillParseTable(expected, GetParam().system));
  EXPECT_TRUE(std::equal(std::begin(system), std::end(system), std::begin(expected)));
  char text[] = "\xE0\xE0";  // a pair in every double-byte script
  // The byte at offset 1 completes a pair in the double-byte scripts but stands alone in Roman,
  // which has no lead bytes.
  const short expectedType = GetParam().system == smRoman ? smSingleByte : smLastByte;
  EXPECT_EQ(CharacterByteType(text, 1, kSystemFontScript), expectedType);
}

// The generated names use the system script's number, which must differ between the parameters
// because gtest rejects duplicate test names.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptWorldTest,
    testing::Values(ScriptWorld{smRoman, smJapanese}, ScriptWorld{smJapanese, smJapanese},
                    ScriptWorld{smTradChinese, smTradChinese}, ScriptWorld{smKorean, smKorean},
                    ScriptWorld{smSimpChinese, smSimpChinese}),
    [](const auto& info) { return "System" + std::to_string(info.param.system); });

}  // namespace
