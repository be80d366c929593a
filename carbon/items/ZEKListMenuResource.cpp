#include <cstdint>

#include "carbon/items/MenuResourceLoad.h"
#include "frame/ErrorCodes.h"
#include "model/dialogs/ZEKItem.h"
#include "model/lists/ZEKList.h"

namespace {

ZEKEntry* NewEntry(ZEKList* list) {
  try {
    return new ZEKEntry(list);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

KXErr ZEKList::LoadMenuResource(KXPluginRef plugin, int32_t id, const char*) {
  if (plugin == nullptr && item_ != nullptr) plugin = item_->GetPluginRef();
  const MenuResourceLoad load(plugin, id, resourceID_);
  if (load.GetMenu() == nullptr) return kErrMenuNotFound;
  const int32_t n = load.CountRows();
  RemoveAllEntries();
  if (const KXErr error = Reserve(n); error != 0) return error;
  resourceID_ = load.GetID();
  SetEntryWidth(load.GetRowWidth());
  SetEntryHeight(load.GetRowHeight());
  KXErr result = 0;
  for (int32_t i = 1; i <= n; ++i) {
    ZEKEntry* entry = NewEntry(this);
    if (entry == nullptr) {
      result = kErrListOutOfMemory;
      break;
    }
    if (const KXErr error = StoreEntry(Count(), *entry); error != 0) {
      delete entry;
      result = error;
      break;
    }
    ApplyMenuRow(*entry, load.GetRow(i), i);
  }
  UpdateScrollRange();
  return result;
}
