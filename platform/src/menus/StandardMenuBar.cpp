// The test host's menu bar: an application menu, File and Edit, built the first time a world's
// menus are used.
#include <memory>

#include "core/Records.h"
#include "menus/MenuRecord.h"
#include "menus/MenuState.h"

namespace menus {

namespace {

constexpr MenuCommand kNoCommand = 0;

struct MenuSpec {
  MenuID id;
  const char* title;
  std::vector<OpaqueMenuRef::Item> items;
};

// A separator is an item with the text "-", disabled, as menus read from resources have it.
OpaqueMenuRef::Item Separator() {
  return {"-", false, kNoCommand};
}

std::vector<MenuSpec> StandardMenus() {
  return {{128,
           "Host",
           {{"About Host", true, FourCC("abou")}, Separator(), {"Quit", true, FourCC("quit")}}},
          {129,
           "File",
           {{"New", true, FourCC("new ")},
            {"Open", true, FourCC("open")},
            {"Close", true, FourCC("clos")}}},
          {130,
           "Edit",
           {{"Undo", true, kHICommandUndo},
            {"Redo", true, kHICommandRedo},
            Separator(),
            {"Cut", true, kHICommandCut},
            {"Copy", true, kHICommandCopy},
            {"Paste", true, kHICommandPaste},
            {"Clear", true, kHICommandClear},
            {"Select All", true, kHICommandSelectAll}}}};
}

}  // namespace

MenuState& State() {
  MenuState& menus = core::TheWorld().menus;
  if (!menus.built) {
    menus.built = true;
    for (MenuSpec& spec : StandardMenus()) {
      menus.bar.push_back(core::AddRecord(
          std::make_unique<OpaqueMenuRef>(spec.id, spec.title, std::move(spec.items))));
    }
  }
  return menus;
}

}  // namespace menus
