#pragma once

#include <cstdint>

#include "carbon/items/ZEKListBoxBase.h"

class ZEKListItem;

// A framed flat list with a vertical scroll bar: the box makes both children and forwards font
// and list queries to the list area too.
class ZEKListBox : public ZEKListBoxBase {
 public:
  ZEKListBox(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
             uintptr_t userData, uint32_t options);
  ~ZEKListBox() override;

  KXErr DefaultInit() override;
  void SetFont(int32_t font) override;
  ZEKList* GetList() override;

 protected:
  void ApplyListStyle() override;
};
