// The dialog layer's reading of palette docks and tab groups.
#include "carbon/dialogs/PaletteDock.h"

#include <cstdint>

#include "carbon/windows/PalettePlatformCallbacks.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

// Collects the links in list order, at most as many as there are live records. With 3 records and
// a list looping A, B, A, the result is A, B, A: the walk ends, but links can repeat.
std::vector<PaletteGroupLink*> WalkFrom(PaletteGroupLink* head) {
  std::vector<PaletteGroupLink*> links;
  const int32_t bound = CountLivePaletteRecords();
  for (PaletteGroupLink* link = head; link != nullptr && static_cast<int32_t>(links.size()) < bound;
       link = link->next)
    links.push_back(link);
  return links;
}

}  // namespace

std::vector<PaletteGroupLink*> DockTabGroupsOf(const PaletteWindowData* record) {
  if (record == nullptr) return {};
  return WalkFrom(record->dockHead);
}

std::vector<PaletteGroupLink*> TabGroupOf(const PaletteWindowData* record) {
  if (record == nullptr) return {};
  return WalkFrom(record->tabHead);
}

// Falls back to the link's own window both when that window has no palette record and when no tab
// in the group is marked as front.
WindowRef FrontWindowOfTabGroup(PaletteGroupLink* dockLink) {
  if (dockLink == nullptr) return nullptr;
  const PaletteWindowData* head = GetPaletteData(dockLink->window);
  if (head == nullptr) return dockLink->window;
  for (PaletteGroupLink* tab : TabGroupOf(head)) {
    const PaletteWindowData* member = GetPaletteData(tab->window);
    if (member != nullptr && member->isFrontTab) return tab->window;
  }
  return dockLink->window;
}

// Each walk includes the record's own group or link, so only a count above 1 means company.
bool HasOtherGroupMember(const PaletteWindowData* record) {
  return TabGroupOf(record).size() > 1 || DockTabGroupsOf(record).size() > 1;
}

// Compares first-tab windows, since a dock link stands for its group's first tab. For tab C in
// group B, C of a dock listing A, B, the first window is B and the index is 1.
int32_t IndexOfOwnTabGroup(const PaletteWindowData* record,
                           const std::vector<PaletteGroupLink*>& groups) {
  if (record == nullptr || record->tabHead == nullptr) return -1;
  const WindowRef first = record->tabHead->window;
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i]->window == first) return static_cast<int32_t>(i);
  }
  return -1;
}

void RepaintPaletteFrame(WindowRef window) {
  const PalettePlatformCallbacks* callbacks = GetPalettePlatformCallbacks();
  if (callbacks != nullptr && callbacks->repaintWindowFrame != nullptr) {
    callbacks->repaintWindowFrame(window);
  }
}

void ArrangePaletteDocks() {
  ZEKDialogList::Global().ForEach([](ZEKDialog& dialog) {
    WindowRef window = dialog.GetWindowRef();
    PaletteWindowData* record = window != nullptr ? GetPaletteData(window) : nullptr;
    // Only the head's dockHead points at its own dockLink, so a dock of three groups is arranged
    // once, and a record with a null dockHead is skipped.
    if (record == nullptr || record->dockHead != &record->dockLink) return;
    RelayoutDock(record->dockHead);
    for (PaletteGroupLink* group : DockTabGroupsOf(record)) {
      WindowRef front = FrontWindowOfTabGroup(group);
      LayoutTabs(front);
      RepaintPaletteFrame(front);
    }
  });
}
