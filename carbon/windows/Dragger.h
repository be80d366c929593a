// Dragging a floating palette, or one of its tabs, through the Drag Manager: a one-pixel outline
// follows the mouse, snapping to other windows and to screen edges, and the window moves where it
// is dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include <mac/Drag.h>
#include <mac/Events.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/DraggerSnapping.h"
#include "frame/NoCopy.h"

// What a drag ends with.
struct DragNotMoved {};  // the mouse never moved, or it was released on no screen
struct DragMoved {};     // the window went where it was dropped
struct DragDroppedOn {   // dropped on this palette window (for a platform drag: the window itself)
  WindowRef window;
};
struct DragNowhere {};  // a tab dropped on no palette
using DragOutcome = std::variant<DragNotMoved, DragMoved, DragDroppedOn, DragNowhere>;

// One drag of one window; lives for that drag.
class Dragger : public Tessel::NoCopy {
 public:
  explicit Dragger(WindowRef window) : window_(window) {}
  virtual ~Dragger() = default;

  // Follows the drag from the event's mouse-down; on a drop on a screen newTopLeft gets the
  // window's new top-left and the outcome is Drop's. Drag Manager failures throw OSErrException,
  // region failures OSStatusException.
  DragOutcome Track(const EventRecord& event, Point& newTopLeft);

  WindowRef Window() const { return window_; }
  Point StartMouse() const { return startMouse_; }
  Point DropMouse() const { return dropMouse_; }
  // The outline's bounds at the start of the drag, global.
  const Rect& DragBounds() const { return dragBounds_; }
  // What the outline snaps to, read at the first call of a drag and kept for the rest of it.
  const DragSnapTargets& SnapTargets();

 protected:
  // The outline the Drag Manager shows, in global coordinates.
  virtual void GetDragRegion(RgnHandle region) = 0;
  // Applies the drop with the window's new top-left.
  virtual DragOutcome Drop(Point newTopLeft) = 0;

 private:
  Point NewTopLeft() const;

  WindowRef window_;
  Point dropMouse_{};
  Point startMouse_{};
  Rect dragBounds_{};
  std::optional<DragSnapTargets> snapTargets_;
};

// A whole window, or its palette group, moved where it is dropped.
class WindowDragger final : public Dragger {
 public:
  using Dragger::Dragger;

 protected:
  void GetDragRegion(RgnHandle region) override;
  DragOutcome Drop(Point newTopLeft) override;
};

// A WindowDragger for a negative tab index, else a TabDragger.
std::unique_ptr<Dragger> CreateDragger(WindowRef window, int32_t tabIndex);

// Whether the global point is on a screen, the main screen's menu bar excluded. A null device
// throws 'Parm'.
bool IsPointOnAnyScreen(Point global);
