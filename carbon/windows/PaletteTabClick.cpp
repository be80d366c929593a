#include "carbon/windows/PaletteTabClick.h"

#include <optional>

#include <mac/Events.h>
#include <mac/QuickDraw.h>

#include "carbon/items/PaletteMenuButton.h"
#include "carbon/windows/ItemClickTracking.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteFrame.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PalettePlatformCallbacks.h"
#include "carbon/windows/PaletteTabHitTest.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"
#include "frame/NoCopy.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

constexpr int32_t kPaletteMenuItemID = -5;
// Dialog option: the front tab carries a collapse box.
constexpr uint32_t kCollapseBoxOption = 1;
constexpr int32_t kCollapseBoxInset = 2;
constexpr int32_t kCollapseBoxWidth = 9;

// A port over the whole desktop, current while it lives, so that the tab can be drawn over the
// frame on every screen; the previous port is current again afterwards.
class DesktopPort : public Tessel::NoCopy {
 public:
  DesktopPort() : port_(CreateNewPort()) {
    if (port_ == nullptr) return;
    SetPortVisibleRegion(port_, GetGrayRgn());
    current_.emplace(port_);
  }
  ~DesktopPort() {
    current_.reset();
    if (port_ != nullptr) DisposePort(port_);
  }

 private:
  CGrafPtr port_;
  std::optional<PortSaver> current_;
};

int32_t SquaredDistance(Point a, Point b) {
  const int32_t dh = a.h - b.h;
  const int32_t dv = a.v - b.v;
  return dh * dh + dv * dv;
}

bool MovedToDrag(Point mouse, Point click) {
  return SquaredDistance(mouse, click) > kTabDragSquaredDistance;
}

Point GlobalMouse() {
  Point mouse{};
  GetGlobalMouse(&mouse);
  return mouse;
}

void NotifyDialogOf(WindowRef window, const char* type) {
  if (ZEKDialog* dialog = FindDialogOfWindow(window)) dialog->SendNotify(type);
}

// The collapse box of a front tab whose dialog asks for one; empty otherwise.
Rect CollapseBoxOf(const PaletteWindowData& tab, RgnHandle tabArea) {
  const ZEKDialog* dialog = FindDialogOfWindow(tab.tabLink.window);
  if (tab.isFrontTab == 0 || dialog == nullptr ||
      (dialog->GetOptions() & kCollapseBoxOption) == 0) {
    return Rect{};
  }
  Rect box{};
  GetRegionBounds(tabArea, &box);
  box.top += kCollapseBoxInset;
  box.left += kCollapseBoxInset;
  box.bottom -= kCollapseBoxInset;
  box.right = static_cast<short>(box.left + kCollapseBoxWidth);
  return box;
}

// What the user did with the pressed tab or collapse box, acted on once the tracking ended.
enum class TabGesture { kNone, kCycle, kSelect, kDrag };

struct TabClickResult {
  TabGesture gesture;
  Point mouse;  // global, where the drag went off
};

// Released near the click: the tab's dialog cycles; moved away: nothing.
TabClickResult TrackCollapseBox(Point click) {
  while (WaitMouseUp()) {
    if (MovedToDrag(GlobalMouse(), click)) return {TabGesture::kNone, click};
  }
  return {TabGesture::kCycle, click};
}

// The index of the window's own tab in its tab group, or -1.
int32_t OwnTabIndex(PaletteWindowData& record) {
  const int32_t bound = CountLivePaletteRecords();
  int32_t index = 0;
  for (PaletteGroupLink* link = record.tabHead; link != nullptr && index < bound;
       link = PaletteGroupNext(link), ++index) {
    if (link == &record.tabLink) return index;
  }
  return -1;
}

// After the drop the dragged tab may sit in another group, or be gone: it comes to the front
// of wherever it is, when it still lives there behind another tab.
void SelectDroppedTab(WindowRef tabWindow) {
  if (!IsValidWindowPtr(tabWindow)) return;
  PaletteWindowData* record = GetPaletteData(tabWindow);
  if (record == nullptr || record->isFrontTab != 0) return;
  const int32_t index = OwnTabIndex(*record);
  if (index >= 0) SelectTab(tabWindow, index);
}

void DragTab(WindowRef window, WindowRef tabWindow, Point mouse, int32_t index) {
  const PaletteWindowData* record = GetPaletteData(window);
  if (record == nullptr || record->callbacks == nullptr ||
      record->callbacks->dropPaletteAfterDrag == nullptr) {
    return;
  }
  record->callbacks->dropPaletteAfterDrag(window, mouse, index);
  SelectDroppedTab(tabWindow);
}

// The pressed tab follows the mouse until the release, or until it moves far enough to drag.
TabClickResult TrackTabPress(Point click, WindowRef window, int32_t index, RgnHandle tabArea) {
  Rect row{};
  GetPaletteTabRowRect(GetWindowVariationCode(window), window, row);
  DrawTabPressed(window, index, true, row);
  bool inside = true;
  while (WaitMouseUp()) {
    const Point mouse = GlobalMouse();
    if ((PtInRgn(mouse, tabArea) != 0) != inside) {
      DrawTabPressed(window, index, false, row);
      inside = !inside;
    }
    if (MovedToDrag(mouse, click)) {
      if (inside) DrawTabPressed(window, index, false, row);
      return {TabGesture::kDrag, mouse};
    }
  }
  if (inside) DrawTabPressed(window, index, false, row);
  const Point release = GlobalMouse();
  return {PtInRgn(release, tabArea) ? TabGesture::kSelect : TabGesture::kNone, release};
}

// Follows the click in a port over the desktop, released before anything acts on the result.
TabClickResult TrackTab(Point click, WindowRef window, const PaletteWindowData& tab, int32_t index,
                        RgnHandle tabArea) {
  const DesktopPort desktop;
  const Rect collapseBox = CollapseBoxOf(tab, tabArea);
  if (PtInRect(click, &collapseBox)) return TrackCollapseBox(click);
  if (!StillDown()) return {TabGesture::kSelect, click};
  return TrackTabPress(click, window, index, tabArea);
}

}  // namespace

void TrackTabClick(Point point, WindowRef window, WindowPartCode part) {
  if (part < kFirstPaletteTabWindowPart || part > kLastPaletteTabWindowPart ||
      !IsPaletteGrouped(window) || GetPaletteData(window) == nullptr) {
    return;
  }
  ActivatePaletteGroup(window, true);
  // An activation's notifier may have ended the palette.
  if (!IsValidWindowPtr(window)) return;
  BringToFront(window);
  PaletteWindowData* record = GetPaletteData(window);
  if (record == nullptr) return;
  const int32_t index = part - kFirstPaletteTabWindowPart;
  PaletteGroupLink* tab = PaletteGroupCall6(record->tabHead, index);
  PaletteWindowData* tabRecord = tab == nullptr ? nullptr : GetPaletteData(tab->window);
  if (tabRecord == nullptr) return;
  // A click that came without the definition's hit test has no region yet.
  if (!tabRecord->tabRegion && !StorePaletteTabRegion(window, index)) return;
  RegionHolder tabArea;
  CopyRgn(tabRecord->tabRegion->Get(), tabArea.Get());
  const WindowRef tabWindow = tab->window;

  const TabClickResult result = TrackTab(point, window, *tabRecord, index, tabArea.Get());
  switch (result.gesture) {
    case TabGesture::kNone:
      return;
    case TabGesture::kCycle:
      NotifyDialogOf(tabWindow, kCycleNotifier);
      return;
    case TabGesture::kSelect:
      SelectTab(window, index);
      return;
    case TabGesture::kDrag:
      if (StillDown()) DragTab(window, tabWindow, result.mouse, index);
      return;
  }
}

void TrackPaletteMenuButton(WindowRef window, Point globalPoint) {
  ZEKDialog* dialog = FindDialogOfWindow(window);
  ZEKItem* item = dialog == nullptr ? nullptr : dialog->GetItem(kPaletteMenuItemID);
  if (item == nullptr) return;
  TrackItemClick(*item, globalPoint,
                 [window](ZEKTracker& tracker) { TrackWindowMenuItem(window, &tracker); });
}
