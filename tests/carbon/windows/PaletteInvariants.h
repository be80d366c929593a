// The invariants of palette groups over a set of windows: the first broken one, described, or an
// empty string when all hold.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <mac/MacWindows.h>

#include "carbon/windows/PaletteWindowData.h"

namespace palette_invariants {

inline std::string Name(const std::vector<WindowRef>& windows, WindowRef window) {
  const auto at = std::find(windows.begin(), windows.end(), window);
  return at == windows.end() ? "a window outside the set"
                             : "window " + std::to_string(at - windows.begin());
}

// The records of the list from head, in order; an error when a link leads outside the set, is not
// its window's own link of that kind, or the list does not end within the set's size.
inline std::string WalkList(const std::vector<WindowRef>& windows, PaletteGroupLink* head,
                            PaletteGroupLink PaletteWindowData::*own, const char* kind,
                            std::vector<PaletteWindowData*>& records) {
  records.clear();
  for (PaletteGroupLink* link = head; link != nullptr; link = link->next) {
    if (records.size() == windows.size()) return std::string(kind) + " list does not end";
    if (std::find(windows.begin(), windows.end(), link->window) == windows.end()) {
      return std::string(kind) + " list links " + Name(windows, link->window);
    }
    PaletteWindowData* record = GetPaletteData(link->window);
    if (record == nullptr || &(record->*own) != link) {
      return std::string(kind) + " list holds a link that is not " + Name(windows, link->window) +
             "'s own";
    }
    records.push_back(record);
  }
  return {};
}

}  // namespace palette_invariants

// Windows without a record are left out; every link must stay inside the set.
inline std::string CheckPaletteInvariants(const std::vector<WindowRef>& windows) {
  using palette_invariants::Name;
  using palette_invariants::WalkList;
  for (WindowRef window : windows) {
    PaletteWindowData* record = GetPaletteData(window);
    if (record == nullptr) continue;
    const std::string who = Name(windows, window);
    std::vector<PaletteWindowData*> tabs;
    std::string broken =
        WalkList(windows, record->tabHead, &PaletteWindowData::tabLink, "tab group", tabs);
    if (!broken.empty()) return who + ": " + broken;
    if (std::find(tabs.begin(), tabs.end(), record) == tabs.end()) {
      return who + " is not in its own tab group";
    }
    if (std::count_if(tabs.begin(), tabs.end(), [](auto* r) { return r->isFrontTab != 0; }) != 1) {
      return who + "'s tab group has not exactly one front tab";
    }
    for (PaletteWindowData* member : tabs) {
      if (member->tabHead != record->tabHead || member->dockHead != record->dockHead ||
          member->titleBarShown != record->titleBarShown) {
        return who + " and " + Name(windows, member->tabLink.window) +
               " differ in heads or title bar";
      }
    }
    std::vector<PaletteWindowData*> groups;
    broken = WalkList(windows, record->dockHead, &PaletteWindowData::dockLink, "dock", groups);
    if (!broken.empty()) return who + ": " + broken;
    for (PaletteWindowData* group : groups) {
      if (group->tabHead != &group->tabLink) {
        return who + "'s dock links " + Name(windows, group->dockLink.window) +
               ", which heads no tab group";
      }
    }
    if (std::find(groups.begin(), groups.end(), tabs.front()) == groups.end()) {
      return who + "'s tab group is not in its dock";
    }
    if (tabs.size() == 1 && groups.size() == 1 &&
        (record->tabHead != &record->tabLink || record->dockHead != &record->dockLink)) {
      return who + " is alone but not linked to itself";
    }
  }
  return {};
}
