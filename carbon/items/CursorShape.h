#pragma once

#include <cstdint>

#include <kx/kx_abi.h>
#include <mac/QuickDraw.h>

// The cursor record an id shows, for measuring it: a positive id is the plug-in's 'CURS'
// resource (read with its resource file current), -1, -2 and -3 are the platform's I-beam, cross
// and watch. Null for every other id, a null plug-in or a missing resource.
CursHandle FindCursorShape(KXPluginRef plugin, int32_t id);

// Where a cursor's mask reaches, relative to its hot spot: the first and last rows with a mask
// bit and the leftmost column holding one. All 0 for an empty mask.
struct CursorExtent {
  int32_t top;
  int32_t bottom;
  int32_t left;
};
// Throws Tessel::KXErrException 'Parm' for a null handle or one whose record is gone.
CursorExtent MeasureCursor(CursHandle cursor);
