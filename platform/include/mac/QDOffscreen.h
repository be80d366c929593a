// Offscreen graphics worlds: ports of their own size and depth, switched with their device.
#pragma once

#include "mac/QuickDraw.h"

typedef CGrafPtr GWorldPtr;
typedef UInt32 GWorldFlags;
typedef struct ColorTable** CTabHandle;

// Depth 0 takes the main screen's depth; 1, 8, 16 and 32 are offered. The world's device is the
// main device. Answers cDepthErr for another depth and paramErr for an empty rectangle.
QDErr NewGWorld(GWorldPtr* offscreenGWorld, short pixelDepth, const Rect* boundsRect,
                CTabHandle cTable, GDHandle aGDevice, GWorldFlags flags);
void DisposeGWorld(GWorldPtr offscreenGWorld);
void GetGWorld(CGrafPtr* port, GDHandle* gdh);
// A GWorld brings its own device; any other port takes gdh.
void SetGWorld(CGrafPtr port, GDHandle gdh);
// Can be made to fail (false); a bad pixel map is misuse and false.
Boolean LockPixels(PixMapHandle pm);
void UnlockPixels(PixMapHandle pm);
// The world's pixel map; null for a bad world.
PixMapHandle GetGWorldPixMap(GWorldPtr offscreenGWorld);
