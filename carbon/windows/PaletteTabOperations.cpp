/*
 * Moves palette windows into tab groups and switches which tab of a group is on screen. A join
 * runs PrepareTabJoin, which detaches the window and checks that both palettes survived it, then
 * TakeGroupHeads, then links the tab into the list, lays out the row and shows or hides windows.
 * The group's windows share tabHead, dockHead and the isFrontTab flags, so these are set before
 * layout and drawing rely on them. Notifications can run plug-in code that closes palettes, so
 * records are looked up again after them.
 */
#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/PaletteGroupNumbering.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteGroupSteps.h"
#include "model/dialogs/ZEKDialog.h"

namespace {

// The joining window's record and the target's when both are tabbed palettes with records of
// their own; null otherwise. A window that is not alone is first taken out of its groups.
PaletteWindowData* PrepareTabJoin(WindowRef window, WindowRef target) {
  // A window cannot join itself: equal records end the join here, as do missing ones.
  const PaletteWindowData* joining = TabRecord(window);
  const PaletteWindowData* onto = TabRecord(target);
  if (joining == nullptr || onto == nullptr || joining == onto) return nullptr;
  if (!IsLonePalette(*joining)) {
    // Whether each window had a dialog is noted before the separation. Otherwise a palette that
    // never had one would be taken for a closed one afterwards.
    const bool windowHasDialog = IsLiveDialogWindow(window);
    const bool targetHasDialog = IsLiveDialogWindow(target);
    SeparateForJoin(window);
    // Leaving notifies the plug-in, which may close either palette.
    if ((windowHasDialog && !IsLiveDialogWindow(window)) ||
        (targetHasDialog && !IsLiveDialogWindow(target))) {
      return nullptr;
    }
  }
  // Looked up afresh, because the separation may have run plug-in code since joining was read.
  return TabRecord(window);
}

// The joining window, before it is linked in, takes the group's heads and the dock's chain, and
// the front when makeFront. Answers the group's front link before the join.
PaletteGroupLink* TakeGroupHeads(PaletteWindowData& joining, const PaletteWindowData& member,
                                 bool makeFront) {
  // The old front is found before the flags change, as the callers still need it to place the new
  // window and to hide or repaint the old one.
  PaletteGroupLink* front = FrontLinkOf(member);
  joining.isFrontTab = 0;
  // Without a front link the joining tab stays behind even when makeFront is set.
  if (makeFront && front != nullptr) {
    RecordOfLink(front)->isFrontTab = 0;
    joining.isFrontTab = 1;
  }
  joining.tabHead = member.tabHead;
  joining.dockHead = member.dockHead;
  // The chain position is copied too, so the new member agrees with the member it was taken from.
  // InsertTab replaces it when the window becomes the group's head.
  joining.dockLink.next = member.dockLink.next;
  return front;
}

}  // namespace

// Switches only between two tabs with the same tabHead, and only away from a tab whose front flag
// is set. Other pairs are left untouched.
void MakeFrontTab(PaletteGroupLink* newFront, PaletteGroupLink* oldFront) {
  if (newFront == nullptr || oldFront == nullptr) return;
  PaletteWindowData* to = TabRecord(newFront->window);
  PaletteWindowData* from = TabRecord(oldFront->window);
  if (to == nullptr || from == nullptr || to == from || to->tabHead != from->tabHead ||
      from->isFrontTab == 0) {
    return;
  }
  const WindowRef shown = newFront->window;
  const WindowRef hidden = oldFront->window;
  from->isFrontTab = 0;
  to->isFrontTab = 1;
  // The flags must already be switched here, since a front tab can be 7 wider than the same tab
  // behind.
  LayoutTabs(shown);
  // The new front takes the old one's place and size before it is shown, and the old one is hidden
  // last, so the group does not vanish in between.
  MoveStructureTo(shown, StructureOrigin(hidden));
  MatchPaletteSize(shown, hidden);
  SetShown(shown, true);
  SetShown(hidden, false);
  SetFrontTabFlag(hidden, false);
  SetFrontTabFlag(shown, true);
  RelayoutDock(to->dockHead);
}

void BringOwnTabToFront(WindowRef window) {
  PaletteWindowData* record = TabRecord(window);
  if (record == nullptr || record->isFrontTab != 0) return;
  MakeFrontTab(&record->tabLink, FrontLinkOf(*record));
}

void SelectTab(WindowRef window, int32_t tabIndex) {
  const PaletteWindowData* record = TabRecord(window);
  if (record == nullptr) return;
  // An index without a tab gives null and ends the selection below.
  PaletteGroupLink* chosen = PaletteGroupCall6(record->tabHead, tabIndex);
  PaletteGroupLink* front = FrontLinkOf(*record);
  if (chosen == nullptr || front == nullptr) return;
  ZEKDialog* chosenDialog = DialogOfWindow(chosen->window);
  // For a docking palette, choosing the tab already in front still has an effect: the collapse
  // notice goes out, or the event loop call runs if the dialog is collapsed.
  if (chosenDialog != nullptr && IsDockingPalette(record->attachTarget)) {
    if (chosen != front) MakeFrontTab(chosen, front);
    if (!chosenDialog->IsCollapsed()) {
      chosenDialog->SendNotify(kCollapseNotifier);
    } else {
      chosenDialog->RunWaitNextEventLoop(0, 0);
    }
    return;
  }
  if (chosen == front) return;
  const ZEKDialog* own = DialogOfWindow(window);
  if (chosenDialog != nullptr && own != nullptr && own->IsCollapsed()) {
    // The window is remembered rather than the link, to recognise the chosen tab after the
    // notification.
    const WindowRef chosenWindow = chosen->window;
    SendNotifier(window, kCycleNotifier);
    // The plug-in may have closed palettes of the group meanwhile.
    if (!IsLiveDialogWindow(window) || !IsLiveDialogWindow(chosenWindow)) return;
    record = TabRecord(window);
    // The index may now name another tab. If the tab at 0 closed while 2 was chosen, 2 now names
    // the former 3, and the window comparison below stops the switch.
    chosen = PaletteGroupCall6(record->tabHead, tabIndex);
    front = FrontLinkOf(*record);
    if (chosen == nullptr || chosen->window != chosenWindow || front == nullptr) return;
  }
  MakeFrontTab(chosen, front);
}

void AddPaletteAsTab(WindowRef window, WindowRef target, bool makeFront, bool quiet) {
  PaletteWindowData* joining = PrepareTabJoin(window, target);
  if (joining == nullptr) return;
  // Bound after PrepareTabJoin, since separating may have changed the group.
  const PaletteWindowData& onto = *TabRecord(target);
  const PaletteGroupLink* front = TakeGroupHeads(*joining, onto, makeFront);
  // Null as the position is what InsertTab passes when its target is the last tab, so the new tab
  // goes to the end.
  PaletteGroupLink::CallKindProc8(onto.tabHead, &joining->tabLink, nullptr);
  SetTitleBarShown(window, onto.titleBarShown != 0);
  LayoutTabs(window);
  if (front == nullptr) return;
  const WindowRef frontWindow = front->window;
  const Point place = StructureOrigin(frontWindow);
  if (makeFront) {
    // On system 10 the new window is shown over the old one before that is hidden; earlier systems
    // hide the old one first.
    if (DialogContext::IsSystem10OrLater()) {
      ReshapeCustomWindow(window);
      MoveStructureTo(window, place);
      BringToFront(window);
      SetShown(window, true);
      SetShown(frontWindow, false);
    } else {
      SetShown(frontWindow, false);
      MoveStructureTo(window, place);
      SetShown(window, true);
    }
    // A quiet join skips the size match as well as the repaint. Otherwise the frame is repainted
    // here only when MatchPaletteSize answers false.
    if (!quiet && !MatchPaletteSize(window, frontWindow)) RepaintFrame(window);
    RelayoutDock(joining->dockHead);
  } else {
    // A tab joining behind is still moved to the group's place, then hidden; the front window's
    // frame is repainted to show the added tab.
    MoveStructureTo(window, place);
    SetShown(window, false);
    RepaintFrame(frontWindow);
  }
  if (quiet) return;
  RenewDockGroup(window);
  ActivatePaletteGroup(joining->dockHead->window, true);
}

void InsertTab(WindowRef window, PaletteGroupLink* targetTab, bool atHead, bool makeFront) {
  const PaletteWindowData* targetRecord = RecordOfLink(targetTab);
  // A record holds both a tabLink and a dockLink. Only the tabLink is accepted here, as the list
  // position is taken from it.
  if (targetRecord == nullptr || &targetRecord->tabLink != targetTab) return;
  const WindowRef target = targetTab->window;
  PaletteWindowData* joining = PrepareTabJoin(window, target);
  if (joining == nullptr) return;
  const PaletteWindowData& onto = *TabRecord(target);
  PaletteWindowData& oldHead = *TabGroupHeadOf(onto);
  // Inserting after the target means inserting before its successor, which is null when the target
  // is last.
  PaletteGroupLink* before = atHead ? kInsertAtHead : targetTab->next;
  const PaletteGroupLink* front = TakeGroupHeads(*joining, onto, makeFront);
  PaletteGroupLink* tabList =
      PaletteGroupLink::CallKindProc8(oldHead.tabHead, &joining->tabLink, before);
  if (atHead) {
    SetTabHeadOfAll(tabList);
    // The new head's dockLink takes the old head's place in the dock chain.
    joining->dockLink.next = oldHead.dockLink.next;
    // If the old head began the dock chain, the new head begins it now. Otherwise its predecessor
    // is linked to the new head: in a chain A, B, C with B as old head, J takes over the link to C
    // and A is linked to J, giving A, J, C.
    if (oldHead.dockHead == &oldHead.dockLink) {
      SetDockHeadOfAll(&joining->dockLink, &joining->dockLink);
    } else {
      PreviousLinkSearch search{&oldHead.dockLink, nullptr};
      FindPreviousLink(oldHead.dockHead, &search);
      if (search.found != nullptr)
        PaletteGroupLink::CallKindProc4(search.found, &joining->dockLink);
      SetDockHeadOfAll(joining->dockHead, joining->dockHead);
    }
  }
  SetTitleBarShown(window, onto.titleBarShown != 0);
  LayoutTabs(window);
  if (front == nullptr) return;
  const WindowRef frontWindow = front->window;
  MoveStructureTo(window, StructureOrigin(frontWindow));
  if (makeFront) {
    SetShown(frontWindow, false);
    SetShown(window, true);
    RepaintFrame(window);
    RelayoutDock(joining->dockHead);
  } else {
    SetShown(window, false);
    RepaintFrame(frontWindow);
  }
}
