/*
 * Answers questions about the ids in an item list from a cached range and a hash index, each built
 * from the list when first asked for. The list reports what it adds and removes, while id changes
 * raise a generation number shared by all caches. Added, Removed, GetRange and Find compare that
 * number first and drop outdated data. The index holds entries only while its state is unique.
 */
#include "model/dialogs/ItemIDCache.h"

#include <algorithm>

#include "frame/DList.h"
#include "model/dialogs/ZEKItem.h"

namespace {

// Shorter lists walk: building an index would cost more than it saves.
constexpr int32_t kShortestIndexedList = 32;

ZEKItem* ItemAt(const DList& items, int32_t index) {
  return static_cast<ZEKItem*>(*items.ElementAddress(index));
}

}  // namespace

void ItemIDCache::Reset() {
  generation_ = idGeneration_;
  range_.reset();
  indexState_ = IndexState::kUnbuilt;
  // Clearing visits every bucket, even of an empty index, and a list being emptied resets on
  // every removal.
  if (!index_.empty()) index_.clear();
}

void ItemIDCache::Refresh() {
  if (generation_ != idGeneration_) Reset();
}

void ItemIDCache::Added(ZEKItem& item, int32_t countAfter) {
  Refresh();
  const int32_t id = item.GetID();
  // A sole item sets the range afresh, replacing the 0 to 0 cached for an empty list: a first id
  // of 5 gives 5 to 5, not 0 to 5. With more items an unknown range stays unknown, as one id says
  // nothing about the others.
  if (countAfter == 1) {
    range_ = Range{id, id};
  } else if (range_) {
    range_ = Range{std::min(range_->min, id), std::max(range_->max, id)};
  }
  if (indexState_ != IndexState::kUnique) return;
  if (!index_.try_emplace(id, &item).second) {
    indexState_ = IndexState::kNotUnique;
    index_.clear();
  }
}

void ItemIDCache::Removed(const ZEKItem& item) {
  Refresh();
  const int32_t id = item.GetID();
  // Only losing an end can narrow the range: of ids 3, 7 and 9, removing 7 keeps 3 to 9, but
  // removing 9 calls for a new walk.
  if (range_ && (id == range_->min || id == range_->max)) range_.reset();
  if (indexState_ == IndexState::kUnique) {
    index_.erase(id);
  } else if (indexState_ == IndexState::kNotUnique) {
    // The ids may be unique again.
    indexState_ = IndexState::kUnbuilt;
  }
}

ItemIDCache::Range ItemIDCache::GetRange(const DList& items) {
  Refresh();
  if (range_) return *range_;
  Range range{0, 0};
  for (int32_t i = 0; i < items.Count(); ++i) {
    const int32_t id = ItemAt(items, i)->GetID();
    range = i == 0 ? Range{id, id} : Range{std::min(range.min, id), std::max(range.max, id)};
  }
  range_ = range;
  return range;
}

std::optional<ZEKItem*> ItemIDCache::Find(const DList& items, int32_t id) {
  Refresh();
  if (items.Count() < kShortestIndexedList) return std::nullopt;
  if (indexState_ == IndexState::kUnbuilt) BuildIndex(items);
  if (indexState_ != IndexState::kUnique) return std::nullopt;
  auto it = index_.find(id);
  // Null is a definite answer here, unlike nullopt: the index covers the whole list, so no walk is
  // needed.
  return it != index_.end() ? it->second : nullptr;
}

void ItemIDCache::BuildIndex(const DList& items) {
  index_.clear();
  index_.reserve(static_cast<size_t>(items.Count()));
  indexState_ = IndexState::kUnique;
  for (int32_t i = 0; i < items.Count(); ++i) {
    ZEKItem* item = ItemAt(items, i);
    if (!index_.try_emplace(item->GetID(), item).second) {
      indexState_ = IndexState::kNotUnique;
      index_.clear();
      return;
    }
  }
}
