#pragma once

#include <mac/CarbonEvents.h>

class MacDialog;

// Installs the standard handler and the window handler on the dialog's window with the event
// table its style asks for (none for the host's window style); answers the number of event
// types the window handler was installed for.
ItemCount InstallDialogWindowHandlers(MacDialog& dialog);

// The window handler, with the dialog as user data: close and zoom clicks become the dialog's
// notifiers, content drawing its redraw (the standard handler runs after it). Every other event
// is passed on.
OSStatus DialogWindowEventHandler(EventHandlerCallRef call, EventRef event, void* userData);
