/*
 * Applies changes to whole palette groups: list heads, title bars, visibility, activation and
 * closing. Dock-wide operations walk the dock's links, one per tab group, and from each the
 * members of that tab group. Where callbacks may run plug-in code, window references are collected
 * beforehand and each is checked for a live dialog just before use, because records may vanish in
 * between.
 */
#include "carbon/windows/PaletteGroupOperations.h"

#include "carbon/dialogs/PaletteGroupNumbering.h"
#include "carbon/windows/PaletteGroupSteps.h"
#include "carbon/windows/PalettePlatformCallbacks.h"

void SetDockHeadOfAll(PaletteGroupLink* dockList, PaletteGroupLink* head) {
  for (PaletteGroupLink* group : LinksFrom(dockList)) {
    const PaletteWindowData* first = RecordOfLink(group);
    if (first == nullptr) continue;
    for (PaletteWindowData* member : TabMembersOf(*first)) {
      member->dockHead = head;
      // The first member's dockLink is the list node itself; the others only mirror its next.
      if (&member->dockLink != group) member->dockLink.next = group->next;
    }
  }
}

void SetTabHeadOfAll(PaletteGroupLink* tabList) {
  for (PaletteGroupLink* link : LinksFrom(tabList)) {
    if (PaletteWindowData* member = RecordOfLink(link)) member->tabHead = tabList;
  }
}

void SetTitleBar(WindowRef window, bool shown, Leaving leaving) {
  PaletteWindowData* record = TabRecord(window);
  if (record == nullptr || (record->titleBarShown != 0) == shown) return;
  if (leaving == Leaving::kClosing) {
    record->titleBarShown = shown ? 1 : 0;
  } else {
    // The callback sets titleBarShown itself. Changing the flag here first would make the callback
    // see no change and skip the resize.
    record->callbacks->setPaletteTitleBar(window, shown);
  }
}

void SetTitleBarShown(WindowRef window, bool shown) {
  SetTitleBar(window, shown, Leaving::kNormal);
}

void SetTabGroupTitleBar(const PaletteWindowData& record, bool shown) {
  for (PaletteWindowData* member : TabMembersOf(record))
    SetTitleBarShown(member->tabLink.window, shown);
}

bool ShowHidePaletteGroup(WindowRef window, bool show) {
  const PaletteWindowData* record = MemberRecord(window);
  if (record == nullptr) return false;
  for (PaletteGroupLink* group : LinksFrom(record->dockHead)) {
    if (const PaletteWindowData* head = RecordOfLink(group)) {
      // Tabs behind the front one get the flag too, though only front windows are shown or hidden
      // below.
      for (const PaletteWindowData* member : TabMembersOf(*head))
        SetGroupShownFlag(member->tabLink.window, show);
    }
  }
  // Showing may run the plug-in, which may close palettes of the dock.
  for (WindowRef front : DockFrontWindows(*record)) {
    if (IsLiveDialogWindow(front)) SetShown(front, show);
  }
  if (show && IsLiveDialogWindow(window)) BringOwnTabToFront(window);
  return true;
}

bool ActivatePaletteGroup(WindowRef window, bool includeOwnGroup) {
  const PaletteWindowData* record = MemberRecord(window);
  if (record == nullptr) return false;
  std::vector<WindowRef> fronts = DockFrontWindows(*record);
  if (includeOwnGroup) {
    // The list normally holds this window already; adding it again makes it the last one
    // activated.
    if (const PaletteGroupLink* own = FrontLinkOf(*record)) fronts.push_back(own->window);
  }
  // Each activation notifies its plug-in, which may close palettes of the dock.
  for (WindowRef front : fronts) {
    if (IsLiveDialogWindow(front)) ActivateWindow(front);
  }
  return true;
}

bool PaletteWindowClosing(WindowRef window) {
  const PaletteWindowData* record = MemberRecord(window);
  if (record == nullptr || IsLonePalette(*record)) return false;
  const PaletteGroupLink* front = FrontLinkOf(*record);
  // The front tab stands for the group; without one the window stands for itself.
  RemoveFromGroup(window, front != nullptr ? front->window : window, Leaving::kClosing);
  return true;
}
