// The stand-in's one font model: the families, their metrics and the advances of glyphs. QuickDraw
// text, theme text, the text engines, Data Browser cells and menus all measure and draw with it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "encodings/Encodings.h"
#include "mac/MacTypes.h"
#include "mac/QuickDraw.h"

namespace font {

inline constexpr SInt16 kSystemFamily = 0;
inline constexpr SInt16 kApplicationFamily = 1;
inline constexpr SInt16 kSansFamily = 3;
inline constexpr SInt16 kMonacoFamily = 4;  // monospaced
inline constexpr SInt16 kCJKFamily = 16384;

// A family with its name (names ignore ASCII case); null when there is no such family.
struct Family {
  SInt16 number;
  std::string_view name;
};
const Family* FindFamily(SInt16 number);
const Family* FindFamily(std::string_view name);

// A font as a port holds it. Any family number is accepted: an unknown one measures as a
// proportional Roman family.
struct FontSpec {
  SInt16 family = kSystemFamily;
  SInt16 size = 0;  // below 1 means 12
  Style face = normal;
};

struct Metrics {
  int ascent;
  int descent;
  int leading;
  int widMax;
};

// The size the model measures in: 12 for sizes below 1.
int PointSize(SInt16 size);
Metrics MetricsOf(const FontSpec& font);

// One character of a text: a byte value, a UTF-16 code unit, or a double-byte pair (code is then
// the lead byte).
struct Glyph {
  UInt16 code;
  bool doubleByte;
};

int AdvanceOf(const Glyph& glyph, const FontSpec& font);

// A UTF-16 code unit that measures and breaks as a double-byte character.
bool IsDoubleByteUnit(UniChar unit);

// The glyphs of 8-bit text in a script: a lead byte takes the byte after it, whatever it is, as
// one double-byte glyph; a lead byte at the very end stands alone.
template <class Visit>
void ForEachGlyph(std::string_view bytes, ScriptCode script, Visit&& visit) {
  const bool doubleByteScript = encodings::IsDoubleByteScript(script);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    const bool pair =
        doubleByteScript && i + 1 < bytes.size() && encodings::IsLeadByte(script, byte);
    visit(Glyph{byte, pair});
    if (pair) ++i;
  }
}

template <class Visit>
void ForEachGlyph(std::span<const UniChar> text, Visit&& visit) {
  for (const UniChar unit : text)
    visit(Glyph{unit, IsDoubleByteUnit(unit)});
}

// The script 8-bit text in a family is read in (FontToScript).
ScriptCode ScriptOfFamily(SInt16 family);

// Advances are additive; sums are 64-bit so no text overflows them.
int64_t TextAdvance(std::string_view bytes, const FontSpec& font);
int64_t TextAdvance(std::span<const UniChar> text, const FontSpec& font);

}  // namespace font
