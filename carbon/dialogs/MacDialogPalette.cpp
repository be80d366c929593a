// The platform dialog's side of palette groups: the window's palette record, and the answers the
// object model asks of the palette layer (group bounds, the next group's dialog, leaving, the
// tab's title, the collapse's edge measure).
#include "carbon/dialogs/MacDialog.h"
#include "carbon/dialogs/PaletteDock.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteSnapping.h"
#include "carbon/windows/PaletteWindowData.h"

namespace {

bool HasPaletteRecordStyle(int32_t style) {
  return ZEKDialog::IsTabbedPaletteStyle(style) || ZEKDialog::IsDockablePaletteStyle(style);
}

// Only the vertical edges count: the horizontal distance starts at 0, which nothing beats.
constexpr int16_t kCollapseVerticalSeed = 32700;

}  // namespace

PaletteWindowData* MacDialog::PaletteRecord() const {
  WindowRef window = GetWindowRef();
  return window != nullptr ? GetPaletteData(window) : nullptr;
}

void MacDialog::CreatePaletteRecordOfWindow() {
  WindowRef window = GetWindowRef();
  if (window == nullptr || !HasPaletteRecordStyle(GetDialogStyle())) return;
  PaletteWindowData* record = CreatePaletteRecord(window);
  if (record == nullptr) return;
  // The docking palette never shows a title bar of its own.
  if (IsDockablePaletteStyle(GetDialogStyle())) record->titleBarShown = 0;
  AttachPaletteRecord(window, record);
  LayoutTabs(window);
}

void MacDialog::FreePaletteRecordOfWindow() {
  // The record goes out of its groups silently: a dialog destroyed while the layout is locked,
  // or deleted at shutdown, did not leave them, and no other record may keep pointing at it.
  if (WindowRef window = GetWindowRef()) FreePaletteRecord(window);
}

bool MacDialog::IsGroupedNonLeadingPalette() const {
  WindowRef window = GetWindowRef();
  const PaletteWindowData* record = PaletteRecord();
  return record != nullptr && IsPaletteGrouped(window) && record->titleBarShown == 0;
}

void MacDialog::LeavePaletteGroup() {
  if (WindowRef window = GetWindowRef()) PaletteWindowClosing(window);
}

void MacDialog::ForgetResizingPalette() {
  ForgetSizedDialog(this);
}

ZEKRect MacDialog::GetGroupBoundsRect() const {
  const PaletteWindowData* record = PaletteRecord();
  if (record == nullptr || record->dockHead == nullptr || !HasOtherGroupMember(record)) {
    return GetBoundsRect();
  }
  Rect bounds{};
  GetPaletteGroupRect(record->dockHead, &bounds);
  return ToZEKRect(bounds);
}

ZEKDialog* MacDialog::GetNextInGroup(bool forward) {
  const PaletteWindowData* record = PaletteRecord();
  const std::vector<PaletteGroupLink*> groups = DockTabGroupsOf(record);
  const int32_t own = IndexOfOwnTabGroup(record, groups);
  if (groups.size() < 2 || own < 0) return this;
  const auto count = static_cast<int32_t>(groups.size());
  const int32_t next = forward ? (own + 1) % count : (own + count - 1) % count;
  ZEKDialog* dialog = FindDialogByWindow(FrontWindowOfTabGroup(groups[next]));
  return dialog != nullptr ? dialog : this;
}

void MacDialog::RetitleTab() {
  WindowRef window = GetWindowRef();
  PaletteWindowData* record = PaletteRecord();
  if (record == nullptr || !IsPaletteGrouped(window)) return;
  LayoutTabs(window);
  // Tab rows are left as they are once the host is ending.
  if (IsPaletteEnding()) return;
  PaletteGroupLink* front = FindFrontTabLink(record->tabHead);
  RepaintPaletteFrame(front != nullptr ? front->window : window);
}

int32_t MacDialog::MeasureEdgeSnap(const ZEKRect& groupBounds, const ZEKRect& screen) {
  SnapDistance distance{kCollapseVerticalSeed, 0};
  SnapOffset offset{0, 0};
  SnapRectToScreen(ToMacRect(groupBounds), ToMacRect(screen), distance, offset);
  return offset.v;
}
