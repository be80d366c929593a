#include "model/dialogs/ItemOrderRegistry.h"

#include <algorithm>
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
  // The record of where the link comes from first: it goes again when the link cannot be had.
  const auto from = linkedFrom_.emplace(next, item);
  try {
    const auto [link, added] = links_.try_emplace(item, next);
    if (!added) {
      DropLinkedFrom(item, link->second);
      link->second = next;
    }
  } catch (...) {
    linkedFrom_.erase(from);
    throw;
  }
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
  linkedFrom_.clear();
}

void ItemOrderRegistry::Forget(const ZEKItem* item) {
  if (item == nullptr) return;
  if (first_ == item) first_ = nullptr;
  if (const auto link = links_.find(item); link != links_.end()) {
    DropLinkedFrom(item, link->second);
    links_.erase(link);
  }
  const auto [begin, end] = linkedFrom_.equal_range(item);
  for (auto from = begin; from != end; ++from)
    links_.erase(from->second);
  linkedFrom_.erase(begin, end);
}

void ItemOrderRegistry::DropLinkedFrom(const ZEKItem* item, const ZEKItem* next) {
  const auto [begin, end] = linkedFrom_.equal_range(next);
  const auto from =
      std::find_if(begin, end, [item](const auto& entry) { return entry.second == item; });
  if (from != end) linkedFrom_.erase(from);
}

ZEKItem* ItemOrderRegistry::GetNext(const ZEKItem* item) const {
  const auto found = links_.find(item);
  return found != links_.end() ? found->second : nullptr;
}
