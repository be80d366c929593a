#pragma once

#include <cstdint>

#include <mac/Menus.h>

#include "carbon/items/ZEKPopupMenu.h"
#include "model/dialogs/ZEKItemFactory.h"

class MacMenuList;
class MacHierarchyMenuList;

// The platform popup menu: a theme arrow button that opens a platform menu built from its menu
// list (a hierarchical one for style bit 4, fixed at DefaultInit) and activates the chosen entry.
// After SetFont the menu shows in the item's font.
class MacPopupMenu : public ZEKPopupMenu {
 public:
  // Creation option bit that makes the menu hierarchical.
  static constexpr uint32_t kHierarchicalOption = 0x1;

  MacPopupMenu(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
               uintptr_t userData, uint32_t options);
  ~MacPopupMenu() override;

  // The item factory's row: hierarchical option bit -> style bit 4.
  static ZEKItem* Make(const ZEKItemFactory::Arguments& arguments);

  // ZEKBase. Makes the menu list, '!MEM' when that fails.
  KXErr DefaultInit() override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  // A mouse-down inside opens the menu; true when an entry was chosen.
  bool DefaultTrack(ZEKTracker* tracker) override;
  void SetFont(int32_t font) override;

  // ZEKItem.
  ZEKList* GetList() override;
  ZEKHierarchyList* GetHierarchyList() override;

  bool UsesItemFont() const { return useItemFont_; }

 private:
  class ShownScope;

  // One menu shown and its choice activated; true when an entry was chosen.
  bool TrackFlatMenu();
  bool TrackHierarchyMenu();
  // The pull-down checks its active entry alone.
  void CheckActiveEntry(MenuRef menu);
  // At the item (moved by the menu offset), in the font the item asks for.
  int32_t ShowMenu(MenuRef menu);
  void DrawFlyout(ZEKDrawer& drawer, const ZEKRect& bounds);

  MacMenuList* list_ = nullptr;
  MacHierarchyMenuList* hierarchyList_ = nullptr;
  bool useItemFont_ = false;
};
