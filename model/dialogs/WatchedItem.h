#pragma once

#include "model/dialogs/ZEKItem.h"

// An item held by address together with its handle. It answers the item only while that handle
// is still the item's, so one destroyed meanwhile reads as none.
class WatchedItem {
 public:
  WatchedItem() = default;
  explicit WatchedItem(ZEKItem* item) { Set(item); }

  void Set(ZEKItem* item) {
    item_ = item;
    handle_ = item != nullptr ? item->GetRef() : nullptr;
  }
  ZEKItem* Get() const { return ZEKItem::IsAlive(item_, handle_) ? item_ : nullptr; }

 private:
  ZEKItem* item_ = nullptr;
  const ZEKSpace::CallbackTarget* handle_ = nullptr;
};
