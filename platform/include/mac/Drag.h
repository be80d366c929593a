// The Drag Manager: a drag carries window items with their flavors, tracks the scripted mouse
// through an input procedure that may move it, and tells tracking handlers about the windows it
// passes over. TrackDrag logs the outline (sim::Drags).
#pragma once

#include "mac/Events.h"
#include "mac/MacErrors.h"
#include "mac/MacTypes.h"
#include "mac/MacWindows.h"
#include "mac/QuickDraw.h"

typedef struct OpaqueDragRef* DragRef;
// An item's reference; the system puts a WindowRef in it, so it is pointer-sized.
typedef uintptr_t DragItemRef;
typedef OSType FlavorType;

typedef UInt32 FlavorFlags;
inline constexpr FlavorFlags flavorSenderOnly = 0x00000001;
inline constexpr FlavorFlags flavorNotSaved = 0x00000004;

typedef UInt32 DragAttributes;
inline constexpr DragAttributes kDragHasLeftSenderWindow = 0x00000001;
inline constexpr DragAttributes kDragInsideSenderApplication = 0x00000002;
inline constexpr DragAttributes kDragInsideSenderWindow = 0x00000004;

typedef UInt32 DragBehaviors;
inline constexpr DragBehaviors kDragBehaviorNone = 0;
inline constexpr DragBehaviors kDragBehaviorZoomBackAnimation = 0x00000001;

typedef SInt16 DragTrackingMessage;
inline constexpr DragTrackingMessage kDragTrackingEnterHandler = 1;
inline constexpr DragTrackingMessage kDragTrackingEnterWindow = 2;
inline constexpr DragTrackingMessage kDragTrackingInWindow = 3;
inline constexpr DragTrackingMessage kDragTrackingLeaveWindow = 4;
inline constexpr DragTrackingMessage kDragTrackingLeaveHandler = 5;

inline constexpr OSErr badDragRefErr = -1850;
inline constexpr OSErr badDragItemErr = -1851;
inline constexpr OSErr badDragFlavorErr = -1852;
inline constexpr OSErr duplicateFlavorErr = -1853;
inline constexpr OSErr duplicateHandlerErr = -1855;
inline constexpr OSErr handlerNotFoundErr = -1856;
inline constexpr OSErr dragNotAcceptedErr = -1857;

// Called on each move of a tracked drag with the mouse, which it may change; the changed point
// becomes the pinned mouse.
typedef OSErr (*DragInputProcPtr)(Point* mouse, SInt16* modifiers, void* dragInputRefCon,
                                  DragRef theDrag);
typedef struct OpaqueDragInputUPP* DragInputUPP;
DragInputUPP NewDragInputUPP(DragInputProcPtr userRoutine);
void DisposeDragInputUPP(DragInputUPP userUPP);

// Told when a drag enters or leaves the handler, and enters, is in, or leaves a window.
typedef OSErr (*DragTrackingHandlerProcPtr)(DragTrackingMessage message, WindowRef theWindow,
                                            void* handlerRefCon, DragRef theDrag);
typedef struct OpaqueDragTrackingHandlerUPP* DragTrackingHandlerUPP;
DragTrackingHandlerUPP NewDragTrackingHandlerUPP(DragTrackingHandlerProcPtr userRoutine);
void DisposeDragTrackingHandlerUPP(DragTrackingHandlerUPP userUPP);

// A new empty drag; can be made to fail.
OSErr NewDrag(DragRef* theDrag);
OSErr DisposeDrag(DragRef theDrag);
// Adds the flavor to the item, making the item at its first flavor; can be made to fail.
OSErr AddDragItemFlavor(DragRef theDrag, DragItemRef theItemRef, FlavorType theType,
                        const void* dataPtr, Size dataSize, FlavorFlags theFlags);
// The item's bounds in global coordinates; badDragItemErr for an item the drag does not have.
OSErr SetDragItemBounds(DragRef theDrag, DragItemRef theItemRef, const Rect* itemBounds);
OSErr SetDragInputProc(DragRef theDrag, DragInputUPP inputProc, void* dragInputRefCon);
// Optional: null where the platform lacks it (sim::SetAvailable).
extern OSErr (*ChangeDragBehaviors)(DragRef inDrag, DragBehaviors inBehaviorsToSet,
                                    DragBehaviors inBehaviorsToClear);

// A handler for one window, or for all windows when theWindow is null; can be made to fail.
OSErr InstallTrackingHandler(DragTrackingHandlerUPP trackingHandler, WindowRef theWindow,
                             void* handlerRefCon);
OSErr RemoveTrackingHandler(DragTrackingHandlerUPP trackingHandler, WindowRef theWindow);

// Logs the outline, then follows the scripted mouse until the button is released (noErr) or
// Escape is pressed (userCanceledErr); can be made to fail (dragNotAcceptedErr, for one).
OSErr TrackDrag(DragRef theDrag, const EventRecord* theEvent, RgnHandle theRegion);
// The mouse as the user moves it and as the input procedure pinned it, both global.
OSErr GetDragMouse(DragRef theDrag, Point* mouse, Point* globalPinnedMouse);
OSErr GetDragAttributes(DragRef theDrag, DragAttributes* flags);

// True once the mouse is more than 3 px from the start with the button held; false at mouse-up.
Boolean WaitMouseMoved(Point initialGlobalMouse);
