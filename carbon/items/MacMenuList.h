#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <mac/Menus.h>
#include <zek/zek_types.h>

#include "model/lists/ZEKMenuList.h"

class ZEKBase;
class ZEKEntry;
class ZEKItem;

// The flat menu list on the platform: builds a menu from its entries (separators, disabled
// entries, marks by checked value, icons), takes its row sizes from that menu, tells its item of
// the entry chosen and pops the menu up itself. The cached menu (GetMenuRef) goes with every
// change of the list; BuildMenu hands out menus of the caller's own.
class MacMenuList final : public ZEKMenuList {
 public:
  // Most items a menu holds: entries past it are left out of the menu.
  static constexpr int32_t kMaxMenuItems = 32767;
  // Mark characters of checked entries by value (any other value: the check mark).
  static constexpr int16_t kMarkForValue1 = 165;
  static constexpr int16_t kMarkForValue2 = '-';

  explicit MacMenuList(ZEKItem* item);
  // Empties the list first, so that the change hook sees it empty.
  ~MacMenuList() override;

  // ZEKList.
  void OnEntrySelected(ZEKEntry* entry) override;
  // Only a pull-down popup menu makes the entry active here.
  void OnMenuEntrySelected(ZEKEntry* entry) override;
  // Clears the others' selected flags without redrawing and tells the item (EntryActivated).
  int32_t SetActiveEntry(ZEKEntry* entry) override;
  void InvalidateEntry(ZEKEntry* entry) override;
  void UpdateEntry(ZEKEntry* entry) override;
  // Then enables and shows a popup menu item with entries, disables one without.
  void LoadFromResource(KXPluginRef plugin, int32_t id, const char* name) override;
  // The sizes come from the menu.
  void SetEntryWidth(int32_t) override {}
  void SetEntryHeight(int32_t) override {}
  int32_t GetEntryWidth() const override;
  int32_t GetEntryHeight() const override;

  // ZEKMenuPopUp. Anchored at the point, 3 pixels each way, beside it.
  int32_t PopUp(const ZEKBase& owner, ZEKPoint point) override;
  void LoadFromResourceID(int32_t id) override;

  // The cached menu, built when there is none; null when it cannot be made.
  MenuRef GetMenuRef();
  // A new menu of the entries, the caller's to dispose; null when NewMenu fails.
  MenuRef BuildMenu() const;
  // Row sizes from the cached menu, unless both are known.
  void ComputeMenuSize() const;
  void DisposeMenuRef();
  // The entry a pop-up result names: a choice in this list's menu id, item 1 up to the count;
  // null for anything else.
  ZEKEntry* EntryForChoice(int32_t result) const;

 protected:
  // Drops the cached menu and the sizes.
  void Changed() override;

 private:
  // The cached menu, built when there is none.
  MenuRef CachedMenu() const;

  mutable MenuRef menu_ = nullptr;
  mutable int32_t menuWidth_ = 0;
  mutable int32_t menuHeight_ = 0;
};

// The platform's menu list for the item (null: standalone); null when it cannot be made.
MacMenuList* CreateMacMenuList(ZEKItem* item);
