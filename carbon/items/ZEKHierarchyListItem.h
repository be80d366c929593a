#pragma once

#include <cstdint>

#include "carbon/items/ZEKListAreaItem.h"

class ZEKHierarchyList;

// The list area of a tree box: it owns the root level of the tree, draws the rows with itself
// and its local rectangle as the geometry, and hands mouse and key actions to the entry under the
// point or to the tree's deep active entry. Its parent is the box.
class ZEKHierarchyListItem : public ZEKListAreaItem {
 public:
  ZEKHierarchyListItem(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                       uintptr_t userData, uint32_t options);
  ~ZEKHierarchyListItem() override;

  // Makes the root level, sizes its rows from the item's font and lays it out.
  KXErr DefaultInit() override;
  // The focus frame follows activation.
  int32_t Activate(bool on) override;
  void SetBoundsRect(const ZEKRect& rect) override;
  ZEKHierarchyList* GetHierarchyList() override { return list_; }

 protected:
  bool HasRows() const override { return list_ != nullptr; }
  ZEKVirtualBase* KeyEntry(bool orFirst) override;
  ZEKVirtualBase* EntryAtPoint(ZEKPoint point) override;
  bool TrackRows(ZEKTracker& tracker) override;
  void DrawRows(ZEKDrawer& drawer) override;

 private:
  ZEKHierarchyList* list_ = nullptr;
};
