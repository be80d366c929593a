// The change-language shortcut keys: the localised character of list -4100 found on the current
// keyboard layout, from the Script Manager's cached layout or the keyboard script's 'KCHR'.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <sim/sim.h>

#include "carbon/windows/ShortcutKeys.h"
#include "tests/carbon/windows/ContextFixture.h"

namespace {

constexpr int32_t kList = -4100;
constexpr uint16_t kEqualsKey = 24;
constexpr uint16_t kRightBracketKey = 30;
constexpr uint16_t kMinusKey = 27;
constexpr uint16_t kNoKey = 99;  // a default no layout key has

class ShortcutKeysTest : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    Start();
  }

  // The US layout with '=' moved from its own key to the right bracket's.
  static sim::KeyboardKeys EqualsMoved() {
    sim::KeyboardKeys keys = sim::USKeyboardKeys();
    keys[kEqualsKey].plain = 0xB4;
    keys[kRightBracketKey].plain = '=';
    return keys;
  }
  static void NoLayout() {
    sim::RemoveKeyboardLayoutCache();
    sim::SystemResourceFile().Remove(FourCC("KCHR"), 0);
  }
};

TEST_F(ShortcutKeysTest, TheDefaultCharactersSitOnTheirUSKeys) {
  const struct {
    int32_t index;
    char character;
    uint16_t key;
  } cases[] = {{11, '=', kEqualsKey}, {8, '/', 44}, {4, '`', 50}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetLocalizedShortcutKey(c.index, c.character, kNoKey), c.key) << c.character;
    host().Strings().Remove(kList, c.index);
    EXPECT_EQ(GetLocalizedShortcutKey(c.index, c.character, kNoKey), c.key)
        << "without the string, the default character " << c.character;
  }
}

// The layout comes from the Script Manager's cache, else from the 'KCHR' resource.
TEST_F(ShortcutKeysTest, ANonUSLayoutFindsItsOwnKey) {
  sim::SetKeyboardLayoutCache(sim::KeyLayout(EqualsMoved()));
  EXPECT_EQ(GetLocalizedShortcutKey(11, '=', kEqualsKey), kRightBracketKey);
  sim::RemoveKeyboardLayoutCache();
  EXPECT_EQ(GetLocalizedShortcutKey(11, '=', kNoKey), kEqualsKey) << "the system's US 'KCHR'";
  sim::SystemResourceFile().Add(FourCC("KCHR"), 0, sim::KeyLayout(EqualsMoved()));
  EXPECT_EQ(GetLocalizedShortcutKey(11, '=', kEqualsKey), kRightBracketKey);
}

TEST_F(ShortcutKeysTest, TheLocalizedCharacterIsLookedUp) {
  host().Strings().Set(kList, 11, u"-");
  EXPECT_EQ(GetLocalizedShortcutKey(11, '=', kEqualsKey), kMinusKey);
  host().Strings().Set(kList, 11, std::string("-"));
  EXPECT_EQ(GetLocalizedShortcutKey(11, '=', kEqualsKey), kMinusKey);
  // No key of the US layout types a section sign.
  host().Strings().Set(kList, 11, u"\u00A7");
  EXPECT_EQ(GetLocalizedShortcutKey(11, '=', kNoKey), kNoKey);
}

// Without a layout, or with one cut short, every key falls back to its default.
TEST_F(ShortcutKeysTest, WithoutALayoutTheDefaultKeyIsTheAnswer) {
  NoLayout();
  EXPECT_EQ(GetLocalizedShortcutKey(11, '=', kEqualsKey), kEqualsKey);
  EXPECT_EQ(GetLocalizedShortcutKey(11, '=', kNoKey), kNoKey);
  std::vector<uint8_t> truncated = sim::KeyLayout(sim::USKeyboardKeys());
  truncated.resize(3);
  sim::SystemResourceFile().Add(FourCC("KCHR"), 0, truncated);
  EXPECT_EQ(GetLocalizedShortcutKey(11, '=', kNoKey), kNoKey);
}

// The cached keys are found once; a later layout does not change them.
TEST_F(ShortcutKeysTest, CachedKeysStayOnceFound) {
  const uint16_t equals = GetEqualsShortcutKey();
  const uint16_t slash = GetSlashShortcutKey();
  const uint16_t grave = GetGraveShortcutKey();
  sim::SetKeyboardLayoutCache(sim::KeyLayout(EqualsMoved()));
  host().Strings().Set(kList, 8, u"-");
  EXPECT_EQ(GetEqualsShortcutKey(), equals);
  EXPECT_EQ(GetSlashShortcutKey(), slash);
  EXPECT_EQ(GetGraveShortcutKey(), grave);
}

// The platform's shutdown forgets them: the next start finds them on its own layout.
TEST_F(ShortcutKeysTest, ForgottenKeysAreFoundAgain) {
  EXPECT_EQ(GetEqualsShortcutKey(), kEqualsKey);
  sim::SetKeyboardLayoutCache(sim::KeyLayout(EqualsMoved()));
  ForgetShortcutKeys();
  EXPECT_EQ(GetEqualsShortcutKey(), kRightBracketKey);
}

}  // namespace
