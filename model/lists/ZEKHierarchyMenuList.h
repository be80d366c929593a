#pragma once

#include <cstdint>

#include "model/lists/ZEKHierarchyList.h"
#include "model/lists/ZEKMenuPopUp.h"

class ZEKItem;
class ZEKListEntry;

// A level of a tree shown as a platform menu, entries with a child level as submenus. It adds
// only its kind: the child levels under its entries are hierarchy menu lists too.
class ZEKHierarchyMenuList : public ZEKHierarchyList, public ZEKMenuPopUp {
 public:
  // The id of the root level's menu; submenus count up from it.
  static constexpr int16_t kRootMenuID = 31866;

  ZEKHierarchyMenuList(ZEKItem* item, ZEKListEntry* parentEntry)
      : ZEKHierarchyList(item, parentEntry) {}
  ~ZEKHierarchyMenuList() override = default;

  bool IsMenuList() const override { return true; }

  // The platform's level for the item (root) or under the parent entry; null when it cannot be
  // made. Defined by the platform layer.
  static ZEKHierarchyMenuList* Create(ZEKItem* item, ZEKListEntry* parentEntry);
};
