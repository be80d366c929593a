#pragma once

#include <vector>

#include <mac/MacWindows.h>

#include "carbon/windows/PaletteWindowData.h"

class ZEKDialog;

// The steps the palette group operations share: finding records, walking lists within the live
// record count, and the window callbacks of the record's block.

// Membership operations (dock, leave, show, activate) need a record; tab operations need a tabbed
// palette with a record too. Null otherwise.
PaletteWindowData* MemberRecord(WindowRef window);
PaletteWindowData* TabRecord(WindowRef window);
PaletteWindowData* RecordOfLink(const PaletteGroupLink* link);

// The links from head in order, never more than there are live records.
std::vector<PaletteGroupLink*> LinksFrom(PaletteGroupLink* head);
// The records of the record's tab group, in order.
std::vector<PaletteWindowData*> TabMembersOf(const PaletteWindowData& record);
// The front window of each tab group of the record's dock, top to bottom.
std::vector<WindowRef> DockFrontWindows(const PaletteWindowData& record);
// The front link of the record's tab group, or null.
PaletteGroupLink* FrontLinkOf(const PaletteWindowData& record);
// The record of the head of its tab group (the one whose dockLink is in the dock).
PaletteWindowData* TabGroupHeadOf(const PaletteWindowData& record);
// Alone in its tab group and its dock.
bool IsLonePalette(const PaletteWindowData& record);
bool HasFurtherTabs(const PaletteWindowData& record);
bool HasFurtherGroups(const PaletteWindowData& record);

// The window's dialog, or null; the docking palette's style.
ZEKDialog* DialogOfWindow(WindowRef window);
bool IsDockingPalette(WindowRef window);
// The window still belongs to a dialog: what a notifier may have destroyed.
bool IsLiveDialogWindow(WindowRef window);
void SendNotifier(WindowRef window, const char* type);
inline constexpr const char* kCollapseNotifier = "ZEK Collapse Notifier";
inline constexpr const char* kExpandNotifier = "ZEK Expand Notifier";
inline constexpr const char* kCycleNotifier = "ZEK Cycle Notifier";

// The window callbacks of the window's record: 9, 10, 11, 14 and 16.
void SetShown(WindowRef window, bool visible);
void MoveStructureTo(WindowRef window, Point topLeft);
Point StructureOrigin(WindowRef window);
void RepaintFrame(WindowRef window);
void ActivateWindow(WindowRef window);

// A window being closed gets no show, repaint or title bar: it is about to go.
enum class Leaving : uint8_t { kNormal, kClosing };
void RemoveFromGroup(WindowRef window, WindowRef groupWindow, Leaving leaving);
void UndockTabGroup(WindowRef window, Leaving leaving);
// SetTitleBarShown, for a closing window the record's flag only.
void SetTitleBar(WindowRef window, bool shown, Leaving leaving);
// SetTitleBarShown for every member of the record's tab group.
void SetTabGroupTitleBar(const PaletteWindowData& record, bool shown);
// Takes a window that is not alone out of its tab group and dock before it joins another.
void SeparateForJoin(WindowRef window);
