#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include <zek/zek_types.h>

#include "carbon/items/ZEKEdgeItem.h"

class ZEKDrawer;
class ZEKList;
class ZEKTracker;

// "ZEK Spin Edit Popup Type": a composite item made of up to four part items of the same dialog,
// an up and a down arrow, a text edit and a popup (a popup menu or a popup control button). The
// composite keeps the value, limits, increments, units and number format, hands every setting on
// to its parts, lays them out inside its bounds, steps its value while an arrow is pressed or held
// (small steps first, then large ones) and tells the plug-in what its parts heard as its own
// notifiers. The kinds below differ only in which parts they have and in their type name.
//
// The parts are items of the dialog with the composite as their parent item; a part the plug-in
// destroyed counts as missing. When the composite goes while its dialog lives, its parts go too.
class ZEKSpinEditPopup : public ZEKEdgeItem {
 public:
  static constexpr const char* kTypeName = "ZEK Spin Edit Popup Type";
  // GetChildItem's indexes of the parts.
  static constexpr int32_t kUpArrowIndex = 1;
  static constexpr int32_t kDownArrowIndex = 2;
  static constexpr int32_t kTextPartIndex = 3;
  static constexpr int32_t kPopupPartIndex = 4;
  // The arrows' pictures: normal and selected, then disabled.
  static constexpr int32_t kUpArrowPicture = -16040;
  static constexpr int32_t kUpArrowDisabledPicture = -16042;
  static constexpr int32_t kDownArrowPicture = -16050;
  static constexpr int32_t kDownArrowDisabledPicture = -16052;
  // A held arrow repeats after three intervals, then every interval.
  static constexpr uint32_t kRepeatIntervalMs = 200;
  static constexpr uint32_t kFirstRepeatMs = 3 * kRepeatIntervalMs;
  // Small steps made before a held arrow takes the large increment.
  static constexpr int32_t kSmallRepeats = 10;
  // Releasing the button or leaving the arrow stops the repeat.
  static constexpr uint32_t kRepeatAbortMask = 0x8040000;
  // Added to the arrows' action mask: entering an arrow with the button down restarts the repeat.
  static constexpr uint32_t kArrowEnterMask = 0x800;
  // Item style of a numeric text part; text-edit popups with option bit 0x2 add it to theirs.
  static constexpr int32_t kNumericStyle = 2;
  static constexpr uint32_t kNumericOption = 0x2;

  ZEKSpinEditPopup(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                   uintptr_t userData, uint32_t options);
  ~ZEKSpinEditPopup() override;

  // ZEKBase.
  // The popup's text, then the text part's.
  void SetText(const ZEKString& text) override;
  ZEKString GetText() const override;
  // The composite, then up, down, text and popup.
  void Enable(bool enable) override;
  // Creates the parts: '!MEM' when a part the kind has could not be made.
  KXErr DefaultInit() override;
  // The frame around the parts.
  void DefaultDraw(ZEKDrawer* drawer) override;
  // A press steps the value by the current step; true when there was one.
  bool DefaultTrack(ZEKTracker* tracker) override;
  void Show(bool show) override;
  int32_t Activate(bool on) override;
  bool IsActive() const override;
  void SetBoundsRect(const ZEKRect& rect) override;
  // The parts follow to their rectangles of the new bounds.
  void Move(int16_t h, int16_t v) override;
  void Size(int16_t width, int16_t height) override;
  void SetFont(int32_t font) override;

  // ZEKItem.
  ZEKList* GetList() override;
  void SetChildOption(bool option) override;
  // The text part's whole text.
  void SelectAll() override;
  void SetJustify(int32_t justify) override;
  void SetUnits(int32_t units) override;
  void SetAllowUnits(bool allow) override;
  void SetAllowMath(bool allow) override;
  void SetShowUnits(bool show) override;
  void SetFloatToTextProc(ZEKItemFloatToTextProc proc) override;
  void SetTextToFloatProc(ZEKItemTextToFloatProc proc) override;
  void SetPrecision(int32_t precision) override;
  // With the text part's units and switches.
  bool FloatToText(float value, ZEKString* text, bool forceUnits) override;
  // The value is written also when the parse fails (0 when the parser wrote none).
  bool TextToFloat(const ZEKString& text, float* value) override;
  // Clamped into the limits unless both are 0; popup, text part, then the composite.
  void SetFloatValue(float value) override;
  void SetFloatMin(float value) override;
  void SetFloatMax(float value) override;
  // A popup control alone takes the increments; otherwise composite, text part and popup.
  void SetSmallIncrement(float increment) override;
  void SetLargeIncrement(float increment) override;
  // 1 up arrow, 2 down arrow, 3 text part, 4 popup; null for other indexes and missing parts.
  ZEKItem* GetChildItem(int32_t index) override;
  void SetTipString(const ZEKString& text) override;
  // Not known empties the text part and disables the arrows.
  void SetKnown(bool known) override;
  // The text part's known flag enables the arrows.
  void ChildKnownChanged(ZEKItem* part, bool known) override;
  void ChildValueChanged(ZEKItem*, float) override {}
  void ChildTextChanged(ZEKItem*, const ZEKString&) override {}
  void SetRomanInputExempt(bool exempt) override;
  bool IsTextItem() const override { return true; }

  // The kind's parts.
  virtual bool HasSpinArrows() const { return true; }
  virtual bool HasTextPart() const { return true; }
  virtual bool HasPopupPart() const { return true; }
  // False for the two kinds whose popup is a popup control button (by type name).
  virtual bool UsesPopupMenu() const;

  // The parts' rectangles within bounds.
  virtual void GetUpArrowRect(const ZEKRect& bounds, ZEKRect& rect) const;
  virtual void GetDownArrowRect(const ZEKRect& bounds, ZEKRect& rect) const;
  virtual void GetPopupRect(const ZEKRect& bounds, ZEKRect& rect) const;
  virtual void GetTextPartRect(const ZEKRect& bounds, ZEKRect& rect) const;

  // One step of a held arrow: small increments below the threshold, large ones after.
  void RepeatStep(bool up);
  // Steps the value by step (in the caret's timecode field for time units; inside the display
  // limits for inches and millimetres) and keeps the text part's selection.
  void StepWithText(float step);

  // Procedures installed on the parts; the first argument is the part's handle.
  static unsigned char UpArrowTrackProc(ZEKItemRef arrow, ZEKTrackerRef tracker);
  static unsigned char DownArrowTrackProc(ZEKItemRef arrow, ZEKTrackerRef tracker);
  static void ArrowNotifyProc(ZEKItemRef arrow, ZEKNotifierRef notifier);
  static void TextNotifyProc(ZEKItemRef text, ZEKNotifierRef notifier);
  static void PopupNotifyProc(ZEKItemRef popup, ZEKNotifierRef notifier);
  // Timer procedures of a held arrow; owner is the composite's handle.
  static unsigned char UpRepeatProc(void* owner, uint32_t id);
  static unsigned char DownRepeatProc(void* owner, uint32_t id);

  // The step the last arrow press or repeat set.
  static float GetCurrentStep();
  // Forgets the process-wide state of the family (the platform shuts down).
  static void ResetProcessState();

  int32_t GetRepeatThreshold() const { return repeatThreshold_; }
  int32_t GetRepeatCount() const { return repeatCount_; }

  // The rectangle the parts are laid out in: the bounds, from 10.0 on less 2 at the bottom.
  static ZEKRect PartArea(const ZEKRect& bounds);
  // Draw and destroy procedures installed on the parts.
  static void ArrowDrawProc(ZEKItemRef arrow, ZEKDrawerRef drawer);
  static void PopupDrawProc(ZEKItemRef popup, ZEKDrawerRef drawer);
  static void TextDrawProc(ZEKItemRef text, ZEKDrawerRef drawer);
  static void PartDestroyProc(ZEKItemRef part);

 protected:
  // For the kinds: the composite with that type name.
  ZEKSpinEditPopup(ZEKDialog* dialog, int32_t id, const char* typeName, const ZEKRect& bounds,
                   InitProc initProc, uintptr_t userData, uint32_t options);

 private:
  struct Part {
    ZEKItem* item = nullptr;
    ZEKSpace::CallbackTarget* handle = nullptr;
  };

  // The composite a part's procedure is called for, with the part: null unless the handle is
  // a live part of a live composite.
  struct PartOwner {
    ZEKItem* part = nullptr;
    ZEKSpinEditPopup* composite = nullptr;
  };
  static PartOwner OwnerOf(ZEKItemRef partRef);
  // A part's draw procedure: before 10.0 the part's own drawing, from 10.0 on paint's.
  template <typename Paint>
  static void DrawPart(ZEKItemRef partRef, ZEKDrawerRef drawerRef, Paint paint);
  // Calls the operation on each live part in the order given; false when the composite died.
  template <typename Operation>
  bool ForEachPart(std::initializer_list<const Part*> parts, Operation operation);
  // The parts' rectangles within bounds, in the order text, popup, up, down.
  void LayOutParts(bool moveOnly);
  ZEKItem* CreatePart(const char* typeName, const ZEKRect& rect, uint32_t options, Part& part);
  KXErr CreateArrows(const ZEKRect& area);
  KXErr CreatePopup(const ZEKRect& area);
  KXErr CreateTextPart(const ZEKRect& area);
  // Parent links first, then the parts.
  void DestroyParts();
  // A held arrow's next repeat; a pending one is dropped first.
  void ScheduleRepeat(uint32_t delayMs, bool up);
  // The wait after a repeat that fired now: an interval from when it was due, so that a late
  // step does not push back the ones after it; a whole interval when it came later than that.
  uint32_t NextRepeatDelay() const;
  static unsigned char TrackArrow(ZEKItemRef arrowRef, ZEKTrackerRef trackerRef, bool up);
  static unsigned char Repeat(void* owner, bool up);
  bool IsPopupEditControl() const;

  ZEKItem* LivePart(const Part& part) const;
  ZEKItem* UpArrow() const { return LivePart(upArrow_); }
  ZEKItem* DownArrow() const { return LivePart(downArrow_); }
  ZEKItem* TextPart() const { return LivePart(textPart_); }
  ZEKItem* PopupPart() const { return LivePart(popupPart_); }

  bool stepped_ = false;
  Part upArrow_;
  Part downArrow_;
  Part textPart_;
  Part popupPart_;
  int32_t repeatThreshold_ = 0;
  int32_t repeatCount_ = 0;
  uint32_t repeatTimerID_ = 0;
  uint32_t repeatDue_ = 0;
};

template <typename Operation>
bool ZEKSpinEditPopup::ForEachPart(std::initializer_list<const Part*> parts, Operation operation) {
  const ZEKSpace::CallbackTarget* handle = GetRef();
  // The parts as they are now: an operation may destroy any of them, or the composite.
  Part snapshot[4];
  std::size_t count = 0;
  for (const Part* part : parts)
    if (count < 4) snapshot[count++] = *part;
  for (std::size_t i = 0; i < count; ++i) {
    if (!IsAlive(this, handle)) return false;
    if (ZEKItem* item = LivePart(snapshot[i])) operation(*item);
  }
  return IsAlive(this, handle);
}

// "ZEK Spin Edit Type": arrows and a text part, no popup.
class ZEKSpinEdit : public ZEKSpinEditPopup {
 public:
  static constexpr const char* kTypeName = "ZEK Spin Edit Type";
  ZEKSpinEdit(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
              uintptr_t userData, uint32_t options);
  ~ZEKSpinEdit() override;
  bool HasPopupPart() const override { return false; }
};

// "ZEK Spin Edit Scrolling Popup Type": a spin-edit popup whose creation options are always 1.
class ZEKSpinEditScrollingPopup : public ZEKSpinEditPopup {
 public:
  static constexpr const char* kTypeName = "ZEK Spin Edit Scrolling Popup Type";
  ZEKSpinEditScrollingPopup(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                            uintptr_t userData, uint32_t options);
  ~ZEKSpinEditScrollingPopup() override;
};

// "ZEK Popup Control Type": a text part and a popup control button, no arrows. Its increments
// go to the popup control alone.
class ZEKPopupEditControl : public ZEKSpinEditPopup {
 public:
  static constexpr const char* kTypeName = "ZEK Popup Control Type";
  ZEKPopupEditControl(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                      uintptr_t userData, uint32_t options);
  ~ZEKPopupEditControl() override;
  bool HasSpinArrows() const override { return false; }
};

// "ZEK Popup Spin Edit Control Type": arrows, a text part and a popup control button.
class ZEKPopupSpinEditControl : public ZEKSpinEditPopup {
 public:
  static constexpr const char* kTypeName = "ZEK Popup Spin Edit Control Type";
  ZEKPopupSpinEditControl(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                          uintptr_t userData, uint32_t options);
  ~ZEKPopupSpinEditControl() override;
};

// "ZEK Text Edit Popup Type": a text part and a popup menu, no arrows. The text part is plain
// unless option bit 0x2 makes the composite numeric.
class ZEKTextEditPopup : public ZEKSpinEditPopup {
 public:
  static constexpr const char* kTypeName = "ZEK Text Edit Popup Type";
  ZEKTextEditPopup(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                   uintptr_t userData, uint32_t options);
  ~ZEKTextEditPopup() override;
  bool HasSpinArrows() const override { return false; }
};

// "ZEK Text Edit Scrolling Popup Type": as the text-edit popup.
class ZEKTextEditScrollingPopup : public ZEKTextEditPopup {
 public:
  static constexpr const char* kTypeName = "ZEK Text Edit Scrolling Popup Type";
  ZEKTextEditScrollingPopup(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                            uintptr_t userData, uint32_t options);
  ~ZEKTextEditScrollingPopup() override;
};
