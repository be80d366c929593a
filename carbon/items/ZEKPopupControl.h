#pragma once

#include <cstdint>

#include <zek/zek_types.h>

#include "carbon/items/ZEKPopupMenu.h"
#include "model/dialogs/WatchedDialog.h"
#include "model/dialogs/WatchedItem.h"

class ZEKDialog;
class ZEKItem;

// The arrow button built for "ZEK Popup Control Button Type" (its own type then reads "ZEK
// Popup Control Type"). A press opens a small popup under it: a slider or a dial set to the
// control's range, increments and value, or a dialog the plug-in supplied through the owner
// pair. The popup runs as a nested event loop; the control's value follows the popup's item,
// and Escape in a popup the control built puts the value back.
class ZEKPopupControl : public ZEKPopupMenu {
 public:
  static constexpr const char* kButtonTypeName = "ZEK Popup Control Button Type";
  static constexpr const char* kTypeName = "ZEK Popup Control Type";

  ZEKPopupControl(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
                  uintptr_t userData, uint32_t options);
  ~ZEKPopupControl() override;

  // ZEKBase.
  void DefaultDraw(ZEKDrawer* drawer) override;
  bool DefaultTrack(ZEKTracker* tracker) override;

  virtual bool IsPopupRunning() const { return popupRunning_; }
  virtual void SetPopupRunning(bool running) { popupRunning_ = running; }
  virtual void SetValueAtOpen(float value) { valueAtOpen_ = value; }
  virtual float GetValueAtOpen() const { return valueAtOpen_; }
  // A process-wide word kept for plug-ins; nothing in the system reads it.
  virtual uintptr_t GetSharedWord() const;
  virtual void SetSharedWord(uintptr_t word);

  // Builds or takes the popup, places it, runs it and brings its value back; 0.
  int32_t OpenPopup();
  // After the run: Escape (keep false) restores the value in a built popup; a changed value
  // sends "ZEK User Changed Notifier".
  void SyncAfterPopup(float startValue, bool keep);

  ZEKItem* GetPopupItem() const { return popupItem_.Get(); }
  ZEKDialog* GetPopupDialog() const { return popupDialog_.Get(); }

  // Procedures installed on a popup the control builds.
  static unsigned char PopupItemTrackProc(ZEKItemRef item, ZEKTrackerRef tracker);
  static void PopupNotifyProc(ZEKDialogRef dialog, ZEKNotifierRef notifier);
  static unsigned char DestroyPopupLater(void* dialog, uint32_t timerID);

  // The popup's size and item rectangle for the owner word and the range, in popup-local
  // coordinates; exposed for the tests and the bench.
  struct PopupLayout {
    bool dial;
    int32_t itemStyle;
    ZEKRect dialogRect;
    ZEKRect itemRect;
  };
  static PopupLayout LayoutFor(intptr_t ownerWord, bool modalKind, float range);

  // Where a popup of that size opens for a control at screen rectangle control on the screen
  // rectangle screen: below and right-aligned, above near the bottom, pushed in at the sides.
  static ZEKPoint PlacePopup(const ZEKRect& control, int16_t width, int16_t height,
                             const ZEKRect& screen);

  // Resets the process-wide state (platform shutdown).
  static void ResetSharedState();

 private:
  // Clears the open state however an opening ends, and frees a popup left behind.
  class OpeningScope;

  // The popup's item while it lives; null once a procedure destroyed it.
  ZEKItem* LivePopupItem() const { return popupItem_.Get(); }
  void SetPopupDialog(ZEKDialog* dialog) { popupDialog_.Set(dialog); }
  void SetPopupItem(ZEKItem* item) { popupItem_.Set(item); }
  // The owner pair's dialog while it is listed and not dying.
  ZEKDialog* SuppliedDialog() const;
  // A new popup dialog with its slider or dial; false, with nothing left behind, when the item
  // cannot be made.
  bool BuildPopup();
  void PlaceAndPrime(ZEKDialog& dialog, ZEKItem* item);
  // Ends the popup's run from a press outside, or from the control going.
  void SendCloseHit(ZEKDialog& dialog);

  float valueAtOpen_ = 0.0f;
  WatchedItem popupItem_;
  WatchedDialog popupDialog_;
  bool popupRunning_ = false;
  bool trackingInPopup_ = false;
};
