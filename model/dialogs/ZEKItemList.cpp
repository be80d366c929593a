#include "model/dialogs/ZEKItemList.h"

#include <algorithm>

#include "frame/ErrorCodes.h"
#include "model/dialogs/ZEKItem.h"

namespace {

// Ids -1 to -8 have meanings of their own in a dialog.
constexpr int32_t kLowestReservedID = -8;
// Steps of the walk tried before the id index.
constexpr int32_t kNearbySteps = 8;

// The walk position once the element at index is gone, so that the walk goes on with the
// element that followed it (as DList::RemoveCurrent leaves it).
DList::Position AfterRemoval(DList::Position position, int32_t index) {
  const bool forward = position.iterationOffset < 0;
  const bool backward = position.iterationOffset > 0;
  if (forward && index > position.cursor) ++position.iterationOffset;
  if (backward && index <= position.cursor) --position.iterationOffset;
  if (index <= position.cursor) --position.cursor;
  return position;
}

}  // namespace

ZEKItemList::~ZEKItemList() {
  while (Count() > 0)
    delete RemoveFirst();
}

void ZEKItemList::Changed() {
  if (following_) return;
  ids_.Reset();
  positions_.Reset();
}

template <typename Change>
KXErr ZEKItemList::Following(Change change) {
  following_ = true;
  const KXErr result = change();
  following_ = false;
  return result;
}

template <typename Add>
KXErr ZEKItemList::Adding(ZEKItem* item, int32_t index, Add add) {
  if (item == nullptr) return kErrToolkitParameter;
  const KXErr result = Following(add);
  if (result != kErrNone) return result;
  ids_.Added(*item, Count());
  positions_.Added(*item, index, Count());
  return kErrNone;
}

KXErr ZEKItemList::Append(ZEKItem* item) {
  return Adding(item, Count(), [&] { return List::Append(item); });
}

KXErr ZEKItemList::Prepend(ZEKItem* item) {
  return Adding(item, 0, [&] { return List::Prepend(item); });
}

KXErr ZEKItemList::InsertAt(int32_t position, ZEKItem* item) {
  return Adding(item, position, [&] { return List::InsertAt(position, item); });
}

int32_t ZEKItemList::GetNextFreeID(bool negative) {
  const bool empty = Count() == 0;
  const ItemIDCache::Range range = ids_.GetRange(*this);
  if (negative) {
    const int32_t lowest = empty ? kLowestReservedID : std::min(range.min, kLowestReservedID);
    const int64_t next = int64_t{lowest} - 1;
    return next < INT32_MIN ? 0 : static_cast<int32_t>(next);
  }
  const int64_t next = int64_t{empty ? 0 : std::max(range.max, 0)} + 1;
  return next > INT32_MAX ? 0 : static_cast<int32_t>(next);
}

ZEKItem* ZEKItemList::FindByID(int32_t id) {
  const auto idAt = [this](int32_t i) { return At(i)->GetID(); };
  // Items near their usual place (id n at index n - 1) are found by the first steps of the walk.
  int32_t index = FindIndexOfID(Count(), id, idAt, kNearbySteps);
  if (index >= 0) return At(index);
  if (const std::optional<ZEKItem*> indexed = ids_.Find(*this, id)) return *indexed;
  index = FindIndexOfID(Count(), id, idAt);
  return index < 0 ? nullptr : At(index);
}

KXErr ZEKItemList::MoveItem(ZEKItem* item, int32_t position) {
  const int32_t count = Count();
  if (item == nullptr || position < 0 || position > count) return kErrToolkitParameter;
  // An item at the position, or just before it, stays where it is.
  if ((position < count && At(position) == item) || (position > 0 && At(position - 1) == item)) {
    return kErrNone;
  }
  const int32_t index = IndexOf(item);
  if (index < 0) return kErrToolkitParameter;
  const Position saved = SavePosition();
  const int32_t target = index < position ? position - 1 : position;
  const KXErr result = Following([&] {
    SetCursor(index);
    RemoveCurrent();
    // The slot just freed lies behind the last element, so inserting cannot fail.
    return List::InsertAt(target, item);
  });
  RestorePosition(saved);
  positions_.Removed(*item, index);
  positions_.Added(*item, target, count);
  return result;
}

KXErr ZEKItemList::Remove(ZEKItem* item) {
  const int32_t index = item != nullptr ? IndexOf(item) : -1;
  if (index < 0) return kErrNotFound;
  const Position saved = SavePosition();
  Following([&] {
    if (index == 0) {
      // Nothing moves: the slot stays free in front until enough such slots are reclaimed.
      RemoveFirst();
      ReclaimFront();
    } else {
      SetCursor(index);
      RemoveCurrent();
    }
    return kErrNone;
  });
  RestorePosition(AfterRemoval(saved, index));
  ids_.Removed(*item);
  positions_.Removed(*item, index);
  return kErrNone;
}

ZEKItem* ZEKItemList::GetItemBefore(ZEKItem* item) {
  const int32_t index = item != nullptr ? IndexOf(item) : -1;
  return index > 0 ? At(index - 1) : nullptr;
}

ZEKItem* ZEKItemList::GetItemAfter(ZEKItem* item) {
  const int32_t index = item != nullptr ? IndexOf(item) : -1;
  return index >= 0 && index + 1 < Count() ? At(index + 1) : nullptr;
}
