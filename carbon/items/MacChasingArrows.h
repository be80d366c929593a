#pragma once

#include <cstdint>

#include "carbon/items/MacControl.h"

// The chasing arrows item ("ZEK Chasing Arrows Type") over the platform's chasing arrows, with
// the values 0 to 1. It reports the frame type, so a click finds it only where no other item
// lies.
class MacChasingArrows : public MacControl {
 public:
  static constexpr const char* kKindName = "ZEK Chasing Arrows Type";

  MacChasingArrows(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                   uintptr_t userData, uint32_t options);
  ~MacChasingArrows() override;

  KXErr DefaultInit() override;
};
