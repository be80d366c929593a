// Memory Manager: handles (master-pointer blocks) and pointer blocks.
#pragma once

#include "mac/MacTypes.h"

// Bits of HGetState and HSetState.
inline constexpr SInt8 kHandleIsResourceBit = 0x20;
inline constexpr SInt8 kHandlePurgeableBit = 0x40;
inline constexpr SInt8 kHandleLockedBit = static_cast<SInt8>(0x80);

// New blocks hold 0xCD, except from the ...Clear calls. A failed allocation answers null and sets
// MemError to memFullErr (an injected failure, or a size above the world's memory limit).
Handle NewHandle(Size byteCount);
Handle NewHandleClear(Size byteCount);
// Nulls the master pointer and frees the block, so a stale *h reads null.
void DisposeHandle(Handle h);
Size GetHandleSize(Handle h);
// Grown bytes hold 0xCD. An empty handle cannot be resized (nilHandleErr).
void SetHandleSize(Handle h, Size newSize);
void HLock(Handle h);
void HUnlock(Handle h);
SInt8 HGetState(Handle h);
// Sets the locked and purgeable bits; the resource bit belongs to the Resource Manager.
void HSetState(Handle h, SInt8 flags);
// Frees the block and nulls the master pointer; the handle itself stays valid.
void EmptyHandle(Handle h);

Ptr NewPtr(Size byteCount);
Ptr NewPtrClear(Size byteCount);
void DisposePtr(Ptr p);

// Copies byteCount bytes; the ranges may overlap.
void BlockMove(const void* srcPtr, void* destPtr, Size byteCount);
void BlockMoveData(const void* srcPtr, void* destPtr, Size byteCount);

// The status of the last Memory Manager call: noErr, memFullErr, nilHandleErr for a null handle,
// memWZErr for a disposed or unknown one, or paramErr for a negative size.
OSErr MemError();
