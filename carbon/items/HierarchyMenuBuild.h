#pragma once

#include <cstdint>
#include <vector>

#include <mac/Menus.h>

#include "frame/NoCopy.h"

class ZEKHierarchyList;
class ZEKListEntry;

// One build of a tree's menus: the level's menu with a submenu for every entry that has a child
// level, ids handed out depth first from the root's. Every menu it makes is installed as a
// hierarchical menu and recorded with its level; all of them are removed and disposed when the
// build goes. A menu of that id installed before (another build's) is removed first; a host's
// menu is left alone. No submenu gets an id past 32767.
class HierarchyMenuBuild : public Tessel::NoCopy {
 public:
  HierarchyMenuBuild(const ZEKHierarchyList& level, int16_t rootID);
  HierarchyMenuBuild(HierarchyMenuBuild&& other) noexcept;
  ~HierarchyMenuBuild();

  // The level's menu; null when it could not be made.
  MenuRef GetMenu() const { return menus_.empty() ? nullptr : menus_.front().menu; }
  int32_t CountMenus() const { return static_cast<int32_t>(menus_.size()); }
  // The entry a pop-up result names: item - 1 of the level whose menu has the result's id;
  // null for no choice, a menu of no level of this build, item 0 or past the end.
  ZEKListEntry* EntryForChoice(int32_t result) const;
  // Removes and disposes every menu now.
  void Dispose();

  // Whether the menu is one that a live build made (so it may be removed for a new one).
  static bool IsBuiltMenu(MenuRef menu);

 private:
  struct Record {
    MenuRef menu;
    int16_t id;
    const ZEKHierarchyList* level;
  };

  // The level's menu and its submenus, installed; null when NewMenu failed for it.
  MenuRef BuildLevel(const ZEKHierarchyList& level, int16_t id);

  std::vector<Record> menus_;
  int32_t nextID_ = 0;
};
