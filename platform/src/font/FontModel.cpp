/*
 * Measures text by rule instead of from font files: a glyph's class gives a factor in twelfths of
 * the size, and WidthOf turns that into whole pixels. AdvanceOf joins the two steps, and both
 * TextAdvance forms add up its answers, so a text is as wide as the sum of its glyphs. The family
 * matters only through its script and whether it is Monaco. The family table is constant and
 * nothing here is kept between calls.
 */
#include "font/FontModel.h"

#include <algorithm>
#include <array>

#include "mac/Script.h"

namespace font {

namespace {

constexpr std::array<Family, 5> kFamilies{{
    {kSystemFamily, "System Font"},
    {kApplicationFamily, "Application Font"},
    {kSansFamily, "Sim Sans"},
    {kMonacoFamily, "Monaco"},
    {kCJKFamily, "Sim CJK"},
}};

// Width factors in twelfths of the size.
constexpr int kNarrow = 3;
constexpr int kSpace = 4;
constexpr int kWide = 9;
constexpr int kProportional = 6;
constexpr int kMonospaced = 7;
constexpr int kDoubleByte = 12;

char FoldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The four-iterator std::equal also compares lengths, so a name that is only the start of another
// does not match.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

// The double-byte test comes first, so such a glyph is a full size wide in Monaco too, and its
// code, perhaps just a lead byte, is never matched against the characters below.
int FactorOf(const Glyph& glyph, bool monospaced) {
  if (glyph.doubleByte) return kDoubleByte;
  if (monospaced) return kMonospaced;
  switch (glyph.code) {
    case 'i':
    case 'l':
    case 'j':
    case 't':
    case 'f':
    case '.':
    case ',':
    case ':':
    case ';':
    case '\'':
    case '!':
    case '|':
      return kNarrow;
    case ' ':
      return kSpace;
    case 'm':
    case 'w':
    case 'M':
    case 'W':
    case '@':
      return kWide;
    default:
      return kProportional;
  }
}

int WidthOf(int factor, const FontSpec& font) {
  // Adding 6 rounds to the nearest pixel: a wide glyph at size 9 is (81 + 6) / 12 = 7. A narrow
  // one at size 1 comes to 0 and is raised to 1, so widths are never zero.
  const int width = std::max(1, (factor * PointSize(font.size) + 6) / 12);
  return (font.face & bold) != 0 ? width + 1 : width;
}

}  // namespace

const Family* FindFamily(SInt16 number) {
  const auto found = std::find_if(kFamilies.begin(), kFamilies.end(),
                                  [number](const Family& f) { return f.number == number; });
  // Points into the constant table, so the answer stays valid and nobody frees it.
  return found == kFamilies.end() ? nullptr : &*found;
}

const Family* FindFamily(std::string_view name) {
  const auto found = std::find_if(kFamilies.begin(), kFamilies.end(),
                                  [name](const Family& f) { return SameName(f.name, name); });
  return found == kFamilies.end() ? nullptr : &*found;
}

int PointSize(SInt16 size) {
  return size < 1 ? 12 : size;
}

Metrics MetricsOf(const FontSpec& font) {
  const int s = PointSize(font.size);
  const bool monospaced = font.family == kMonacoFamily;
  const int widest = encodings::IsDoubleByteScript(ScriptOfFamily(font.family)) ? kDoubleByte
                     : monospaced                                               ? kMonospaced
                                                                                : kWide;
  // Ascent and descent are three quarters and one quarter of the size, each rounded up: size 12
  // gives 9 and 3, size 9 gives 7 and 3.
  return {(3 * s + 3) / 4, (s + 3) / 4, s >= 10 ? 1 : 0, WidthOf(widest, font)};
}

int AdvanceOf(const Glyph& glyph, const FontSpec& font) {
  return WidthOf(FactorOf(glyph, font.family == kMonacoFamily), font);
}

bool IsDoubleByteUnit(UniChar unit) {
  // Surrogates, 0xD800 to 0xDFFF, fall between the ranges, so each half of a pair is measured as a
  // single unit of its own.
  return (unit >= 0x1100 && unit <= 0x11FF) || (unit >= 0x2E80 && unit <= 0x9FFF) ||
         (unit >= 0xAC00 && unit <= 0xD7FF) || (unit >= 0xF900 && unit <= 0xFFEF);
}

ScriptCode ScriptOfFamily(SInt16 family) {
  return FontToScript(family);
}

int64_t TextAdvance(std::string_view bytes, const FontSpec& font) {
  int64_t width = 0;
  ForEachGlyph(bytes, ScriptOfFamily(font.family),
               [&](const Glyph& glyph) { width += AdvanceOf(glyph, font); });
  return width;
}

int64_t TextAdvance(std::span<const UniChar> text, const FontSpec& font) {
  int64_t width = 0;
  ForEachGlyph(text, [&](const Glyph& glyph) { width += AdvanceOf(glyph, font); });
  return width;
}

}  // namespace font
