#pragma once

#include <vector>

#include <mac/MacWindows.h>

#include "carbon/windows/PaletteWindowData.h"

class ZEKDialog;

// Reading a palette's dock as the dialog layer needs it: its tab groups top to bottom and the
// window each of them shows. Every walk stops after as many links as there are live records, so a
// broken list cannot hold it.

// The dock links of the record's dock, top to bottom: one per tab group, each the link of the
// group's first tab. Empty for null.
std::vector<PaletteGroupLink*> DockTabGroupsOf(const PaletteWindowData* record);
// The tab links of the record's tab group, first to last. Empty for null.
std::vector<PaletteGroupLink*> TabGroupOf(const PaletteWindowData* record);
// The window the tab group of the dock link shows: its front tab, else its first tab.
WindowRef FrontWindowOfTabGroup(PaletteGroupLink* dockLink);
// Whether the record shares its tab group or its dock with another window.
bool HasOtherGroupMember(const PaletteWindowData* record);
// The index in groups of the tab group the record belongs to, or -1.
int32_t IndexOfOwnTabGroup(const PaletteWindowData* record,
                           const std::vector<PaletteGroupLink*>& groups);

// The window's frame painted again through the registered callback block; nothing without one.
void RepaintPaletteFrame(WindowRef window);
// The docks as "ZEK Started" finds them: every dock, found from the dialog of the dialog list
// that heads it, is stacked, and each of its tab groups has its tab row laid out and its front
// window's frame repainted.
void ArrangePaletteDocks();
