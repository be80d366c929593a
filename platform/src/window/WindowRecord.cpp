/*
 * Empties a window's record, describes it in a line of text, and gives the other window code its
 * shared state and its checks on references.
 */
#include "window/WindowRecord.h"

#include "cf/CFString.h"
#include "core/Verify.h"
#include "core/World.h"
#include "window/WindowState.h"

// Pointers are merely forgotten here: neither the ports nor the group reference are given up, only
// what the record itself owns.
void OpaqueWindowPtr::DropPayload() {
  title = nullptr;
  store.reset();
  contentPort = nullptr;
  structurePort = nullptr;
  uncovered = {};
  update = {};
  serving.reset();
  invalidatedWhileUpdating = {};
  properties.clear();
  group = nullptr;
  target = nullptr;
  rootControl = nullptr;
  defaultButton = nullptr;
  cancelButton = nullptr;
  definition = nullptr;
  regionCache.clear();
  regionsAsked.clear();
}

std::string OpaqueWindowPtr::Summary() const {
  std::string summary = "class " + std::to_string(windowClass);
  if (title != nullptr && title->payload) summary += " '" + cf::UTF8Of(*title->payload) + "'";
  return summary;
}

namespace window {

WindowState& State() {
  return core::TheWorld().windows;
}

OpaqueWindowPtr* VerifyWindow(const void* window, const char* api) {
  return core::VerifyAs<OpaqueWindowPtr>(window, api);
}

bool IsLive(const OpaqueWindowPtr* window) {
  const core::Object* found = core::TheWorld().Objects(OpaqueWindowPtr::kKind).Find(window);
  // The state is read from the record found in the table, not through the pointer passed in.
  return found != nullptr && found->header.state == core::State::kLive;
}

}  // namespace window
