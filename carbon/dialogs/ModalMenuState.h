#pragma once

#include <cstdint>
#include <vector>

#include <mac/MacWindows.h>
#include <mac/Menus.h>

#include "frame/NoCopy.h"

// The menu bar while an application-modal run lasts. After 10.0 the platform's modal state for
// the dialog's window disables the menus; on 10.0 itself the menus are disabled here (all but
// the application menu, whose items before its first separator are disabled instead) and only
// the outermost of nested states enables them again.
//
// Begin in the constructor, end in the destructor. A menu bar without menus throws 'Parm' (on
// 10.0), and then nothing was changed or counted.
class ModalMenuState : public Tessel::NoCopy {
 public:
  explicit ModalMenuState(WindowRef window);
  ~ModalMenuState();

  // States open now, in the whole process.
  static int32_t NestingDepth() { return nesting_; }

 private:
  void DisableMenus();
  void RestoreMenus() const;

  WindowRef window_;
  // The 10.0 path: every menu left to right and whether it was enabled.
  std::vector<MenuRef> menus_;
  std::vector<bool> enabled_;

  static inline int32_t nesting_ = 0;
};
