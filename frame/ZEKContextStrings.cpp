// Indexed strings, localisation, the language code and the change-language shortcut characters.
#include <array>

#include "frame/CStrings.h"
#include "frame/GlosaStrings.h"
#include "frame/IndexedCString.h"
#include "frame/RegionLanguageCode.h"
#include "frame/ScriptUtilities.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKContextListener.h"
#include "frame/ZEKHostInitEntry.h"

namespace {

constexpr int32_t kUnicodeBufferUnits = 512;
constexpr int32_t kNarrowBufferBytes = 256;
constexpr int32_t kShortcutList = -4100;

}  // namespace

void ZEKContext::GetIndexString(KXPluginRef plugin, int32_t listID, int32_t index, ZEKString& out) {
  out.Clear();
  // The host's Unicode entry is asked first, then its narrow one. An entry that is absent or
  // answers 0 falls through to the next source, and the plug-in's own resources come last.
  if (auto entry = HostInitEntry(&ZEKHostInitSuite::GetIndexStringUnicode)) {
    std::array<ZEKUniChar, kUnicodeBufferUnits> text{};
    // The host is told of one unit less than the buffer holds (511 of 512), and the last unit is
    // zeroed afterwards, so the text ends inside the buffer even when the host fills it.
    if (entry(listID, index, text.data(), kUnicodeBufferUnits - 1) != 0) {
      text.back() = 0;
      out.SetUnicode(text.data());
      return;
    }
  }
  if (auto entry = HostInitEntry(&ZEKHostInitSuite::GetIndexString)) {
    std::array<char, kNarrowBufferBytes> text{};
    if (entry(listID, index, text.data(), kNarrowBufferBytes - 1) != 0) {
      text.back() = '\0';
      out.SetText(text.data(), ZEKString::DefaultScript());
      return;
    }
  }
  // Only the plug-in's own resources hold localisation keys; the host answers final texts.
  GetIndexedCString(plugin, listID, index, out);
  LocalizeString(plugin, out);
}

void ZEKContext::LocalizeString(KXPluginRef plugin, ZEKString& text) {
  if (!text.IsLocalizationKey()) return;
  ZEKSpace::LocalizeString(text, text, plugin);
  text.SetUnicodeFlag(ZEKString::HasUnicodeSuite());
}

void ZEKContext::SetLanguageCode(const ZEKString& code) {
  // At most 33 bytes, never ending in the first byte of a double-byte character.
  char kept[kLanguageCodeSize];
  GetCStringOrEmpty(code, kept, kLanguageCodeSize);
  languageCode_ = ZEKString(kept);
  // There is no test for an equal code here, unlike in SetDefaultUnits: setting the same code
  // again tells the listeners again.
  ZEKContextListener::ForEach(
      [this](ZEKContextListener& listener) { listener.OnLanguageChanged(*this); });
}

bool ZEKContext::IsLanguageDialogKey(char character) {
  struct Shortcut {
    int32_t index;
    char fallback;
  };
  static constexpr Shortcut kShortcuts[] = {{4, '`'}, {8, '/'}, {11, '='}};
  // The strings are fetched anew on each call and only their first byte counts. If index 8 gives
  // an empty string, '/' matches; if it gives "x", then 'x' matches in its place.
  for (const Shortcut& shortcut : kShortcuts) {
    ZEKString text;
    GetIndexString(plugin_, kShortcutList, shortcut.index, text);
    char first[2];
    text.GetCString(first, sizeof first);
    if (character == (first[0] != '\0' ? first[0] : shortcut.fallback)) return true;
  }
  return false;
}

bool ZEKContext::IsRomanInputForcedForScript() const {
  return IsRomanInputForced(options_, GetSystemScript());
}
