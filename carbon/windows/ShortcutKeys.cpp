#include "carbon/windows/ShortcutKeys.h"

#include "carbon/windows/KeyboardLayout.h"
#include "frame/CStrings.h"
#include "frame/PluginResourceScope.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKString.h"

namespace {

constexpr int32_t kShortcutStringList = -4100;

struct ShortcutKey {
  int32_t stringIndex;
  char defaultCharacter;
  uint16_t defaultKey;
};

constexpr ShortcutKey kEquals{11, '=', 24};
constexpr ShortcutKey kSlash{8, '/', 44};
constexpr ShortcutKey kGrave{4, '`', 50};

// The keys found so far; 0 is not found yet.
uint16_t equalsKey = 0;
uint16_t slashKey = 0;
uint16_t graveKey = 0;

char LocalizedCharacter(int32_t stringIndex, char defaultCharacter) {
  ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) return defaultCharacter;
  ZEKString text;
  {
    PluginResourceScope scope(OwnPluginRef());
    context->GetIndexString(nullptr, kShortcutStringList, stringIndex, text);
  }
  // The host may answer UTF-16: the first character as one byte, none when that is a double-byte
  // character.
  char first[2] = {};
  GetCStringOrEmpty(text, first, sizeof first);
  return first[0] != '\0' ? first[0] : defaultCharacter;
}

uint16_t Cached(uint16_t& cache, const ShortcutKey& key) {
  if (cache == 0) {
    cache = GetLocalizedShortcutKey(key.stringIndex, key.defaultCharacter, key.defaultKey);
  }
  return cache;
}

}  // namespace

uint16_t GetLocalizedShortcutKey(int32_t stringIndex, char defaultCharacter, uint16_t defaultKey) {
  const auto character = static_cast<uint8_t>(LocalizedCharacter(stringIndex, defaultCharacter));
  // Keys that type nothing answer 0; no key is found for it.
  if (character == 0) return defaultKey;
  const KeyboardLayout layout;
  for (uint16_t key = 0; key < KeyboardLayout::kKeyCount; ++key) {
    if (layout.CharacterOf(key) == character) return key;
  }
  return defaultKey;
}

uint16_t GetEqualsShortcutKey() {
  return Cached(equalsKey, kEquals);
}

uint16_t GetSlashShortcutKey() {
  return Cached(slashKey, kSlash);
}

uint16_t GetGraveShortcutKey() {
  return Cached(graveKey, kGrave);
}

void ForgetShortcutKeys() {
  equalsKey = 0;
  slashKey = 0;
  graveKey = 0;
}
