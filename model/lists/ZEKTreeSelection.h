#pragma once

#include <cstdint>
#include <vector>

#include "frame/NoCopy.h"

class ZEKHierarchyList;
class ZEKListEntry;
class ZEKTracker;

// Selection changes of many rows of a tree: each changed row is redrawn on its own up to a few
// rows; past that the tree's item is redrawn once when the change ends.
class ZEKTreeSelectionBatch : public Tessel::NoCopy {
 public:
  static constexpr std::size_t kBulkRows = 32;

  explicit ZEKTreeSelectionBatch(ZEKHierarchyList& root) : root_(root) {}
  ~ZEKTreeSelectionBatch();

  // Selects or deselects the entry as its Select does, its row redrawn with the batch.
  void Select(ZEKListEntry& entry, bool select);

 private:
  ZEKHierarchyList& root_;
  std::vector<ZEKListEntry*> rows_;
  bool many_ = false;
};

namespace ZEKTreeSelection {

// Stores the entry's selected flag and keeps its level's count; false when it did not change.
bool StoreSelected(ZEKListEntry& entry, bool select);
// Which rule a click applied.
enum class ClickRule : uint8_t {
  kNone,             // the entry is in no tree
  kToggledOn,        // Command selected it
  kToggledOff,       // Command deselected it
  kRange,            // Shift selected from the anchor to it
  kAnchor,           // Shift on the anchor itself
  kSelected,         // a plain click selected it
  kAlreadySelected,  // a plain click on a selected entry
};
// The selection rules of a click on the entry: Command toggles, Shift extends from the anchor,
// a plain click selects.
ClickRule ApplyClick(ZEKListEntry& entry, const ZEKTracker& tracker);
// ApplyClick for a click on the entry's row (action 2, the row being the tracker's item); false
// for no tree and for Shift on the anchor.
bool TrackClick(ZEKListEntry& entry, ZEKTracker& tracker);

}  // namespace ZEKTreeSelection
