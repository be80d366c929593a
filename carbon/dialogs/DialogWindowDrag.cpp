/*
 * Drags a dialog's window in one of two ways, chosen by the dialog's style group flag. Without a
 * flagged dialog the platform's DragWindow does the work while a scope object keeps the snapping
 * handler installed; otherwise a dragger tracks the mouse and reports the outcome.
 */
#include "carbon/dialogs/DialogWindowDrag.h"

#include <memory>

#include <mac/CarbonEvents.h>

#include "carbon/dialogs/DialogWindowHandlers.h"
#include "frame/NoCopy.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"

namespace {

// The snapping handler on the window's bounds changes for as long as the scope lives; nothing
// when there is no handler procedure.
class SnappingScope : public Tessel::NoCopy {
 public:
  explicit SnappingScope(WindowRef window) {
    static constexpr EventTypeSpec kBoundsChanging{kEventClassWindow, kEventWindowBoundsChanging};
    // Without a procedure handler_ stays null, the destructor has nothing to remove, and the drag
    // goes on without snapping.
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

DragOutcome DragDialogWindow(WindowRef window, const EventRecord& event, const Rect& dragBounds,
                             Point& newTopLeft, int16_t tabIndex) {
  const ZEKDialog* dialog = FindDialogOfWindow(window);
  if (dialog == nullptr || !dialog->GetStyleGroupFlag2()) {
    // Must live across DragWindow, which returns when the mouse button is released; the bounds
    // events to be snapped arrive during that call.
    const SnappingScope snapping(window);
    DragWindow(window, event.where, &dragBounds);
    // newTopLeft is not written on this path, because the platform has moved the window already.
    return DragDroppedOn{window};
  }
  const std::unique_ptr<Dragger> dragger = CreateDragger(window, tabIndex);
  return dragger->Track(event, newTopLeft);
}
