// Where the tab groups of a dock stack, and the content sizes a tab switch matches.
#include <cstdint>

#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/PaletteCallbackCalls.h"
#include "carbon/windows/PaletteGroupSteps.h"
#include "carbon/windows/PaletteWindowData.h"
#include "frame/Geometry.h"

namespace {

// Under the docking palette each group sits this much further right and higher.
constexpr int32_t kDockingPaletteIndent = 6;
// Taken off the previous group's bottom along with the frame overlap: under a docking palette a
// group ending at 300 puts the next one's top at 300 - 25 - 1 = 274.
constexpr int32_t kDockingPaletteRise = 25;
// Each group's frame overlaps the previous group's bottom frame line.
constexpr int32_t kFrameOverlap = 1;

bool IsResizableInHeight(const ZEKDialog& dialog) {
  return dialog.GetMaxHeight() != dialog.GetMinHeight();
}

bool IsResizableInWidth(const ZEKDialog& dialog) {
  return dialog.GetMaxWidth() != dialog.GetMinWidth();
}

ZEKDialog* FloatingGroupDialogOf(WindowRef window) {
  ZEKDialog* dialog = window != nullptr ? FindDialogByWindow(window) : nullptr;
  return dialog != nullptr && ZEKDialog::IsResizablePaletteStyle(dialog->GetDialogStyle())
             ? dialog
             : nullptr;
}

// Null when the window has no palette data or its tab group has no front tab. RelayoutDock passes
// the result straight to CallStructureBounds and places nothing from it when that fails.
WindowRef FrontWindowOfGroup(const PaletteGroupLink* group) {
  const PaletteWindowData* head = GetPaletteData(group->window);
  const PaletteGroupLink* front = head != nullptr ? FindFrontTabLink(head->tabHead) : nullptr;
  return front != nullptr ? front->window : nullptr;
}

}  // namespace

// The front window of the first group is the anchor: its corner stays, and each later group is
// placed from the measured bounds of the group before it.
void RelayoutDock(PaletteGroupLink* dockHead) {
  if (!IsPaletteStarted() || dockHead == nullptr) return;
  Rect bounds{};
  if (!CallStructureBounds(FrontWindowOfGroup(dockHead), bounds)) return;
  const bool underDockingPalette = IsDockingPalette(dockHead->window);
  int32_t left = bounds.left;
  int32_t top = bounds.top;
  WalkPaletteList(dockHead, [&](PaletteGroupLink* group) {
    const PaletteWindowData* head = GetPaletteData(group->window);
    if (head == nullptr) return false;
    const int16_t x = ZEKGeometry::ClampToShort(left);
    const int16_t y = ZEKGeometry::ClampToShort(top);
    // The tabs of a group share one corner, hidden ones included, so a tab switch shows the new
    // front window in the same place. Members already at the corner are not moved.
    WalkPaletteList(head->tabHead, [&](PaletteGroupLink* member) {
      int16_t memberLeft = 0, memberTop = 0;
      if (CallStructureOrigin(member->window, memberLeft, memberTop) &&
          (memberLeft != x || memberTop != y)) {
        CallMoveStructure(member->window, x, y);
      }
      return false;
    });
    // Measured after the move, since the next group hangs from where this one ended up. When
    // measuring fails, left and top stay at this group's corner.
    if (!CallStructureBounds(FrontWindowOfGroup(group), bounds)) return false;
    left = bounds.left;
    top = bounds.bottom;
    // The indent adds up because left comes from the group just placed: with the palette at 100,
    // the groups below start at 106, 112 and so on.
    if (underDockingPalette) {
      left += kDockingPaletteIndent;
      top -= kDockingPaletteRise;
    }
    top -= kFrameOverlap;
    return false;
  });
}

// A zero height or width means "leave this direction alone", and a direction whose limits are
// equal is skipped as well. Returns true only when the local rectangle really changed.
bool SetPaletteContentSize(WindowRef window, int32_t height, int32_t width) {
  ZEKDialog* dialog = FloatingGroupDialogOf(window);
  if (dialog == nullptr) return false;
  const ZEKRect local = dialog->GetLocalRect();
  ZEKRect sized = local;
  if (IsResizableInHeight(*dialog) && height != 0) {
    // The sum is formed in 64 bits so that a large height cannot overflow before it is narrowed to
    // a 16-bit coordinate.
    sized.bottom = ZEKGeometry::ClampToShort(int64_t{local.top} + height);
  }
  if (IsResizableInWidth(*dialog) && width != 0) {
    sized.right = ZEKGeometry::ClampToShort(int64_t{local.left} + width);
  }
  if (ZEKGeometry::RectsEqual(sized, local)) return false;
  // The dialog's bounds change tells its resize item.
  dialog->SetLocalRect(sized);
  return true;
}

// A resizable source decides alone: its fixed directions are passed as 0, and the last sized
// dialog is not consulted. Any other source falls back to the last sized dialog, provided it
// belongs to the same group name as the window.
bool MatchPaletteSize(WindowRef window, WindowRef source) {
  if (ZEKDialog* from = FloatingGroupDialogOf(source)) {
    const ZEKRect size = from->GetLocalRect();
    const bool height = IsResizableInHeight(*from);
    const bool width = IsResizableInWidth(*from);
    if (height || width) SetLastSizedDialog(from);
    return SetPaletteContentSize(window, height ? ZEKGeometry::RectHeight(size) : 0,
                                 width ? ZEKGeometry::RectWidth(size) : 0);
  }
  const ZEKDialog* last = GetLastSizedDialog();
  const ZEKDialog* dialog = window != nullptr ? FindDialogByWindow(window) : nullptr;
  // A last dialog without a group name matches nothing, so two nameless dialogs do not pass their
  // size to each other.
  if (last == nullptr || dialog == nullptr || last->GetGroupName() == nullptr ||
      last->GetGroupName() != dialog->GetGroupName()) {
    return false;
  }
  const ZEKRect size = last->GetLocalRect();
  return SetPaletteContentSize(window, ZEKGeometry::RectHeight(size), ZEKGeometry::RectWidth(size));
}
