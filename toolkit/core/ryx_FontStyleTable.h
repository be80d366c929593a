#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "toolkit/core/ryx_ID.h"

namespace RYX {

// One font the toolkit's items may be given, by index.
struct FontEntry {
  int16_t family;     // font family number
  int16_t size;       // points
  int16_t style;      // QuickDraw style bits: bold 1, italic 2, underline 4
  int16_t monospace;  // 1 for the monospaced font
};

// The process-wide fonts, each distinct combination once; an index stays valid until the table
// is dropped. The first lookup adds two presets of the theme system font: 0 at its own size, 1 at
// size 9.
class FontStyleTable {
 public:
  // The index of the entry with this size, style and monospace value, appended when new.
  // Throws MacError (and adds nothing) when the theme font cannot be read.
  static uint32_t IndexOf(int16_t size, int16_t style, int16_t monospace);
  // The entry at index, if there is one.
  static std::optional<FontEntry> EntryAt(uint32_t index);
  static uint32_t Count() noexcept;
  // Forgets every entry. The context's termination calls it; tests call it between worlds.
  static void Drop() noexcept;
};

// The index of the font that the keys describe ("Style_LargeFont", "Style_BoldFont" ...), in
// order, a later size key overriding an earlier one; an empty set gives 0. Keys that are not
// font keys change nothing.
void GetFontStyleIndex(const std::vector<ID>& keys, uint32_t& index);

}  // namespace RYX
