#pragma once

#include <cstdint>

#include <mac/MacWindows.h>

// The pull of a dragged palette onto nearby window and screen edges: pure rectangle arithmetic on
// global coordinates, one distance and one offset per axis kept across a whole pass.

// The best distance found so far on each axis; 32767 when nothing was found.
struct SnapDistance {
  int16_t v;
  int16_t h;
};

// The dragged edge minus the target edge on each axis; the caller moves by minus the offset.
struct SnapOffset {
  int16_t v;
  int16_t h;
};

inline constexpr int16_t kNoSnapDistance = 32767;

// distance = (32767, 32767), offset = (0, 0).
void ResetSnap(SnapDistance& distance, SnapOffset& offset);
// Outside edges of another window within 8 pixels, one pixel between the frames, then the other
// axis aligned with it.
void SnapRectToWindow(const Rect& dragged, const Rect& window, SnapDistance& distance,
                      SnapOffset& offset);
// Inside edges of a screen within 12 pixels, kept up to 2 pixels in.
void SnapRectToScreen(const Rect& dragged, const Rect& screen, SnapDistance& distance,
                      SnapOffset& offset);
