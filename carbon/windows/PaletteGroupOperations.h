#pragma once

#include <cstdint>

#include <mac/MacWindows.h>

// The operations that change how palettes are grouped: joining a tab group, docking below another
// group, leaving, switching the front tab, and showing, hiding and activating a whole dock. Every
// operation takes windows and leaves unchanged anything that is not a palette with a record (tab
// operations also need a tabbed palette on both sides) or two windows sharing one record.

struct PaletteGroupLink;  // a node of a tab group or dock list (the palette record's links)

// Every member of every tab group of the dock list gets dockHead = head; the members after a tab
// group's first copy its dockLink.next.
void SetDockHeadOfAll(PaletteGroupLink* dockList, PaletteGroupLink* head);
// Every member of the tab list gets tabHead = tabList.
void SetTabHeadOfAll(PaletteGroupLink* tabList);

// Switches the front tab of a tab group from oldFront to newFront: the new front window takes the
// old one's place and content size, the old one hides, the front-tab code bits follow.
void MakeFrontTab(PaletteGroupLink* newFront, PaletteGroupLink* oldFront);
// Makes the window the front tab of its tab group when it is not.
void BringOwnTabToFront(WindowRef window);
// The user's choice of the tab at tabIndex in the window's tab group (collapse and cycle rules).
void SelectTab(WindowRef window, int32_t tabIndex);

// The window joins the target's tab group as its last tab (both tabbed palettes); a window that is
// not alone leaves its groups first. quiet skips the size match, renewal and activation.
void AddPaletteAsTab(WindowRef window, WindowRef target, bool makeFront, bool quiet);
// The window joins the tab group of targetTab at its head (atHead) or just after targetTab; used
// when groups are rebuilt from stored position codes.
void InsertTab(WindowRef window, PaletteGroupLink* targetTab, bool atHead, bool makeFront);
// The window's (top) tab group joins the target's dock just below the target's group, or at the
// end with append. quiet skips the renewal and width match (and the docking palette redirect).
void DockPaletteBelow(WindowRef window, WindowRef target, bool append, bool quiet);
// The window's tab group becomes the top group of the target's dock.
void DockAtHead(WindowRef window, WindowRef target);

// The window leaves the tab group of groupWindow, or its dock when alone in its tab group.
void RemovePaletteFromGroup(WindowRef window, WindowRef groupWindow);
// The window, alone in its tab group, leaves its dock.
void UndockPalette(WindowRef window);

// Sets the window's title bar (cb 15) when its tabbed record's state differs from shown.
void SetTitleBarShown(WindowRef window, bool shown);

// Shows or hides the window's whole dock; false for a window without a palette record.
bool ShowHidePaletteGroup(WindowRef window, bool show);
// Brings every group of the window's dock to the front, then (includeOwnGroup) its own tab group;
// false for a window without a palette record.
bool ActivatePaletteGroup(WindowRef window, bool includeOwnGroup);
// Takes a closing window out of its groups without showing, repainting or retitling it; true
// when it was in a group with others, false when alone or without a palette record.
bool PaletteWindowClosing(WindowRef window);
