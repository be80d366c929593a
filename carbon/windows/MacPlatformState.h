#pragma once

#include <mac/AppleEvents.h>
#include <mac/CarbonEvents.h>
#include <mac/CoreFoundation.h>
#include <mac/Events.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

typedef CGrafPtr (*GetWindowStructurePortProc)(WindowRef window);

// What the platform start-up keeps for the platform's handlers while the context lives; every
// member is null until made and null again after the platform's shutdown.
struct MacPlatformState {
  AEEventHandlerUPP themeChangedProc = nullptr;
  AEEventHandlerUPP systemFontChangedProc = nullptr;
  // This plug-in's 'ppat' 128 from 10.0 on.
  PixPatHandle dialogPattern = nullptr;
  // Looked up by name in the system framework, which stays loaded while it is held.
  CFBundleRef systemFramework = nullptr;
  GetWindowStructurePortProc structurePortProc = nullptr;
  // The window-snapping handler's procedure, made by the dialog layer.
  EventHandlerUPP snappingHandlerProc = nullptr;
  // The dialog window whose title-bar widgets show their rollover look.
  WindowRef rolloverWindow = nullptr;
  // A classic event the host's event filter deferred.
  bool hasPendingEvent = false;
  EventRecord pendingEvent{};

  // The one state, made anew when the context starts.
  static MacPlatformState& Current();
};
