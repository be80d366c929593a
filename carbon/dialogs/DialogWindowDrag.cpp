#include "carbon/dialogs/DialogWindowDrag.h"

#include <mac/CarbonEvents.h>

#include "carbon/dialogs/DialogWindowHandlers.h"
#include "frame/NoCopy.h"

namespace {

// The snapping handler on the window's bounds changes for as long as the scope lives; nothing
// when there is no handler procedure.
class SnappingScope : public Tessel::NoCopy {
 public:
  explicit SnappingScope(WindowRef window) {
    static constexpr EventTypeSpec kBoundsChanging{kEventClassWindow, kEventWindowBoundsChanging};
    if (EventHandlerUPP proc = SnappingHandlerProc()) {
      InstallEventHandler(GetWindowEventTarget(window), proc, 1, &kBoundsChanging, window,
                          &handler_);
    }
  }
  ~SnappingScope() {
    if (handler_ != nullptr) RemoveEventHandler(handler_);
  }

 private:
  EventHandlerRef handler_ = nullptr;
};

}  // namespace

DragResult DragDialogWindow(WindowRef window, const EventRecord& event, const Rect& limit) {
  const SnappingScope snapping(window);
  DragWindow(window, event.where, &limit);
  return window;
}
