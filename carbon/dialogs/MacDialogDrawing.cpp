// The platform dialog's invalidation, erasing, update and drawing.
#include <mac/Controls.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/DialogStyle.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/drawing/MacColors.h"
#include "carbon/drawing/MacDrawer.h"
#include "carbon/windows/ClipSaver.h"
#include "carbon/windows/GDeviceSaver.h"
#include "carbon/windows/ItemBackground.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"
#include "carbon/windows/UpdateScope.h"
#include "frame/Geometry.h"
#include "handles/LiveHandles.h"
#include "handles/Verify.h"
#include "model/dialogs/ZEKItem.h"
#include "model/drawing/ZEKDrawer.h"

namespace {

constexpr int32_t kDockingPaletteInset = 6;
constexpr uint32_t kDockingPaletteColor = 17;

// Clears the dialog's flag on every way out, so an update that throws is over all the same; a
// dialog that a draw procedure destroyed meanwhile is left alone.
class UpdatingFlag : public Tessel::NoCopy {
 public:
  // The guard keeps the dialog's handle beside the reference, because the reference points into
  // the dialog and the handle can still be looked up once the dialog is gone.
  UpdatingFlag(const MacDialog& dialog, bool& flag) : handle_(dialog.GetRef()), flag_(flag) {
    flag_ = true;
  }
  ~UpdatingFlag() {
    // The flag goes to false, not to its earlier value, so a second guard on the same flag would
    // end the first one's mark early. Redraw and DrawContent therefore use separate flags.
    if (ZEKSpace::LiveHandles::Contains(handle_)) flag_ = false;
  }

 private:
  const ZEKSpace::CallbackTarget* handle_;
  bool& flag_;
};

// An item drawn at an empty rectangle still covers a pixel.
Rect ItemArea(const ZEKRect& bounds) {
  // An empty rectangle intersects nothing in SectRect, so an item without size would be skipped by
  // DefaultDraw. One at top 10, left 20 is tested as 10, 20, 11, 21 instead. The sum is made in 32
  // bits so that a coordinate at the short's limit does not wrap.
  Rect area = ToMacRect(bounds);
  if (ZEKGeometry::IsZeroSizeRect(bounds)) {
    area.right = ZEKGeometry::ClampToShort(int32_t{area.left} + 1);
    area.bottom = ZEKGeometry::ClampToShort(int32_t{area.top} + 1);
  }
  return area;
}

}  // namespace

CGrafPtr MacDialog::WindowPort() const {
  WindowRef window = GetWindowRef();
  return window != nullptr ? GetWindowPort(window) : nullptr;
}

void MacDialog::Redraw() {
  if (GetWindowRef() == nullptr) return;
  // Set before the drawer exists and cleared after it is gone. Update returns early while this
  // flag is up, which keeps a draw procedure from starting a nested update.
  const UpdatingFlag drawing(*this, redrawing_);
  MacDrawer drawer(WindowPort(), GetLocalRect(), GetFont(), IsRomanInputForced(),
                   DrawerPort::kMakeCurrent, DrawerClip::kAnywhere);
  Draw(&drawer);
}

void MacDialog::DrawContent() {
  const UpdatingFlag drawing(*this, drawingContent_);
  Redraw();
}

void MacDialog::Invalidate() {
  if (IsUpdateEnabled() && GetWindowRef() != nullptr) InvalidateRect(GetLocalRect());
}

bool MacDialog::KeepsInvalidation() const {
  return IsUpdateEnabled() && IsVisible();
}

void MacDialog::InvalidateRect(const ZEKRect& rect) {
  if (!KeepsInvalidation()) return;
  const Rect bounds = ToMacRect(rect);
  InvalWindowRect(GetWindowRef(), &bounds);
}

// The area goes into the window's update region and also into pendingInvalid_, which ErasePending
// later erases. Unlike InvalidateRect, this does not ask whether updates are enabled, so the area
// is remembered while they are off.
void MacDialog::InvalidateWindowRect(const Rect& rect) {
  if (!IsVisible()) return;
  // The region is made at the first use and afterwards emptied, not disposed of, by ErasePending.
  // A null region means that nothing was ever recorded.
  if (pendingInvalid_ == nullptr) pendingInvalid_ = NewRegionChecked();
  const RegionHolder added;
  RectRgn(added.Get(), &rect);
  UnionRgn(pendingInvalid_, added.Get(), pendingInvalid_);
  InvalWindowRect(GetWindowRef(), &rect);
}

void MacDialog::ValidateRect(const Rect& rect) {
  if (!IsVisible() || pendingInvalid_ == nullptr) return;
  const RegionHolder removed;
  RectRgn(removed.Get(), &rect);
  // Taken out of both regions: left in pendingInvalid_, the area would still be erased at the next
  // update although the window no longer counts it as invalid.
  DiffRgn(pendingInvalid_, removed.Get(), pendingInvalid_);
  ValidWindowRect(GetWindowRef(), &rect);
}

void MacDialog::Update() {
  WindowRef window = GetWindowRef();
  if (window == nullptr) return;
  if (DialogContext::SystemVersion() >= DialogContext::kSystem10) {
    // The flush comes before the tests below, so what is already in the window's buffer reaches
    // the screen even when this call draws nothing.
    QDFlushPortBuffer(WindowPort(), nullptr);
  }
  // Asked for while the dialog draws (by a draw procedure), the drawing under way is the update:
  // a nested one would end the window's update early.
  if (!IsUpdateEnabled() || !IsVisible() || redrawing_) return;
  const PortSaver port(WindowPort());
  const GDeviceSaver device(GetMainDevice());
  // The scopes unwind in reverse order: the flag is cleared, the update ends, then the device and
  // the port go back. The update scope gets the handle because drawing may destroy the dialog.
  const UpdateScope update(window, GetRef());
  const UpdatingFlag updating(*this, inUpdate_);
  // Erasing must come before drawing, or it would wipe out the items just drawn.
  ErasePending();
  Redraw();
}

void MacDialog::ErasePending() {
  if (pendingInvalid_ == nullptr || !IsVisible()) return;
  {
    const PortSaver port(WindowPort());
    const ItemBackground background(ItemBackground::kThemeDialogBackground);
    EraseRgn(pendingInvalid_);
  }
  // Emptied once erased, so the next update does not erase the same area again.
  SetRectRgn(pendingInvalid_, 0, 0, 0, 0);
}

void MacDialog::DefaultDraw(ZEKDrawer* drawer) {
  if (drawer != nullptr && IsUpdatePending()) {
    // The clearing is owed once: the pending mark is dropped with it, and later draws paint over
    // what is there.
    drawer->Clear();
    SetUpdatePending(false);
  }
  if (drawer != nullptr && GetDialogStyle() == kDockingPaletteStyle) {
    RGBColor color;
    GetZEKColorRGB(color, kDockingPaletteColor);
    RGBForeColor(&color);
    drawer->FillRect(ZEKGeometry::InsetRect(drawer->GetBoundsRect(), kDockingPaletteInset));
  }
  CGrafPtr port = WindowPort();
  if (port == nullptr) return;
  const RegionHolder visible;
  GetPortVisibleRegion(port, visible.Get());
  Rect visibleBounds;
  GetRegionBounds(visible.Get(), &visibleBounds);
  const ZEKSpace::CallbackTarget* handle = GetRef();
  ZEKItemList& items = GetItemList();
  // Last to first, by index: the list's cursor stays where the caller left it.
  for (int32_t i = items.Count() - 1; i >= 0; --i) {
    // Drawing an item may remove others. With five items, if drawing index 4 leaves two, indexes 3
    // and 2 are passed over and the loop goes on at 1.
    if (i >= items.Count()) continue;
    ZEKItem* item = static_cast<ZEKItem*>(*items.ElementAddress(i));
    if (!item->IsVisible()) continue;
    const Rect area = ItemArea(item->GetBoundsRect());
    Rect common;
    // The bounding box is the cheap first test; the region test then rules out items that lie in
    // the box but in a covered part of the window.
    if (SectRect(&area, &visibleBounds, &common) && RectInRgn(&area, visible.Get())) {
      item->Redraw();
      // The item's drawing may have destroyed the dialog. The list is a reference into it, so even
      // the loop's own test would be out of bounds.
      if (!IsAlive(handle)) return;
    } else {
      // An item out of sight needs no drawing now, so its mark is dropped; an item that is itself
      // hidden was passed over above and keeps its mark.
      item->ClearNeedsUpdate();
    }
  }
}

void MacDialog::Idle() {
  if (WindowRef window = GetWindowRef()) {
    const PortSaver port(WindowPort());
    const ClipSaver clip;
    // Controls draw in the current port while idling, so the port is set and the clip opened to
    // the whole content first. Both are restored before the base class idles, which happens with
    // or without a window.
    const Rect bounds = ToMacRect(GetLocalRect());
    ClipRect(&bounds);
    IdleControls(window);
  }
  ZEKDialog::Idle();
}

void MacDialog::Refresh() {
  Invalidate();
  // The erase shows at once, while the items come back with the update that Invalidate asked for.
  EraseRect(ToMacRect(GetLocalRect()));
}

void MacDialog::EraseRect(const Rect& rect) {
  if (!IsVisible()) return;
  // The port must be current before the clip is saved, since the clip belongs to the port; the
  // background is likewise undone before either is restored.
  const PortSaver port(WindowPort());
  const ClipSaver clip;
  ClipRect(&rect);
  const ItemBackground background(ItemBackground::kThemeDialogBackground);
  ::EraseRect(&rect);
}

ZEKDrawer* MacDialog::CreateDrawer(const ZEKRect& rect, int32_t fontCode, bool forceRoman) {
  CGrafPtr port = WindowPort();
  if (port == nullptr) return nullptr;
  return CreateMacDrawer(port, rect, fontCode, forceRoman);
}
