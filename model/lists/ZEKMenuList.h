#pragma once

#include <cstdint>

#include "model/lists/ZEKList.h"
#include "model/lists/ZEKMenuPopUp.h"

class ZEKItem;

// A flat list shown as a platform menu: the list a popup list, a popup menu, a text edit's
// context menu or a plug-in's standalone menu list keeps. It adds only its kind; the platform
// subclass builds the menu.
class ZEKMenuList : public ZEKList, public ZEKMenuPopUp {
 public:
  // The id of a flat menu list's menu.
  static constexpr int16_t kMenuID = 31865;

  // The item that shows the list; null for a standalone list.
  explicit ZEKMenuList(ZEKItem* item) : ZEKList(item) {}
  ~ZEKMenuList() override = default;

  // The platform's menu list for the item (null: standalone), registered with its handle; null
  // when it cannot be made. Defined by the platform layer.
  static ZEKMenuList* Create(ZEKItem* item);
};
