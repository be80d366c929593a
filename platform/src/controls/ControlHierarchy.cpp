// Embedding, disposal and the hierarchy's readers. A control's event target sits inside its
// embedder's, so events a control leaves alone go up the embedding to the window.
#include <vector>

#include "controls/ControlDrawing.h"
#include "controls/RootControl.h"
#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "mac/MacErrors.h"

namespace controls {

namespace {

bool Embeds(const OpaqueControlRef& control) {
  return IsRoot(control) || control.kind == kControlKindGroupBox ||
         (control.kind == kControlKindUserPane &&
          (control.features & kControlSupportsEmbedding) != 0);
}

// The walk starts at the control itself, so a control counts as within itself; a null control
// gives false.
bool IsWithin(const OpaqueControlRef* control, const OpaqueControlRef& ancestor) {
  for (; control != nullptr; control = control->super) {
    if (control == &ancestor) return true;
  }
  return false;
}

// Leaves the event target's container link alone, so a caller that embeds the control elsewhere
// has to set that itself. Without an embedder this changes nothing.
void Detach(OpaqueControlRef& control) {
  if (control.super != nullptr) control.super->children.Remove(control);
  control.super = nullptr;
}

void Idle(OpaqueControlRef& control) {
  if (control.kind == kControlKindUserPane && (control.features & kControlWantsIdle) != 0) {
    ++control.idleCount;
  }
  // Nothing in this walk calls a handler, so the child list can be read in place; DrawIfShown,
  // which sends events, walks a copy.
  for (OpaqueControlRef* child : control.children)
    Idle(*child);
}

}  // namespace

}  // namespace controls

// What the control covered goes to the window's next update.
void DisposeControl(ControlRef theControl) {
  const sim::ObjectKind kinds[] = {OpaqueControlRef::kKind};
  auto* control = static_cast<OpaqueControlRef*>(
      core::Verify(theControl, kinds, "DisposeControl", core::kDoubleDispose));
  if (control == nullptr) return;
  // Has to come before DisposeRecord, because DropPayload clears the window pointer that
  // InvalidateArea needs.
  controls::InvalidateArea(*control);
  // DropPayload clears super without taking the control out of its embedder's list, so the removal
  // happens here.
  controls::Detach(*control);
  OpaqueWindowPtr* window = control->window;
  // When the root itself goes, clearing this first means the DropPayload of an embedded control
  // finds no root and skips its focus cleanup.
  if (window != nullptr && window->rootControl == control) window->rootControl = nullptr;
  core::DisposeRecord(*control);
}

Boolean IsValidControlHandle(ControlRef theControl) {
  return controls::IsLive(theControl);
}

OSStatus EmbedControl(ControlRef inControl, ControlRef inContainer) {
  constexpr const char* kApi = "EmbedControl";
  OpaqueControlRef* control = controls::VerifyControl(inControl, kApi);
  OpaqueControlRef* container = controls::VerifyControl(inContainer, kApi);
  if (control == nullptr || container == nullptr) return errUnknownControl;
  if (controls::IsRoot(*control) || control->window != container->window) return paramErr;
  // The search goes up from the container: if B sits in A, embedding A into B starts at B, reaches
  // A and is refused. Such a loop in the super links would keep walks like IsShown from ending.
  if (controls::IsWithin(container, *control)) return errCantEmbedIntoSelf;
  if (!controls::Embeds(*container)) return errControlIsNotEmbedder;
  // The injected failure comes after the argument checks and before the first change, so the
  // hierarchy stays as it was.
  if (const auto failure = core::InjectedFailure(sim::Api::EmbedControl, errControlIsNotEmbedder)) {
    return *failure;
  }
  controls::Detach(*control);
  control->super = container;
  container->children.Add(*control);
  // Without this, events the control leaves unhandled would still go up through its former
  // embedder's target.
  control->target->container = container->target;
  controls::DrawIfShown(*control);
  return noErr;
}

OSStatus GetSuperControl(ControlRef inControl, ControlRef* outParent) {
  constexpr const char* kApi = "GetSuperControl";
  OpaqueControlRef* control = controls::VerifyControl(inControl, kApi);
  if (control == nullptr) return errUnknownControl;
  if (!core::Given(outParent, kApi)) return paramErr;
  *outParent = control->super;
  return noErr;
}

OSStatus CountSubControls(ControlRef inControl, UInt16* outNumChildren) {
  constexpr const char* kApi = "CountSubControls";
  OpaqueControlRef* control = controls::VerifyControl(inControl, kApi);
  if (control == nullptr) return errUnknownControl;
  if (!core::Given(outNumChildren, kApi)) return paramErr;
  *outNumChildren = static_cast<UInt16>(control->children.size());
  return noErr;
}

OSStatus GetIndexedSubControl(ControlRef inControl, UInt16 inIndex, ControlRef* outSubControl) {
  constexpr const char* kApi = "GetIndexedSubControl";
  OpaqueControlRef* control = controls::VerifyControl(inControl, kApi);
  if (control == nullptr) return errUnknownControl;
  if (!core::Given(outSubControl, kApi)) return paramErr;
  // Indexes count from 1: with three children, 1 to 3 are accepted and 1 reads children[0], while
  // 0 and 4 give paramErr.
  if (inIndex < 1 || inIndex > control->children.size()) return paramErr;
  *outSubControl = control->children[inIndex - 1];
  return noErr;
}

WindowRef GetControlOwner(ControlRef inControl) {
  return controls::ReadControl(inControl, "GetControlOwner", WindowRef{nullptr},
                               [](auto& c) { return static_cast<WindowRef>(c.window); });
}

EventTargetRef GetControlEventTarget(ControlRef inControl) {
  return controls::ReadControl(inControl, "GetControlEventTarget", EventTargetRef{nullptr},
                               [](auto& c) { return static_cast<EventTargetRef>(c.target); });
}

void IdleControls(WindowRef inWindow) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "IdleControls");
  // Hidden and inactive panes are counted too, since Idle looks only at kind and features.
  if (window != nullptr && window->rootControl != nullptr) controls::Idle(*window->rootControl);
}
