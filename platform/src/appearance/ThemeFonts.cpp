// Theme fonts: all in the system font's family, "Sim Sans", or "Sim CJK" for double-byte scripts.
#include "appearance/ThemeFonts.h"

#include <algorithm>
#include <array>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/World.h"
#include "encodings/Encodings.h"
#include "font/TextPainter.h"
#include "mac/MacErrors.h"
#include "mac/Script.h"
#include "qd/Ports.h"

namespace appearance {

namespace {

// Resolve swaps these two placeholders for a real script before the double-byte test; any other
// value passes through as it stands.
constexpr ScriptCode kSystemScript = -1;
constexpr ScriptCode kCurrentScript = -2;

struct ThemeFontEntry {
  ThemeFontID id;
  SInt16 size;
  SInt16 doubleByteSize;
  Style face;
};

// An ID without a row here makes the calls answer paramErr. Only the system font changes size with
// the script, 13 in a single-byte script and 12 in a double-byte one.
constexpr std::array<ThemeFontEntry, 6> kThemeFonts{{
    {kThemeSystemFont, 13, 12, normal},
    {kThemeSmallSystemFont, 11, 11, normal},
    {kThemeSmallEmphasizedSystemFont, 11, 11, bold},
    {kThemeViewsFont, 12, 12, normal},
    {kThemeEmphasizedSystemFont, 13, 13, bold},
    {kThemeLabelFont, 10, 10, normal},
}};

// The kCurrentScript answer depends on the port's textFont at the moment of the call.
ScriptCode Resolve(ScriptCode script) {
  switch (script) {
    case kSystemScript:
      return core::TheWorld().Config().systemScript;
    case kCurrentScript:
      return FontToScript(qd::Current().textFont);
    default:
      return script;
  }
}

}  // namespace

// The ID is looked up before the script, so an unknown ID gives nothing whatever the script.
std::optional<font::FontSpec> ThemeFontOf(ThemeFontID id, ScriptCode script) {
  const auto entry = std::find_if(kThemeFonts.begin(), kThemeFonts.end(),
                                  [id](const ThemeFontEntry& e) { return e.id == id; });
  if (entry == kThemeFonts.end()) return std::nullopt;
  if (encodings::IsDoubleByteScript(Resolve(script)))
    return font::FontSpec{font::kCJKFamily, entry->doubleByteSize, entry->face};
  return font::FontSpec{font::kSansFamily, entry->size, entry->face};
}

std::optional<font::FontSpec> ThemeTextFontOf(ThemeFontID id) {
  // This ID has no row in kThemeFonts, so it must be caught before the lookup.
  if (id == kThemeCurrentPortFont) return font::FontOfPort(qd::Current());
  return ThemeFontOf(id, kSystemScript);
}

}  // namespace appearance

OSStatus GetThemeFont(ThemeFontID inFontID, ScriptCode inScript, Str255 outFontName,
                      SInt16* outFontSize, Style* outStyle) {
  constexpr const char* kApi = "GetThemeFont";
  // An injected failure comes before the pointer checks, so it is returned even when an output is
  // null.
  if (const auto failure = core::InjectedFailure(sim::Api::GetThemeFont, paramErr)) {
    return *failure;
  }
  if (!core::Given(outFontName, kApi) || !core::Given(outFontSize, kApi) ||
      !core::Given(outStyle, kApi))
    return paramErr;
  const std::optional<font::FontSpec> spec = appearance::ThemeFontOf(inFontID, inScript);
  if (!spec) return paramErr;
  // The family is one of the two constants ThemeFontOf uses. The result is dereferenced directly,
  // so both must stay known to the font model.
  const std::string_view name = font::FindFamily(spec->family)->name;
  // A Pascal string: the length byte first, then the characters, with no closing zero. The name
  // may have at most 255 characters.
  outFontName[0] = static_cast<unsigned char>(name.size());
  std::copy(name.begin(), name.end(), outFontName + 1);
  *outFontSize = spec->size;
  *outStyle = spec->face;
  return noErr;
}

// Script -2 is resolved from the port's old textFont, before it is overwritten. An unknown ID
// leaves the port as it was.
OSStatus UseThemeFont(ThemeFontID inFontID, ScriptCode inScript) {
  const std::optional<font::FontSpec> spec = appearance::ThemeFontOf(inFontID, inScript);
  if (!spec) return paramErr;
  qd::PortState& port = qd::Current();
  port.textFont = spec->family;
  port.textSize = spec->size;
  port.textFace = spec->face;
  return noErr;
}
