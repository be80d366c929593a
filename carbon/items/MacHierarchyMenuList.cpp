/*
 * Turns one level of an entry tree into a hierarchical platform menu for just as long as a size
 * query or a pop-up needs it. The menus belong to a HierarchyMenuBuild on the stack, so only the
 * last measured width and height stay in the list between calls. A pop-up translates the
 * platform's result into an entry, gives up the menus and only then activates the entry. Redraw
 * requests for an entry go to the root item of the tree.
 */
#include "carbon/items/MacHierarchyMenuList.h"

#include <new>

#include "carbon/items/MenuBuilding.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKListEntry.h"

MacHierarchyMenuList::MacHierarchyMenuList(ZEKItem* item, ZEKListEntry* parentEntry)
    : ZEKHierarchyMenuList(item, parentEntry) {}

// Emptied here and not left to the base: virtual calls made during the removal still reach this
// class's overrides.
MacHierarchyMenuList::~MacHierarchyMenuList() {
  RemoveAllEntries();
}

// The child gets no item, only the entry it hangs under. It is of this class too, so deeper levels
// behave the same way.
ZEKHierarchyList* MacHierarchyMenuList::MakeChildList(ZEKListEntry* parentEntry) const {
  return new MacHierarchyMenuList(nullptr, parentEntry);
}

void MacHierarchyMenuList::OnEntrySelected(ZEKListEntry* entry) {
  SetActiveEntry(entry);
}

// The qualified call bypasses this class's SetActiveEntry, so the other entries' flags are not
// cleared here.
void MacHierarchyMenuList::OnMenuEntrySelected(ZEKListEntry* entry) {
  if (MenuBuilding::IsPullDownMenuItem(GetRootItem())) ZEKHierarchyMenuList::SetActiveEntry(entry);
}

int32_t MacHierarchyMenuList::SetActiveEntry(ZEKListEntry* entry) {
  if (entry != nullptr) {
    // Cleared in place: no redraw and no report. Done once no other entry is selected.
    const int32_t kept = entry->IsSelected() ? 1 : 0;
    // With entries 1 and 3 selected and entry 3 becoming active, kept is 1: the loop clears entry
    // 1, the count falls to 1 and it stops before index 2. An entry not yet selected gives kept 0,
    // so every selected flag goes.
    for (int32_t i = 0; i < CountEntries() && GetSelectedCount() > kept; ++i) {
      ++Counters().deselectSteps;
      ZEKListEntry* other = GetEntryAtIndex(i);
      if (other != entry) other->StoreSelected(false);
    }
  }
  return ZEKHierarchyMenuList::SetActiveEntry(entry);
}

void MacHierarchyMenuList::InvalidateEntry(ZEKListEntry*) {
  if (ZEKItem* root = GetRootItem()) root->Invalidate();
}

void MacHierarchyMenuList::UpdateEntry(ZEKListEntry*) {
  if (ZEKItem* root = GetRootItem()) root->Update();
}

// The count is read after the base has loaded, as it decides whether the popup item is shown or
// disabled.
void MacHierarchyMenuList::LoadFromResource(KXPluginRef plugin, int32_t id, const char* name) {
  ZEKHierarchyMenuList::LoadFromResource(plugin, id, name);
  MenuBuilding::ShowPopupMenuItemFor(GetRootItem(), CountEntries());
}

int32_t MacHierarchyMenuList::GetEntryWidth() const {
  ComputeMenuSize();
  return menuWidth_;
}

int32_t MacHierarchyMenuList::GetEntryHeight() const {
  ComputeMenuSize();
  return menuHeight_;
}

// Measures a fresh menu on each call. The row height is the menu's height divided by its items,
// rounded down: 93 pixels over 5 items give 18. Without a menu both old sizes stay, and without
// items the old height stays.
void MacHierarchyMenuList::ComputeMenuSize() const {
  const HierarchyMenuBuild build = BuildHierarchyMenu(0);
  MenuRef menu = build.GetMenu();
  if (menu == nullptr) return;
  CalcMenuSize(menu);
  menuWidth_ = GetMenuWidth(menu);
  const UInt16 items = CountMenuItems(menu);
  if (items >= 1) menuHeight_ = GetMenuHeight(menu) / items;
}

int32_t MacHierarchyMenuList::PopUp(const ZEKBase& owner, ZEKPoint point) {
  HierarchyMenuBuild build = BuildHierarchyMenu(0);
  MenuRef menu = build.GetMenu();
  if (menu == nullptr) return 0;
  const int32_t result = MenuBuilding::PopUpAtPoint(menu, owner, point);
  // The result is resolved while the build still exists, because the build knows which level each
  // menu stands for.
  ZEKListEntry* entry = build.EntryForChoice(result);
  // Nothing is left installed while the entry's activation reaches the plug-in.
  build.Dispose();
  if (entry != nullptr) entry->Activate(true);
  return result;
}

void MacHierarchyMenuList::LoadFromResourceID(int32_t id) {
  LoadFromResource(nullptr, id, nullptr);
}

HierarchyMenuBuild MacHierarchyMenuList::BuildHierarchyMenu(int16_t id) const {
  return HierarchyMenuBuild(*this, id != 0 ? id : kRootMenuID);
}

void MacHierarchyMenuList::DisposeInstalledMenu(MenuRef menu) {
  MenuBuilding::DisposeInstalled(menu);
}

// Only running out of memory and the framework's own exception become null; other exceptions pass
// through.
MacHierarchyMenuList* CreateMacHierarchyMenuList(ZEKItem* item, ZEKListEntry* parentEntry) {
  try {
    return new MacHierarchyMenuList(item, parentEntry);
  } catch (const std::bad_alloc&) {
    return nullptr;
  } catch (const Tessel::KXErrException&) {
    return nullptr;
  }
}

// The base class's factory is defined here, so callers that know only ZEKHierarchyMenuList get the
// platform's class.
ZEKHierarchyMenuList* ZEKHierarchyMenuList::Create(ZEKItem* item, ZEKListEntry* parentEntry) {
  return CreateMacHierarchyMenuList(item, parentEntry);
}
