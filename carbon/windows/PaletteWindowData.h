#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <optional>

#include <mac/MacWindows.h>

#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/RegionHolder.h"

class ZEKDialog;
struct PalettePlatformCallbacks;
struct PaletteGroupLink;

// A list predicate: true stops the walk at link. One that always answers false makes a for-each.
typedef bool (*PaletteLinkPredicate)(PaletteGroupLink* link, void* context, intptr_t reserved);

// The "before" of an insertion that puts the link at the head; only compared, never dereferenced.
inline PaletteGroupLink* const kInsertAtHead =
    reinterpret_cast<PaletteGroupLink*>(~static_cast<uintptr_t>(0));

// One node of a tab group or dock list; every list call goes through the callback block of the
// record of a link's window, so any link reaches its list operations.
struct PaletteGroupLink {
  PaletteGroupLink* next;  // null at the end
  WindowRef window;

  // link.next = next (entry 4).
  static void CallKindProc4(PaletteGroupLink* link, PaletteGroupLink* next);
  // Unlinks link; the new head (entry 7). An absent link leaves the list as it is.
  static PaletteGroupLink* CallKindProc7(PaletteGroupLink* head, PaletteGroupLink* link);
  // Puts link in front of before, at the head for kInsertAtHead, an empty list or before = head,
  // at the end for null; a before not in the list changes nothing. The new head (entry 8).
  static PaletteGroupLink* CallKindProc8(PaletteGroupLink* head, PaletteGroupLink* link,
                                         PaletteGroupLink* before);
};

// The palette record of a tabbed or docking palette window; made in a zero-filled host block by
// CreatePaletteRecord and owned by the window.
struct PaletteWindowData {
  PaletteGroupLink* tabHead;   // first link of the tab group, shared by its members
  PaletteGroupLink* dockHead;  // first link of the dock, shared by every member of the dock
  PaletteGroupLink tabLink;    // this window's node in its tab group
  PaletteGroupLink dockLink;   // in the dock list only for a tab group's head
  Rect tabRect;                // this window's tab in the tab row (top 2, bottom 18)
  std::optional<RegionHolder> tabRegion;  // the clicked tab's outline, set by the hit test
  int32_t tabStart;                       // right edge of the previous tab, 5 for the first
  uint8_t isFrontTab;                     // the shown member of its tab group
  uint8_t titleBarShown;                  // shows the 12-pixel title bar (topmost group of a dock)
  PalettePlatformCallbacks* callbacks;    // the block registered when the record was made
  WindowRef attachTarget;                 // the palette last docked or tabbed onto; only compared
  uint8_t previousTitleBarState;          // kept by the title-bar callback
};

// Registration and shutdown.

// Registers the platform's callback block; the palette layer owns it from then on.
void SetPalettePlatformCallbacks(PalettePlatformCallbacks* callbacks);
// The registered block, null before start-up and after shutdown.
PalettePlatformCallbacks* GetPalettePlatformCallbacks();
// Frees the registered block through its own entry 1 and clears the layer's process-wide state.
void ShutdownPaletteLayer();

// Records.

// A new lone record for window, or null without a registered table, without memory or when the
// window has no definition block (option 0x1000's platform floating windows): a record it could
// not hold would leak.
PaletteWindowData* CreatePaletteRecord(WindowRef window);
// Stores record (null detaches) in the window's definition block; the block, or null without one.
PaletteDefinitionData* AttachPaletteRecord(WindowRef window, PaletteWindowData* record);
// The window's record, or null (no 'wtdh', a wrong-size one, or none attached).
PaletteWindowData* GetPaletteData(WindowRef window);
// Frees the window's record, grouped or not, and detaches it; nothing without one.
void FreePaletteRecord(WindowRef window);
// Unlinks record from its tab group and dock without any callback to a window: the lists, the
// heads and the front flag only. For a record about to be freed.
void UnlinkPaletteRecordSilently(PaletteWindowData* record);
// Releases the record's region and frees it through its block's entry 1 (callback 2's body).
void DisposePaletteRecord(PaletteWindowData* record);

// List access through the callbacks of the record of the link's window.

// link.next (entry 3); null for a link without a record.
PaletteGroupLink* PaletteGroupNext(PaletteGroupLink* link);
// The first link from head for which predicate is true, else null (entry 5).
PaletteGroupLink* PaletteGroupForEach(PaletteGroupLink* head, PaletteLinkPredicate predicate,
                                      void* context);
// The link at the 0-based index, or null (entry 6).
PaletteGroupLink* PaletteGroupCall6(PaletteGroupLink* head, int32_t index);
// PaletteGroupForEach over record's tab group.
PaletteGroupLink* CallStoredProc(PaletteWindowData* record, PaletteLinkPredicate predicate,
                                 void* context);
// PaletteGroupForEach over record's dock.
PaletteGroupLink* ForEachDockOf(PaletteWindowData* record, PaletteLinkPredicate predicate,
                                void* context);
// ForEachDockOf for the window's record; null without one.
PaletteGroupLink* ForEachDockOfWindow(WindowRef window, PaletteLinkPredicate predicate,
                                      void* context);
// The number of live records: the bound of every list walk.
int32_t CountLivePaletteRecords();

// Visits the links from head through step (link) until visit (link) answers true, never more
// than the live records (plus a temporary one): a longer list is broken, asserted in debug
// builds. The link the visit stopped at, or null.
template <typename Step, typename Visit>
PaletteGroupLink* WalkPaletteLinks(PaletteGroupLink* head, Step step, Visit&& visit) {
  int32_t budget = std::max(CountLivePaletteRecords(), 0) + 1;
  for (PaletteGroupLink* link = head; link != nullptr; link = step(link)) {
    if (budget-- == 0) {
      assert(!"a palette list is longer than the live records");
      return nullptr;
    }
    if (visit(link)) return link;
  }
  return nullptr;
}
// WalkPaletteLinks through PaletteGroupNext.
template <typename Visit>
PaletteGroupLink* WalkPaletteList(PaletteGroupLink* head, Visit&& visit) {
  return WalkPaletteLinks(head, &PaletteGroupNext, visit);
}

// Queries.

// Predicate: the link's record is its tab group's front tab.
bool FindFrontTab(PaletteGroupLink* link, void* context, intptr_t reserved);
// The front link of the tab group from tabHead, or null.
PaletteGroupLink* FindFrontTabLink(PaletteGroupLink* tabHead);
// The window's isFrontTab; false without a record.
bool IsFrontTab(WindowRef window);
// The union of the structure bounds of each tab group's front window in the dock; empty for none.
void GetPaletteGroupRect(PaletteGroupLink* dockHead, Rect* bounds);

// FindPreviousLink's in/out: target in, the link whose next is target out (null when none).
struct PreviousLinkSearch {
  PaletteGroupLink* target;
  PaletteGroupLink* found;
};
// Finds the link before search->target from head; nothing when head is the target.
void FindPreviousLink(PaletteGroupLink* head, PreviousLinkSearch* search);

// Where a record's tab sits against its group's front tab.
enum class TabOrder : int32_t { kFront = 0, kBeforeFront = 1, kAfterFront = 2 };
TabOrder GetTabOrder(const PaletteWindowData* record);

// Process-wide state.

// Set at "ZEK Started"; before it docks are not stacked.
bool IsPaletteStarted();
void SetPaletteStarted(bool started);
// Set at "ZEK Ending"; from then on tab rows are not redrawn on request.
bool IsPaletteEnding();
void SetPaletteEnding(bool ending);
// The dialog whose size a tab switch copies when no other source exists, or null.
ZEKDialog* GetLastSizedDialog();
void SetLastSizedDialog(ZEKDialog* dialog);
// Clears the last sized dialog when it is dialog (its destruction).
void ForgetSizedDialog(const ZEKDialog* dialog);

// Layout.

// Lays out the tab row of the window's tab group; nothing for a window that is not a grouped
// palette with a record.
void LayoutTabs(WindowRef window);
// Stacks the dock's tab groups top to bottom after "ZEK Started"; nothing before it.
void RelayoutDock(PaletteGroupLink* dockHead);
// Sets the content height and width (0 keeps one) of a floating-group dialog's window, in the
// directions it resizes; notifies the resize item. True when the size changed.
bool SetPaletteContentSize(WindowRef window, int32_t height, int32_t width);
// Gives window the content size of source (or of the last sized dialog of its group name) so that
// a new front tab covers the old one. True when the size changed.
bool MatchPaletteSize(WindowRef window, WindowRef source);
