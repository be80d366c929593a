#pragma once

#include <cstdint>

#include "carbon/items/MacPopupList.h"

// "ZEK Scrolling Popup List Type": a popup list under its own type name.
class MacScrollingPopupList final : public MacPopupList {
 public:
  static constexpr const char* kTypeName = "ZEK Scrolling Popup List Type";

  MacScrollingPopupList(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                        uintptr_t userData, uint32_t options);
  ~MacScrollingPopupList() override;
};
