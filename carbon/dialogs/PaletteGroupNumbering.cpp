/*
 * Turns the links between docked and tabbed palette windows into the group names and position
 * codes held by their dialogs. PlacesOf flattens a dock's tab groups into a list of places,
 * ForEachPlacedDialog matches that list with the dialog list, and CodeOf packs a place into a
 * code. The links are only read here, so they must already show the new arrangement when a renewal
 * is called. Renewals return early while the layout is locked; ComputeGroupPositionCode changes no
 * dialog and does not look at the lock.
 */
#include "carbon/dialogs/PaletteGroupNumbering.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/PaletteWindowData.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKGroupPositionCode.h"

namespace Code = ZEKGroupPositionCode;

namespace {

// A member of a dock and its place in it.
struct Place {
  WindowRef window;
  // Not owned; a list of places lives only within the call that made it.
  const PaletteWindowData* record;
  int32_t dockIndex;
  int32_t tabIndex;
  // Tells of the tab group as a whole, so a member behind the front tab carries it too.
  bool shown;
};

// A dock link stands for a tab group, whose tab list hangs on the record of the link's window.
// Without that record the answer is null and the group yields no places.
PaletteGroupLink* TabHeadOf(const PaletteGroupLink* dockLink) {
  const PaletteWindowData* head = GetPaletteData(dockLink->window);
  return head != nullptr ? head->tabHead : nullptr;
}

// A tab group is shown when its front member's window is visible.
bool IsTabGroupShown(PaletteGroupLink* tabHead) {
  const PaletteGroupLink* front = FindFrontTabLink(tabHead);
  return front != nullptr && IsWindowVisible(front->window);
}

// Every member of the dock in order, the walk bounded by the number of live records whatever the
// links say.
std::vector<Place> PlacesOf(PaletteGroupLink* dockList) {
  std::vector<Place> places;
  int32_t steps = CountLivePaletteRecords();
  int32_t dockIndex = 0;
  for (PaletteGroupLink* group = dockList; group != nullptr && steps > 0; group = group->next) {
    // Counted before the tab list is read, so a group without places still uses up a number: if
    // the second group has none, the third keeps dock index 3.
    ++dockIndex;
    PaletteGroupLink* tabHead = TabHeadOf(group);
    const bool shown = IsTabGroupShown(tabHead);
    int32_t tabIndex = 0;
    for (PaletteGroupLink* tab = tabHead; tab != nullptr && steps > 0; tab = tab->next, --steps) {
      // A tab without a record takes no tab number: of tabs A, B and C with no record for B, C
      // becomes tab 2.
      if (const PaletteWindowData* record = GetPaletteData(tab->window)) {
        places.push_back({tab->window, record, dockIndex, ++tabIndex, shown});
      }
    }
  }
  return places;
}

int32_t CodeOf(const ZEKDialog& dialog, const Place& place) {
  return Code::Make(place.dockIndex, place.tabIndex, place.record->isFrontTab != 0,
                    dialog.IsCollapsed(), place.shown);
}

// Each dialog of the dialog list whose window is one of the places, with its place: one pass
// over the list for the whole dock rather than a lookup per member.
template <typename Visit>
void ForEachPlacedDialog(std::vector<Place> places, Visit visit) {
  // std::less orders pointers to unrelated objects, which a plain < does not guarantee. The sort
  // and the search must share this order.
  const auto byWindow = [](const Place& a, const Place& b) {
    return std::less<>()(a.window, b.window);
  };
  // The list is a copy, so the caller's order survives, and each place carries its own indices.
  std::sort(places.begin(), places.end(), byWindow);
  ZEKDialogList::Global().ForEach([&](ZEKDialog& dialog) {
    const Place key{dialog.GetWindowRef(), nullptr, 0, 0, false};
    const auto found = std::lower_bound(places.begin(), places.end(), key, byWindow);
    // lower_bound stops at the first window not below the key, which may be another window, hence
    // the comparison.
    if (found != places.end() && found->window == key.window) visit(dialog, *found);
  });
}

void SetCodeFlag(WindowRef window, uint32_t flag, bool set) {
  if (DialogContext::IsPaletteLayoutLocked()) return;
  // Changes one flag of the stored code without walking the links; a window without a dialog is
  // ignored.
  if (ZEKDialog* dialog = FindDialogByWindow(window)) {
    dialog->SetGroupPosition(Code::WithFlag(dialog->GetGroupPositionCode(), flag, set));
  }
}

}  // namespace

void RenumberGroup(PaletteGroupLink* dockList, const char* groupName, bool store) {
  if (DialogContext::IsPaletteLayoutLocked()) return;
  ForEachPlacedDialog(PlacesOf(dockList), [&](ZEKDialog& dialog, const Place& place) {
    // Names are set even when store is false; only the code depends on it.
    dialog.SetGroupName(groupName != nullptr ? groupName : dialog.GetName());
    if (store) dialog.SetGroupPosition(CodeOf(dialog, place));
  });
}

bool ComputeGroupPositionCode(const ZEKDialog& dialog, const char*& leaderName, int32_t& code) {
  if (!dialog.IsPaletteGroupStyle()) return false;
  const PaletteWindowData* own = GetPaletteData(dialog.GetWindowRef());
  if (own == nullptr || own->dockHead == nullptr) return false;
  const std::vector<Place> places = PlacesOf(own->dockHead);
  // Compares record pointers, since the place found must be this dialog's own.
  const auto place =
      std::find_if(places.begin(), places.end(), [own](const Place& p) { return p.record == own; });
  if (place == places.end()) return false;
  // The outputs are written only from here on, after the last test that can answer false.
  code = CodeOf(dialog, *place);
  const ZEKDialog* leader = FindDialogByWindow(own->dockHead->window);
  leaderName = leader != nullptr ? leader->GetName() : dialog.GetName();
  return true;
}

void SetFrontTabFlag(WindowRef window, bool front) {
  SetCodeFlag(window, Code::kFrontTab, front);
}

void SetGroupShownFlag(WindowRef window, bool shown) {
  SetCodeFlag(window, Code::kShown, shown);
}

void RenewDockGroup(WindowRef window) {
  const PaletteWindowData* record = GetPaletteData(window);
  if (record == nullptr || record->dockHead == nullptr) return;
  const ZEKDialog* leader = FindDialogByWindow(record->dockHead->window);
  RenumberGroup(record->dockHead, leader != nullptr ? leader->GetName() : nullptr, true);
}

// A window alone in its dock comes out as dock index 1, tab index 1.
void MakeGroupOfItsOwn(WindowRef window) {
  const PaletteWindowData* record = GetPaletteData(window);
  if (record != nullptr && record->dockHead != nullptr)
    RenumberGroup(record->dockHead, nullptr, true);
}
