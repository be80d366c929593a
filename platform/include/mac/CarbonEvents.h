// Carbon events: event time, the event loop's timers, events with typed parameters, and the handler
// stacks of event targets. An event sent to a target runs its handlers newest first, then the
// class handler, then the standard handler, then the containing target.
#pragma once

#include "mac/CoreFoundation.h"
#include "mac/MacTypes.h"

typedef unsigned long ItemCount;
typedef double EventTime;
typedef EventTime EventTimeout;
typedef EventTime EventTimerInterval;

inline constexpr EventTime kEventDurationSecond = 1.0;
inline constexpr EventTime kEventDurationMillisecond = kEventDurationSecond / 1000;
inline constexpr EventTime kEventDurationMicrosecond = kEventDurationSecond / 1000000;
inline constexpr EventTime kEventDurationNoWait = 0.0;
inline constexpr EventTime kEventDurationForever = -1.0;

inline constexpr OSStatus eventNotHandledErr = -9874;

typedef struct OpaqueEventRef* EventRef;
typedef struct OpaqueEventLoopRef* EventLoopRef;
typedef struct OpaqueEventLoopTimerRef* EventLoopTimerRef;
typedef struct OpaqueEventLoopTimerUPP* EventLoopTimerUPP;
typedef struct OpaqueEventTargetRef* EventTargetRef;
typedef struct OpaqueEventHandlerRef* EventHandlerRef;
typedef struct OpaqueEventHandlerCallRef* EventHandlerCallRef;
typedef struct OpaqueEventHandlerUPP* EventHandlerUPP;

struct EventTypeSpec {
  OSType eventClass;
  UInt32 eventKind;
};

// Seconds since the clock's start, from its integer microseconds.
EventTime GetCurrentEventTime();
// A polling call: answers, then one tick passes.
UInt32 GetCurrentKeyModifiers();

EventLoopRef GetMainEventLoop();
EventLoopRef GetCurrentEventLoop();

// Procedures are records that outlive the world, as system code makes some once. A null routine
// is misuse and gives null; disposing null does nothing.
typedef void (*EventLoopTimerProcPtr)(EventLoopTimerRef inTimer, void* inUserData);
EventLoopTimerUPP NewEventLoopTimerUPP(EventLoopTimerProcPtr userRoutine);
void DisposeEventLoopTimerUPP(EventLoopTimerUPP userUPP);

// A timer fires first after inFireDelay and then every inInterval; an interval of 0 or
// kEventDurationForever fires once, and a delay of kEventDurationForever never. Timers fire only
// while the loop runs.
OSStatus InstallEventLoopTimer(EventLoopRef inEventLoop, EventTimerInterval inFireDelay,
                               EventTimerInterval inInterval, EventLoopTimerUPP inTimerProc,
                               void* inTimerData, EventLoopTimerRef* outTimer);
OSStatus RemoveEventLoopTimer(EventLoopTimerRef inTimer);
// Next firing after inNextFire from now; the interval counts from there.
OSStatus SetEventLoopTimerNextFireTime(EventLoopTimerRef inTimer, EventTimerInterval inNextFire);

typedef OSStatus (*EventHandlerProcPtr)(EventHandlerCallRef inHandlerCallRef, EventRef inEvent,
                                        void* inUserData);
EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr userRoutine);
void DisposeEventHandlerUPP(EventHandlerUPP userUPP);

EventTargetRef GetApplicationEventTarget();
// The newest handler of a target comes first. outRef may be null.
OSStatus InstallEventHandler(EventTargetRef inTarget, EventHandlerUPP inHandler,
                             ItemCount inNumTypes, const EventTypeSpec* inList, void* inUserData,
                             EventHandlerRef* outRef);
OSStatus RemoveEventHandler(EventHandlerRef inHandlerRef);

typedef UInt32 EventParamName;
typedef UInt32 EventParamType;
typedef UInt32 EventAttributes;
typedef struct OpaqueToolboxObjectClassRef* ToolboxObjectClassRef;

inline constexpr OSStatus eventInternalErr = -9868;
inline constexpr OSStatus eventParameterNotFoundErr = -9870;
inline constexpr OSStatus errAECoercionFail = -1700;

inline constexpr EventAttributes kEventAttributeNone = 0;

// Parameter names and types the system reads and writes.
inline constexpr EventParamName kEventParamDirectObject = FourCC("----");
inline constexpr EventParamName kEventParamMouseLocation = FourCC("mloc");
inline constexpr EventParamName kEventParamKeyModifiers = FourCC("kmod");
inline constexpr EventParamName kEventParamClickCount = FourCC("ccnt");
inline constexpr EventParamName kEventParamAttributes = FourCC("attr");
inline constexpr EventParamName kEventParamOriginalBounds = FourCC("orct");
inline constexpr EventParamName kEventParamCurrentBounds = FourCC("crct");
inline constexpr EventParamName kEventParamWindowRegionCode = FourCC("wshp");
inline constexpr EventParamName kEventParamRgnHandle = FourCC("rgnh");
inline constexpr EventParamName kEventParamWindowDefPart = FourCC("wdpc");
inline constexpr EventParamName kEventParamWindowFeatures = FourCC("wftr");
inline constexpr EventParamName kEventParamClickActivation = FourCC("clac");
inline constexpr EventParamType typeWindowRef = FourCC("wind");
inline constexpr EventParamType typeQDPoint = FourCC("QDpt");
inline constexpr EventParamType typeHIPoint = FourCC("hipt");
inline constexpr EventParamType typeQDRectangle = FourCC("qdrt");
inline constexpr EventParamType typeQDRgnHandle = FourCC("rgnh");
inline constexpr EventParamType typeUInt32 = FourCC("magn");
inline constexpr EventParamType typeSInt32 = FourCC("long");
inline constexpr EventParamType typeSInt16 = FourCC("shor");
inline constexpr EventParamType typeWindowRegionCode = FourCC("wshp");
inline constexpr EventParamType typeWindowDefPartCode = FourCC("wdpt");
inline constexpr EventParamType typeClickActivationResult = FourCC("clac");
inline constexpr EventParamType typeEventRef = FourCC("evrf");
inline constexpr EventParamType typeChar = FourCC("TEXT");
inline constexpr EventParamType typeBoolean = FourCC("bool");  // one byte
// Parameters of these types hold a reference to a CF object (null holds none): setting one
// retains the object, replacing the parameter or the event going releases it. GetEventParameter
// hands the reference back unretained.
inline constexpr EventParamType typeCFStringRef = FourCC("cfst");
inline constexpr EventParamType typeCFMutableArrayRef = FourCC("cfma");
inline constexpr EventParamType typeCFTypeRef = FourCC("cfty");

inline constexpr OSType kEventClassMouse = FourCC("mous");
inline constexpr OSType kEventClassKeyboard = FourCC("keyb");
inline constexpr OSType kEventClassTextInput = FourCC("text");
inline constexpr OSType kEventClassApplication = FourCC("appl");
inline constexpr OSType kEventClassWindow = FourCC("wind");
inline constexpr OSType kEventClassControl = FourCC("cntl");
inline constexpr OSType kEventClassCommand = FourCC("cmds");
inline constexpr OSType kEventClassAccessibility = FourCC("acce");

// Window events the system sends and answers.
inline constexpr UInt32 kEventWindowUpdate = 1;
inline constexpr UInt32 kEventWindowDrawContent = 2;
inline constexpr UInt32 kEventWindowActivated = 5;
inline constexpr UInt32 kEventWindowDeactivated = 6;
inline constexpr UInt32 kEventWindowGetClickActivation = 7;
inline constexpr UInt32 kEventWindowBoundsChanging = 26;
inline constexpr UInt32 kEventWindowBoundsChanged = 27;
inline constexpr UInt32 kEventWindowClickDragRgn = 32;
inline constexpr UInt32 kEventWindowClickResizeRgn = 33;
inline constexpr UInt32 kEventWindowClickContentRgn = 37;
inline constexpr UInt32 kEventWindowCursorChange = 40;
inline constexpr UInt32 kEventWindowClickStructureRgn = 42;
inline constexpr UInt32 kEventWindowDragCompleted = 52;
inline constexpr UInt32 kEventWindowClose = 72;
inline constexpr UInt32 kEventWindowZoom = 75;
inline constexpr UInt32 kEventWindowFocusAcquired = 200;
inline constexpr UInt32 kEventWindowFocusRelinquish = 201;
inline constexpr UInt32 kEventWindowDrawFrame = 1000;
inline constexpr UInt32 kEventWindowDrawPart = 1001;
inline constexpr UInt32 kEventWindowGetRegion = 1002;
inline constexpr UInt32 kEventWindowHitTest = 1003;
inline constexpr UInt32 kEventWindowInit = 1004;
inline constexpr UInt32 kEventWindowDispose = 1005;

// 40 cursor change: 'mloc' (global) and 'kmod', sent to a visible window for each mouse-moved
// event over its content, before the move itself is dispatched; nothing answers it by default.
// 52 drag completed: sent once a user drag (DragWindow) that moved the window ends, after 27.

// Accessibility requests, answered along the chain of the control they are sent to. By default a
// control answers for itself (see mac/Accessibility.h): 21 appends "AXRole",
// "AXRoleDescription" and "AXEnabled" to the 'atns' array; 22 answers those names in 'atvl' (the
// role by kind: push and bevel buttons "AXButton", check boxes "AXCheckBox", radio buttons
// "AXRadioButton", static text "AXStaticText", group boxes "AXGroup", scroll bars "AXScrollBar",
// little arrows "AXIncrementor", progress bars "AXProgressIndicator", user panes and the rest
// "AXUnknown"); 24 answers false in 'atst' for them; and 22, 23 and 24 answer
// kAXErrorAttributeUnsupported for other names, as 23 does for every name. 1 and 2 are left to
// handlers.
inline constexpr UInt32 kEventAccessibleGetChildAtPoint = 1;
inline constexpr UInt32 kEventAccessibleGetFocusedChild = 2;
inline constexpr UInt32 kEventAccessibleGetAllAttributeNames = 21;
inline constexpr UInt32 kEventAccessibleGetNamedAttribute = 22;
inline constexpr UInt32 kEventAccessibleSetNamedAttribute = 23;
inline constexpr UInt32 kEventAccessibleIsNamedAttributeSettable = 24;
inline constexpr EventParamName kEventParamAccessibleAttributeNames = FourCC("atns");
inline constexpr EventParamName kEventParamAccessibleAttributeName = FourCC("atnm");
inline constexpr EventParamName kEventParamAccessibleAttributeValue = FourCC("atvl");
inline constexpr EventParamName kEventParamAccessibleAttributeSettable = FourCC("atst");

// Events: reference-counted, with typed parameters. Any event takes new parameters.
OSStatus CreateEvent(CFAllocatorRef inAllocator, UInt32 inClassID, UInt32 kind, EventTime when,
                     EventAttributes flags, EventRef* outEvent);
EventRef RetainEvent(EventRef inEvent);
void ReleaseEvent(EventRef inEvent);
UInt32 GetEventClass(EventRef inEvent);
UInt32 GetEventKind(EventRef inEvent);
EventTime GetEventTime(EventRef inEvent);
OSStatus SetEventParameter(EventRef inEvent, EventParamName inName, EventParamType inType,
                           UInt32 inSize, const void* inDataPtr);
// A missing parameter gives -9870; only QDPoint and HIPoint, and SInt32, UInt32 and SInt16,
// convert; any other mismatch gives -1700. A null buffer reports the size; a short one gets the
// first bytes.
OSStatus GetEventParameter(EventRef inEvent, EventParamName inName, EventParamType inDesiredType,
                           EventParamType* outActualType, UInt32 inBufferSize,
                           UInt32* outActualSize, void* outData);

// Dispatch. The result is the first answer other than eventNotHandledErr, or eventNotHandledErr.
OSStatus SendEventToEventTarget(EventRef inEvent, EventTargetRef inTarget);
// Continues with the older handlers of the same target, then the class handler, the standard
// handler and the containing target.
OSStatus CallNextEventHandler(EventHandlerCallRef inCallRef, EventRef inEvent);
// Installing the standard handler twice is harmless.
OSStatus InstallStandardEventHandler(EventTargetRef inTarget);
EventTargetRef GetEventHandlerCallTarget(EventHandlerCallRef inCallRef);

// Toolbox object classes: class handlers of custom window definitions.
OSStatus RegisterToolboxObjectClass(CFStringRef inClassID, ToolboxObjectClassRef inBaseClass,
                                    ItemCount inNumEvents, const EventTypeSpec* inEventList,
                                    EventHandlerUPP inEventHandler, void* inEventHandlerData,
                                    ToolboxObjectClassRef* outClassRef);
OSStatus UnregisterToolboxObjectClass(ToolboxObjectClassRef inClassRef);

// The event queue and the loops that pull from it. Input comes from the test's script; a loop
// whose script is exhausted fails the test instead of waiting (see sim/Events.h).
inline constexpr OSStatus eventLoopTimedOutErr = -9875;
inline constexpr OSStatus eventLoopQuitErr = -9876;

inline constexpr UInt32 kEventRawKeyDown = 1;
inline constexpr UInt32 kEventRawKeyRepeat = 2;
inline constexpr UInt32 kEventRawKeyUp = 3;
inline constexpr UInt32 kEventRawKeyModifiersChanged = 4;
inline constexpr UInt32 kEventMouseDown = 1;
inline constexpr UInt32 kEventMouseUp = 2;
inline constexpr UInt32 kEventMouseMoved = 5;
inline constexpr UInt32 kEventMouseDragged = 6;
inline constexpr UInt32 kEventMouseEntered = 8;
inline constexpr UInt32 kEventMouseExited = 9;
inline constexpr UInt32 kEventTextInputUpdateActiveInputArea = 1;
inline constexpr UInt32 kEventTextInputUnicodeForKeyEvent = 2;
inline constexpr UInt32 kEventAppActivated = 1;
inline constexpr UInt32 kEventAppDeactivated = 2;
inline constexpr UInt32 kEventCommandProcess = 1;
inline constexpr UInt32 kEventCommandUpdateStatus = 2;

// The direct object of 'cmds' events ('hcmd'). Its size is sizeof(HICommand): the menu reference
// is pointer-sized.
inline constexpr EventParamType typeHICommand = FourCC("hcmd");
struct HICommand {
  UInt32 attributes;
  UInt32 commandID;
  struct {
    struct OpaqueMenuRef* menuRef;
    UInt16 menuItemIndex;
  } menu;
};
inline constexpr UInt32 kHICommandFromMenu = 1;

inline constexpr EventParamName kEventParamKeyCode = FourCC("kcod");
inline constexpr EventParamName kEventParamKeyMacCharCodes = FourCC("kchr");
inline constexpr EventParamName kEventParamKeyboardType = FourCC("kbdt");
inline constexpr EventParamName kEventParamTextInputSendKeyboardEvent = FourCC("tske");
inline constexpr EventParamName kEventParamTextInputSendText = FourCC("tstx");
// 'text' 1: how many units of the inline text are confirmed (SInt32, 'long').
inline constexpr EventParamName kEventParamTextInputSendFixLen = FourCC("tsfx");
inline constexpr EventParamName kEventParamWindowMouseLocation = FourCC("wmou");
inline constexpr EventParamName kEventParamMouseButton = FourCC("mbtn");
inline constexpr EventParamType typeUnicodeText = FourCC("utxt");
inline constexpr EventParamType typeMouseButton = FourCC("mbtn");

// Pulls the first queued event of the listed kinds (null list: any), waiting up to inTimeout on
// the virtual clock while timers fire; eventLoopTimedOutErr when none came, eventLoopQuitErr after
// QuitEventLoop. With inPullEvent the event leaves the queue and the caller releases it.
OSStatus ReceiveNextEvent(ItemCount inNumTypes, const EventTypeSpec* inList, EventTimeout inTimeout,
                          Boolean inPullEvent, EventRef* outEvent);
// The queue's dispatcher target: sends an event to the window under the mouse (mouse events), the
// user-focus window (keyboard and text events), or the application.
EventTargetRef GetEventDispatcherTarget();
OSStatus PostEventToQueue(void* inQueue, EventRef inEvent, SInt16 inPriority);
void* GetMainEventQueue();
OSStatus QuitEventLoop(EventLoopRef inEventLoop);
// Runs the application's loop until QuitApplicationEventLoop.
void RunApplicationEventLoop();
void QuitApplicationEventLoop();
// Dispatches until QuitAppModalLoopForWindow names this window; runs nest.
OSStatus RunAppModalLoopForWindow(struct OpaqueWindowPtr* inWindow);
OSStatus QuitAppModalLoopForWindow(struct OpaqueWindowPtr* inWindow);
// While a state is open, clicks in other non-floating windows are dropped, logged and beeped.
OSStatus BeginAppModalStateForWindow(struct OpaqueWindowPtr* inWindow);
OSStatus EndAppModalStateForWindow(struct OpaqueWindowPtr* inWindow);
UInt32 GetCurrentEventKeyModifiers();
UInt32 GetCurrentEventButtonState();
