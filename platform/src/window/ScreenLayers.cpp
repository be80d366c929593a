// The windows as the screen ports see them: each visible window's structure store, front to back,
// with the part of it no window in front covers.
#include "qd/ScreenPorts.h"
#include "window/WindowGeometry.h"
#include "window/WindowState.h"

namespace qd {

std::vector<ScreenLayer> ScreenLayers() {
  std::vector<ScreenLayer> layers;
  MacRegion covered;
  for (OpaqueWindowPtr* window : window::State().order) {
    if (!window->visible || window->store == nullptr) continue;
    const MacRegion structure = window::StructureRegion(*window);
    layers.push_back({window->store.get(), Point{window->structure.top, window->structure.left},
                      Difference(structure, covered)});
    covered = Union(covered, structure);
  }
  return layers;
}

}  // namespace qd
