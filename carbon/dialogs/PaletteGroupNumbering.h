#pragma once

#include <cstdint>

#include <mac/MacWindows.h>

class ZEKDialog;
struct PaletteGroupLink;

// Keeps the dialogs' group names and position codes in step with the palette layer's links.
// The automatic renewals below change nothing while the context's palette layout is locked,
// so a restore in progress keeps the codes the plug-in stored.

// Walks the dock list (one link per tab group, each heading its tab list) with a dock counter
// from 1 and a tab counter from 1: every member's dialog gets the group name (its own dialog
// name for null) and, with store, the code of its place, front flag, collapsed state and
// whether its tab group is shown.
void RenumberGroup(PaletteGroupLink* dockList, const char* groupName, bool store);

// The dialog's place as the links give it: the dialog name of its dock's first palette and the
// position code. False, with nothing written, for a dialog of neither the tabbed nor the docking
// styles or without a palette record.
bool ComputeGroupPositionCode(const ZEKDialog& dialog, const char*& leaderName, int32_t& code);

// Sets or clears the front-tab (shown) bit in the code of the window's dialog.
void SetFrontTabFlag(WindowRef window, bool front);
void SetGroupShownFlag(WindowRef window, bool shown);

// The window's dock is renewed: every member's group name becomes the dialog name of the dock's
// first dialog and its code is recomputed from the links.
void RenewDockGroup(WindowRef window);
// The window has become a group of its own: its group name is its own dialog name and its code
// is recomputed.
void MakeGroupOfItsOwn(WindowRef window);
