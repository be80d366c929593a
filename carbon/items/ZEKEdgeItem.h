#pragma once

#include <cstdint>

#include <mac/MacTypes.h>
#include <zek/zek_types.h>

#include "model/dialogs/ZEKItem.h"

class ZEKDialog;

// The base of every item the platform dialog shows: it ties the object-model item to its
// dialog's window. Invalidation marks the item and the window area, updates redraw marked items
// at once through a drawer on the window's port, activation hands the keyboard focus over, and
// tool tips are placed beside the cursor's shape. Items of a dialog whose updates are disabled,
// items without a dialog or window and invisible items are neither invalidated nor drawn.
//
// The cursor operations of the object base are filled here for items: a cursor shows only while
// the application is in front, and a plug-in cursor must exist to be chosen.
class ZEKEdgeItem : public ZEKItem {
 public:
  ZEKEdgeItem(ZEKDialog* dialog, int32_t id, const char* typeName, const ZEKRect& bounds,
              InitProc initProc, uintptr_t userData, uint32_t options);
  ~ZEKEdgeItem() override;

  // ZEKBase.
  void Draw(ZEKDrawer* drawer) override;
  void Redraw() override;
  OpaqueWindowPtr* GetWindowRef() const override;
  // Items have their dialog's window.
  void SetWindowRef(OpaqueWindowPtr*) override {}
  void Invalidate() override;
  // The rectangle is local to the item.
  void InvalidateRect(const ZEKRect& rect) override;
  void Update() override;
  void UpdateCursor() override;
  // Non-zero when the item did not take the focus because another item keeps it.
  int32_t Activate(bool on) override;
  void Refresh() override;
  // Positive ids need a plug-in whose cursor resource of that id exists.
  bool SetCursorID(uintptr_t plugin, int32_t id) override;

  // ZEKItem.
  void PlaceToolTip(ZEKPoint& where, ZEKPoint size) override;
  bool IsDialogWindowInFront() const override;
  void ClearNeedsUpdate() override { needsUpdate_ = false; }

  // The rectangle the item paints into, in window coordinates.
  virtual Rect GetStructureBounds() const;

  bool NeedsUpdate() const { return needsUpdate_; }

 protected:
  void ApplyCursor(uintptr_t plugin, int32_t id) override;

 private:
  // The dialog, when it lets its items be invalidated and drawn.
  ZEKDialog* DrawingDialog() const;
  // Invalidation needs a drawing dialog, a visible item and the item inside the dialog.
  ZEKDialog* InvalidatingDialog() const;
  // The item's activation when its dialog is active already.
  int32_t TakeFocusInActiveDialog(ZEKDialog& dialog);

  bool needsUpdate_ = false;
};
