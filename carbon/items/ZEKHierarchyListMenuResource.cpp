#include <cstdint>

#include "carbon/items/MenuResourceLoad.h"
#include "frame/ErrorCodes.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKHierarchyList.h"

// Submenus make no child levels: the level takes the menu's own rows only.
KXErr ZEKHierarchyList::LoadMenuResource(KXPluginRef plugin, int32_t id, const char*) {
  if (plugin == nullptr) {
    if (const ZEKItem* owner = GetOwnerItem()) plugin = owner->GetPluginRef();
  }
  const MenuResourceLoad load(plugin, id, resourceID_);
  if (load.GetMenu() == nullptr) return kErrMenuNotFound;
  return FillFromMenu<ZEKListEntry>(
      *this, load, [&] { resourceID_ = load.GetID(); },
      [this](ZEKListEntry& entry) { return StoreEntry(Count(), entry); });
}
