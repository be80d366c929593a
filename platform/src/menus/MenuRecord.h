// The record behind a MenuRef: an ID, a title, sizes and items, each with its own enabled flags,
// mark, icon number, command, attributes and submenu. The menu bar's menus belong to the test
// host; a menu read by GetMenu or made by NewMenu belongs to its caller until DisposeMenu, and one
// a popup button read from its resource to the control.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"
#include "mac/Menus.h"

struct OpaqueMenuRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Menu;

  struct Item {
    Item(std::string text, bool enabled, MenuCommand command, UInt8 mark = 0, SInt16 icon = 0)
        : text(std::move(text)), enabled(enabled), command(command), mark(mark), icon(icon) {}

    std::string text;  // MacRoman
    bool enabled;
    MenuCommand command;
    UInt8 mark = 0;
    SInt16 icon = 0;
    bool iconEnabled = true;
    MenuItemAttributes attributes = 0;  // other than the two disabled ones, kept as given
    OpaqueMenuRef* submenu = nullptr;   // referred to, not owned; may be disposed since
    std::u16string unicode;             // the exact text when it came as a CFString
  };
  enum class Owner { kHost, kCaller, kControl };

  OpaqueMenuRef(MenuID id, std::string title, std::vector<Item> items, Owner owner = Owner::kHost)
      : Object(kKind), id(id), title(std::move(title)), items(std::move(items)), owner(owner) {}
  bool CountsAsLeak() const override { return owner == Owner::kCaller; }
  std::string Summary() const override { return "menu " + std::to_string(id); }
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
  bool installed = false;  // in the hierarchical list, by InsertMenu(m, -1)
};

namespace menus {

// The live menu behind a reference; misuse of api otherwise.
OpaqueMenuRef* VerifyMenu(const void* menu, const char* api);
// The item's record for 1 up to the count; null for any other index (no report: a bad index is
// the caller's ordinary mistake, answered neutrally).
OpaqueMenuRef::Item* ItemAt(OpaqueMenuRef& menu, MenuItemIndex item);
// The text's width in the system font, in pixels.
int TextWidth(std::string_view text);
// The item's text as characters: its CFString text, else its MacRoman bytes decoded.
std::u16string UnitsOf(const OpaqueMenuRef::Item& item);
// Whether a menu an item names as its submenu is still live.
bool IsLive(const OpaqueMenuRef* menu);
// The most items a menu holds: item indexes stay within SInt16.
inline constexpr std::size_t kMaxItems = 32767;

}  // namespace menus
