// The object model's palette arrangement over the palette layer's records and group operations:
// dialogs become their windows, the restore's placements run quietly.
#include "carbon/dialogs/MacDialog.h"
#include "carbon/dialogs/PaletteGroupNumbering.h"
#include "carbon/windows/MacPlatform.h"
#include "carbon/windows/PaletteGroupOperations.h"
#include "carbon/windows/PaletteWindowData.h"
#include "frame/InstalledService.h"
#include "frame/ZEKContext.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKPaletteArrangement.h"

namespace {

WindowRef WindowOf(const ZEKDialog& dialog) {
  return dialog.GetWindowRef();
}

// Null both for a dialog without a window and for a window that is not a palette. The methods
// below use this as their test and do nothing when it fails.
PaletteWindowData* RecordOf(const ZEKDialog& dialog) {
  WindowRef window = WindowOf(dialog);
  return window != nullptr ? GetPaletteData(window) : nullptr;
}

// Its own tab group alone at the top of its dock: nothing to take it out of.
bool HeadsItsDockAlone(const PaletteWindowData& record) {
  // The record must show its title bar, its tab list must start at its own link, and neither the
  // tab list nor the dock may go on after it.
  return record.titleBarShown != 0 && record.tabHead == &record.tabLink &&
         record.tabLink.next == nullptr && record.dockLink.next == nullptr;
}

class MacPaletteArrangement : public ZEKPaletteArrangement {
 public:
  Dock GetDock(const ZEKDialog& dialog) override {
    Dock dock;
    const PaletteWindowData* own = RecordOf(dialog);
    if (own == nullptr) return dock;
    // Each tab visited uses up one of the live records, so tab links that lead back into
    // themselves cannot keep the walk going. A dialog without a record has already returned an
    // empty dock.
    int32_t limit = CountLivePaletteRecords();
    for (PaletteGroupLink* group = own->dockHead; group != nullptr && limit > 0;
         group = group->next) {
      // A group's link leads to the record of its window, and that record to the first tab.
      // Without a record the group is still added, empty, so the groups after it keep their places
      // in the dock.
      const PaletteWindowData* head = GetPaletteData(group->window);
      TabGroup members;
      for (PaletteGroupLink* tab = head != nullptr ? head->tabHead : nullptr;
           tab != nullptr && limit > 0; tab = tab->next, --limit) {
        // The order of the members is the order of the tabs, and the front one is marked
        // separately, since it can be at any place in the row.
        members.push_back({FindDialogByWindow(tab->window), IsFrontTab(tab->window)});
      }
      dock.push_back(std::move(members));
    }
    return dock;
  }

  void SeparateFromArrangement(ZEKDialog& dialog) override {
    const PaletteWindowData* record = RecordOf(dialog);
    if (record == nullptr || HeadsItsDockAlone(*record)) return;
    const PaletteGroupLink* front = FindFrontTabLink(record->tabHead);
    // The group's front tab is named along with the palette to remove; when no tab is in front,
    // the palette's own window stands in.
    RemovePaletteFromGroup(WindowOf(dialog), front != nullptr ? front->window : WindowOf(dialog));
  }

  void AddAsTab(ZEKDialog& dialog, ZEKDialog& target, bool makeFront, bool quiet) override {
    if (RecordOf(dialog) == nullptr || RecordOf(target) == nullptr) return;
    AddPaletteAsTab(WindowOf(dialog), WindowOf(target), makeFront, quiet);
  }

  void InsertTab(ZEKDialog& dialog, ZEKDialog& member, bool atHead, bool makeFront) override {
    PaletteWindowData* tab = RecordOf(member);
    // Both dialogs must be palettes before anything is touched. The member's own tab link then
    // marks the place where the new tab goes in.
    if (RecordOf(dialog) == nullptr || tab == nullptr) return;
    ::InsertTab(WindowOf(dialog), &tab->tabLink, atHead, makeFront);
  }

  void DockAtHead(ZEKDialog& dialog, ZEKDialog& target) override {
    if (RecordOf(dialog) == nullptr || RecordOf(target) == nullptr) return;
    ::DockAtHead(WindowOf(dialog), WindowOf(target));
  }

  // Both ends need a record here as well, so a docking with a dialog whose window is not yet made
  // is dropped without an error.
  void DockBelow(ZEKDialog& dialog, ZEKDialog& target, bool append) override {
    if (RecordOf(dialog) == nullptr || RecordOf(target) == nullptr) return;
    DockPaletteBelow(WindowOf(dialog), WindowOf(target), append, true);
  }

  void ShowHideGroup(ZEKDialog& dialog, bool show) override {
    if (RecordOf(dialog) != nullptr) ShowHidePaletteGroup(WindowOf(dialog), show);
  }

  void RenumberDock(ZEKDialog& dialog, const char* groupName) override {
    if (const PaletteWindowData* record = RecordOf(dialog)) {
      // Numbering starts at the dock's head, so the result is the same whichever of the dock's
      // palettes is passed.
      RenumberGroup(record->dockHead, groupName, true);
    }
  }

  void ShowHostHiddenPalettes() override {
    // Before there is a context, or after it has gone, there is nothing to restore from and the
    // call does nothing.
    if (ZEKContext* context = ZEKContext::Get()) RestoreHiddenPalettes(*context);
  }
};

// This object is what puts the class to use: nothing else here names it, and its methods are
// reached through the ZEKPaletteArrangement interface.
Tessel::InstalledForModule<MacPaletteArrangement> gMacPaletteArrangement;

}  // namespace
