#pragma once

#include <mac/CarbonEvents.h>

class MacDialog;

// Installs the standard handler and the window handler on the dialog's window with the event
// table its style asks for (none for the host's window style); answers the number of event
// types the window handler was installed for.
ItemCount InstallDialogWindowHandlers(MacDialog& dialog);

// The window handler, with the dialog as user data: close and zoom clicks become the dialog's
// notifiers, content drawing its redraw (the standard handler runs after it); content and resize
// clicks, text input and mouse events become event records for the dispatcher. What nobody
// handles is passed on; a failure answers eventNotHandledErr.
OSStatus DialogWindowEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

// The window as user data; both always answer noErr.
// While a floating palette is dragged: the proposed bounds snap to windows and screen edges.
OSStatus WindowSnappingHandler(EventHandlerCallRef call, EventRef event, void* userData);
// On mouse moves: a palette's title-bar widgets show their rollover look while the mouse is over
// the title bar up to them.
OSStatus TitleWidgetRolloverHandler(EventHandlerCallRef call, EventRef event, void* userData);

// The procedures of the two, made on first use and kept; the snapping one in the context, which
// the platform's shutdown disposes (null without a context).
EventHandlerUPP SnappingHandlerProc();
EventHandlerUPP RolloverHandlerProc();
