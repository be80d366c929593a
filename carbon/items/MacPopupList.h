#pragma once

#include <cstdint>

#include <kx/kx_abi.h>

#include "carbon/items/MacControl.h"

class MacMenuList;
class ZEKEntry;
class ZEKList;
class ZEKString;

// "ZEK Popup List Type": a popup button that shows the active entry of its menu list and lets
// the user choose another from the menu. Control value n stands for the entry at index n - 1, 0
// for none. The menu is rebuilt from the list before every draw, enable and track, so marks and
// enabling show at once. As the popup part of a composite it hands the chosen entry to the
// composite's text part (its child 3): as a number when either of them has style 2.
class MacPopupList : public MacControl {
 public:
  static constexpr const char* kTypeName = "ZEK Popup List Type";
  // The item style of a number field.
  static constexpr int32_t kNumericStyle = 2;

  MacPopupList(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
               uintptr_t userData, uint32_t options);
  ~MacPopupList() override;

  // The menu list, then the popup button: '!MEM' when either cannot be made, 'PARM' without a
  // dialog window.
  KXErr DefaultInit() override;
  void DefaultDraw(ZEKDrawer* drawer) override;
  // True when an entry was chosen or the click hit the control.
  bool DefaultTrack(ZEKTracker* tracker) override;
  void Enable(bool enable) override;
  void Move(int16_t h, int16_t v) override;

  // The active entry's text, "" without one.
  ZEKString GetText() const override;
  // The entry of that text becomes active and the item known; no such entry: none is active.
  void SetText(const ZEKString& text) override;
  // The value as the item formats numbers picks the entry that spells it.
  void SetFloatValue(float value) override;
  // Known only with an active entry.
  bool IsKnown() const override;
  ZEKList* GetList() override;
  // The list's chosen entry: the item becomes known, or the composite's text part takes it.
  void EntryActivated(ZEKEntry* entry) override;

 private:
  // The control value that shows the active entry: its index + 1, 0 without one.
  int32_t ActiveValue() const;
  // The value of the active entry when known, else limits and value 0 drawn once.
  void ShowActiveValue();

  MacMenuList* list_ = nullptr;
  // The entry last reported; only compared.
  const ZEKEntry* lastEntry_ = nullptr;
};
