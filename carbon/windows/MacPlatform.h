#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <mac/AppleEvents.h>
#include <mac/CarbonEvents.h>
#include <mac/CoreFoundation.h>
#include <mac/Events.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

class ZEKContext;

// The platform side of the context's start-up, run at the end of its initialisation with this
// plug-in's resource file current: the theme and system-font Apple-event handlers, the appearance
// flag, the host's window-layer and event procedures, the key translation table, the palette
// callback block, the dialog pattern and the application's mouse-moved handler. Answers 0, or
// '!MEM' when the callback block cannot be had; every other step runs all the same.
KXErr InitializeMacPlatform(ZEKContext& context);
// Undoes the start-up; safe after a start-up that stopped half way.
void TerminateMacPlatform();

// The palette suspension one level less; the dialogs hidden for it come back at 0.
void RestoreHiddenPalettes(ZEKContext& context);

bool IsFrontProcess();

// The platform's GetWindowStructurePort from 10.1 on, looked up by name once; null before, and
// when the lookup fails (it is tried again next time).
CGrafPtr GetWindowStructurePortCompat(WindowRef window);
// Loads a framework of the system's frameworks folder; -4960 when it cannot be had.
OSStatus LoadSystemFramework(const char* name, CFBundleRef& bundle);

// The host's event procedure's answer for the record; 'PARM' without a procedure or a record.
int32_t CallHostEventProc(ZEKContext& context, const EventRecord* event);
// The event record the host's event filter deferred; nothing is copied into a null record.
void CopyPendingEventRecord(EventRecord* out);

// A window whose custom frame is reshaped at the next mouse movement.
void SetPendingReshapeWindow(WindowRef window);
WindowRef GetPendingReshapeWindow();
// Called when a window goes, so that no reshape reaches it afterwards.
void ForgetPendingReshapeWindow(WindowRef window);

// Application-level handlers; none lets an exception reach the platform.
OSErr ThemeChangedHandler(const AppleEvent* event, AppleEvent* reply, SRefCon refCon);
OSErr SystemFontChangedHandler(const AppleEvent* event, AppleEvent* reply, SRefCon refCon);
OSStatus MouseMovedHandler(EventHandlerCallRef call, EventRef event, void* userData);
