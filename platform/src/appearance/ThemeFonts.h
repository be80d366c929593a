// The theme's fonts over the font model, for GetThemeFont, UseThemeFont and the theme text calls.
#pragma once

#include <optional>

#include "font/FontModel.h"
#include "mac/Appearance.h"

namespace appearance {

// The font of a theme font ID in a script (-1 the system script, -2 the current port font's
// script); nothing for font 200 and unknown IDs.
std::optional<font::FontSpec> ThemeFontOf(ThemeFontID id, ScriptCode script);

// The font theme text is drawn and measured in: the theme font in the system script, or the
// current port's font for font 200; nothing for unknown IDs.
std::optional<font::FontSpec> ThemeTextFontOf(ThemeFontID id);

}  // namespace appearance
