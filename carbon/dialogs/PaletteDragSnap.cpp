// The snap of a window the user drags, against the other windows and the screens.
#include "carbon/dialogs/PaletteDragSnap.h"

#include <algorithm>
#include <vector>

#include <mac/MacErrors.h>
#include <mac/QuickDraw.h>

#include "carbon/dialogs/PaletteDock.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteSnapping.h"
#include "carbon/windows/PaletteWindowData.h"
#include "frame/ErrorCodes.h"
#include "frame/KXErrException.h"

namespace {

// A window whose bounds cannot be read (-30580) takes no part.
constexpr OSStatus kNoWindowBounds = -30580;

int16_t ClampToShort(int32_t value) {
  return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// The dock's windows, which move with the dragged one, and the dragged rectangle grown by the
// shown window of every other tab group of the dock.
struct DockExtent {
  std::vector<WindowRef> excluded;
  Rect dragged;
};

DockExtent ExtendOverDock(WindowRef window, const PaletteWindowData& record, Rect dragged) {
  DockExtent extent{{window}, dragged};
  const std::vector<PaletteGroupLink*> groups = DockTabGroupsOf(&record);
  const int32_t own = IndexOfOwnTabGroup(&record, groups);
  int32_t width = dragged.right - dragged.left;
  int32_t bottom = dragged.bottom;
  for (size_t i = 0; i < groups.size(); ++i) {
    const PaletteWindowData* head = GetPaletteData(groups[i]->window);
    WindowRef shown = nullptr;
    for (PaletteGroupLink* tab : TabGroupOf(head)) {
      extent.excluded.push_back(tab->window);
      if (shown == nullptr && IsWindowVisible(tab->window)) shown = tab->window;
    }
    if (static_cast<int32_t>(i) == own || shown == nullptr) continue;
    Rect bounds{};
    ThrowIfOSStatus(GetWindowBounds(shown, kWindowStructureRgn, &bounds));
    bottom += bounds.bottom - bounds.top;
    width = std::max(width, bounds.right - bounds.left);
  }
  extent.dragged.bottom = ClampToShort(bottom);
  extent.dragged.right = ClampToShort(int32_t{dragged.left} + width);
  return extent;
}

}  // namespace

std::optional<Point> ComputeWindowSnap(WindowRef window, const Rect& structure) {
  DockExtent extent{{window}, structure};
  if (const PaletteWindowData* record = GetPaletteData(window);
      record != nullptr && IsPaletteGrouped(window)) {
    if (record->titleBarShown == 0) return std::nullopt;
    extent = ExtendOverDock(window, *record, structure);
  }
  SnapDistance distance{};
  SnapOffset offset{};
  ResetSnap(distance, offset);
  for (WindowRef other = GetWindowList(); other != nullptr; other = GetNextWindow(other)) {
    if (!IsWindowVisible(other) ||
        std::find(extent.excluded.begin(), extent.excluded.end(), other) != extent.excluded.end()) {
      continue;
    }
    Rect bounds{};
    const OSStatus status = GetWindowBounds(other, kWindowStructureRgn, &bounds);
    if (status == kNoWindowBounds) continue;
    ThrowIfOSStatus(status);
    SnapRectToWindow(extent.dragged, bounds, distance, offset);
  }
  for (GDHandle device = GetDeviceList(); device != nullptr; device = GetNextDevice(device)) {
    if (*device == nullptr) throw Tessel::KXErrException(kErrParameter);
    Rect screen{};
    GetAvailableWindowPositioningBounds(device, &screen);
    SnapRectToScreen(extent.dragged, screen, distance, offset);
  }
  // The offset is the dragged edge minus the target edge.
  return Point{static_cast<int16_t>(-offset.v), static_cast<int16_t>(-offset.h)};
}
