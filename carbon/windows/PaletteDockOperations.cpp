/*
 * Links palette windows into tab groups and docks and takes them apart again. Tabs are chained
 * through tabLink, while a dock chains only the dockLink of each tab group's head; the members'
 * tabHead and dockHead must be rewritten after every change to a chain. The operations therefore
 * relink first, then set title bars and visibility, lay the dock out and renew the platform window
 * groups. Joining a dock first undocks the joining tab group from any dock it shares. Notifiers
 * can close palettes, so liveness is checked or records are fetched again where work goes on after
 * them.
 */
#include <algorithm>

#include <mac/QuickDraw.h>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/PaletteGroupNumbering.h"
#include "carbon/windows/LayerSettings.h"
#include "carbon/windows/MacPlatform.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteGroupSteps.h"
#include "carbon/windows/RegionHolder.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

bool IsVisibleDialogWindow(WindowRef window) {
  const ZEKDialog* dialog = DialogOfWindow(window);
  return dialog != nullptr && dialog->IsVisible();
}

// The record's tab group is not the only group of a dock it heads.
bool IsDockedWithOthers(const PaletteWindowData& record) {
  const PaletteWindowData& head = *TabGroupHeadOf(record);
  return head.dockHead != &head.dockLink || head.dockLink.next != nullptr;
}

// The records of the joining window and the target for a dock join, with the joining window's
// tab group taken out of any dock it shares first; null when they cannot join.
PaletteWindowData* PrepareDockJoin(WindowRef window, WindowRef target) {
  // Windows of the same tab group are refused, since a group cannot be docked to itself.
  const PaletteWindowData* joining = MemberRecord(window);
  const PaletteWindowData* onto = MemberRecord(target);
  if (joining == nullptr || onto == nullptr || joining->tabHead == onto->tabHead) return nullptr;
  if (IsDockedWithOthers(*joining)) {
    // Undocking can notify a plug-in that closes palettes. The target's state is compared before
    // and after, so a target that had no live dialog to begin with is still accepted.
    const bool targetHasDialog = IsLiveDialogWindow(target);
    UndockTabGroup(window, Leaving::kNormal);
    if (targetHasDialog && !IsLiveDialogWindow(target)) return nullptr;
  }
  // Fetched anew, as the record found above may be gone after the undocking.
  return MemberRecord(window);
}

// A floating dialog docked below another takes its width, within its own limits.
void MatchDockedWidth(WindowRef window, WindowRef target) {
  ZEKDialog* docked = DialogOfWindow(window);
  const ZEKDialog* below = DialogOfWindow(target);
  if (docked == nullptr || below == nullptr ||
      !ZEKDialog::IsResizablePaletteStyle(docked->GetDialogStyle())) {
    return;
  }
  ZEKRect bounds = docked->GetBoundsRect();
  const ZEKRect targetBounds = below->GetBoundsRect();
  int32_t width = targetBounds.right - targetBounds.left;
  if (width == bounds.right - bounds.left) return;
  // A maximum of zero or less means no upper limit. The minimum is applied last and wins: a target
  // 200 wide with a maximum of 180 gives 180, but a minimum of 190 would raise that to 190.
  if (docked->GetMaxWidth() > 0) width = std::min(width, docked->GetMaxWidth());
  width = std::max(width, docked->GetMinWidth());
  // Rectangle coordinates are 16 bits wide, so the right edge is held within that range rather
  // than wrapping round.
  bounds.right = static_cast<int16_t>(std::clamp(bounds.left + width, -32768, 32767));
  docked->SetBoundsRect(bounds);
}

// The window leaves a tab group of more than one member.
void LeaveTabGroup(WindowRef window, PaletteWindowData& record, Leaving leaving) {
  const bool wasFront = record.isFrontTab != 0;
  PaletteWindowData& oldHead = *TabGroupHeadOf(record);
  const PaletteGroupLink* oldFront = FrontLinkOf(record);
  const bool groupShown = oldFront != nullptr && IsVisibleDialogWindow(oldFront->window);
  PaletteGroupLink* following = record.tabLink.next;
  PaletteGroupLink* dock = record.dockHead;
  if (&record == &oldHead) {
    // The next tab's dockLink takes the leaving head's place in the dock chain.
    PaletteWindowData& successor = *RecordOfLink(following);
    // For a dock A, B, C where B leaves and B2 is its next tab, B2 is made to point to C and A to
    // B2. When nothing precedes the leaving head and it heads the dock, the successor becomes the
    // dock head instead.
    PreviousLinkSearch search{&record.dockLink, nullptr};
    FindPreviousLink(dock, &search);
    successor.dockLink.next = record.dockLink.next;
    if (search.found != nullptr) {
      PaletteGroupLink::CallKindProc4(search.found, &successor.dockLink);
    } else if (dock == &record.dockLink) {
      dock = &successor.dockLink;
    }
  }
  PaletteGroupLink* tabList = PaletteGroupLink::CallKindProc7(record.tabHead, &record.tabLink);
  SetTabHeadOfAll(tabList);
  const PaletteGroupLink* newFront = oldFront;
  if (wasFront) {
    // The tab after the leaving one comes to the front, or the first tab when the last one leaves:
    // from A, B, C, leaving B shows C and leaving C shows A.
    newFront = following != nullptr ? following : tabList;
    RecordOfLink(newFront)->isFrontTab = 1;
  }

  // These fields make the record a complete group of one: both heads point to its own links,
  // nothing follows, and it is its own front tab. This has to wait until the lists above are
  // relinked, since they are still reached through the old values.
  record.tabLink.next = nullptr;
  record.dockLink.next = nullptr;
  record.tabHead = &record.tabLink;
  record.dockHead = &record.dockLink;
  record.attachTarget = nullptr;
  record.isFrontTab = 1;
  SetTitleBar(window, true, leaving);
  LayoutTabs(window);
  // Any other way of leaving skips showing and repainting the window; the group left behind is
  // still updated below.
  if (leaving == Leaving::kNormal) {
    if (groupShown) SetShown(window, true);
    RepaintFrame(window);
  }
  MakeGroupOfItsOwn(window);

  const WindowRef remaining = newFront->window;
  LayoutTabs(remaining);
  // On 10.1 and later a remaining window without a dialog is reshaped, its pending drawing is
  // flushed and it is shown at once. Otherwise it is shown only if the leaving window has a
  // visible dialog.
  if (DialogContext::SystemVersion() >= kSystem101 && DialogOfWindow(remaining) == nullptr) {
    ReshapeCustomWindow(remaining);
    if (CGrafPtr port = GetWindowStructurePortCompat(remaining)) {
      const RegionHolder dirty;
      QDGetDirtyRegion(port, dirty.Get());
      QDFlushPortBuffer(port, dirty.Get());
    }
    SetShown(remaining, true);
  } else if (IsVisibleDialogWindow(window)) {
    SetShown(remaining, true);
  }
  RepaintFrame(remaining);
  // The dock head may have changed to the successor above, so every group in the chain is told
  // before the platform group is renewed and the layout runs.
  SetDockHeadOfAll(dock, dock);
  RenewDockGroup(remaining);
  // Only a change of front tab alters which window the dock is measured by. The new front tab also
  // takes over the size of the one that left.
  if (wasFront) {
    RelayoutDock(dock);
    MatchPaletteSize(remaining, window);
  }
}

}  // namespace

// Leaves the window alone in its tab group and in its dock. The record is looked up again for the
// second step because the first may have changed or removed it.
void SeparateForJoin(WindowRef window) {
  if (const PaletteWindowData* record = MemberRecord(window);
      record != nullptr && HasFurtherTabs(*record)) {
    RemoveFromGroup(window, window, Leaving::kNormal);
  }
  if (const PaletteWindowData* record = MemberRecord(window);
      record != nullptr && !IsLonePalette(*record)) {
    UndockTabGroup(window, Leaving::kNormal);
  }
}

// Takes the whole tab group of the window out of its dock, not just the window. With a dock A, B,
// C, undocking A leaves B as the new head with a title bar, while undocking B keeps A as head; a
// group that is alone has nothing remaining but still gets its title bars and platform group set.
void UndockTabGroup(WindowRef window, Leaving leaving) {
  PaletteWindowData* record = MemberRecord(window);
  if (record == nullptr) return;
  PaletteWindowData& head = *TabGroupHeadOf(*record);
  PaletteGroupLink* const dock = head.dockHead;
  const bool wasTop = dock == &head.dockLink;
  PaletteGroupLink* remaining = wasTop ? head.dockLink.next : dock;
  // The returned list head is not needed, since the remaining head was already worked out above.
  if (remaining != nullptr) PaletteGroupLink::CallKindProc7(dock, &head.dockLink);
  record->attachTarget = nullptr;
  const std::vector<PaletteWindowData*> members = TabMembersOf(head);
  for (PaletteWindowData* member : members) {
    // Every tab gets the new dock head, so that asking any member gives the same answer.
    member->dockHead = &head.dockLink;
    member->dockLink.next = nullptr;
  }

  if (remaining != nullptr) {
    if (wasTop) SetTabGroupTitleBar(*RecordOfLink(remaining), true);
    SetDockHeadOfAll(remaining, remaining);
    RelayoutDock(remaining);
    PlaceDialogOfWindow(remaining->window);
    RenewDockGroup(remaining->window);
  }

  for (PaletteWindowData* member : members) {
    const WindowRef memberWindow = member->tabLink.window;
    // The special way of leaving applies to the named window alone; its fellow tabs are treated as
    // a normal change.
    SetTitleBar(memberWindow, true, memberWindow == window ? leaving : Leaving::kNormal);
  }
  LayoutTabs(window);
  if (leaving == Leaving::kNormal) {
    if (const PaletteGroupLink* front = FrontLinkOf(head)) SetShown(front->window, true);
  }
  if (members.size() <= 1) {
    MakeGroupOfItsOwn(window);
  } else {
    RenewDockGroup(window);
  }
  SetDockHeadOfAll(&head.dockLink, &head.dockLink);
  // Last, as the plug-in may close palettes in its answer.
  if (remaining != nullptr && IsDockingPalette(remaining->window)) {
    SendNotifier(window, kExpandNotifier);
  }
}

void UndockPalette(WindowRef window) {
  UndockTabGroup(window, Leaving::kNormal);
}

void RemoveFromGroup(WindowRef window, WindowRef groupWindow, Leaving leaving) {
  PaletteWindowData* record = MemberRecord(window);
  if (record == nullptr || MemberRecord(groupWindow) == nullptr) return;
  // Read before the change, because afterwards the window may no longer be in that group.
  const bool fromDockingPalette = IsDockingPalette(groupWindow);
  // A window with fellow tabs leaves only the tab group, and the others keep their place in the
  // dock. A sole tab has to take its group out of the dock instead.
  if (HasFurtherTabs(*record)) {
    LeaveTabGroup(window, *record, leaving);
  } else {
    record->attachTarget = nullptr;
    // A docking palette heading a dock of more groups leaves it too.
    if (HasFurtherGroups(*record) || record->dockHead != &record->dockLink ||
        record->titleBarShown == 0) {
      UndockTabGroup(window, leaving);
    }
  }
  if (fromDockingPalette) SendNotifier(window, kExpandNotifier);
}

void RemovePaletteFromGroup(WindowRef window, WindowRef groupWindow) {
  RemoveFromGroup(window, groupWindow, Leaving::kNormal);
}

// Only a window showing its title bar can be docked. Append puts it at the end of the dock,
// otherwise it goes directly below the target: in a dock A, B with target A the result is A, B, X
// or A, X, B.
void DockPaletteBelow(WindowRef window, WindowRef target, bool append, bool quiet) {
  const PaletteWindowData* candidate = MemberRecord(window);
  if (candidate == nullptr || candidate->titleBarShown == 0) return;
  PaletteWindowData* joining = PrepareDockJoin(window, target);
  if (joining == nullptr) return;
  const PaletteWindowData& onto = *MemberRecord(target);
  PaletteGroupLink* following = TabGroupHeadOf(onto)->dockLink.next;
  // Set after the preparation, because undocking clears the attach target.
  joining->attachTarget = target;
  const bool ontoDockingPalette = IsDockingPalette(target);
  // A drop below the docking palette joins the group already hanging there.
  if (!quiet && ontoDockingPalette && following != nullptr) {
    AddPaletteAsTab(window, following->window, append, quiet);
    return;
  }
  PaletteWindowData& head = *TabGroupHeadOf(*joining);
  PaletteGroupLink* dock =
      PaletteGroupLink::CallKindProc8(onto.dockHead, &head.dockLink, append ? nullptr : following);
  SetDockHeadOfAll(dock, dock);
  SetTabGroupTitleBar(head, false);
  const PaletteGroupLink* frontLink = FrontLinkOf(head);
  const WindowRef front = frontLink != nullptr ? frontLink->window : window;
  SetShown(front, true);
  RepaintFrame(front);
  if (ontoDockingPalette) {
    SendNotifier(window, kCollapseNotifier);
    // The plug-in may close either palette in its answer, and the records and links used below
    // would go with it.
    if (!IsLiveDialogWindow(window) || !IsLiveDialogWindow(target)) return;
  }
  if (DialogContext::IsSystem10OrLater()) {
    ReshapeCustomWindow(front);
    // Hidden while the dock is laid out, so that the window appears only at its final place.
    SetShown(front, false);
    RelayoutDock(dock);
    SetShown(front, true);
  } else {
    RelayoutDock(dock);
  }
  // A quiet join leaves out the platform group and the width matching, which the caller has to see
  // to if it needs them.
  if (!quiet) {
    RenewDockGroup(window);
    MatchDockedWidth(window, target);
    if (!DialogContext::IsSystem10OrLater()) ActivatePaletteGroup(dock->window, true);
  }
  if (ontoDockingPalette && IsLiveDialogWindow(window)) SendNotifier(window, kCollapseNotifier);
}

// The joining group becomes the new top and takes the title bar over from the old one. As the
// layout starts from the top group's front window, the rest of the dock moves to the joining
// group, not the other way round.
void DockAtHead(WindowRef window, WindowRef target) {
  PaletteWindowData* joining = PrepareDockJoin(window, target);
  if (joining == nullptr) return;
  const PaletteWindowData& onto = *MemberRecord(target);
  // Taken before the insertion, since afterwards dockHead names the joining group.
  const PaletteWindowData* oldTop = RecordOfLink(onto.dockHead);
  PaletteWindowData& head = *TabGroupHeadOf(*joining);
  PaletteGroupLink* dock =
      PaletteGroupLink::CallKindProc8(onto.dockHead, &head.dockLink, kInsertAtHead);
  SetDockHeadOfAll(dock, dock);
  if (oldTop != nullptr) SetTabGroupTitleBar(*oldTop, false);
  SetTabGroupTitleBar(head, true);
  RelayoutDock(dock);
}
