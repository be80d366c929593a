#pragma once

#include <memory>

#include "toolkit/core/ryx_ControlImp.h"

namespace RYX {

class Item;

// The platform part of a pane.
class PaneImp : public ControlImp {
 public:
  // A window's content pane, at bounds in window coordinates.
  static std::unique_ptr<PaneImp> Create(WindowRef window, const Rect& bounds);
  // A pane inside parent, at bounds in the parent's coordinates.
  static std::unique_ptr<PaneImp> Create(Item* parent, const Rect& bounds);
};

}  // namespace RYX
