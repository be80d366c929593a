// Classic events: the tick clock, the key map, the mouse and event records over the one queue.
#pragma once

#include <cstdint>

#include "mac/CarbonEvents.h"
#include "mac/MacTypes.h"
#include "mac/QuickDraw.h"
#include "mac/Sound.h"

typedef UInt16 EventKind;
typedef UInt16 EventMask;
typedef UInt16 EventModifiers;

// The host's C headers declare `struct EventRecord;`. message carries a pointer (a WindowRef for
// update and activate events), so it is pointer-sized.
struct EventRecord {
  UInt16 what;
  uintptr_t message;
  UInt32 when;
  Point where;
  UInt16 modifiers;
};

inline constexpr EventKind nullEvent = 0;
inline constexpr EventKind mouseDown = 1;
inline constexpr EventKind mouseUp = 2;
inline constexpr EventKind keyDown = 3;
inline constexpr EventKind keyUp = 4;
inline constexpr EventKind autoKey = 5;
inline constexpr EventKind updateEvt = 6;
inline constexpr EventKind activateEvt = 8;
inline constexpr EventKind osEvt = 15;
inline constexpr EventKind kHighLevelEvent = 23;

inline constexpr EventMask mDownMask = 1 << mouseDown;
inline constexpr EventMask mUpMask = 1 << mouseUp;
inline constexpr EventMask keyDownMask = 1 << keyDown;
inline constexpr EventMask keyUpMask = 1 << keyUp;
inline constexpr EventMask autoKeyMask = 1 << autoKey;
inline constexpr EventMask updateMask = 1 << updateEvt;
inline constexpr EventMask activMask = 1 << activateEvt;
inline constexpr EventMask highLevelEventMask = 1 << 10;
inline constexpr EventMask osMask = 1 << osEvt;
inline constexpr EventMask everyEvent = 0xFFFF;

inline constexpr EventModifiers activeFlag = 0x1;
inline constexpr EventModifiers btnState = 0x80;
inline constexpr EventModifiers cmdKey = 0x100;
inline constexpr EventModifiers shiftKey = 0x200;
inline constexpr EventModifiers alphaLock = 0x400;
inline constexpr EventModifiers optionKey = 0x800;
inline constexpr EventModifiers controlKey = 0x1000;

// A 64-bit count in the host's byte order.
struct UnsignedWide {
  UInt32 lo;
  UInt32 hi;
};

// Key k is bit k & 7 of byte k >> 3.
typedef UInt32 KeyMap[4];

// Ticks of 1/60 s since the clock's start at config.startMicros, wrapping at 2^32.
UInt32 TickCount();
void Microseconds(UnsignedWide* microTickCount);
// A polling call: answers, then one tick passes.
void GetKeys(KeyMap theKeys);
// Never waits: with nothing queued all keys are released, the record is a null event and one
// tick passes.
Boolean GetNextEvent(EventMask eventMask, EventRecord* theEvent);

inline constexpr EventMask kEveryEventButHighLevel = 0xFBFF;

// The first queued event the mask allows, or after sleep ticks a null record and false.
Boolean WaitNextEvent(EventMask eventMask, EventRecord* theEvent, UInt32 sleep, RgnHandle mouseRgn);
// Queues the Carbon event matching a classic record with the mouse, modifiers and time of now;
// logged, and can be made to fail.
OSErr PostEvent(EventKind eventNum, uintptr_t eventMsg);
// The record of a Carbon event: false for kinds that have none.
Boolean ConvertEventRefToEventRecord(EventRef inEvent, EventRecord* outEvent);

// Polling calls: they apply the script's due steps, answer, then one tick passes.
Boolean Button();
Boolean StillDown();
// Consumes the mouse-up.
Boolean WaitMouseUp();
void GetMouse(Point* mouseLoc);  // in the current port's local coordinates
void GetGlobalMouse(Point* globalMouse);
UInt32 GetDblTime();
