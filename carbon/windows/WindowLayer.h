#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <mac/CoreFoundation.h>
#include <mac/MacWindows.h>

// The one place where the system creates platform windows and layers them among the host's:
// window kinds and procIDs become classes and attributes, floating palettes stay above documents
// and modal dialogs in front of everything.

// Window kinds of the system (SetWindowKind values).
inline constexpr int16_t kDocumentWindowKind = 8;
inline constexpr int16_t kFloatingWindowKind = 1000;
inline constexpr int16_t kModalWindowKind = 1001;
inline constexpr int16_t kUtilityWindowKind = 1002;
// The platform's own dialog kind, which also counts as modal.
inline constexpr int16_t kPlatformDialogKind = 2;

// The window's behind and storage places of the classic call are dropped: they never mattered.
// Null when the platform refuses the window (no class, a platform error, or no palette class).
WindowRef NewPlatformWindow(int16_t kind, const Rect& bounds, CFStringRef title, bool visible,
                            int16_t procID, bool closeBox, uintptr_t refCon);
// A window from the plug-in's 'WIND' resource; a refCon of 0 takes the resource's. Null when the
// resource is missing or shorter than its fixed part. Centring on the front window without one
// centres on the main screen.
WindowRef NewPlatformWindowFromResource(KXPluginRef plugin, int16_t kind, int16_t resourceID,
                                        uintptr_t refCon);

bool IsModalWindowKind(WindowRef window);
bool IsFloatingWindowClass(WindowRef window);

void ShowWindowLayered(WindowRef window);
void SetWindowActive(WindowRef window, bool active);
void ActivateWindowAndDialog(WindowRef window);
void DeactivatePlatformWindow(WindowRef window);
void SetDialogWindowHilite(WindowRef window, bool hilite);

WindowRef GetLastFloatingWindow();
WindowRef GetFrontNonFloatingWindow();
WindowRef GetFrontFloatingWindow();
void HidePlatformWindow(WindowRef window);
void ShowPlatformWindow(WindowRef window);
void SelectPlatformWindow(WindowRef window);
void DisposePlatformWindow(WindowRef window);

// Region bounds in global coordinates; a platform error throws OSStatusException.
void GetWindowStructureBounds(WindowRef window, Rect& bounds);
void GetWindowContentBounds(WindowRef window, Rect& bounds);

// Moves the window onto its screen (centred horizontally, a third of the free height above) or,
// for a point other than (0, 0), to the point; answers the new content bounds.
void PlaceWindowOnScreen(WindowRef window, Rect& bounds);
void PlaceWindowAtPoint(WindowRef window, Point point, Rect& bounds);
// The same on the main screen, below its menu bar, wherever the window is now.
void PlaceWindowOnMainScreen(WindowRef window, Rect& bounds);

// Screen helpers of the placement. A device handle without its record throws 'Parm'.
void GetWindowScreenArea(Rect& area, WindowRef window);
void GetWindowDeviceBounds(Rect& area, WindowRef window);
void GetMainDeviceBounds(Rect& area);
GDHandle GetDeviceOfWindow(WindowRef window);
GDHandle GetDeviceForRect(const Rect& rect);
void PositionRectInArea(const Rect& area, Rect& rect, Fixed horizontalRatio, Fixed verticalRatio);
