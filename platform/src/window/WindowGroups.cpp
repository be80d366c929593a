// Window groups. A window keeps its group alive; releasing below zero is misuse.
#include <memory>

#include "core/Arguments.h"
#include "core/Records.h"
#include "core/Verify.h"
#include "mac/MacErrors.h"
#include "window/WindowGroup.h"
#include "window/WindowRecord.h"

namespace window {

// Each call must be matched by one ReleaseGroup.
void RetainGroup(OpaqueWindowGroupRef& group) {
  ++group.references;
}

void ReleaseGroup(OpaqueWindowGroupRef& group) {
  if (--group.references == 0) core::DisposeRecord(group);
}

}  // namespace window

OSStatus CreateWindowGroup(WindowGroupAttributes inAttributes, WindowGroupRef* outGroup) {
  if (!core::Given(outGroup, "CreateWindowGroup")) return paramErr;
  *outGroup = core::AddRecord(std::make_unique<OpaqueWindowGroupRef>(inAttributes));
  return noErr;
}

// Gives up one reference, not the group itself. Create (1), put a window in (2), release (1): the
// group lives on until the window leaves it (0), and is disposed of then.
OSStatus ReleaseWindowGroup(WindowGroupRef inGroup) {
  const sim::ObjectKind kinds[] = {OpaqueWindowGroupRef::kKind};
  auto* group = static_cast<OpaqueWindowGroupRef*>(
      core::Verify(inGroup, kinds, "ReleaseWindowGroup", core::kOverRelease));
  if (group == nullptr) return paramErr;
  window::ReleaseGroup(*group);
  return noErr;
}

// A null group takes the window out of its group.
OSStatus SetWindowGroup(WindowRef inWindow, WindowGroupRef inNewGroup) {
  constexpr const char* kApi = "SetWindowGroup";
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, kApi);
  if (window == nullptr) return errInvalidWindowRef;
  OpaqueWindowGroupRef* group = nullptr;
  if (inNewGroup != nullptr) {
    group = core::VerifyAs<OpaqueWindowGroupRef>(inNewGroup, kApi);
    if (group == nullptr) return paramErr;
    // Retaining the new group before releasing the old one matters when both are the same: a count
    // of 1 goes to 2 and back, where the other order would reach 0 and dispose of the group about
    // to be stored.
    window::RetainGroup(*group);
  }
  if (window->group != nullptr) window::ReleaseGroup(*window->group);
  window->group = group;
  return noErr;
}

// The caller gets no reference of its own; the group may go once the window leaves it.
WindowGroupRef GetWindowGroup(WindowRef inWindow) {
  const OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "GetWindowGroup");
  return window == nullptr ? nullptr : window->group;
}
