#pragma once

#include <cstdint>

#include <mac/Controls.h>

#include "carbon/items/MacControl.h"

// The scroll bar item ("ZEK Scrollbar Type", reporting "ZEK Slider Type") over the platform's
// live scroll bar. The control's range stays 0 to 10000; the item's float value, minimum and
// maximum are mapped onto it, and a disabled bar has control maximum 0 (no thumb). A scroll bar
// whose parent item is a multi-line text scrolls that text by whole lines.
class MacScrollbar : public MacControl {
 public:
  static constexpr const char* kTypeName = "ZEK Slider Type";
  static constexpr int32_t kControlRange = 10000;

  MacScrollbar(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
               uintptr_t userData, uint32_t options);
  ~MacScrollbar() override;

  void Enable(bool enable) override;
  KXErr DefaultInit() override;
  bool DefaultTrack(ZEKTracker* tracker) override;
  void Show(bool show) override;
  // Never takes the keyboard focus; only the active look changes.
  int32_t Activate(bool on) override;
  void SetFloatValue(float value) override;
  void SetFloatMin(float value) override;
  void SetFloatMax(float value) override;
  bool HandleControlClick(ZEKTracker* tracker) override;

  // Writes the item's value into the control: NaN gives the smallest integer and infinities
  // saturate before the clamp to 0..10000.
  void SyncScrollControl();

 private:
  // The platform's live action while the mouse is held in a part.
  static void ScrollAction(ControlRef control, ControlPartCode part);
  void StepBy(float step);

  bool active_ = false;
};
