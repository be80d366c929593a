/*
 * Fills the flat list from a menu resource, storing each entry at the current count so that the
 * menu's order is kept.
 */
#include <cstdint>

#include "carbon/items/MenuResourceLoad.h"
#include "frame/ErrorCodes.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKList.h"

KXErr ZEKList::LoadMenuResource(KXPluginRef plugin, int32_t id, const char*) {
  // A null plug-in falls back to the item's own; a list without an item passes the null on to the
  // load.
  if (plugin == nullptr && item_ != nullptr) plugin = item_->GetPluginRef();
  const MenuResourceLoad load(plugin, id, resourceID_);
  if (load.GetMenu() == nullptr) return kErrMenuNotFound;
  return FillFromMenu<ZEKEntry>(
      *this, load, [&] { resourceID_ = load.GetID(); },
      [this](ZEKEntry& entry) { return StoreEntry(Count(), entry); });
}
