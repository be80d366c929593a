// The record behind a MenuRef: an ID, a title, sizes and items, each with its own enabled flag,
// mark and icon number. The menu bar's menus belong to the test host; a menu read by GetMenu
// belongs to its caller until DisposeMenu.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"
#include "mac/Menus.h"

struct OpaqueMenuRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Menu;

  struct Item {
    std::string text;  // MacRoman
    bool enabled;
    MenuCommand command;
    UInt8 mark = 0;
    SInt16 icon = 0;
  };
  enum class Owner { kHost, kCaller };

  OpaqueMenuRef(MenuID id, std::string title, std::vector<Item> items, Owner owner = Owner::kHost)
      : Object(kKind), id(id), title(std::move(title)), items(std::move(items)), owner(owner) {}
  bool CountsAsLeak() const override { return owner == Owner::kCaller; }
  void DropPayload() override {
    title.clear();
    items.clear();
  }

  MenuID id;
  std::string title;  // MacRoman
  bool titleEnabled = true;
  std::vector<Item> items;  // item i is items[i - 1]
  Owner owner;
  SInt16 width = 0;
  SInt16 height = 0;
};

namespace menus {

// The live menu behind a reference; misuse of api otherwise.
OpaqueMenuRef* VerifyMenu(const void* menu, const char* api);
// The item's record for 1 up to the count; null for any other index (no report: a bad index is
// the caller's ordinary mistake, answered neutrally).
OpaqueMenuRef::Item* ItemAt(OpaqueMenuRef& menu, MenuItemIndex item);
// The text's width in the system font, in pixels.
int TextWidth(std::string_view text);

}  // namespace menus
