#include "model/dialogs/ItemOrderRegistry.h"

#include <cstddef>
#include <cstdint>

#include "frame/Lasting.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKItemList.h"

ItemOrderRegistry& ItemOrderRegistry::Instance() {
  static Tessel::Lasting<ItemOrderRegistry> registry(Tessel::TeardownRank::Tables);
  return *registry;
}

void ItemOrderRegistry::Apply(ZEKDialog& dialog) {
  // Cleared on every way out: the chain is applied once.
  struct ClearOnExit {
    ItemOrderRegistry& registry;
    ~ClearOnExit() { registry.Clear(); }
  } clear{*this};

  ZEKItemList& items = dialog.GetItemList();
  const std::size_t visits = LinkCount() + 1;
  ZEKItem* item = GetFirst();
  for (std::size_t position = 0; item != nullptr && position < visits; ++position) {
    // Positions past the list's end and items of other lists are refused with 'PARM'; the walk
    // goes on.
    items.MoveItem(item, static_cast<int32_t>(position));
    item = GetNext(item);
  }
}
