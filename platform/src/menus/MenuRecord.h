// The record behind a MenuRef: an ID, a title and items, each with its own enabled flag.
#pragma once

#include <string>
#include <vector>

#include "core/Object.h"
#include "mac/Menus.h"

struct OpaqueMenuRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Menu;

  struct Item {
    std::string text;  // MacRoman
    bool enabled;
    MenuCommand command;
  };

  OpaqueMenuRef(MenuID id, std::string title, std::vector<Item> items)
      : Object(kKind), id(id), title(std::move(title)), items(std::move(items)) {}
  // The menu bar's menus belong to the test host, not to the caller.
  bool CountsAsLeak() const override { return false; }
  void DropPayload() override {
    title.clear();
    items.clear();
  }

  MenuID id;
  std::string title;  // MacRoman
  bool titleEnabled = true;
  std::vector<Item> items;  // item i is items[i - 1]
};

namespace menus {

// The live menu behind a reference; misuse of api otherwise.
OpaqueMenuRef* VerifyMenu(const void* menu, const char* api);
// The item's record for 1 up to the count; null for any other index (no report: a bad index is
// the caller's ordinary mistake, answered neutrally).
OpaqueMenuRef::Item* ItemAt(OpaqueMenuRef& menu, MenuItemIndex item);

}  // namespace menus
