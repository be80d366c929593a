/*
 * Tests key translation through 'KCHR' layouts and the switching of the keyboard script. Layouts
 * reach KeyTranslate from the Script Manager's cache, from resources or from a memory block, and
 * the helpers Translate and KeyFor do the lookups for most tests. The layout bytes used here are a
 * two-byte key count, one row of plain characters and one row of shifted ones. Some tests replace
 * or remove the cached layout, so a pointer fetched before that must not be used as a live one
 * after it.
 */
#include <string>
#include <vector>

#include <mac/MacMemory.h>
#include <mac/Resources.h>
#include <mac/Script.h>
#include <sim_gtest.h>

namespace {

// Sits above the low byte, so it can be combined with a virtual key and the key-up flag without
// touching either.
constexpr UInt16 kShift = 0x0200;

// The variable comes back as a number; once the cache is removed it is 0, which makes this null.
const void* CachedLayout() {
  return reinterpret_cast<const void*>(GetScriptManagerVariable(smKCHRCache));
}

UInt32 Translate(const void* layout, UInt16 keycode) {
  // Starts non-zero so that the check below fails if the call leaves the state alone. This holds
  // for refused layouts as well.
  UInt32 state = 0x1234;
  const UInt32 result = KeyTranslate(layout, keycode, &state);
  EXPECT_EQ(state, 0u);  // no dead keys
  return result;
}

// The first virtual key that types the character, as a shortcut search does.
int KeyFor(const void* layout, uint8_t character) {
  // Shift is never set, so just unshifted characters are found. The lowest key wins: 0x34 and 0x4C
  // both give 3, and 0x34 is tried first.
  for (UInt16 key = 0; key < 128; ++key) {
    if ((Translate(layout, key) & 0xFF) == character) return key;
  }
  return -1;
}

class KeyboardTest : public sim::SimTest {};

// The cached layout and the system's 'KCHR' 0 are the same US layout.
TEST_F(KeyboardTest, TranslatesTheUSLayout) {
  const Handle resource = GetResource(FourCC("KCHR"), 0);
  ASSERT_NE(resource, nullptr);
  const struct {
    UInt16 keycode;  // bit 7, the key-up flag, is not part of the virtual key
    UInt32 plain;
    UInt32 shifted;
  } cases[] = {
      {0x24, 0x0D, 0x0D}, {0x4C, 0x03, 0x03}, {0x34, 0x03, 0x03}, {0x35, 0x1B, 0x1B},
      {0x31, ' ', ' '},   {0x30, 0x09, 0x09}, {0x33, 0x08, 0x08}, {0x75, 0x7F, 0x7F},
      {0x7B, 0x1C, 0x1C}, {0x7E, 0x1E, 0x1E}, {24, '=', '+'},     {50, '`', '~'},
      {44, '/', '?'},     {0x00, 'a', 'A'},   {0x12, '1', '!'},   {24 | 0x80, '=', '+'},
      {0x0A, 0, 0},       {0x37, 0, 0},       {0x38, 0, 0},       {0x3B, 0, 0},
      {0x7F, 0, 0},       {0x7A, 0x10, 0x10}, {0x52, '0', '0'},
  };
  // The resource is dereferenced once, up front, so nothing in the loop may move or release it.
  for (const void* layout : {CachedLayout(), static_cast<const void*>(*resource)}) {
    ASSERT_NE(layout, nullptr);
    for (const auto& c : cases) {
      EXPECT_EQ(Translate(layout, c.keycode), c.plain) << std::hex << c.keycode;
      EXPECT_EQ(Translate(layout, c.keycode | kShift), c.shifted) << std::hex << c.keycode;
    }
  }
  EXPECT_EQ(KeyFor(CachedLayout(), '='), 24);
  EXPECT_EQ(KeyFor(CachedLayout(), '`'), 50);
  EXPECT_EQ(KeyFor(CachedLayout(), '/'), 44);
}

TEST_F(KeyboardTest, TestsInstallOtherLayouts) {
  sim::KeyboardKeys keys = sim::USKeyboardKeys();
  // An entry carries its plain and shifted characters together, so '+' moves to key 27 along with
  // '='.
  std::swap(keys[24], keys[27]);  // '=' and '-' trade places
  sim::SetKeyboardLayoutCache(sim::KeyLayout(keys));
  EXPECT_EQ(KeyFor(CachedLayout(), '='), 27);
  EXPECT_EQ(Translate(CachedLayout(), 27 | kShift), static_cast<UInt32>('+'));

  sim::RemoveKeyboardLayoutCache();
  EXPECT_EQ(GetScriptManagerVariable(smKCHRCache), 0);
  sim::SystemResourceFile().Add(FourCC("KCHR"), 0, sim::KeyLayout(keys));
  // With the cache gone, the layout is looked up by the script's resource id instead. Finding '='
  // on key 27 proves that the added resource is used and not the US one.
  const Handle layout = GetResource(FourCC("KCHR"), GetScriptVariable(smRoman, smScriptKeys));
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(KeyFor(*layout, '='), 27);
  ReleaseResource(layout);
}

// Layout data that lies about its key count or stops early gives 0, never a read past it.
TEST_F(KeyboardTest, HostileLayoutsTranslateToNothing) {
  const std::vector<uint8_t> us = sim::KeyLayout(sim::USKeyboardKeys());
  std::vector<uint8_t> tooMany = us;
  // Byte 1 is the low byte of the count. With 200 keys claimed, the layout gives 0 even for key 0,
  // whose character is present.
  tooMany[1] = 200;
  // Two keys: the plain row is at bytes 2 and 3, the shifted row at 4 and 5. Shifted key 1 is byte
  // 2 + 2 + 1 = 5, 'S'. Key 2 has to be refused by the count, as byte 4 would otherwise give 'A'.
  std::vector<uint8_t> fewKeys = {0, 2, 'a', 's', 'A', 'S'};
  // Keeps the count and the first 100 plain characters, so key 99 is the last one that can be
  // read.
  const std::vector<uint8_t> truncated(us.begin(), us.begin() + 2 + 100);
  const std::vector<uint8_t> countOnly(us.begin(), us.begin() + 1);
  sim::AddResourceFile("layouts")
      .Add(FourCC("KCHR"), 1, tooMany)
      .Add(FourCC("KCHR"), 2, fewKeys)
      .Add(FourCC("KCHR"), 3, truncated)
      .Add(FourCC("KCHR"), 4, countOnly);
  const struct {
    short id;
    UInt16 keycode;
    UInt32 character;
  } cases[] = {
      {1, 0x00, 0},       {2, 0x00, 'a'}, {2, 0x01 | kShift, 'S'}, {2, 0x02, 0},
      {2, 24, 0},         {3, 0x00, 'a'}, {3, 99, 0x10},           {3, 100, 0},
      {3, 0 | kShift, 0}, {4, 0x00, 0},  // a truncated layout has no shifted row
  };
  for (const auto& c : cases) {
    const Handle layout = GetResource(FourCC("KCHR"), c.id);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(Translate(*layout, c.keycode), c.character) << c.id << " key " << c.keycode;
  }
}

TEST_F(KeyboardTest, OnlyKnownLayoutDataIsRead) {
  EXPECT_EQ(KeyTranslate(nullptr, 0, nullptr), 0u);
  // A well-formed layout, but on the stack, where the simulation has no record of it; the contents
  // do not help.
  const uint8_t local[] = {0, 1, 'q', 'Q'};
  {
    sim::ExpectMisuse unknown("KeyTranslate", "unknown reference");
    EXPECT_EQ(Translate(local, 0), 0u);
  }
  // Fetched before the cache is removed, so it refers to a layout that is no longer installed.
  const void* stale = CachedLayout();
  sim::RemoveKeyboardLayoutCache();
  {
    sim::ExpectMisuse gone("KeyTranslate", "unknown reference");
    EXPECT_EQ(Translate(stale, 0), 0u);
  }
  // The same four bytes are accepted once they are in a Memory Manager block. Shifted key 0 is
  // byte 2 + 1 + 0 = 3, 'Q'.
  Ptr block = NewPtr(sizeof local);
  BlockMove(local, block, sizeof local);
  EXPECT_EQ(Translate(block, kShift), static_cast<UInt32>('Q'));
  DisposePtr(block);
}

TEST_F(KeyboardTest, KeyScriptSwitchesOnlyWhileSwitchingIsOn) {
  // The steps build on each other, so their order matters. While switching is disabled smKorean is
  // ignored, but smKeyRoman still takes effect. Enabling it again does not bring back the ignored
  // request, and the unknown code -5 changes nothing.
  const struct {
    short code;
    long keyboardScript;
  } steps[] = {
      {smJapanese, smJapanese},
      {smKeyDisableKybdSwitch, smJapanese},
      {smKorean, smJapanese},
      {smKeyRoman, smRoman},
      {smKeyEnableKybdSwitch, smRoman},
      {smSimpChinese, smSimpChinese},
      {-5, smSimpChinese},
      {smKeyRoman, smRoman},
  };
  std::vector<short> codes;
  for (const auto& step : steps) {
    KeyScript(step.code);
    codes.push_back(step.code);
    EXPECT_EQ(GetScriptManagerVariable(smKeyScript), step.keyboardScript) << step.code;
  }
  // Calls that had no effect are recorded too.
  EXPECT_EQ(sim::KeyScriptCalls(), codes);
  EXPECT_EQ(GetScriptManagerVariable(smSysScript), smRoman);
}

}  // namespace
