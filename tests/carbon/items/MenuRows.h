// What a list (flat or tree level) holds after a 'MENU' load, and the 'MENU' bytes the tests add.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <sim/Menus.h>
#include <sim/Resources.h>

#include "frame/ZEKString.h"

struct MenuEntryRow {
  int32_t id;
  std::string text;
  bool enabled;
  bool checked;
  bool separator;
  bool operator==(const MenuEntryRow&) const = default;
};

// The texts here are ASCII, whichever form the string keeps.
inline std::string AsciiOf(const ZEKString& text) {
  if (text.IsNarrow()) return text.NarrowData();
  const std::u16string_view units(text.UnicodeData(), text.UnicodeLength());
  return std::string(units.begin(), units.end());
}

template <typename List>
std::vector<MenuEntryRow> RowsOf(List& list) {
  std::vector<MenuEntryRow> rows;
  for (int32_t i = 0; i < list.CountEntries(); ++i) {
    const auto& e = *list.GetEntryAtIndex(i);
    rows.push_back({e.GetID(), AsciiOf(e.Text()), e.IsEnabled(), e.IsChecked(), e.IsSeparator()});
  }
  return rows;
}

inline std::vector<uint8_t> MenuBytes(int16_t id, const std::vector<sim::MenuItemTemplate>& items,
                                      uint32_t enableFlags = 0xFFFFFFFF) {
  sim::MenuTemplateFields fields;
  fields.id = id;
  fields.title = "Fruit";
  fields.items = items;
  fields.enableFlags = enableFlags;
  return sim::MenuTemplate(fields);
}
