#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <mac/Menus.h>
#include <zek/zek_types.h>

#include "carbon/items/HierarchyMenuBuild.h"
#include "model/lists/ZEKHierarchyMenuList.h"

class ZEKBase;
class ZEKItem;
class ZEKListEntry;

// A level of a tree on the platform as a hierarchical menu: entries with a child level become
// submenus, and the child levels are hierarchy menu lists too. The menus live only for one size
// query or pop-up (HierarchyMenuBuild).
class MacHierarchyMenuList final : public ZEKHierarchyMenuList {
 public:
  MacHierarchyMenuList(ZEKItem* item, ZEKListEntry* parentEntry);
  // Removes every entry first.
  ~MacHierarchyMenuList() override;

  // ZEKHierarchyList.
  void OnEntrySelected(ZEKListEntry* entry) override;
  // Only under a pull-down popup menu item is the entry made active here.
  void OnMenuEntrySelected(ZEKListEntry* entry) override;
  // Clears the level's other selected flags without redrawing; the item is not told.
  int32_t SetActiveEntry(ZEKListEntry* entry) override;
  void InvalidateEntry(ZEKListEntry* entry) override;
  void UpdateEntry(ZEKListEntry* entry) override;
  // Then enables and shows a popup menu root item with entries, disables one without.
  void LoadFromResource(KXPluginRef plugin, int32_t id, const char* name) override;
  void SetEntryWidth(int32_t) override {}
  void SetEntryHeight(int32_t) override {}
  // From a menu built for the query and disposed after it; unchanged when no menu could be made.
  int32_t GetEntryWidth() const override;
  int32_t GetEntryHeight() const override;
  ZEKHierarchyList* MakeChildList(ZEKListEntry* parentEntry) const override;

  // ZEKMenuPopUp. Builds the menus, pops them up beside the point and disposes them; a choice
  // activates the entry of the level whose menu it was made in.
  int32_t PopUp(const ZEKBase& owner, ZEKPoint point) override;
  void LoadFromResourceID(int32_t id) override;

  // The level's menus, 0 meaning the root id 31866.
  HierarchyMenuBuild BuildHierarchyMenu(int16_t id) const;
  // Takes an installed menu out of the menu list (a host's menu of its id stays) and disposes it.
  static void DisposeInstalledMenu(MenuRef menu);

 private:
  void ComputeMenuSize() const;

  mutable int32_t menuWidth_ = 0;
  mutable int32_t menuHeight_ = 0;
};

// The platform's level for the item (root) or under the parent entry; null when it cannot be made.
MacHierarchyMenuList* CreateMacHierarchyMenuList(ZEKItem* item, ZEKListEntry* parentEntry);
