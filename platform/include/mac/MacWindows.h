// The Window Manager: windows of a class and attributes in one front-to-back list with ranks,
// their regions, ports over one pixel store, update regions, properties, groups and custom window
// definitions reached through toolbox object classes.
#pragma once

#include "mac/Appearance.h"
#include "mac/CarbonEvents.h"
#include "mac/CoreFoundation.h"
#include "mac/HIGeometry.h"
#include "mac/QuickDraw.h"

typedef struct OpaqueWindowPtr* WindowRef;
typedef WindowRef WindowPtr;
typedef struct OpaqueWindowGroupRef* WindowGroupRef;
typedef struct OpaqueControlRef* ControlRef;

typedef UInt32 WindowClass;
typedef UInt32 WindowAttributes;
typedef UInt32 WindowGroupAttributes;
typedef UInt16 WindowRegionCode;
typedef UInt32 PropertyCreator;
typedef UInt32 PropertyTag;
typedef UInt16 WindowPartCode;

inline constexpr OSStatus errInvalidWindowRef = -5600;
inline constexpr OSStatus errWindowPropertyNotFound = -5604;
inline constexpr OSStatus errWindowRegionCodeInvalid = -30593;
inline constexpr OSStatus errWindowDoesNotHaveProxy = -5606;
inline constexpr OSStatus errWindowNotFound = -5610;
inline constexpr OSStatus errUnrecognizedWindowClass = -5615;
inline constexpr OSStatus errWindowBoundsUnavailable = -30580;

inline constexpr WindowClass kAlertWindowClass = 1;
inline constexpr WindowClass kMovableAlertWindowClass = 2;
inline constexpr WindowClass kModalWindowClass = 3;
inline constexpr WindowClass kMovableModalWindowClass = 4;
inline constexpr WindowClass kFloatingWindowClass = 5;
inline constexpr WindowClass kDocumentWindowClass = 6;
inline constexpr WindowClass kUtilityWindowClass = 8;
inline constexpr WindowClass kHelpWindowClass = 10;
inline constexpr WindowClass kSheetWindowClass = 11;
inline constexpr WindowClass kToolbarWindowClass = 12;
inline constexpr WindowClass kPlainWindowClass = 13;
inline constexpr WindowClass kAllWindowClasses = 0xFFFFFFFF;

inline constexpr WindowAttributes kWindowNoAttributes = 0;
inline constexpr WindowAttributes kWindowCloseBoxAttribute = 1;
inline constexpr WindowAttributes kWindowHorizontalZoomAttribute = 2;
inline constexpr WindowAttributes kWindowVerticalZoomAttribute = 4;
inline constexpr WindowAttributes kWindowFullZoomAttribute = 6;
inline constexpr WindowAttributes kWindowCollapseBoxAttribute = 8;
inline constexpr WindowAttributes kWindowResizableAttribute = 16;
inline constexpr WindowAttributes kWindowSideTitlebarAttribute = 32;
inline constexpr WindowAttributes kWindowStandardHandlerAttribute = 0x2000000;
inline constexpr WindowAttributes kWindowHideOnFullScreenAttribute = 0x4000000;

inline constexpr WindowRegionCode kWindowTitleBarRgn = 0;
inline constexpr WindowRegionCode kWindowTitleTextRgn = 1;
inline constexpr WindowRegionCode kWindowCloseBoxRgn = 2;
inline constexpr WindowRegionCode kWindowZoomBoxRgn = 3;
inline constexpr WindowRegionCode kWindowDragRgn = 5;
inline constexpr WindowRegionCode kWindowGrowRgn = 6;
inline constexpr WindowRegionCode kWindowCollapseBoxRgn = 7;
inline constexpr WindowRegionCode kWindowStructureRgn = 32;
inline constexpr WindowRegionCode kWindowContentRgn = 33;
inline constexpr WindowRegionCode kWindowUpdateRgn = 34;
inline constexpr WindowRegionCode kWindowGlobalPortRgn = 40;

inline constexpr WindowGroupAttributes kWindowGroupAttrMoveTogether = 2;

// Custom definitions: kind 1 names a toolbox object class.
inline constexpr UInt32 kWindowDefObjectClass = 1;
struct WindowDefSpec {
  UInt32 defType;
  void* classRef;  // a ToolboxObjectClassRef
};

// Parts of FindWindow.
inline constexpr WindowPartCode inDesk = 0;
inline constexpr WindowPartCode inMenuBar = 1;
inline constexpr WindowPartCode inContent = 3;
inline constexpr WindowPartCode inDrag = 4;
inline constexpr WindowPartCode inGrow = 5;
inline constexpr WindowPartCode inGoAway = 6;
inline constexpr WindowPartCode inZoomIn = 7;
inline constexpr WindowPartCode inZoomOut = 8;
inline constexpr WindowPartCode inCollapseBox = 11;
inline constexpr WindowPartCode inStructure = 15;

// Creation: invisible, at the front of the window's rank; an unknown class gives paramErr. A
// custom window fails without its class. Attribute 0x2000000 installs the standard handler.
// CreateNewWindow can be made to fail (memFullErr by default), leaving outWindow untouched.
OSStatus CreateNewWindow(WindowClass windowClass, WindowAttributes attributes,
                         const Rect* contentBounds, WindowRef* outWindow);
OSStatus CreateCustomWindow(const WindowDefSpec* def, WindowClass windowClass,
                            WindowAttributes attributes, const Rect* contentBounds,
                            WindowRef* outWindow);
void DisposeWindow(WindowRef window);
// True only for a live window; any other reference (null, disposed, foreign) answers false without
// a report and is never read.
Boolean IsValidWindowPtr(WindowRef possibleWindow);
OSStatus CreateRootControl(WindowRef inWindow, ControlRef* outControl);
OSStatus GetRootControl(WindowRef inWindow, ControlRef* outControl);

// Class, kind, attributes, title and reference constant.
OSStatus GetWindowClass(WindowRef inWindow, WindowClass* outClass);
OSStatus GetWindowAttributes(WindowRef window, WindowAttributes* outAttributes);
OSStatus ChangeWindowAttributes(WindowRef window, WindowAttributes setTheseAttributes,
                                WindowAttributes clearTheseAttributes);
void SetWindowKind(WindowRef window, SInt16 kind);
SInt16 GetWindowKind(WindowRef window);
void SetWRefCon(WindowRef window, SRefCon data);
SRefCon GetWRefCon(WindowRef window);
OSStatus SetWindowTitleWithCFString(WindowRef inWindow, CFStringRef inString);
OSStatus CopyWindowTitleAsCFString(WindowRef inWindow, CFStringRef* outString);
// The title as a length-prefixed string in the system encoding.
void SetWTitle(WindowRef window, ConstStr255Param title);

// Order. BringToFront and SelectWindow go just behind the last window of a higher rank;
// SendBehind puts the window right after another without rank checks (null: to the back).
WindowRef GetWindowList();
WindowRef GetNextWindow(WindowRef window);
WindowRef FrontWindow();
WindowRef FrontNonFloatingWindow();
WindowRef GetFrontWindowOfClass(WindowClass inWindowClass, Boolean mustBeVisible);
// The first window of the class behind the given one (kAllWindowClasses: of any class); null at
// the end of the list.
WindowRef GetNextWindowOfClass(WindowRef inWindow, WindowClass inWindowClass,
                               Boolean mustBeVisible);
void BringToFront(WindowRef window);
void SendBehind(WindowRef window, WindowRef behindWindow);
void SelectWindow(WindowRef window);

// Visibility, hilite and activation. Show and hide invalidate what they uncover; ShowHide changes
// visibility only. A window hidden with its floating layer keeps a latent flag.
void ShowWindow(WindowRef window);
void HideWindow(WindowRef window);
void ShowHide(WindowRef window, Boolean showFlag);
Boolean IsWindowVisible(WindowRef window);
typedef UInt32 WindowLatentVisibility;
Boolean IsWindowLatentVisible(WindowRef inWindow, WindowLatentVisibility* outLatentVisible);
void HiliteWindow(WindowRef window, Boolean fHilite);
Boolean IsWindowHilited(WindowRef window);
OSStatus ActivateWindow(WindowRef inWindow, Boolean inActivate);
Boolean IsWindowActive(WindowRef inWindow);

// Geometry, in global coordinates unless the name says port.
void MoveWindow(WindowRef window, short hGlobal, short vGlobal, Boolean front);
void SizeWindow(WindowRef window, short w, short h, Boolean fUpdate);
OSStatus GetWindowBounds(WindowRef window, WindowRegionCode regionCode, Rect* globalBounds);
// A change of the content bounds sends 'wind' 27 with 'attr' 4 (size changed) and 8 (moved).
OSStatus SetWindowBounds(WindowRef window, WindowRegionCode regionCode, const Rect* globalBounds);
OSStatus GetWindowRegion(WindowRef window, WindowRegionCode inRegionCode, RgnHandle ioWinRgn);
Rect* GetWindowPortBounds(WindowRef window, Rect* bounds);
// Custom frames are asked for their regions again.
OSStatus ReshapeCustomWindow(WindowRef window);

// Ports: the content port and, over the same pixel store, the structure port.
CGrafPtr GetWindowPort(WindowRef window);
// A custom definition's structure port is in global coordinates (its bounds are the structure's
// global rectangle); a standard window's starts at (0, 0).
CGrafPtr GetWindowStructurePort(WindowRef inWindow);
void SetPortWindowPort(WindowRef window);
WindowRef GetWindowFromPort(CGrafPtr port);

// Updates. Invalidation only marks the update region; exposure also erases with the window's
// theme background. Updates are coalesced per window.
OSStatus InvalWindowRect(WindowRef window, const Rect* bounds);
OSStatus InvalWindowRgn(WindowRef window, RgnHandle region);
OSStatus ValidWindowRect(WindowRef window, const Rect* bounds);
OSStatus ValidWindowRgn(WindowRef window, RgnHandle region);
void BeginUpdate(WindowRef window);
// The window's frame is drawn again where the global region crosses it, and the part of its
// uncovered content inside the region is erased and added to the update region. An invisible
// window paints nothing.
void PaintOne(WindowRef window, RgnHandle clobberedRgn);
// The grow icon of a document window in its content port, as the current clip of that port lets
// it: the two scroll-bar borders, 16 px in from the right and bottom edges of the port bounds, and
// the 15 x 15 box in their corner, which shows its grow mark only while the window is hilited.
void DrawGrowIcon(WindowRef window);
void EndUpdate(WindowRef window);
OSStatus SetThemeWindowBackground(WindowRef inWindow, ThemeBrush inBrush, Boolean inUpdate);

// Properties of any size.
OSStatus SetWindowProperty(WindowRef window, PropertyCreator propertyCreator,
                           PropertyTag propertyTag, UInt32 propertySize,
                           const void* propertyBuffer);
OSStatus GetWindowProperty(WindowRef window, PropertyCreator propertyCreator,
                           PropertyTag propertyTag, UInt32 bufferSize, UInt32* actualSize,
                           void* propertyBuffer);
OSStatus GetWindowPropertySize(WindowRef window, PropertyCreator creator, PropertyTag tag,
                               UInt32* size);
OSStatus RemoveWindowProperty(WindowRef window, PropertyCreator propertyCreator,
                              PropertyTag propertyTag);

// Groups. Members of a group with attribute 2 move together.
OSStatus CreateWindowGroup(WindowGroupAttributes inAttributes, WindowGroupRef* outGroup);
OSStatus ReleaseWindowGroup(WindowGroupRef inGroup);
OSStatus SetWindowGroup(WindowRef inWindow, WindowGroupRef inNewGroup);
WindowGroupRef GetWindowGroup(WindowRef inWindow);

// The default and cancel buttons; null clears. The default button gets the push button's default
// tag, so it draws its ring, and a button replaced as default loses it. The standard handler
// presses the default button for Return and Enter and the cancel button for Escape and
// Command-period when the button is visible and active: the pressed look is drawn and taken back
// at once, then 'cntl' 1 (part kControlButtonPart) goes out from the button, and the key is
// consumed. It reads the keys from the 'text' 2 events that reach it.
OSStatus SetWindowDefaultButton(WindowRef inWindow, ControlRef inControl);
OSStatus SetWindowCancelButton(WindowRef inWindow, ControlRef inControl);
OSStatus GetWindowDefaultButton(WindowRef inWindow, ControlRef* outControl);
OSStatus GetWindowCancelButton(WindowRef inWindow, ControlRef* outControl);

// The content sizes the user may resize the window to: 64 x 64 up to 32767 x 32767 for a new
// window. A null limit is left as it was.
OSStatus SetWindowResizeLimits(WindowRef inWindow, const HISize* inMinLimits,
                               const HISize* inMaxLimits);
OSStatus GetWindowResizeLimits(WindowRef inWindow, HISize* outMinLimits, HISize* outMaxLimits);

// Events reach a window through its target.
EventTargetRef GetWindowEventTarget(WindowRef inWindow);

// The device's rectangle; on the main screen without the menu bar and the dock band.
OSStatus GetAvailableWindowPositioningBounds(GDHandle inDevice, Rect* outAvailableRect);

// The part of the front-most window under a global point, or inDesk / inMenuBar; custom windows
// are asked with their hit test.
WindowPartCode FindWindow(Point thePoint, WindowRef* window);

// Frame tracking loops over the script's mouse. DragWindow sends 'wind' 26 on each move (handlers
// may rewrite 'crct'), and 27 then 52 at the end when the window moved; the limit rectangle null
// or empty means the gray region. The standard handler's resize keeps the window's resize limits.
void DragWindow(WindowRef window, Point startPt, const Rect* boundsRect);
// Highlight while the mouse is inside; true on a release inside.
Boolean TrackGoAway(WindowRef window, Point thePt);
Boolean TrackBox(WindowRef window, Point thePt, WindowPartCode part);
// (height << 16) | width within the limits {top min height, left min width, bottom max height,
// right max width}, or 0 when the size did not change.
long GrowWindow(WindowRef window, Point startPt, const Rect* bounds);
OSStatus SetUserFocusWindow(WindowRef inWindow);
WindowRef GetUserFocusWindow();

// Clips the current port to the part of the window's content that no visible window in front of
// it covers, in the port's local coordinates; a window that is not live leaves the clip alone.
void ClipAbove(WindowRef window);
