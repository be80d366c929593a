// The platform dialog's rectangles, visibility, enabling and activation.
#include <algorithm>

#include <mac/MacWindows.h>
#include <mac/Menus.h>
#include <mac/QuickDraw.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/DialogStyle.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/WindowLayer.h"
#include "frame/ErrorCodes.h"
#include "frame/Geometry.h"
#include "frame/KXErrException.h"
#include "model/dialogs/ToolTipOwner.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"

using ZEKGeometry::ClampToShort;
using ZEKGeometry::RectHeight;
using ZEKGeometry::RectWidth;

namespace {

constexpr const char* kShowWindowNotifier = "ZEK Show Window Notifier";
constexpr const char* kHideWindowNotifier = "ZEK Hide Window Notifier";
// A tabbed palette's frame above and around its content: the tab row and lines, and the title
// bar when it shows.
constexpr int32_t kPaletteTabFrameHeight = 19;
constexpr int32_t kPaletteTitleBarHeight = 12;

// A screen's rectangle; the main screen's starts below the menu bar.
ZEKRect ScreenRect(GDHandle device) {
  // A device handle can be valid and still point at nothing; reading its rectangle would then go
  // through null.
  if (*device == nullptr) throw Tessel::KXErrException(kErrParameter);
  Rect rect = (*device)->gdRect;
  // With a menu bar 22 pixels high, a main screen that starts at 0 is treated as starting at 22,
  // so a window under the menu bar counts as cut off. Other screens keep their full rectangle.
  if (device == GetMainDevice()) rect.top = ClampToShort(int32_t{rect.top} + GetMBarHeight());
  return ToZEKRect(rect);
}

int32_t NonNegative(int32_t size) {
  return std::max(size, 0);
}

template <typename Convert>
void ConvertInWindowPort(WindowRef window, ZEKPoint& point, Convert convert) {
  if (window == nullptr) return;
  // QuickDraw converts relative to the current port, so the window's port has to be current during
  // the call. Without a window the point stays as it was.
  const PortSaver port(GetWindowPort(window));
  Point converted = ToMacPoint(point);
  convert(&converted);
  point = ToZEKPoint(converted);
}

}  // namespace

ZEKRect MacDialog::GetLocalRect() const {
  WindowRef window = GetWindowRef();
  if (window == nullptr) return ZEKDialog::GetLocalRect();
  Rect bounds;
  GetWindowPortBounds(window, &bounds);
  return ToZEKRect(bounds);
}

ZEKRect MacDialog::GetBoundsRect() const {
  WindowRef window = GetWindowRef();
  if (window == nullptr) return ZEKDialog::GetBoundsRect();
  Rect bounds;
  GetWindowStructureBounds(window, bounds);
  // Docked below another group, a palette keeps the place of its hidden title bar while the
  // layout is locked.
  if (DialogContext::IsPaletteLayoutLocked() && HidesPaletteTitleBar()) {
    // A structure that ends at 200 is reported as ending at 212, so callers that compare or store
    // the bounds see the height the palette has with its title bar.
    bounds.bottom = ClampToShort(int32_t{bounds.bottom} + kPaletteTitleBarHeight);
  }
  return ToZEKRect(bounds);
}

void MacDialog::LocalToScreenPoint(ZEKPoint& point) const {
  ConvertInWindowPort(GetWindowRef(), point, &LocalToGlobal);
}

void MacDialog::ScreenToLocalPoint(ZEKPoint& point) const {
  ConvertInWindowPort(GetWindowRef(), point, &GlobalToLocal);
}

void MacDialog::SetBoundsRect(const ZEKRect& rect) {
  WindowRef window = GetWindowRef();
  if (window == nullptr) {
    ZEKDialog::SetBoundsRect(rect);
    return;
  }
  // The given rectangle is the outer frame, whereas MoveWindow and SizeWindow work on the content.
  // Both rectangles are taken in screen coordinates, so that their differences give the frame's
  // thickness.
  const ZEKRect frame = GetBoundsRect();
  ZEKRect content = GetLocalRect();
  LocalToScreenRect(content);
  bool changed = false;
  if (rect.top != frame.top || rect.left != frame.left) {
    // The content keeps its offset inside the frame: with the frame at left 100 and the content at
    // 106, a wanted left of 300 moves the content to 306.
    MoveWindow(window, ClampToShort(int32_t{content.left} - frame.left + rect.left),
               ClampToShort(int32_t{content.top} - frame.top + rect.top), false);
    changed = true;
  }
  // The frame's share is taken off the wanted size: a frame 212 wide around a content of 200
  // leaves 300 of a wanted 312. A negative size counts as zero here, and ResizeContent raises a
  // negative result to zero.
  const int32_t width = NonNegative(RectWidth(rect)) - (RectWidth(frame) - RectWidth(content));
  const int32_t height = NonNegative(RectHeight(rect)) - (RectHeight(frame) - RectHeight(content));
  if (ResizeContent(width, height)) changed = true;
  // A move and a resize together are reported once, after both are done, so the notifier's
  // receivers see the final bounds.
  if (changed) BoundsChanged();
}

void MacDialog::Size(int16_t width, int16_t height) {
  if (GetWindowRef() == nullptr) {
    ZEKDialog::Size(width, height);
    return;
  }
  if (ResizeContent(width, height)) BoundsChanged();
}

void MacDialog::SetLocalRect(const ZEKRect& rect) {
  if (GetWindowRef() == nullptr) {
    ZEKDialog::SetLocalRect(rect);
    return;
  }
  const ZEKRect local = GetLocalRect();
  // The rectangle is given in content coordinates; what counts is how far it differs from the
  // present content, and that difference is carried over to the frame.
  const int32_t widthChange = RectWidth(rect) - RectWidth(local);
  const int32_t heightChange = RectHeight(rect) - RectHeight(local);
  // A pure move is not done here.
  if (widthChange == 0 && heightChange == 0) return;
  const ZEKRect frame = GetBoundsRect();
  // The sums are made in 64 bits so that extreme coordinates do not overflow before MakeRect takes
  // them.
  const int64_t left = int64_t{frame.left} + rect.left - local.left;
  const int64_t top = int64_t{frame.top} + rect.top - local.top;
  int64_t height = RectHeight(frame) + heightChange;
  if (IsTabbedPaletteStyle(GetDialogStyle())) {
    const PaletteWindowData* record = PaletteRecord();
    // A tabbed palette's outer height is built from its parts, not from its present frame: a
    // content of 100 gives 119, or 131 with the title bar showing.
    height = RectHeight(rect) + kPaletteTabFrameHeight +
             (record != nullptr && record->titleBarShown ? kPaletteTitleBarHeight : 0);
  }
  SetBoundsRect(
      ZEKGeometry::MakeRect(left, top, left + RectWidth(frame) + widthChange, top + height));
}

bool MacDialog::ResizeContent(int32_t width, int32_t height) {
  const int16_t w = ClampToShort(NonNegative(width));
  const int16_t h = ClampToShort(NonNegative(height));
  const ZEKRect local = GetLocalRect();
  // The comparison uses the clamped sizes, so a request that comes out at the present size returns
  // false and the callers skip the refresh and the notifier.
  if (w == RectWidth(local) && h == RectHeight(local)) return false;
  // Before the start a palette docked below another still counts its hidden title bar.
  const int16_t shown = !DialogContext::IsStarted() && HidesPaletteTitleBar()
                            ? ClampToShort(NonNegative(int32_t{h} - kPaletteTitleBarHeight))
                            : h;
  // Before the start, a palette with a hidden title bar that is asked for a height of 50 gets 38,
  // and one asked for 8 gets 0. The last argument has the newly exposed content added to the
  // update region.
  SizeWindow(GetWindowRef(), w, shown, true);
  // A tabbed palette's frame is drawn by its own definition, so its shape is worked out anew for
  // the new size.
  if (IsTabbedPaletteStyle(GetDialogStyle())) ReshapeCustomWindow(GetWindowRef());
  return true;
}

bool MacDialog::HidesPaletteTitleBar() const {
  // A dialog without a palette record counts as hiding nothing, so plain dialogs and those without
  // a window get false.
  const PaletteWindowData* record = PaletteRecord();
  return IsTabbedPaletteStyle(GetDialogStyle()) && record != nullptr && record->titleBarShown == 0;
}

void MacDialog::BoundsChanged() {
  // Taken first because the notifier below may end the dialog, after which not even its item list
  // may be read.
  const ZEKSpace::CallbackTarget* handle = GetRef();
  Refresh();
  WindowRef window = GetWindowRef();
  if (const PaletteWindowData* record = PaletteRecord();
      record != nullptr && IsPaletteGrouped(window)) {
    // The tabs are laid out first and then the dock, both before the notifier, so its receivers
    // find the whole group in place.
    LayoutTabs(window);
    RelayoutDock(record->dockHead);
  }
  SendNotify(kBoundsChangedNotifier);
  if (!IsAlive(handle)) return;
  // The size box, where the dialog has one, hears of the change too. It comes last, as nothing
  // here checks whether the dialog outlives this notifier.
  if (ZEKItem* resize = GetItem(kSizeBoxID)) resize->SendNotify(kUserChangedNotifier);
}

bool MacDialog::IsOffScreen(ZEKRect& screen) {
  screen = ZEKGeometry::ZeroRect();
  // The main screen is the answer for a group that touches no screen; the loop replaces it with
  // the first active screen that the group overlaps.
  if (GDHandle main = GetMainDevice()) screen = ScreenRect(main);
  const Rect group = ToMacRect(GetGroupBoundsRect());
  for (GDHandle device = GetDeviceList(); device != nullptr; device = GetNextDevice(device)) {
    if (*device == nullptr) throw Tessel::KXErrException(kErrParameter);
    // The device list can also hold devices that are not screens or not in use; these cannot show
    // a window.
    if (!TestDeviceAttribute(device, screenDevice) || !TestDeviceAttribute(device, screenActive)) {
      continue;
    }
    const Rect candidate = ToMacRect(ScreenRect(device));
    Rect common;
    if (!SectRect(&candidate, &group, &common)) continue;
    screen = ToZEKRect(candidate);
    // The group is cut when its overlap with the screen is smaller than itself: one from 700 to
    // 800 on a screen that ends at 768 overlaps down to 768 only.
    const bool cut = !EqualRect(&common, &group);
    // The first screen touched decides, and later ones are not looked at. A group that starts at
    // or above the screen's top is off screen when cut. One that starts lower, such as the group
    // from 700 to 800, counts as off screen before the host has started but not afterwards.
    if (group.top <= candidate.top) return cut;
    return DialogContext::IsStarted() ? false : cut;
  }
  return true;
}

void MacDialog::Enable(bool enable) {
  if (IsEnabled() == enable) return;
  ZEKDialog::Enable(enable);
  if (WindowRef window = GetWindowRef()) HiliteWindow(window, enable);
}

bool MacDialog::IsVisible() const {
  // While the layout is locked, a modeless dialog answers from what was remembered about it, not
  // from the window, so hiding its window meanwhile does not make it count as hidden.
  if (DialogContext::IsPaletteLayoutLocked() && !IsModal()) {
    return WasVisibleAtEnding() || IsTemporarilyHidden() || IsHiddenByHost();
  }
  WindowRef window = GetWindowRef();
  if (window == nullptr) return false;
  WindowLatentVisibility latent = 0;
  const bool latentVisible = IsWindowLatentVisible(window, &latent);
  // A window that is out of sight for a passing reason, such as a hidden application, is latently
  // visible and counts as visible.
  return IsWindowVisible(window) || latentVisible || latent != 0;
}

void MacDialog::Show(bool show) {
  WindowRef window = GetWindowRef();
  if (window == nullptr) return;
  // Both the window and the stored state must already agree with the request; if one of them
  // differs, the rest still has to run.
  if (show == IsVisible() && show == ZEKDialog::IsVisible()) return;
  // A palette shows and hides with its whole dock.
  if (!ShowHidePaletteGroup(window, show)) SetVisible(show);
}

void MacDialog::SetVisible(bool visible) {
  WindowRef window = GetWindowRef();
  if (window == nullptr) return;
  if (!DialogContext::IsStarted() && !IsModal()) {
    // Shown once the host has started.
    StoreVisible(visible);
    SetVisibleAtEnding(visible);
    return;
  }
  if (visible == IsVisible() && visible == ZEKDialog::IsVisible()) return;
  const ZEKSpace::CallbackTarget* handle = GetRef();
  // Done while the dialog is still there to be compared, before the activation below can end it.
  if (!visible) ReleaseToolTipCapture();
  Activate(visible);
  if (!IsAlive(handle)) return;
  // Stored before the window changes, so the show and hide notifiers find the new state. The
  // window is then touched, and a notifier sent, only if its visibility really differs.
  StoreVisible(visible);
  if (visible && !IsWindowVisible(window)) {
    ShowWindowLayered(window);
    SendNotify(kShowWindowNotifier);
  } else if (!visible && IsWindowVisible(window)) {
    HidePlatformWindow(window);
    SendNotify(kHideWindowNotifier);
  }
}

// This switches the window alone: neither the stored visibility nor the activation changes, unlike
// in SetVisible.
void MacDialog::SetWindowVisible(bool visible) {
  WindowRef window = GetWindowRef();
  if (window == nullptr) return;
  if (visible) {
    ShowWindowLayered(window);
    SendNotify(kShowWindowNotifier);
    return;
  }
  ReleaseToolTipCapture();
  if (IsHiddenByHost()) {
    // ShowHide takes the window off the screen without changing the window order or activating
    // another one, which suits a hiding that the host will undo.
    ShowHide(window, false);
  } else {
    HidePlatformWindow(window);
  }
  SendNotify(kHideWindowNotifier);
}

void MacDialog::ReleaseToolTipCapture() {
  // The tool tip belongs to one dialog at a time; when it belongs to another, that one's must stay
  // up.
  if (ZEKTracker::GetToolTipDialog() != this) return;
  if (ZEKBase* owner = ToolTipOwner::GetItem()) owner->HideToolTip();
  if (ZEKTracker* tracker = GetCurrentTracker()) tracker->SetToolTipDialog(nullptr);
}

int32_t MacDialog::Activate(bool activate) {
  if (GetDialogStyle() == kDockingPaletteStyle) return 0;
  const ZEKDialog* front = FindDialogByWindow(FrontWindow());
  // A modal dialog in front keeps the activation to itself. Zero is also the answer for success,
  // so callers do not see this as a refusal.
  if (front != nullptr && front != this && front->IsModal()) return 0;
  WindowRef window = GetWindowRef();
  // A palette comes to the front with its whole dock.
  if (activate && window != nullptr && GetWindowList() != window &&
      !ActivatePaletteGroup(window, true)) {
    // Reached when the window is not the first one and no palette group brought it forward, so it
    // has to be raised by itself.
    return SelectAndActivate(activate);
  }
  return ZEKDialog::Activate(activate);
}

int32_t MacDialog::SelectAndActivate(bool activate) {
  const ZEKDialog* active = GetActiveDialog();
  // An open modal popup keeps the activation, and the window is not raised behind it either.
  if (active != nullptr && active->GetDialogStyle() == kPopupModalStyle) return 0;
  WindowRef window = GetWindowRef();
  if (activate && window != nullptr && GetWindowList() != window) {
    const ZEKSpace::CallbackTarget* handle = GetRef();
    BringToFront(window);
    // The parts uncovered by the raise are drawn before the activation. Drawing may end the
    // dialog, hence the check that follows.
    Update();
    if (!IsAlive(handle)) return 0;
  }
  return ZEKDialog::Activate(activate);
}
