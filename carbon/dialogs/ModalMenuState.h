#pragma once

#include <cstdint>
#include <vector>

#include <mac/MacWindows.h>
#include <mac/Menus.h>

#include "frame/NoCopy.h"

class ZEKDialog;
class ZEKItem;

// The menu bar while an application-modal run lasts. After 10.0 the platform's modal state for
// the dialog's window disables the menus; on 10.0 itself the menus are disabled here (all but
// the application menu, whose items before its first separator are disabled instead) and only
// the outermost of nested states enables them again.
//
// On 10.0 the Edit menu (the third menu) follows the dialog's text item: only the items its
// command list names are enabled, and each remembers the id of the entry that named it.
//
// Begin in the constructor, end in the destructor. A menu bar without menus throws 'Parm' (on
// 10.0), and then nothing was changed or counted.
class ModalMenuState : public Tessel::NoCopy {
 public:
  explicit ModalMenuState(ZEKDialog& dialog);
  ~ModalMenuState();

  // Enables the Edit menu items the text item's command list names: the focus item when it is a
  // text edit, else its first child that is one. Nothing without either.
  void UpdateEditMenu(ZEKItem* focus);
  // The entry id an Edit menu item was enabled for; 0 for none.
  int32_t GetEditCommand(MenuItemIndex item) const;

  // States open now, in the whole process.
  static int32_t NestingDepth() { return nesting_; }

 private:
  void DisableMenus();
  void RestoreMenus() const;

  WindowRef window_;
  // The 10.0 path: every menu left to right and whether it was enabled.
  std::vector<MenuRef> menus_;
  std::vector<bool> enabled_;
  // The Edit menu's command slot of each item, from item 0; empty without an Edit menu.
  MenuRef editMenu_ = nullptr;
  std::vector<int32_t> editCommands_;

  static inline int32_t nesting_ = 0;
};
