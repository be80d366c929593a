// The script services behind ZEKString: the default script, the system script and byte kinds.
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "frame/ScriptUtilities.h"
#include "frame/ZEKString.h"
#include "tests/frame/ZEKStringFixture.h"

namespace {

using ZEKStringScriptTest = ZEKStringFixture;

TEST(ZEKStringScriptNormalizeTest, KeepsTheDoubleByteScriptsOnly) {
  // The last value has 1 in its low 16 bits, so the range has to be checked before the script is
  // narrowed to 16 bits, or it would pass as script 1.
  const std::pair<int32_t, int16_t> cases[] = {{0, 0}, {1, 1},  {2, 2},  {3, 3},     {25, 25},
                                               {4, 0}, {26, 0}, {-1, 0}, {32767, 0}, {0x10001, 0}};
  for (const auto& [script, normal] : cases)
    EXPECT_EQ(NormalizeScript(script), normal) << script;
}

TEST_F(ZEKStringScriptTest, SystemScriptIsNormalized) {
  const std::pair<ScriptCode, int16_t> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {25, 25}, {7, 0}};
  for (const auto& [system, expected] : cases) {
    Enter(system, 0, true);
    EXPECT_EQ(GetSystemScript(), expected) << system;
  }
}

// One environment and the default script it must give. With context false, no options are attached
// at all.
struct DefaultScriptCase {
  ScriptCode systemScript;
  uint32_t options;
  bool context;
  int16_t expected;
};

// Each case attaches a new context in a new world, so a cached script from the case before would
// show up as a wrong answer.
TEST_F(ZEKStringScriptTest, DefaultScriptFollowsTheRomanInputOptions) {
  // Option 0x800 gives script 0 whatever the system script. Option 0x20 does so for scripts 2 and
  // 25 only, and 0x10 for script 3 only: 25 with 0x20 gives 0, but 25 with 0x10 stays 25. Script 1
  // ignores both. The last two rows set options that would give 0, yet keep the system script
  // because no context is attached.
  const DefaultScriptCase cases[] = {
      {0, 0, true, 0},      {0, 0x800, true, 0},  {1, 0, true, 1},      {1, 0x800, true, 0},
      {1, 0x30, true, 1},   {2, 0, true, 2},      {2, 0x20, true, 0},   {2, 0x10, true, 2},
      {2, 0x800, true, 0},  {25, 0x20, true, 0},  {25, 0x10, true, 25}, {25, 0, true, 25},
      {3, 0x10, true, 0},   {3, 0x20, true, 3},   {3, 0x800, true, 0},  {3, 0, true, 3},
      {3, 0x810, false, 3}, {2, 0x820, false, 2},
  };
  for (const DefaultScriptCase& c : cases) {
    Enter(c.systemScript, c.options, true);
    // Attaching again with a null options pointer replaces the one that Enter set.
    if (!c.context) ZEKStringEnvironment::Attach(converters_.Table(), nullptr);
    SCOPED_TRACE(testing::Message() << "system script " << c.systemScript << " options 0x"
                                    << std::hex << c.options << " context " << c.context);
    EXPECT_EQ(ZEKString::DefaultScript(), c.expected);
    EXPECT_EQ(ZEKString().GetScript(), c.expected);
    EXPECT_EQ(ZEKString("x").GetScript(), c.expected);
  }
}

TEST_F(ZEKStringScriptTest, CharByteKindsAndTheSystemFontScript) {
  // The text is split into two literals because a b directly after \xA0 would be read as another
  // hex digit.
  const std::string text =
      "\x82\xA0"
      "b";
  // The script argument decides, not the system script, as the first row shows with script 1 on a
  // system of script 0. Only kSystemFontScript follows the system.
  const struct {
    ScriptCode system;
    int16_t script;
    int16_t kinds[3];
  } cases[] = {
      {0, 1, {kFirstByte, kLastByte, kSingleByte}},
      {0, 0, {kSingleByte, kSingleByte, kSingleByte}},
      {1, kSystemFontScript, {kFirstByte, kLastByte, kSingleByte}},
      {0, kSystemFontScript, {kSingleByte, kSingleByte, kSingleByte}},
  };
  for (const auto& c : cases) {
    Enter(c.system, 0, true);
    for (int16_t offset = 0; offset < 3; ++offset) {
      EXPECT_EQ(GetCharByteKind(text.c_str(), offset, c.script), c.kinds[offset])
          << "system " << c.system << " script " << c.script << " offset " << offset;
    }
    // A lone 0x82 is half a character in script 1, so the table must report it just when offset 0
    // is a first byte.
    EXPECT_EQ(LeadByteTable(c.script).EndsInFirstByte("\x82"), c.kinds[0] == kFirstByte);
  }
  EXPECT_EQ(GetCharByteKind(nullptr, 0, 1), kSingleByte);
}

// The forward walker and the platform's scan from the start must agree on every prefix.
TEST_F(ZEKStringScriptTest, LeadByteTableAgreesWithTheByteKinds) {
  std::mt19937 random(1234);
  // Starting at 0x20 keeps zero bytes out, so the text is not cut short when it is passed as a C
  // string. The distribution is over int because the standard does not allow char types there.
  std::uniform_int_distribution<int> byte(0x20, 0xFF);
  for (int16_t script : {1, 2, 3, 25}) {
    std::string text(400, ' ');
    for (char& c : text)
      c = static_cast<char>(byte(random));
    const LeadByteTable table(script);
    bool anyFirst = false;
    for (std::size_t k = 1; k <= text.size(); ++k) {
      // Offset k - 1 is the last byte of the prefix of length k.
      const bool first =
          GetCharByteKind(text.c_str(), static_cast<int16_t>(k - 1), script) == kFirstByte;
      // A byte's kind depends only on the bytes up to it, so a first byte found once stays in
      // every longer prefix.
      anyFirst = anyFirst || first;
      ASSERT_EQ(table.EndsInFirstByte(std::string_view(text).substr(0, k)), first)
          << "script " << script << " prefix " << k;
      ASSERT_EQ(table.ContainsFirstByte(std::string_view(text).substr(0, k)), anyFirst)
          << "script " << script << " prefix " << k;
    }
  }
}

}  // namespace
