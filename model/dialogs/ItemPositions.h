#pragma once

#include <cstdint>
#include <unordered_map>

class DList;
class ZEKItem;

// Where the items of a long item list sit, so that finding an item's index needs no walk. Each
// item keeps an ordinal, its index plus the list's base; adding or removing at either end moves
// only the base, so every other ordinal stays right. A change inside the list leaves the
// ordinals from there on stale, and those items are walked for. Walking builds the ordinals, or
// renumbers the stale ones, once the walks have cost more than that does. Any change the list
// does not report drops the ordinals; while an item is held twice the list is walked.
class ItemPositions {
 public:
  void Reset();
  // The list has just added the item at the index, or removed it from there.
  void Added(const ZEKItem& item, int32_t index, int32_t countAfter);
  void Removed(const ZEKItem& item, int32_t index);

  // The first index of the item; -1 when the list does not hold it.
  int32_t IndexOf(const DList& items, const ZEKItem* item);

 private:
  enum class State : uint8_t { kUnbuilt, kBuilt, kRepeated };

  // The first index of the item from the index on, -1 past the end; counts what it walked.
  int32_t Walk(const DList& items, const ZEKItem* item, int32_t from);
  // Once walks have cost more than numbering the slots not known does.
  bool ShouldNumber(int32_t unknownSlots) const;
  void Build(const DList& items);
  void RenumberStale(const DList& items);

  State state_ = State::kUnbuilt;
  std::unordered_map<const ZEKItem*, int64_t> ordinals_;
  int64_t base_ = 0;
  // From this index on ordinals may be wrong; no item there has an ordinal below base_ plus it,
  // so one below that is exact.
  int32_t staleFrom_ = 0;
  // Slots walked since the ordinals were last all exact.
  int64_t walked_ = 0;
};
