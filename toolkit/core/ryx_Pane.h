#pragma once

#include <mac/MacWindows.h>

#include "toolkit/core/ryx_BridgedItem.h"
#include "toolkit/core/ryx_PaneImp.h"

namespace RYX {

// An empty rectangular container of other items: a window's content pane, or a pane inside
// another item. A pane has no text and never takes the keyboard focus.
class Pane : public BridgedItem<PaneImp> {
 public:
  // The content pane of window: no parent item, bounds in window coordinates.
  Pane(WindowRef window, const Rect& bounds);
  // A pane inside parent, bounds in the parent's coordinates.
  Pane(Item* parent, const Rect& bounds);

  // A window's content pane ignores it (after the key check): it follows the window.
  void SetRect(ID key, const Rect& rect) override;
  void SetText(ID key, const WideString& text) override;
  void GetText(ID key, WideString& text) const override;
  bool HasText(ID key) const override;
  void SetFontStyle(uint32_t index) override;

  // Sets the pane's bounds in its parent to {0, 0, height, width} of r, also for a content pane.
  void SetContentSize(const Rect& r);
};

}  // namespace RYX
