#include "model/dialogs/ItemOrderRegistry.h"

#include <cstdint>

#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"
#include "frame/Lasting.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItemList.h"

ItemOrderRegistry& ItemOrderRegistry::Instance() {
  static Tessel::Lasting<ItemOrderRegistry> registry(Tessel::TeardownRank::Tables);
  return *registry;
}

void ItemOrderRegistry::Add(ZEKItem* item, ZEKItem* next) {
  if (item == nullptr || next == nullptr || item == next) {
    throw Tessel::KXErrException(kErrToolkitParameter);
  }
  links_[item] = next;
  if (first_ == nullptr) first_ = item;
}

void ItemOrderRegistry::Apply(ZEKDialog& dialog) {
  // Cleared on every way out: the chain is applied once.
  struct ClearOnExit {
    ItemOrderRegistry& registry;
    ~ClearOnExit() { registry.Clear(); }
  } clear{*this};

  ZEKItemList& items = dialog.GetItemList();
  const std::size_t visits = links_.size() + 1;
  ZEKItem* item = first_;
  for (std::size_t position = 0; item != nullptr && position < visits; ++position) {
    // Positions past the list's end and items of other lists are refused with 'PARM'; the walk
    // goes on.
    items.MoveItem(item, static_cast<int32_t>(position));
    item = GetNext(item);
  }
}

void ItemOrderRegistry::Clear() {
  first_ = nullptr;
  links_.clear();
}

void ItemOrderRegistry::Forget(const ZEKItem* item) {
  if (item == nullptr) return;
  if (first_ == item) first_ = nullptr;
  links_.erase(item);
  std::erase_if(links_, [item](const auto& link) { return link.second == item; });
}

ZEKItem* ItemOrderRegistry::GetNext(const ZEKItem* item) const {
  const auto found = links_.find(item);
  return found != links_.end() ? found->second : nullptr;
}
