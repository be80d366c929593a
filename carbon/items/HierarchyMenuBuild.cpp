/*
 * Builds platform menus from a hierarchy list and maps a pop-up result back to its list entry.
 * BuildLevel recurses through the child levels and records each menu with its id and level in
 * menus_, which EntryForChoice searches and Dispose empties. A set shared by all builds tells
 * their menus from foreign ones, so that a new build removes just menus made here when an id is
 * taken.
 */
#include "carbon/items/HierarchyMenuBuild.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include <mac/CoreFoundation.h>

#include "carbon/items/MenuBuilding.h"
#include "frame/ZEKStringCF.h"
#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKListEntry.h"

namespace {

// The menus of every live build.
std::unordered_set<MenuRef>& BuiltMenus() {
  static std::unordered_set<MenuRef> menus;
  return menus;
}

void SetItemText(MenuRef menu, MenuItemIndex position, const ZEKListEntry& entry) {
  CFStringRef text = ZEKStringCF::Create(entry.Text());
  if (text == nullptr) return;
  SetMenuItemTextWithCFString(menu, position, text);
  CFRelease(text);
}

}  // namespace

HierarchyMenuBuild::HierarchyMenuBuild(const ZEKHierarchyList& level, int16_t rootID)
    : nextID_(int32_t{rootID} + 1) {
  try {
    BuildLevel(level, rootID);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the menus made so far are disposed
    // here.
    Dispose();
    throw;
  }
}

HierarchyMenuBuild::HierarchyMenuBuild(HierarchyMenuBuild&& other) noexcept
    : menus_(std::move(other.menus_)), nextID_(other.nextID_) {
  other.menus_.clear();
}

HierarchyMenuBuild::~HierarchyMenuBuild() {
  Dispose();
}

bool HierarchyMenuBuild::IsBuiltMenu(MenuRef menu) {
  return menu != nullptr && BuiltMenus().count(menu) != 0;
}

MenuRef HierarchyMenuBuild::BuildLevel(const ZEKHierarchyList& level, int16_t id) {
  // A menu of that id left by another build goes out of the way (its build still disposes it);
  // anyone else's stays.
  MenuRef installed = GetMenuHandle(id);
  if (IsBuiltMenu(installed)) MenuBuilding::RemoveInstalled(installed);
  MenuRef menu = MenuBuilding::NewEmptyMenu(id);
  if (menu == nullptr) return nullptr;
  // Recorded before the recursion, which keeps the root at the front for GetMenu and parents ahead
  // of their submenus for Dispose. The level is kept as a bare pointer, so the list must outlive
  // any use of EntryForChoice.
  menus_.push_back({menu, id, &level});
  BuiltMenus().insert(menu);
  const int32_t count = std::min(level.CountEntries(), MenuBuilding::kMaxItems);
  for (int32_t i = 0; i < count; ++i) {
    const ZEKListEntry& entry = *level.GetEntryAtIndex(i);
    const auto position = static_cast<MenuItemIndex>(i + 1);
    // A separator takes up a position too, so entry i stays menu item i + 1.
    if (entry.IsSeparator()) {
      MenuBuilding::AppendSeparator(menu);
      continue;
    }
    MenuBuilding::AppendPlaceholder(menu);
    SetItemText(menu, position, entry);
    SetMenuItemCommandID(menu, position, static_cast<MenuCommand>(entry.GetID()));
    if (entry.IsEnabled()) {
      EnableMenuItem(menu, position);
    } else {
      DisableMenuItem(menu, position);
    }
    CheckMenuItem(menu, position, entry.IsChecked());
    const int16_t icon =
        MenuBuilding::IconNumber(entry.GetPictureID(ZEKListEntry::PictureKind::kNormal));
    if (icon != 0) SetItemIcon(menu, position, icon);
    const ZEKHierarchyList* child = entry.GetChildList();
    // nextID_ is wider than a menu id and can pass the limit without wrapping; from then on
    // entries appear without their submenus.
    if (child == nullptr || nextID_ > MenuBuilding::kMaxMenuID) continue;
    // From root 100 the first child gets 101, that child's own child 102, and the root's next
    // child 103.
    const auto childID = static_cast<int16_t>(nextID_++);
    if (MenuRef submenu = BuildLevel(*child, childID)) {
      SetMenuItemHierarchicalMenu(menu, position, submenu);
    }
  }
  InsertMenu(menu, hierMenu);
  return menu;
}

ZEKListEntry* HierarchyMenuBuild::EntryForChoice(int32_t result) const {
  const MenuBuilding::Choice choice = MenuBuilding::SplitChoice(result);
  if (choice.menuID == 0 || choice.item == 0) return nullptr;
  for (const Record& record : menus_) {
    if (record.id == choice.menuID) return record.level->GetEntryAtIndex(choice.item - 1);
  }
  return nullptr;
}

void HierarchyMenuBuild::Dispose() {
  // Parents first: a disposed submenu is never read through its parent again.
  for (const Record& record : menus_) {
    // Taken out of the set before disposal, so the set never names a dead menu.
    BuiltMenus().erase(record.menu);
    MenuBuilding::DisposeInstalled(record.menu);
  }
  menus_.clear();
}
