#pragma once

#include <cstdint>

#include <zek/zek_types.h>

class ZEKBase;

// What a menu list adds to its list: popping its menu up at a point of an owner, and loading its
// entries from a resource of the dialog manager's own file. Suites reach a menu list's menu
// through this, without knowing the platform.
class ZEKMenuPopUp {
 public:
  // The point is local to the owner, which converts it to the screen. Answers the platform's
  // choice (menu id in the high 16 bits, item in the low 16), 0 when nothing was chosen; a
  // choice in the menu activates its entry.
  virtual int32_t PopUp(const ZEKBase& owner, ZEKPoint point) = 0;
  // The list's LoadFromResource without a plug-in or a name.
  virtual void LoadFromResourceID(int32_t id) = 0;

 protected:
  ~ZEKMenuPopUp() = default;
};
