#pragma once

#include <cstdint>

#include "carbon/items/ZEKListAreaItem.h"

class ZEKList;

// The list area of a list box: it owns the flat list, draws its rows, and hands mouse and key
// actions to the entry under the point or to the active entry. Its parent is the box.
class ZEKListItem : public ZEKListAreaItem {
 public:
  ZEKListItem(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
              uintptr_t userData, uint32_t options);
  ~ZEKListItem() override;

  // Makes the list, sizes its rows from the item's font and lays it out.
  KXErr DefaultInit() override;
  int32_t Activate(bool on) override;
  void SetBoundsRect(const ZEKRect& rect) override;
  ZEKList* GetList() override { return list_; }

 protected:
  bool HasRows() const override { return list_ != nullptr; }
  ZEKVirtualBase* KeyEntry(bool orFirst) override;
  ZEKVirtualBase* EntryAtPoint(ZEKPoint point) override;
  bool TrackRows(ZEKTracker& tracker) override;
  void DrawRows(ZEKDrawer& drawer) override;

 private:
  ZEKList* list_ = nullptr;
};
