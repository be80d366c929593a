/*
 * Draws dialog item -5 as a button in a window's frame and runs the click on it.
 * TrackWindowMenuItem leads: it shows the item pressed through HiliteWindowMenuButton, hands the
 * item a mouse down and a mouse up, and shows it released if the item still exists.
 * HiliteWindowMenuButton picks the port and clip for the running system and leaves the painting to
 * DrawWindowMenuButton, which works in whatever port is current. The pressed and enabled look is
 * lent to the item for one drawing and then taken back.
 */
#include "carbon/items/PaletteMenuButton.h"

#include <mac/CodeFragments.h>
#include <mac/MacErrors.h>
#include <mac/QuickDraw.h>

#include "carbon/drawing/MacDrawer.h"
#include "carbon/items/ZEKPopupMenu.h"
#include "carbon/windows/ClipSaver.h"
#include "carbon/windows/LayerSettings.h"
#include "carbon/windows/MacPlatform.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/MacTracker.h"
#include "carbon/windows/PaletteFrameContext.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/Geometry.h"
#include "model/dialogs/TrackerActions.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

constexpr int32_t kMenuButtonItem = -5;
// Context option: the menu button answers in any window, not only the front one.
constexpr uint32_t kMenuButtonAnywhereOption = 0x200;

ZEKItem* MenuButtonOf(WindowRef window) {
  ZEKDialog* dialog = FindDialogOfWindow(window);
  return dialog != nullptr ? dialog->GetItem(kMenuButtonItem) : nullptr;
}

// The global rectangle in the current port's coordinates.
Rect InCurrentPort(const Rect& global) {
  // Point and Rect both list the vertical coordinate first. GlobalToLocal moves one point at a
  // time, so the two corners are converted separately.
  Point topLeft{global.top, global.left};
  Point bottomRight{global.bottom, global.right};
  GlobalToLocal(&topLeft);
  GlobalToLocal(&bottomRight);
  return {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

// The item's look for one drawing: pressed as asked, enabled as the window is hilited.
class ButtonLook : public Tessel::NoCopy {
 public:
  ButtonLook(ZEKItem& item, bool pressed, bool enabled)
      : item_(item), popup_(dynamic_cast<ZEKPopupMenu*>(&item)), enabled_(item.IsEnabled()) {
    // An item that is not a popup has no pressed look here; for it the pressed flag is ignored.
    if (popup_ != nullptr) {
      shown_ = popup_->IsMenuShown();
      popup_->SetMenuShown(pressed);
    }
    if (enabled != enabled_) item_.Enable(enabled);
  }
  ~ButtonLook() {
    if (item_.IsEnabled() != enabled_) item_.Enable(enabled_);
    if (popup_ != nullptr) popup_->SetMenuShown(shown_);
  }

 private:
  ZEKItem& item_;
  ZEKPopupMenu* popup_;
  bool enabled_;
  bool shown_ = false;
};

typedef void (*GetCWMgrPortProc)(CGrafPtr* port);

// Pascal strings: the length byte, then the characters.
constexpr unsigned char kInterfaceLib[] = "\x0CInterfaceLib";
// Each name has 12 characters, hence \x0C. The character after the escape must not be a hex digit,
// or it would be read as part of the length.
constexpr unsigned char kGetCWMgrPort[] = "\x0CGetCWMgrPort";

// The classic Window Manager port, looked up once in the system's interface library.
CGrafPtr WindowManagerPort() {
  // A failed lookup is remembered too: proc then stays null and later calls return a null port
  // without searching again.
  static GetCWMgrPortProc proc = [] {
    CFragConnectionID connection = nullptr;
    Ptr symbol = nullptr;
    if (GetSharedLibrary(kInterfaceLib, kCompiledCFragArch, kFindCFrag, &connection, nullptr,
                         nullptr) != noErr ||
        FindSymbol(connection, kGetCWMgrPort, &symbol, nullptr) != noErr) {
      return GetCWMgrPortProc{nullptr};
    }
    return reinterpret_cast<GetCWMgrPortProc>(symbol);
  }();
  CGrafPtr port = nullptr;
  if (proc != nullptr) proc(&port);
  return port;
}

// The port the button is drawn into on the running system; none on 10.0.
CGrafPtr FramePort(WindowRef window) {
  const uint32_t version = LayerSystemVersion();
  if (version < kSystem100) return WindowManagerPort();
  if (version >= kSystem101) return GetWindowStructurePortCompat(window);
  return nullptr;
}

}  // namespace

void DrawWindowMenuButton(WindowRef window, const Rect& frame, bool pressed) {
  ZEKDialog* dialog = FindDialogOfWindow(window);
  ZEKItem* item = dialog != nullptr ? dialog->GetItem(kMenuButtonItem) : nullptr;
  if (item == nullptr || !item->IsVisible()) return;
  // Only the frame's height matters here; the place comes from the dialog's content. With a height
  // of 16 and a content right of 200 and top of 0, the button spans 186 to 201 across and -16 to 0
  // down, just above the content.
  const int32_t side = int32_t{frame.bottom} - frame.top;
  const ZEKRect content = dialog->GetLocalRect();
  const ZEKRect button =
      ZEKGeometry::MakeRect(int64_t{content.right} - side + 2, int64_t{content.top} - side,
                            int64_t{content.right} + 1, content.top);
  if (!ZEKGeometry::RectsEqual(item->GetBoundsRect(), button)) item->SetBoundsRect(button);
  ZEKRect onScreen = button;
  dialog->LocalToScreenRect(onScreen);
  const Rect inPort = InCurrentPort(ToMacRect(onScreen));
  // Declared before the drawer, so it is destroyed after it: the item keeps the lent look until
  // drawing has ended.
  const ButtonLook look(*item, pressed, IsWindowHilited(window));
  MacDrawer drawer(CurrentPort(), ToZEKRect(inPort), item->GetFont(), item->IsRomanInputForced(),
                   DrawerPort::kKeepCurrent, DrawerClip::kInsidePortClip);
  drawer.ClipRect(drawer.GetBoundsRect());
  item->Draw(&drawer);
}

void HiliteWindowMenuButton(WindowRef window, const Rect& frame, bool pressed) {
  const CGrafPtr port = FramePort(window);
  if (port == nullptr) return;
  const PortSaver current(port);
  {
    // This block ends the clip and the global coordinates before the frame is converted below,
    // because the dirty region must be in the port's own local coordinates.
    const ClipSaver clip;
    const GlobalPortCoordinates global;
    RegionHolder area;
    RectRgn(area.Get(), &frame);
    SectRgn(area.Get(), GetGrayRgn(), area.Get());
    SetClip(area.Get());
    DrawWindowMenuButton(window, frame, pressed);
  }
  if (LayerSystemVersion() < kSystem101) return;
  RegionHolder dirty;
  const Rect local = InCurrentPort(frame);
  RectRgn(dirty.Get(), &local);
  QDSetDirtyRegion(port, dirty.Get());
  if (!pressed) ReshapeCustomWindow(window);
}

void TrackWindowMenuItem(WindowRef window, ZEKTracker* tracker) {
  if (tracker == nullptr || window == nullptr) return;
  WindowClass windowClass = 0;
  GetWindowClass(window, &windowClass);
  if (window != GetFrontWindowOfClass(windowClass, true) &&
      (LayerOptions() & kMenuButtonAnywhereOption) == 0) {
    return;
  }
  ZEKItem* item = MenuButtonOf(window);
  if (item == nullptr) return;
  ZEKRect screen = item->GetLocalRect();
  item->LocalToScreenRect(screen);
  const Rect frame = ToMacRect(screen);
  // Tracking can run code that destroys the item. The handle taken beforehand lets IsAlive tell,
  // and after a negative answer the item must not be touched, not even to draw it released.
  const ZEKSpace::CallbackTarget* handle = item->GetRef();
  HiliteWindowMenuButton(window, frame, true);
  item->Activate(true);
  tracker->PutBackAction(TrackerAction::kMouseDown);
  if (item->Track(tracker)) tracker->SetChanged();
  if (!ZEKItem::IsAlive(item, handle)) return;
  // The pointer may have moved while the first Track ran, so the mouse up gets a freshly read
  // position in the item's coordinates.
  const Point mouse = GetGlobalMouse();
  ZEKPoint local{mouse.v, mouse.h};
  item->ScreenToLocalPoint(local);
  tracker->SetPoint(local);
  tracker->PutBackAction(TrackerAction::kMouseUp);
  // The tracker is known to be non-null here, so a match also proves that platformTracker is not
  // null.
  if (MacTracker* platformTracker = GetCurrentMacTracker(); platformTracker == tracker) {
    TakeCurrentModifiers(*platformTracker);
  }
  item->Track(tracker);
  if (!ZEKItem::IsAlive(item, handle)) return;
  HiliteWindowMenuButton(window, frame, false);
}
