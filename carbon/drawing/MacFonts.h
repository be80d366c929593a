#pragma once

#include <cstdint>

#include <kx/zek_host_abi.h>
#include <mac/Appearance.h>
#include <zek/zek_types.h>

class ZEKString;

// Font codes 0 to 8: 0 and 1 the regular font plain, 2 small plain, 3 regular italic, 4 small
// italic, 5 regular bold, 6 small bold, 7 regular bold italic, 8 small bold italic; every other
// code is the regular font plain. With forceRoman the fonts of the Roman script are used instead
// of the system script's. Families and sizes are resolved once per (small, Roman) pair.
void GetFontSpec(int32_t fontCode, int16_t& family, int16_t& size, uint8_t& style, bool forceRoman);

// The font specification for the text: GetFontSpec, then what the host's Unicode suite makes of
// it for the text's script. A negative size means the family is a theme font.
ZEKFontRecord ResolveZEKFont(int32_t fontCode, bool forceRoman, const ZEKString& text);
// The theme font that theme text calls use for this font record: the theme font it names, else
// the current port's font.
ThemeFontID ThemeFontOf(const ZEKFontRecord& font);

// Makes the font current in the current port.
void UseZEKFont(int32_t fontCode, bool forceRoman, const ZEKString& text);
void UseZEKFontDefaultScript(int32_t fontCode, bool forceRoman);

// Metrics of the current port's font, which the caller has made the code's font; cached once per
// (code, Roman) pair for codes 0 to 8.
void GetCachedFontMetrics(int32_t fontCode, ZEKFontMetrics& out, bool forceRoman);

// The small font, Roman when the context forces Roman input.
void GetSmallFontFamilyAndSize(int16_t& family, int16_t& size);

// Forgets the regular fonts and every cached metric; called when the system font changes.
void ClearThemeFontCache();
