#pragma once

#include <algorithm>
#include <cstdint>

#include <kx/kx_abi.h>

#include "frame/List.h"
#include "model/dialogs/ItemIDCache.h"
#include "model/dialogs/ItemPositions.h"

class ZEKItem;

// The ordered items of a dialog (item order is focus and drawing order) or the members of an item
// group. A dialog's list owns its items and deletes those still in it when it goes; a group
// empties its list first. Every walk here keeps the caller's cursor and iteration offset.
//
// Ids need not be unique or ordered, but normally item n has id n at index n - 1, and FindByID
// starts there. The id range, and for long lists of unique ids an index, follow the items added,
// removed and moved here; any other change of the list, or of an item's id (NoteIDChanged),
// makes them be built again on next use. So do the items' positions (ItemPositions), which spare
// long lists the walk for an item's index.
class ZEKItemList : public List<ZEKItem*> {
 public:
  ZEKItemList() = default;
  ~ZEKItemList() override;

  // Above the largest id (at least 1), or below the smallest id and -8 (at most -9); ids -1 to
  // -8 are never handed out. 0 when the next id would not fit in 32 bits.
  int32_t GetNextFreeID(bool negative);
  // The item with the id. Without the index: from index id - 1, walking toward the id, at most
  // Count() elements examined.
  ZEKItem* FindByID(int32_t id);
  // The item ends up just before the element that was at position (at the end for Count()).
  // 'PARM' for a null or absent item or a position outside 0..Count().
  KXErr MoveItem(ZEKItem* item, int32_t position);
  // 0, or '!Fnd' when the item is not in the list.
  KXErr Remove(ZEKItem* item);
  // The first index of the item, -1 when absent; the caller's walk is kept.
  int32_t IndexOf(const ZEKItem* item) { return positions_.IndexOf(*this, item); }
  // Null for a null or absent item and at either end.
  ZEKItem* GetItemBefore(ZEKItem* item);
  ZEKItem* GetItemAfter(ZEKItem* item);

  // Each answers 0, 'PARM' (null item, position) or '!MEM'.
  KXErr Append(ZEKItem* item);
  KXErr Prepend(ZEKItem* item);
  KXErr InsertAt(int32_t position, ZEKItem* item);

  // An item's id changed: every list rebuilds what it knows of its ids on next use.
  static void NoteIDChanged() { ItemIDCache::NoteIDChanged(); }

  // The index of the first id match in a list of count ids, examined from index id - 1 (clamped)
  // toward the id with wrapping, at most count (and at most limit) of them; -1 when none matches.
  template <typename IDAt>
  static int32_t FindIndexOfID(int32_t count, int32_t id, IDAt idAt, int32_t limit = INT32_MAX);
  // Index id - 1, within 0..count - 1 (count at least 1).
  static int32_t StartIndex(int32_t count, int32_t id) {
    const int64_t start = int64_t{id} - 1;
    return static_cast<int32_t>(start < 0 ? 0 : start >= count ? count - 1 : start);
  }

 protected:
  void Changed() override;

 private:
  // Runs a change of the list that the id cache is then told of (or needs not be).
  template <typename Change>
  KXErr Following(Change change);
  // Add puts the item at the index.
  template <typename Add>
  KXErr Adding(ZEKItem* item, int32_t index, Add add);
  ZEKItem* At(int32_t index) const { return static_cast<ZEKItem*>(*ElementAddress(index)); }

  ItemIDCache ids_;
  ItemPositions positions_;
  bool following_ = false;
};

template <typename IDAt>
int32_t ZEKItemList::FindIndexOfID(int32_t count, int32_t id, IDAt idAt, int32_t limit) {
  if (count <= 0 || limit <= 0) return -1;
  int32_t index = StartIndex(count, id);
  const int32_t first = idAt(index);
  if (first == id) return index;
  const int32_t step = first < id ? 1 : -1;
  const int32_t examine = std::min(count, limit);
  for (int32_t examined = 1; examined < examine; ++examined) {
    index = (index + step + count) % count;
    if (idAt(index) == id) return index;
  }
  return -1;
}
