// Carbon events: event time, the event loop's timers and the handler tables of event targets.
// Handlers are installed and removed; dispatching events to them comes with the event loop.
#pragma once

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
