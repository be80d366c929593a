/*
 * Answers questions about scripts, fonts and text encodings from the world's configuration and its
 * script state. Settings a program can change, such as the keyboard script, are taken from the
 * state first and fall back to a default. Byte classification is left to the encodings code, after
 * the system font's placeholder script has been resolved to a real one.
 */
#include <string_view>

#include "core/World.h"
#include "encodings/Encodings.h"
#include "mac/CoreFoundation.h"
#include "mac/Script.h"

namespace {

// A placeholder, not a real script: ResolveScript replaces it with the system font's script.
constexpr ScriptCode kSystemFontScript = 32767;
constexpr short kSystemFont = 0;
constexpr short kApplicationFont = 1;
constexpr short kCJKFontFamily = 16384;
constexpr short kScriptFontFamily = 3;
constexpr long kSmallScriptFontSize = 10;
constexpr long kScriptFontSize = 12;

ScriptCode ResolveScript(ScriptCode script) {
  return script == kSystemFontScript ? FontToScript(kSystemFont) : script;
}

}  // namespace

short CharacterByteType(Ptr textBuf, short textOffset, ScriptCode script) {
  if (textBuf == nullptr || textOffset < 0) return smSingleByte;
  // The view runs from the start of the buffer through the wanted byte, because whether a byte
  // leads or trails depends on those before it. Offset 3 gives a view of 4 bytes and asks about
  // index 3.
  const std::string_view scanned(textBuf, static_cast<std::size_t>(textOffset) + 1);
  return static_cast<short>(
      encodings::ByteTypeAt(scanned, scanned.size() - 1, ResolveScript(script)));
}

Boolean FillParseTable(CharByteTable table, ScriptCode script) {
  if (table == nullptr) return false;
  const ScriptCode resolved = ResolveScript(script);
  for (int byte = 0; byte < 256; ++byte) {
    // The table needs room for 256 entries, one per byte value: 1 for a lead byte, 0 for any
    // other.
    table[byte] = encodings::IsLeadByte(resolved, static_cast<uint8_t>(byte)) ? 1 : 0;
  }
  return true;
}

long GetScriptManagerVariable(short selector) {
  const sim::WorldConfig& config = core::TheWorld().Config();
  const script::ScriptState& state = core::TheWorld().script;
  switch (selector) {
    case smSysScript:
      return config.systemScript;
    case smKeyScript:
      // The script last set through KeyScript wins; until one is set, the configured script is
      // reported.
      return state.keyboardScript.value_or(config.keyboardScript);
    case smKCHRCache:
      // The address of the cached layout is passed as a number, and KeyTranslate accepts it as
      // layout data. Without a cached layout the answer is 0.
      return state.layoutCache ? reinterpret_cast<long>(state.layoutCache->data()) : 0;
    case smRegionCode:
      return config.region;
    default:
      return 0;
  }
}

ScriptCode FontToScript(short fontNumber) {
  const ScriptCode system = core::TheWorld().Config().systemScript;
  switch (fontNumber) {
    case kSystemFont:
    case kApplicationFont:
      return system;
    case kCJKFontFamily:
      // One font number serves all double-byte scripts, so the system script decides, with
      // Japanese when the system isn't double-byte.
      return encodings::IsDoubleByteScript(system) ? system : smJapanese;
    default:
      return smRoman;
  }
}

long GetScriptVariable(short script, short selector) {
  // The results below pack the font family into the high word and the size into the low word. The
  // application font is 0x4000000C for a double-byte script and 0x0003000C for any other.
  const long family = encodings::IsDoubleByteScript(script) ? kCJKFontFamily : kScriptFontFamily;
  switch (selector) {
    case smScriptSmallFondSize:
      return (family << 16) | kSmallScriptFontSize;
    case smScriptAppFondSize:
      return (family << 16) | kScriptFontSize;
    default:  // smScriptKeys among them: every script types with 'KCHR' 0
      return 0;
  }
}

TextEncoding GetApplicationTextEncoding() {
  const std::optional<TextEncoding>& chosen = core::TheWorld().script.applicationEncoding;
  // The system encoding stands in until an application encoding is set.
  return chosen ? *chosen : CFStringGetSystemEncoding();
}
