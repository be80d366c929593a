#pragma once

#include <mac/CarbonEvents.h>

// The system's palette window definition as a toolbox object class: the window layer creates
// windows of definition codes 11616 to 11631 with it.

// Registers the class on first use and answers it; null when registration fails, and the next
// call tries again.
ToolboxObjectClassRef RegisterPaletteWindowClass();
// Takes the class back; the next palette window registers it again. The platform's shutdown
// calls it, as the class belongs to the platform's world.
void UnregisterPaletteWindowClass();

// The class's handler of the window definition's events. Events it does not know answer
// eventNotHandledErr; a parameter it cannot read or write ends the event with that status.
OSStatus PaletteWindowEventHandler(EventHandlerCallRef call, EventRef event, void* userData);
