/*
 * Turns font codes into family, size and style, and makes the result current in the port.
 * GetFontSpec picks one of four shared entries; ResolveEntry fills an entry whose family is still
 * 0 from the dialog font strings, or from the script's variables when those strings give no font.
 * ResolveZEKFont then lets the Unicode suite adjust the record for a text, and UseZEKFont applies
 * it. Metrics are cached separately and measured from whatever font the port has, so the font has
 * to be applied before they are asked for.
 */
#include "carbon/drawing/MacFonts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <mac/Fonts.h>
#include <mac/MacErrors.h>
#include <mac/QuickDraw.h>
#include <mac/Script.h>

#include "frame/CStrings.h"
#include "frame/ScriptUtilities.h"
#include "frame/ZEKContext.h"
#include "frame/ZEKString.h"
#include "frame/Geometry.h"

namespace {

constexpr uint32_t kSystem10 = 0x1000;
// The dialog manager's own string lists of dialog fonts, before and from system 10.0.
constexpr int32_t kFontListBefore10 = -4000;
constexpr int32_t kFontList = -4010;
constexpr int32_t kDefaultSize = 12;
constexpr int32_t kCachedCodes = 9;

struct ThemeFontEntry {
  int16_t family = 0;  // 0: not resolved yet
  int16_t size = 0;
};

// Indexed by small (0 or 1) plus 2 with forceRoman.
std::array<ThemeFontEntry, 4> themeFonts;
// Indexed by font code plus 9 with forceRoman; a height of 0 means not measured yet.
std::array<ZEKFontMetrics, 2 * kCachedCodes> metricsCache;

bool IsSmall(int32_t code) {
  return code == 2 || code == 4 || code == 6 || code == 8;
}

uint8_t StyleOf(int32_t code) {
  switch (code) {
    case 3:
    case 4:
      return italic;
    case 5:
    case 6:
      return bold;
    case 7:
    case 8:
      return bold | italic;
    default:
      return normal;
  }
}

// The column of the script in the font string lists.
int32_t ColumnOf(int16_t script) {
  switch (script) {
    case smJapanese:
      return 1;
    case smKorean:
      return 2;
    case smTradChinese:
      return 3;
    case smSimpChinese:
      return 4;
    default:
      return 0;
  }
}

uint32_t SystemVersion() {
  const ZEKContext* context = ZEKContext::Get();
  return context != nullptr ? context->GetSystemVersion() : 0;
}

// Family and size of the system theme font in a script; false when its family is unknown.
bool ThemeSystemFont(ScriptCode script, int16_t& family, int16_t* size) {
  Str255 name{};
  SInt16 themeSize = 0;
  Style style = 0;
  if (GetThemeFont(kThemeSystemFont, script, name, &themeSize, &style) != noErr) return false;
  const FMFontFamily found = FMGetFontFamilyFromName(name);
  if (found == kFMInvalidFontFamilyErr) return false;
  // Written only after both checks, so a failure leaves the caller's family and size as they were.
  family = found;
  if (size != nullptr) *size = themeSize;
  return true;
}

// Needs a context, which is used here without a test; LookUpFontStrings checks for one first.
void ReadFontString(int32_t index, char (&out)[256]) {
  ZEKContext& context = *ZEKContext::Get();
  ZEKString text;
  context.GetIndexString(context.GetPluginRef(),
                         SystemVersion() >= kSystem10 ? kFontList : kFontListBefore10, index, text);
  GetCStringOrEmpty(text, out, sizeof out);
}

// The family and size strings of the dialog manager's font list; false when the family string
// names no font.
bool LookUpFontStrings(int32_t familyIndex, int32_t sizeIndex, ThemeFontEntry& entry) {
  if (ZEKContext::Get() == nullptr) return false;
  char family[256];
  ReadFontString(familyIndex, family);
  if (std::strcmp(family, "_SysFont") == 0) {
    return ThemeSystemFont(SystemVersion() >= kSystem10 ? -1 : -2, entry.family, &entry.size);
  }
  if (std::strcmp(family, "_AppFont") == 0) {
    entry.family = GetAppFont();
  } else {
    Str255 name{};
    const std::size_t length = std::strlen(family);
    if (length == 0) return false;
    // The buffer holds at most 255 characters before its zero, so the length fits the one length
    // byte of a Pascal string.
    name[0] = static_cast<unsigned char>(length);
    std::memcpy(name + 1, family, length);
    short number = 0;
    GetFNum(name, &number);
    // GetFNum reports an unknown name as 0, which is also the mark of an unresolved entry.
    if (number == 0) return false;
    entry.family = number;
  }
  char size[256];
  ReadFontString(sizeIndex, size);
  const long value = std::strtol(size, nullptr, 10);
  // Text that is no number, or a value below 1, gives 12; 40000 is cut to 32767.
  entry.size = static_cast<int16_t>(value < 1 ? kDefaultSize : std::min<long>(value, INT16_MAX));
  return true;
}

void ResolveEntry(ThemeFontEntry& entry, bool small, bool forceRoman) {
  const int16_t script = forceRoman ? smRoman : GetSystemScript();
  const int32_t column = ColumnOf(script);
  // The lists hold five columns per group. Regular Korean, column 2, reads family string 14 and
  // size string 19; small Korean reads 4 and 9.
  const int32_t familyIndex = (small ? 2 : 12) + column;
  const int32_t sizeIndex = (small ? 7 : 17) + column;
  if (!LookUpFontStrings(familyIndex, sizeIndex, entry)) {
    const long packed =
        GetScriptVariable(script, small ? smScriptSmallFondSize : smScriptAppFondSize);
    // The script variable packs the family in the high word and the size in the low word:
    // 0x0003000C is family 3, size 12.
    entry.family = static_cast<int16_t>(packed >> 16);
    entry.size = static_cast<int16_t>(packed & 0xFFFF);
  }
  // The regular Roman font follows the theme's system font.
  if (forceRoman && familyIndex == 12) ThemeSystemFont(smRoman, entry.family, nullptr);
}

ZEKFontMetrics MeasureCurrentFont() {
  FontInfo info{};
  GetFontInfo(&info);
  return {info.ascent + info.descent, info.ascent, info.descent, info.leading, info.widMax};
}

}  // namespace

void GetFontSpec(int32_t fontCode, int16_t& family, int16_t& size, uint8_t& style,
                 bool forceRoman) {
  const bool small = IsSmall(fontCode);
  ThemeFontEntry& entry = themeFonts[(small ? 1 : 0) + (forceRoman ? 2 : 0)];
  // Resolved on first use and kept. A family that comes out as 0 is looked up again on the next
  // call.
  if (entry.family == 0) ResolveEntry(entry, small, forceRoman);
  family = entry.family;
  size = entry.size;
  style = StyleOf(fontCode);
}

ZEKFontRecord ResolveZEKFont(int32_t fontCode, bool forceRoman, const ZEKString& text) {
  int16_t family = 0, size = 0;
  uint8_t style = 0;
  GetFontSpec(fontCode, family, size, style, forceRoman);
  ZEKFontRecord font{family, style, size};
  if (ZEKString::HasUnicodeSuite()) {
    // One unit more than the text, for the closing zero: the suite call gets the units without a
    // length.
    std::vector<char16_t> units(text.Length() + 1);
    text.GetUnicode(units.data(), static_cast<int32_t>(units.size()));
    ZEKString::CallUnicodeProc3ForText(units.data(), fontCode, forceRoman, &font);
  }
  return font;
}

ThemeFontID ThemeFontOf(const ZEKFontRecord& font) {
  // A record with a size of 0 or more has already been applied to the port by UseZEKFont, so theme
  // calls just take the port's font.
  return font.size < 0 ? static_cast<ThemeFontID>(font.family) : kThemeCurrentPortFont;
}

void UseZEKFont(int32_t fontCode, bool forceRoman, const ZEKString& text) {
  const ZEKFontRecord font = ResolveZEKFont(fontCode, forceRoman, text);
  if (font.size < 0) {
    UseThemeFont(static_cast<ThemeFontID>(font.family), -1);
    return;
  }
  TextFont(ZEKGeometry::ClampToShort(font.family));
  TextSize(ZEKGeometry::ClampToShort(font.size));
  TextFace(static_cast<StyleParameter>(font.style & 0xFF));
}

void UseZEKFontDefaultScript(int32_t fontCode, bool forceRoman) {
  UseZEKFont(fontCode, forceRoman, ZEKString());
}

void GetCachedFontMetrics(int32_t fontCode, ZEKFontMetrics& out, bool forceRoman) {
  if (fontCode < 0 || fontCode >= kCachedCodes) {
    out = MeasureCurrentFont();
    return;
  }
  ZEKFontMetrics& cached = metricsCache[fontCode + (forceRoman ? kCachedCodes : 0)];
  // A wrong font in the port at the first call would stay in the cache for this code until
  // ClearThemeFontCache.
  if (cached.height == 0) cached = MeasureCurrentFont();
  out = cached;
}

void GetSmallFontFamilyAndSize(int16_t& family, int16_t& size) {
  const ZEKContext* context = ZEKContext::Get();
  uint8_t style = 0;
  GetFontSpec(2, family, size, style, context != nullptr && context->IsRomanInputForcedForScript());
}

void ClearThemeFontCache() {
  // Entries 0 and 2 are the regular fonts; the small ones in 1 and 3 are kept. A family of 0 makes
  // GetFontSpec resolve again.
  themeFonts[0].family = 0;
  themeFonts[2].family = 0;
  metricsCache.fill({});
}
