#pragma once

#include <cstdint>

#include "carbon/items/ZEKEdgeItem.h"

// The resize box in a dialog's bottom-right corner (item -6). A press tracks the window's size
// within the dialog's limits (a maximum of 0 is none); the size the box reports is snapped to the
// dialog's resize steps and limits before the dialog follows it.
class MacResize : public ZEKEdgeItem {
 public:
  MacResize(ZEKDialog* dialog, int32_t id, const ZEKRect& bounds, InitProc initProc,
            uintptr_t userData, uint32_t options);
  ~MacResize() override;

  void DefaultDraw(ZEKDrawer* drawer) override;
  bool DefaultTrack(ZEKTracker* tracker) override;
  // "ZEK User Changed Notifier" first moves the box to the snapped size; every notifier then
  // goes on to the dialog.
  void DefaultNotify(ZEKNotifier* notifier) override;

 private:
  // The window's grow tracking; a new size moves the box to keep its distance from the dialog's
  // bottom-right corner and reports the change.
  void TrackGrowth(ZEKDialog& dialog, const ZEKTracker& tracker);
  // Moves the box so that its bottom-right corner lies at the snapped size; false when that
  // destroyed it.
  bool SnapToDialogSize(ZEKDialog& dialog);
};
