#include "model/dialogs/ItemPositions.h"

#include <algorithm>
#include <new>

#include "frame/DList.h"

namespace {

// Shorter lists walk: building an index would cost more than it saves.
constexpr int32_t kShortestIndexedList = 32;
// Numbering a slot costs about as much as walking this many.
constexpr int64_t kWalksPerNumbering = 16;

const ZEKItem* ItemAt(const DList& items, int32_t index) {
  return static_cast<const ZEKItem*>(*items.ElementAddress(index));
}

}  // namespace

void ItemPositions::Reset() {
  state_ = State::kUnbuilt;
  walked_ = 0;
  // As for the id index: clearing visits every bucket.
  if (!ordinals_.empty()) ordinals_.clear();
}

void ItemPositions::Added(const ZEKItem& item, int32_t index, int32_t countAfter) {
  if (state_ != State::kBuilt) return;
  const int64_t base = index == 0 ? base_ - 1 : base_;
  bool added = false;
  try {
    added = ordinals_.try_emplace(&item, base + index).second;
  } catch (const std::bad_alloc&) {
    // The list is changed already: without the ordinal it walks until they are built again.
    Reset();
    return;
  }
  if (!added) {
    state_ = State::kRepeated;
    ordinals_.clear();
    return;
  }
  base_ = base;
  if (index == 0) {
    ++staleFrom_;
  } else if (index == countAfter - 1 && staleFrom_ == index) {
    staleFrom_ = countAfter;
  } else {
    staleFrom_ = std::min(staleFrom_, index);
  }
}

void ItemPositions::Removed(const ZEKItem& item, int32_t index) {
  if (state_ == State::kRepeated) {
    // The items may all be distinct again.
    Reset();
    return;
  }
  if (state_ != State::kBuilt) return;
  ordinals_.erase(&item);
  if (index > 0) {
    staleFrom_ = std::min(staleFrom_, index);
  } else if (staleFrom_ > 0) {
    ++base_;
    --staleFrom_;
  }
}

int32_t ItemPositions::IndexOf(const DList& items, const ZEKItem* item) {
  if (state_ == State::kUnbuilt && items.Count() >= kShortestIndexedList &&
      ShouldNumber(items.Count())) {
    Build(items);
  }
  if (state_ != State::kBuilt) return Walk(items, item, 0);
  const auto found = ordinals_.find(item);
  if (found == ordinals_.end()) return -1;
  const int64_t index = found->second - base_;
  if (index >= 0 && index < staleFrom_) return static_cast<int32_t>(index);
  const int32_t walked = Walk(items, item, staleFrom_);
  if (ShouldNumber(items.Count() - staleFrom_)) RenumberStale(items);
  return walked;
}

int32_t ItemPositions::Walk(const DList& items, const ZEKItem* item, int32_t from) {
  const int32_t count = items.Count();
  for (int32_t index = from; index < count; ++index) {
    if (ItemAt(items, index) == item) {
      walked_ += index - from + 1;
      return index;
    }
  }
  walked_ += count - from;
  return -1;
}

bool ItemPositions::ShouldNumber(int32_t unknownSlots) const {
  return walked_ >= kWalksPerNumbering * unknownSlots;
}

void ItemPositions::Build(const DList& items) {
  try {
    ordinals_.reserve(static_cast<size_t>(items.Count()));
    for (int32_t index = 0; index < items.Count(); ++index) {
      if (!ordinals_.try_emplace(ItemAt(items, index), index).second) {
        state_ = State::kRepeated;
        ordinals_.clear();
        return;
      }
    }
  } catch (const std::bad_alloc&) {
    // Walking serves until the walks have paid for another try.
    Reset();
    return;
  }
  state_ = State::kBuilt;
  base_ = 0;
  staleFrom_ = items.Count();
  walked_ = 0;
}

void ItemPositions::RenumberStale(const DList& items) {
  for (int32_t index = staleFrom_; index < items.Count(); ++index)
    ordinals_[ItemAt(items, index)] = base_ + index;
  staleFrom_ = items.Count();
  walked_ = 0;
}
