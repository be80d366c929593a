#pragma once

#include "toolkit/core/ryx_MacControl.h"
#include "toolkit/core/ryx_PaneImp.h"

namespace RYX {

// A pane on Carbon: a user pane that embeds other controls, with the accessibility role of a
// group.
class MacPane final : public MacControl<PaneImp> {
 public:
  // The content pane of window, at bounds in window coordinates.
  MacPane(WindowRef window, const Rect& bounds);
  // A pane embedded in parent's control, at bounds in the parent's coordinates.
  MacPane(MacItem& parent, const Rect& bounds);

  bool AcceptsFocus() const override { return false; }
  // A pane never takes the focus, so it raises no focus event either.
  void HandleSetFocusPart() override {}
  // Reparented panes let the window track control drags automatically.
  void ChangeParent(Item* newParent) override;

 private:
  void MakeControl(WindowRef window, const Rect& bounds);
};

}  // namespace RYX
