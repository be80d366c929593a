/*
 * Tears down a control's record and answers for its state. Disposal runs down the tree, with
 * DropPayload handing each embedded control to core::DisposeRecord, while IsShown and IsEnabled
 * climb it through super, so one hidden or inactive embedder decides for everything inside.
 * ControlEvent keeps a plain pointer to its control and checks that it is live again when sending.
 */
#include "controls/ControlRecord.h"

#include "core/Records.h"
#include "core/Verify.h"
#include "events/Dispatch.h"
#include "menus/MenuRecord.h"

void OpaqueControlRef::DropPayload() {
  // Moved out first: the children's own disposal must not see a list being walked.
  const std::vector<OpaqueControlRef*> embedded = children.Take();
  // A menu the control doesn't own is only forgotten, and an owned one may already have been
  // disposed elsewhere.
  if (ownsPopupMenu && menus::IsLive(popupMenu)) DisposeMenu(popupMenu);
  popupMenu = nullptr;
  for (OpaqueControlRef* child : embedded)
    core::DisposeRecord(*child);
  // The focus is kept on the root, so a focused control has to clear it there before its own
  // window pointer goes.
  OpaqueControlRef* root = window == nullptr ? nullptr : window->rootControl;
  if (root != nullptr && root != this && root->focus == this) {
    root->focus = nullptr;
    root->focusPart = kControlFocusNoPart;
  }
  if (window != nullptr) {
    if (window->defaultButton == this) window->defaultButton = nullptr;
    if (window->cancelButton == this) window->cancelButton = nullptr;
  }
  if (target != nullptr) {
    for (OpaqueEventHandlerRef* handler : target->handlers)
      core::DisposeRecord(*handler);
    core::DisposeRecord(*target);
  }
  target = nullptr;
  window = nullptr;
  super = nullptr;
  title.clear();
  data.clear();
  properties.clear();
  focus = nullptr;
}

namespace controls {

OpaqueControlRef* VerifyControl(const void* control, const char* api) {
  return core::VerifyAs<OpaqueControlRef>(control, api);
}

bool IsLive(const OpaqueControlRef* control) {
  const core::Object* found = core::TheWorld().Objects(OpaqueControlRef::kKind).Find(control);
  // Being found is not enough; the record's state must also be live.
  return found != nullptr && found->header.state == core::State::kLive;
}

bool IsShown(const OpaqueControlRef& control) {
  for (const OpaqueControlRef* c = &control; c != nullptr; c = c->super) {
    if (!c->visible) return false;
  }
  return true;
}

bool IsEnabled(const OpaqueControlRef& control) {
  for (const OpaqueControlRef* c = &control; c != nullptr; c = c->super) {
    if (!c->active) return false;
  }
  return true;
}

bool HasFlag(const OpaqueControlRef& control, ResType tag) {
  const auto found = control.data.find({kControlNoPart, tag});
  // Only the first byte counts: a missing tag, an empty value and the bytes 0, 1 all read as
  // false.
  return found != control.data.end() && !found->second.empty() && found->second.front() != 0;
}

ControlEvent::ControlEvent(OpaqueControlRef& control, UInt32 kind)
    : ScopedEvent(kEventClassControl, kind), control_(&control) {
  Set(kEventParamDirectObject, typeControlRef, static_cast<ControlRef>(&control));
}

OSStatus ControlEvent::Send() {
  if (!IsLive(control_)) return eventNotHandledErr;
  return events::Send(get(), *control_->target);
}

OSStatus SendControlEvent(OpaqueControlRef& control, UInt32 kind) {
  return ControlEvent(control, kind).Send();
}

}  // namespace controls
