// Handing the keyboard focus on to a neighbouring text item.
#include "model/dialogs/ItemTypeNames.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKItemList.h"

namespace {

// The first item of ids 0 and up from index on, walking by step; null past either end.
ZEKItem* FirstCandidate(ZEKItemList& items, int32_t index, int32_t step) {
  for (; index >= 0 && index < items.Count(); index += step) {
    ZEKItem* item = static_cast<ZEKItem*>(*items.ElementAddress(index));
    if (item->GetID() >= 0) return item;
  }
  return nullptr;
}

// Activates a text item; true when it took the focus. Its activation may run plug-in code that
// destroys it, so it is looked at afterwards only while its handle still stands for it.
bool TakesFocus(ZEKItem* item) {
  if (item == nullptr || !item->IsTextItem()) return false;
  const ZEKSpace::CallbackTarget* handle = item->GetRef();
  item->Activate(true);
  if (!ZEKItem::IsAlive(item, handle)) return false;
  if (!item->IsActive()) return false;
  if (!item->IsItemType(ZEKItemType::kListBox) &&
      !item->IsItemType(ZEKItemType::kHierarchyListBox)) {
    item->SelectAll();
  }
  return true;
}

}  // namespace

bool ZEKItem::FocusNeighbourTextItem() {
  if (dialog_ == nullptr) return false;
  const ZEKSpace::CallbackTarget* handle = GetRef();
  ZEKItemList& items = dialog_->GetItemList();
  ZEKItem* next = FirstCandidate(items, items.IndexOf(this) + 1, 1);
  if (TakesFocus(next)) return true;
  if (!IsAlive(this, handle)) return false;
  const int32_t index = items.IndexOf(this);
  if (index > 0 && TakesFocus(FirstCandidate(items, index - 1, -1))) return true;
  if (!IsAlive(this, handle)) return false;
  // Items may have come and gone meanwhile: the one after next is found afresh.
  const int32_t nextIndex = next != nullptr ? items.IndexOf(next) : -1;
  const int32_t from = next != nullptr ? (nextIndex >= 0 ? nextIndex + 1 : -1) : 0;
  return from >= 0 && TakesFocus(FirstCandidate(items, from, 1));
}
