#pragma once

#include <cstdint>

#include "carbon/items/MacControl.h"

// The progress bar item ("ZEK Progress Bar Type") over the platform's determinate progress bar.
// It reports the frame type, so a click finds it only where no other item lies. From 10.0 on a
// new value is flushed to the screen at once, without waiting for the event loop.
class MacProgressBar : public MacControl {
 public:
  static constexpr const char* kKindName = "ZEK Progress Bar Type";

  MacProgressBar(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                 uintptr_t userData, uint32_t options);
  ~MacProgressBar() override;

  KXErr DefaultInit() override;
  void SetFloatValue(float value) override;
};
