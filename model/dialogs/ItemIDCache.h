#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

class DList;
class ZEKItem;

// What an item list knows about its ids without walking: the smallest and the largest id, and,
// for long lists whose ids are unique, an index from id to item. Both are built on first use and
// follow the items the list adds and removes; any other change, and any change of an item's id
// (ZEKItemList::NoteIDChanged), drops them.
class ItemIDCache {
 public:
  struct Range {
    int32_t min;
    int32_t max;
  };

  void Reset();
  // The list has just added or removed the item.
  void Added(ZEKItem& item, int32_t countAfter);
  void Removed(const ZEKItem& item);

  // All 0 for an empty list.
  Range GetRange(const DList& items);
  // The item of the id, or null when none has it; nothing when the list must walk (short lists,
  // ids that are not unique).
  std::optional<ZEKItem*> Find(const DList& items, int32_t id);

  static void NoteIDChanged() { ++idGeneration_; }

 private:
  enum class IndexState : uint8_t { kUnbuilt, kUnique, kNotUnique };

  // Drops everything built before an item's id changed.
  void Refresh();
  void BuildIndex(const DList& items);

  uint64_t generation_ = 0;
  std::optional<Range> range_;
  IndexState indexState_ = IndexState::kUnbuilt;
  std::unordered_map<int32_t, ZEKItem*> index_;

  static inline uint64_t idGeneration_ = 0;
};
