#include "window/StandardWindowHandler.h"

#include "qd/Raster.h"
#include "window/WindowCoordinates.h"
#include "window/WindowEvents.h"

namespace window {

namespace {

void EraseUpdateArea(OpaqueWindowPtr& window) {
  const MacRegion& area = window.serving ? *window.serving : window.update;
  qd::FillRegionUnclipped(*window.contentPort,
                          ToLocal(window, qd::Intersect(window.uncovered, area)),
                          window.background);
}

}  // namespace

OSStatus StandardWindowBehaviour(void* owner, EventHandlerCallRef /*call*/, EventRef event) {
  auto* window = static_cast<OpaqueWindowPtr*>(owner);
  if (GetEventClass(event) != kEventClassWindow || !IsLive(window)) return eventNotHandledErr;
  switch (GetEventKind(event)) {
    case kEventWindowUpdate:
      BeginUpdate(window);
      SendWindowEvent(*window, kEventWindowDrawContent);
      if (IsLive(window)) EndUpdate(window);
      return noErr;
    case kEventWindowDrawContent:
      EraseUpdateArea(*window);
      return noErr;
    default:
      return eventNotHandledErr;
  }
}

}  // namespace window
