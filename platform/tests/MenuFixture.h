// Menus for the stand-in's menu tests: Pascal strings and menus built with AppendMenu.
#pragma once

#include <string>
#include <vector>

#include <mac/Menus.h>

namespace menus_test {

inline std::vector<unsigned char> Pascal(const std::string& text) {
  std::vector<unsigned char> bytes;
  bytes.reserve(text.size() + 1);
  bytes.push_back(static_cast<unsigned char>(text.size()));
  for (const char c : text)
    bytes.push_back(static_cast<unsigned char>(c));
  return bytes;
}

// A new menu with AppendMenu's items ("" for none); the caller disposes it.
inline MenuRef MakeMenu(MenuID id, const std::string& items = "") {
  MenuRef menu = NewMenu(id, Pascal("Title").data());
  if (!items.empty()) AppendMenu(menu, Pascal(items).data());
  return menu;
}

}  // namespace menus_test
