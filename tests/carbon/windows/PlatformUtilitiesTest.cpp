// Platform utilities that need no host: bounded copies, Gestalt, key state and the keyboard's
// script.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <mac/Gestalt.h>
#include <sim/sim.h>
#include <sim_gtest.h>

#include "carbon/windows/KeyState.h"
#include "frame/CStrings.h"
#include "frame/GestaltValue.h"
#include "frame/ScriptUtilities.h"

namespace {

using PlatformUtilitiesTest = sim::SimTest;

// Exercises small platform helpers: a bounded C string copy, a Gestalt lookup, key state and the
// keyboard's script. The copy needs no platform state and is driven by a table, with guard bytes
// around the result to catch writes past the given size. The other tests run in a simulated system
// whose version, pressed keys and keyboard script they read or set before asking the helper.
TEST(CopyCStringBoundedTest, CopiesAtMostSizeLessOneAndTerminates) {
  constexpr char kGuard = 0x5A;
  // A negative count sets no limit of its own: size 4 with count -1 or -100 copies three
  // characters and a terminator. A smaller count wins, so size 4 with count 2 gives "ab", and
  // count 0 still writes the terminator.
  const struct {
    int32_t size;
    int32_t count;
    std::string_view source;
    std::string_view copied;  // what dest holds; untouched when size is 0 or less
  } cases[] = {
      {4, -1, "abcdef", "abc"},   {4, -2, "abcdef", "abc"},  {4, -100, "abcdef", "abc"},
      {4, 10, "abcdef", "abc"},   {4, 3, "abcdef", "abc"},   {4, 2, "abcdef", "ab"},
      {4, 0, "abcdef", ""},       {1, -1, "abcdef", ""},     {10, -1, "abc", "abc"},
      {10, 8, "abc", "abc"},      {0, -1, "abcdef", "ZZZZ"}, {0, 3, "abcdef", "ZZZZ"},
      {-4, -1, "abcdef", "ZZZZ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " count " << c.count);
    // The source is exactly its bytes and terminator, so reading past it is caught.
    auto source = std::make_unique<char[]>(c.source.size() + 1);
    c.source.copy(source.get(), c.source.size());
    source[c.source.size()] = '\0';
    std::vector<char> dest(16, kGuard);
    dest[4] = '\0';  // so an untouched dest reads as "ZZZZ"
    EXPECT_EQ(CopyCStringBounded(dest.data(), source.get(), c.size, c.count), dest.data());
    EXPECT_EQ(std::string_view(dest.data()), c.copied);
    const std::size_t written = c.size > 0 ? static_cast<std::size_t>(c.size) : 0;
    // Index 4 was zeroed above and is no guard byte, so the check starts at 5 or later: size 4
    // starts at 5, size 10 at 10.
    for (std::size_t i = std::max<std::size_t>(written, 5); i < dest.size(); ++i)
      EXPECT_EQ(dest[i], kGuard) << "written past the size at " << i;
  }
  // A null source leaves dest as it was and still returns it; a null dest returns null.
  char dest[4] = "xy";
  EXPECT_EQ(CopyCStringBounded(dest, nullptr, 4, -1), dest);
  EXPECT_STREQ(dest, "xy");
  EXPECT_EQ(CopyCStringBounded(nullptr, "abc", 4, -1), nullptr);
}

TEST_F(PlatformUtilitiesTest, GestaltAnswersOrZero) {
  SInt32 version = 0;
  ASSERT_EQ(Gestalt(gestaltSystemVersion, &version), 0);
  EXPECT_EQ(GetGestaltValue(gestaltSystemVersion), version);
  // An unknown selector gives 0 too, so a caller can't tell a failed lookup from a real value of
  // 0.
  EXPECT_EQ(GetGestaltValue(FourCC("none")), 0);
}

TEST_F(PlatformUtilitiesTest, KeysAreReadFromTheKeyMap) {
  constexpr uint16_t kEqualsKey = 24;
  EXPECT_FALSE(IsKeyDown(kEqualsKey));
  EXPECT_FALSE(WaitForKeyUp(kEqualsKey)) << "a key that is up needs no wait";
  sim::PressKey(kEqualsKey);
  EXPECT_TRUE(IsKeyDown(kEqualsKey));
  // Key 24 is bit 0 of byte 3 in the key map. Key 23 lies in the byte before and key 32 in the
  // byte after, so a wrong byte or bit index shows up here.
  EXPECT_FALSE(IsKeyDown(kEqualsKey - 1));
  EXPECT_FALSE(IsKeyDown(kEqualsKey + 8));
  // The key map has 128 bits, for codes 0 to 127; larger codes must read as up.
  EXPECT_FALSE(IsKeyDown(128));
  EXPECT_FALSE(IsKeyDown(0xFFFF));
  // The stand-in releases every key once its input has run out.
  EXPECT_TRUE(WaitForKeyUp(kEqualsKey));
  EXPECT_FALSE(IsKeyDown(kEqualsKey));
}

TEST_F(PlatformUtilitiesTest, KeyboardScriptIsNormalized) {
  // The listed scripts 0 to 3 and 25 come back unchanged, while 7 falls back to 0.
  const std::pair<ScriptCode, int16_t> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {25, 25}, {7, 0}};
  for (const auto& [keyboard, expected] : cases) {
    sim::WorldConfig config;
    config.keyboardScript = keyboard;
    sim::Reset(config);
    EXPECT_EQ(GetKeyboardScript(), expected) << keyboard;
  }
}

}  // namespace
