/*
 * Lists the windows as value records, in the order the window state keeps them, and takes pictures
 * of single windows by handing their structure port to SnapshotPort.
 */
#include "sim/Windows.h"

#include "cf/CFString.h"
#include "core/Verify.h"
#include "window/WindowCoordinates.h"
#include "window/WindowRecord.h"
#include "window/WindowState.h"
#include "window/WindowVisibility.h"

namespace sim {

namespace {

std::string TitleOf(const OpaqueWindowPtr& window) {
  // The title may be null, or a string whose payload is gone; both read as empty, and neither may
  // be dereferenced.
  if (window.title == nullptr || !window.title->payload) return {};
  return cf::UTF8Of(*window.title->payload);
}

}  // namespace

std::vector<WindowInfo> Windows() {
  std::vector<WindowInfo> windows;
  for (const OpaqueWindowPtr* window : window::State().order) {
    // The cast only gives the caller a usable window reference; the record is not changed here.
    windows.push_back({const_cast<OpaqueWindowPtr*>(window), window->windowClass, window->kind,
                       window->attributes, TitleOf(*window), window->content, window->structure,
                       window->visible, window->hilited, window->active,
                       window::ToLocal(*window, window->update).bounds, window->titleSets});
  }
  return windows;
}

Image SnapshotWindow(WindowRef window) {
  const OpaqueWindowPtr* record = window::VerifyWindow(window, "sim::SnapshotWindow");
  if (record == nullptr) return {};
  return SnapshotPort(record->structurePort);
}

void SetApplicationActive(bool active) {
  window::SetApplicationActive(active);
}

}  // namespace sim
