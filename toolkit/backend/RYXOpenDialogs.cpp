/*
 * Owns the toolkit dialogs' windows in a map keyed by window address. Closing a window takes it
 * out of the map before deleting it. Its handles are retired by its destruction events while
 * dispatch is on, and directly when dispatch is off or all windows are closed together.
 */
#include "toolkit/backend/RYXOpenDialogs.h"

#include <utility>

#include "toolkit/backend/RYXAdapterRegistries.h"
#include "toolkit/backend/RYXHandleRetirement.h"
#include "toolkit/backend/RYXItemAdapter.h"
#include "toolkit/backend/RYXWindowAdapter.h"
#include "toolkit/core/ryx_EventDispatcher.h"
#include "toolkit/core/ryx_Pane.h"
#include "toolkit/core/ryx_Window.h"

namespace ZEKSpace {
namespace {

// What the destruction events would do, without running any procedure.
void RetireHandlesOf(const RYX::Window& window) noexcept {
  if (RYX::Pane* content = window.GetContentPane()) RetireItemTreeHandles(*content);
  try {
    RYXWindowAdapterRegistry::Instance().Remove(&window);
  } catch (...) {
    // No room to keep the handle for later deletion: it stays mapped until teardown.
  }
}

}  // namespace

RYXOpenDialogs& RYXOpenDialogs::Instance() {
  static Tessel::Lasting<RYXOpenDialogs> dialogs(Tessel::TeardownRank::Dialogs);
  return *dialogs;
}

RYXOpenDialogs::~RYXOpenDialogs() {
  CloseAll();
}

RYX::Window& RYXOpenDialogs::Open(RYX::ID style, bool resizable, bool closeBox, uint32_t reserved) {
  auto window = std::make_unique<RYX::Window>(style, resizable, closeBox, reserved);
  // Taken before the move, which leaves the local pointer null.
  RYX::Window& opened = *window;
  windows_.emplace(&opened, std::move(window));
  return opened;
}

void RYXOpenDialogs::Close(RYX::Window* window) noexcept {
  const auto found = windows_.find(window);
  if (found == windows_.end()) return;
  // Deleting the window can run plug-in procedures that open or close dialogs. With the entry
  // already erased, the map is free to change, and a second Close of this window finds nothing.
  std::unique_ptr<RYX::Window> closing = std::move(found->second);
  windows_.erase(found);
  // This must come before the deletion, because the walk goes through the window's content pane.
  if (!RYX::EventDispatcher::IsDispatchEnabled()) RetireHandlesOf(*closing);
  closing.reset();
}

void RYXOpenDialogs::CloseAll() noexcept {
  // Each round starts again at begin, so no iterator is held across a deletion.
  while (!windows_.empty()) {
    const auto first = windows_.begin();
    std::unique_ptr<RYX::Window> closing = std::move(first->second);
    windows_.erase(first);
    RetireHandlesOf(*closing);
    closing.reset();
  }
}

}  // namespace ZEKSpace
