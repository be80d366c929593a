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

  ZEKVirtualBase* HandleMouseDown(ZEKTracker* tracker) override;
  // Makes the list, sizes its rows from the item's font and lays it out.
  KXErr DefaultInit() override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  bool DefaultTrack(ZEKTracker* tracker) override;
  int32_t Activate(bool on) override;
  void SetBoundsRect(const ZEKRect& rect) override;
  ZEKList* GetList() override { return list_; }

 private:
  ZEKList* list_ = nullptr;
};
