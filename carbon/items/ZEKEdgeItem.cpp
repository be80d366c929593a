/*
 * Gates drawing and invalidation of an item on the state of its dialog, and keeps needsUpdate_ as
 * the record of pending work. Invalidation sets the mark and may pass the area on to the dialog;
 * Update later redraws a marked item and validates its window area. Draw uses the caller's drawer,
 * while Redraw makes one on the window's port.
 */
#include "carbon/items/ZEKEdgeItem.h"

#include <mac/MacWindows.h>

#include "carbon/dialogs/MacDialog.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/windows/MacRect.h"
#include "model/dialogs/ZEKDialog.h"

ZEKEdgeItem::ZEKEdgeItem(ZEKDialog* dialog, int32_t id, const char* typeName, const ZEKRect& bounds,
                         InitProc initProc, uintptr_t userData, uint32_t options)
    : ZEKItem(dialog, id, typeName, bounds, initProc, userData, options) {}

ZEKEdgeItem::~ZEKEdgeItem() {
  BeginDestroy();
}

ZEKDialog* ZEKEdgeItem::DrawingDialog() const {
  ZEKDialog* dialog = GetParentDialog();
  return dialog != nullptr && dialog->IsUpdateEnabled() ? dialog : nullptr;
}

ZEKDialog* ZEKEdgeItem::InvalidatingDialog() const {
  ZEKDialog* dialog = DrawingDialog();
  return dialog != nullptr && IsVisible() && IsInsideDialog() ? dialog : nullptr;
}

void ZEKEdgeItem::Draw(ZEKDrawer* drawer) {
  // Visibility is not tested here, only in Update and for invalidation; ZEKFrame::DefaultDraw, for
  // one, erases when the item is invisible.
  if (DrawingDialog() == nullptr) return;
  // Cleared before drawing, so an invalidation made while drawing marks the item again.
  needsUpdate_ = false;
  ZEKBase::Draw(drawer);
}

void ZEKEdgeItem::Redraw() {
  if (DrawingDialog() == nullptr) return;
  WindowRef window = GetWindowRef();
  if (window == nullptr) return;
  needsUpdate_ = false;
  MacDrawer drawer(GetWindowPort(window), ToZEKRect(GetStructureBounds()), GetFont(),
                   IsRomanInputForced(), DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  ZEKBase::Draw(&drawer);
}

OpaqueWindowPtr* ZEKEdgeItem::GetWindowRef() const {
  const ZEKDialog* dialog = GetParentDialog();
  return dialog != nullptr ? dialog->GetWindowRef() : nullptr;
}

void ZEKEdgeItem::Invalidate() {
  if (InvalidatingDialog() == nullptr) return;
  InvalidateRect(GetLocalRect());
  // InvalidateRect is virtual, so the mark is set here whatever an override does.
  needsUpdate_ = true;
}

void ZEKEdgeItem::InvalidateRect(const ZEKRect& rect) {
  ZEKDialog* dialog = InvalidatingDialog();
  if (dialog == nullptr) return;
  needsUpdate_ = true;
  // The mark is already set, so Update still redraws the item when the dialog keeps no invalid
  // area.
  if (!dialog->KeepsInvalidation()) return;
  ZEKRect inDialog = rect;
  // Item and dialog have separate local coordinates; the screen is the common step between them.
  LocalToScreenRect(inDialog);
  dialog->ScreenToLocalRect(inDialog);
  dialog->InvalidateRect(inDialog);
}

void ZEKEdgeItem::Update() {
  const ZEKDialog* dialog = DrawingDialog();
  if (dialog == nullptr || !dialog->IsVisible() || !IsVisible() || !needsUpdate_) return;
  // A draw procedure may destroy the item.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  Redraw();
  if (!IsAlive(this, handle)) return;
  if (WindowRef window = GetWindowRef()) {
    const Rect structure = GetStructureBounds();
    // Takes the area just drawn out of the window's update region, so it causes no second drawing
    // through an update event.
    ValidWindowRect(window, &structure);
  }
  needsUpdate_ = false;
}

void ZEKEdgeItem::Refresh() {
  ZEKItem::Refresh();
  // The area goes blank now; the update event draws it again.
  auto* dialog = dynamic_cast<MacDialog*>(GetParentDialog());
  if (dialog != nullptr && IsVisible()) dialog->EraseRect(GetStructureBounds());
}

bool ZEKEdgeItem::IsDialogWindowInFront() const {
  WindowRef window = GetWindowRef();
  // FrontWindow can be null too, so without the null test an item lacking a window would count as
  // in front.
  return window != nullptr && window == FrontWindow();
}

Rect ZEKEdgeItem::GetStructureBounds() const {
  return ToMacRect(GetBoundsRect());
}
