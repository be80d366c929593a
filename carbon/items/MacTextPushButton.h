#pragma once

#include <cstdint>

#include "carbon/dialogs/ButtonPress.h"
#include "carbon/items/MacControl.h"

// "ZEK Text Push Button Type": the platform push button. The dialog's default item wears the
// default ring from its creation on; the dialog's keys press it through SimulateClick.
class MacTextPushButton : public MacControl, public ButtonPress {
 public:
  MacTextPushButton(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                    uintptr_t userData, uint32_t options);
  ~MacTextPushButton() override;

  KXErr DefaultInit() override;
  void SetDefault(bool on) override;
  // Without control regions the ring's margin is added around the control.
  Rect GetStructureBounds() const override;
  void SimulateClick(uint16_t virtualKey) override { MacControl::SimulateClick(virtualKey); }

  bool IsDefault() const { return isDefault_; }

 protected:
  // The ring is drawn outside the control, over the background.
  bool PlacesOnBackground() const override { return false; }

 private:
  bool isDefault_ = false;
};
