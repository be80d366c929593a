/*
 * Makes the user pane that other controls are embedded in, either as a window's content or inside
 * a parent item's control.
 */
#include "toolkit/core/ryx_MacPane.h"

#include "toolkit/core/ryx_MacError.h"

namespace RYX {

std::unique_ptr<PaneImp> PaneImp::Create(WindowRef window, const Rect& bounds) {
  return std::make_unique<MacPane>(window, bounds);
}

std::unique_ptr<PaneImp> PaneImp::Create(Item* parent, const Rect& bounds) {
  return std::make_unique<MacPane>(MacItem::PeerOf(parent), bounds);
}

MacPane::MacPane(WindowRef window, const Rect& bounds) : MacControl(nullptr, true) {
  MakeControl(window, bounds);
}

MacPane::MacPane(MacItem& parent, const Rect& bounds) : MacControl(&parent, true) {
  // CreateControl needs window coordinates; the conversion relies on the base constructor having
  // already taken the parent's control as embedder.
  MakeControl(parent.GetWindowRef(), ParentToWindowRect(bounds));
}

void MacPane::MakeControl(WindowRef window, const Rect& bounds) {
  CreateControl(window, bounds, [](WindowRef in, const Rect* at, ControlRef* control) {
    return CreateUserPaneControl(in, at, kControlSupportsEmbedding, control);
  });
  StoreAxAttribute(kAXRoleAttribute, kAXGroupRole);
  StoreAxAttribute(kAXRoleDescriptionAttribute, CFSTR("group"));
}

void MacPane::ChangeParent(Item* newParent) {
  MacItem::ChangeParent(newParent);
  // Done after the move, when the control's window is the new parent's, so the setting reaches the
  // window the pane now lives in.
  CheckMacError(SetAutomaticControlDragTrackingEnabledForWindow(GetWindowRef(), true));
}

}  // namespace RYX
