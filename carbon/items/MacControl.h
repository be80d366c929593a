#pragma once

#include <cstdint>
#include <functional>

#include <kx/kx_abi.h>
#include <mac/Controls.h>
#include <mac/CoreFoundation.h>

#include "carbon/items/ZEKEdgeItem.h"

class ZEKString;

// An item whose look and mouse handling come from a platform control. The item keeps its value
// and limits as floats and hands the control their integer forms cut to 16 bits. Subclasses
// make the control in DefaultInit and decide in ApplyClick what a completed click does; the
// tracker then sends "ZEK User Changed Notifier".
class MacControl : public ZEKEdgeItem {
 public:
  MacControl(ZEKDialog* dialog, int32_t id, const char* typeName, const ZEKRect& bounds,
             InitProc initProc, uintptr_t userData, uint32_t options);
  ~MacControl() override;

  void SetText(const ZEKString& text) override;
  void Enable(bool enable) override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  // True when the click applied, which marks the tracking as changed.
  bool DefaultTrack(ZEKTracker* tracker) override;
  void Show(bool show) override;
  // Moves and sizes; unlike other items no "ZEK Bounds Changed Notifier" follows.
  void SetBoundsRect(const ZEKRect& rect) override;
  void Move(int16_t h, int16_t v) override;
  void Size(int16_t width, int16_t height) override;
  void SetFont(int32_t font) override;
  void SetFloatValue(float value) override;
  void SetFloatMin(float value) override;
  void SetFloatMax(float value) override;
  Rect GetStructureBounds() const override;

  // What a live action during the press reports; true marks the tracking as changed.
  virtual bool HandleControlClick(ZEKTracker*) { return false; }
  // applied: the press ended on the control or a live action changed something.
  virtual void ApplyClick(bool) {}
  virtual void SetControlTitle(const ZEKString& title);
  virtual void GetControlTitle(ZEKString& title) const;

  // The click a key stands for: the control shows pressed until the key is let go.
  void SimulateClick(uint16_t virtualKey);

  ControlRef GetControl() const { return control_; }

 protected:
  // The platform call that makes the control in the window at the rectangle, titled with the
  // item's text.
  using ControlMaker = std::function<OSStatus(WindowRef window, const Rect& bounds,
                                              CFStringRef title, ControlRef* control)>;
  // DefaultInit's creation with the dialog manager's resources current: 'PARM' without a dialog
  // window, '!MEM' when no control resulted, else 0. A failed call throws its status; a control
  // it made all the same is the item's, and goes with it.
  KXErr CreateControl(const ControlMaker& make);
  // For makers whose creation call takes no title: the title set on the control just made, the
  // creation's status kept when that failed.
  static OSStatus TitleCreatedControl(OSStatus created, ControlRef control, CFStringRef title);
  void ApplyControlFont(const ZEKString& text);
  // The control's value, or its mixed value, without touching the item's.
  void SetControlValueSafe(int32_t value);
  // Whether moving and sizing the control happen on the dialog background.
  virtual bool PlacesOnBackground() const { return true; }
  // 10.0 on, the small control size in a dialog of the small font.
  void UseSmallSizeForSmallFont();

 private:
  static void LiveAction(ControlRef control, ControlPartCode part);
  // Old bounds invalidated, new ones stored and validated, the control moved and sized.
  void PlaceControl(const ZEKRect& bounds);

  ControlRef control_ = nullptr;
  // What live actions reported during the current press.
  bool liveChanged_ = false;
};
