#pragma once

class ZEKContext;

// The floating dialogs' windows lose their hilite while the host suspends the floating windows
// (alerts, the colour picker, file dialogs and modal runs) and get it back afterwards; the front
// document window follows. Before 10.0 each window is hilited and its frame painted again outside
// its content; from 10.0 on each is hilited (or, with context option 0x1000, selected when
// hilited) and its frame reshaped and flushed. A window region the platform refuses throws
// OSStatusException and a region that cannot be had std::bad_alloc, the dialog list's walk
// position kept either way.
void HiliteFloatingWindows(ZEKContext& context, bool hilite);

// The front visible document window that belongs to no dialog, or to a host-window dialog, is
// hilited with its port and the main device current; the host's window layer hears of it when the
// host has one, and a window of kind 0 or 8 gets its grow icon drawn again in its corner.
void HiliteFrontDocumentWindow(bool hilite);
