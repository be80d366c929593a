#pragma once

#include <cstdint>

#include "carbon/items/MacControl.h"

// "ZEK Text Check Box Type": the platform check box. A value that is not known shows the mixed
// state; a click checks a mixed box and toggles a known one.
class MacTextCheckBox : public MacControl {
 public:
  static constexpr const char* kTypeName = "ZEK Text Check Box Type";

  MacTextCheckBox(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                  uintptr_t userData, uint32_t options);
  ~MacTextCheckBox() override;

  KXErr DefaultInit() override;
  // Setting a value makes it known.
  void SetFloatValue(float value) override;
  // The mixed value is 2 where the appearance is on, else -1.
  void SetKnown(bool known) override;
  void ApplyClick(bool applied) override;
};
