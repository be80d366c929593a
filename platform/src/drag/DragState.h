// The Drag Manager's part of the world: the tracking handlers installed and the log of tracked
// drags; and the record a DragRef points to.
#pragma once

#include <vector>

#include "core/Object.h"
#include "mac/Drag.h"
#include "world/DragLog.h"

namespace drag {

struct DragItem {
  DragItemRef reference;
  std::vector<FlavorType> flavors;
  Rect bounds{};
};

struct TrackingHandler {
  DragTrackingHandlerUPP upp;
  WindowRef window;  // null: every window
  void* refCon;
};

struct DragState {
  std::vector<TrackingHandler> handlers;  // in installation order
  std::vector<sim::DragRecord> log;
};

}  // namespace drag

struct OpaqueDragRef final : core::Object {
  static constexpr sim::ObjectKind kKind = sim::ObjectKind::Drag;
  OpaqueDragRef() : Object(kKind) {}
  void DropPayload() override { items.clear(); }

  std::vector<drag::DragItem> items;
  DragInputUPP input = nullptr;
  void* inputRefCon = nullptr;
  DragBehaviors behaviors = kDragBehaviorZoomBackAnimation;
  // While tracking, and after it for GetDragMouse.
  Point mouse{};
  Point pinnedMouse{};
  DragAttributes attributes = 0;
};
