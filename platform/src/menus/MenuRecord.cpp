#include "menus/MenuRecord.h"

#include "core/Verify.h"

namespace menus {

OpaqueMenuRef* VerifyMenu(const void* menu, const char* api) {
  return core::VerifyAs<OpaqueMenuRef>(menu, api);
}

OpaqueMenuRef::Item* ItemAt(OpaqueMenuRef& menu, MenuItemIndex item) {
  if (item < 1 || item > menu.items.size()) return nullptr;
  return &menu.items[item - 1];
}

}  // namespace menus
