/*
 * Turns menu references and item indexes into records and answers what other menu code asks about
 * an item's text. VerifyMenu reports misuse, whereas ItemAt and IsLive just answer null or false.
 */
#include "menus/MenuRecord.h"

#include "core/Verify.h"
#include "core/World.h"
#include "encodings/Encodings.h"
#include "font/FontModel.h"
#include "mac/Script.h"

namespace menus {

OpaqueMenuRef* VerifyMenu(const void* menu, const char* api) {
  return core::VerifyAs<OpaqueMenuRef>(menu, api);
}

OpaqueMenuRef::Item* ItemAt(OpaqueMenuRef& menu, MenuItemIndex item) {
  if (item < 1 || item > menu.items.size()) return nullptr;
  return &menu.items[item - 1];
}

int TextWidth(std::string_view text) {
  const font::FontSpec systemFont{};
  int width = 0;
  font::ForEachGlyph(text, smRoman, [&](const font::Glyph& glyph) {
    width += font::AdvanceOf(glyph, systemFont);
  });
  return width;
}

std::u16string UnitsOf(const OpaqueMenuRef::Item& item) {
  // The CFString text comes first because MacRoman cannot hold every character.
  if (!item.unicode.empty() || item.text.empty()) return item.unicode;
  return encodings::Decode(item.text, kCFStringEncodingMacRoman).text;
}

// Looked up rather than read: without tombstones a disposed menu's memory is gone.
bool IsLive(const OpaqueMenuRef* menu) {
  if (menu == nullptr) return false;
  // The search uses the address alone, and the state is read only from a record the world still
  // holds.
  const core::Object* found = core::TheWorld().Objects(OpaqueMenuRef::kKind).Find(menu);
  return found != nullptr && found->header.state == core::State::kLive;
}

}  // namespace menus
