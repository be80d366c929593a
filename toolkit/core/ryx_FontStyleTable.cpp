/*
 * Turns sets of style keys into indexes of a process-wide font table that grows on demand. The
 * keys are folded into size, style bits and a monospace value, which are looked up and appended
 * when new. Entries are only added at the end, so indexes hold until the table is dropped, after
 * which the next lookup adds the presets again.
 */
#include "toolkit/core/ryx_FontStyleTable.h"

#include <algorithm>

#include <mac/Appearance.h>
#include <mac/Fonts.h>
#include <mac/Script.h>

#include "toolkit/core/ryx_Keys.h"
#include "toolkit/core/ryx_MacError.h"
#include "toolkit/core/ryx_ToolkitCache.h"

namespace RYX {
namespace {

constexpr int16_t kLargeSize = 13;
constexpr int16_t kSmallSize = 9;
constexpr int16_t kBold = 1;
constexpr int16_t kItalic = 2;
constexpr int16_t kUnderline = 4;
constexpr unsigned char kMonaco[] = "\x06Monaco";

std::vector<FontEntry>& Entries() {
  static std::vector<FontEntry> entries;
  return entries;
}

const ToolkitCache gFontStyleCache(&FontStyleTable::Drop);

// The theme system font of the system script; MacError when the theme cannot give it.
FontEntry ThemeSystemFont() {
  Str255 name{};
  SInt16 size = 0;
  Style style = 0;
  const auto script = static_cast<ScriptCode>(GetScriptManagerVariable(smSysScript));
  CheckMacError(GetThemeFont(kThemeSystemFont, script, name, &size, &style));
  return {FMGetFontFamilyFromName(name), size, static_cast<int16_t>(style), 0};
}

// The presets come first, so indexes 0 and 1 are theirs even after a failed first lookup.
void AddPresets() {
  std::vector<FontEntry>& entries = Entries();
  if (!entries.empty()) return;
  // The font is read and room reserved before anything is added, so a throw leaves the table empty
  // and the next lookup tries again.
  const FontEntry font = ThemeSystemFont();
  entries.reserve(2);
  entries.push_back(font);
  entries.push_back({font.family, kSmallSize, font.style, 0});
}

}  // namespace

uint32_t FontStyleTable::IndexOf(int16_t size, int16_t style, int16_t monospace) {
  AddPresets();
  std::vector<FontEntry>& entries = Entries();
  // The family is not compared, since the monospace value decides which one a new entry gets. The
  // first match wins: if the theme size is 9, both presets are equal and 0 is returned.
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const FontEntry& entry) {
    return entry.size == size && entry.style == style && entry.monospace == monospace;
  });
  if (found != entries.end()) return static_cast<uint32_t>(found - entries.begin());
  const int16_t family =
      monospace != 0 ? FMGetFontFamilyFromName(kMonaco) : ThemeSystemFont().family;
  entries.push_back({family, size, style, monospace});
  return static_cast<uint32_t>(entries.size() - 1);
}

std::optional<FontEntry> FontStyleTable::EntryAt(uint32_t index) {
  const std::vector<FontEntry>& entries = Entries();
  // Nothing is added here, so before the first lookup even index 0 gives no entry.
  if (index >= entries.size()) return std::nullopt;
  return entries[index];
}

uint32_t FontStyleTable::Count() noexcept {
  return static_cast<uint32_t>(Entries().size());
}

void FontStyleTable::Drop() noexcept {
  // Swapping with an empty vector also frees the storage, which clear would keep.
  std::vector<FontEntry>().swap(Entries());
}

void GetFontStyleIndex(const std::vector<ID>& keys, uint32_t& index) {
  if (keys.empty()) {
    index = 0;
    return;
  }
  // Keys without a size key mean size 13. Small, bold and underline give size 9 and style 1 | 4 =
  // 5.
  int16_t size = kLargeSize;
  int16_t style = 0;
  int16_t monospace = 0;
  for (const ID key : keys) {
    if (key == Keys::StyleLargeFont()) {
      size = kLargeSize;
    } else if (key == Keys::StyleSmallFont()) {
      size = kSmallSize;
    } else if (key == Keys::StyleBoldFont()) {
      style |= kBold;
    } else if (key == Keys::StyleItalicFont()) {
      style |= kItalic;
    } else if (key == Keys::StyleUnderlineFont()) {
      style |= kUnderline;
    } else if (key == Keys::StyleMonospaceFont()) {
      monospace = 1;
    }
  }
  // When the lookup throws, index keeps its old value.
  index = FontStyleTable::IndexOf(size, style, monospace);
}

}  // namespace RYX
