// Dragging one palette tab: besides the outline, the palette under the mouse is marked with where
// the tab would go (as a tab, or docked below).
#pragma once

#include <cstdint>

#include <mac/Drag.h>

#include "carbon/windows/Dragger.h"

class TabDragger final : public Dragger {
 public:
  // Installs the tracking handler for all windows; failure throws OSErrException.
  TabDragger(WindowRef window, int32_t tabIndex);
  ~TabDragger() override;

  int32_t TabIndex() const { return tabIndex_; }

 protected:
  // The window outline and the tab's outline (BuildTabDragOutline).
  void GetDragRegion(RgnHandle region) override;
  // The palette window under the drop point (dropSide 1 above its bottom 10 rows, else 2), or
  // Nowhere.
  DragOutcome Drop(Point newTopLeft) override;

 private:
  static OSErr TrackingHandler(DragTrackingMessage message, WindowRef window, void* dragger,
                               DragRef drag);
  void Track(DragTrackingMessage message, WindowRef window, DragRef drag);
  void ShowMark(WindowRef target, bool dock);
  void EraseMark(WindowRef target);

  int32_t tabIndex_;
  DragTrackingHandlerUPP trackingHandler_ = nullptr;
  bool insideTarget_ = false;
  bool outlineShown_ = false;
  bool markIsDockLine_ = false;
};

// Records into region (with OpenRgn/CloseRgn, global coordinates) the outline of the window's
// tab: the tab and its content, then the window frame. Region failures throw OSStatusException.
void BuildTabDragOutline(WindowRef window, int32_t tabIndex, RgnHandle region);

// Whether the global point, converted into the target window's port, lies in the bottom 10 rows
// of rect (point.v - rect.top > height - 10).
bool IsPointInBottomBand(WindowRef target, Point global, const Rect& rect);

// The two marks, drawn in XOR in the target's port clipped to its port bounds; drawing one twice
// erases it. Join as a tab: three nested frames.
void DrawWindowOutlineFrame(WindowRef target);
// Dock below: three lines along the bottom, each one row further in.
void DrawWindowOutlineLines(WindowRef target);
