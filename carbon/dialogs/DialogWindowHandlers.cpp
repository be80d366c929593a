#include "carbon/dialogs/DialogWindowHandlers.h"

#include <span>

#include <mac/MacErrors.h>
#include <mac/MacWindows.h>

#include "carbon/dialogs/DialogStyle.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/windows/PlatformCallbackBoundary.h"
#include "model/dialogs/ZEKNotifier.h"

namespace {

constexpr OSType kMouse = kEventClassMouse;
constexpr OSType kText = kEventClassTextInput;
constexpr OSType kWindow = kEventClassWindow;

// Style 6: drawing and activation only.
constexpr EventTypeSpec kDrawAndActivationEvents[] = {
    {kWindow, kEventWindowDrawContent},
    {kWindow, kEventWindowActivated},
    {kWindow, kEventWindowDeactivated},
};

// Every other style but the host's window. The last pair repeats the first window pair.
constexpr EventTypeSpec kFullEvents[] = {
    {kMouse, 1},
    {kMouse, 2},
    {kMouse, 5},
    {kText, 2},
    {kWindow, kEventWindowDrawContent},
    {kWindow, kEventWindowActivated},
    {kWindow, kEventWindowDeactivated},
    {kWindow, kEventWindowClickResizeRgn},
    {kWindow, kEventWindowClickContentRgn},
    {kWindow, kEventWindowZoom},
    {kWindow, kEventWindowClose},
    {kWindow, kEventWindowDrawContent},
};

std::span<const EventTypeSpec> EventsOf(DialogHandlerTable table) {
  switch (table) {
    case DialogHandlerTable::kDrawAndActivation:
      return kDrawAndActivationEvents;
    case DialogHandlerTable::kFull:
      return kFullEvents;
    case DialogHandlerTable::kNone:
      break;
  }
  return {};
}

EventHandlerUPP WindowHandlerProc() {
  static const EventHandlerUPP proc = NewEventHandlerUPP(&DialogWindowEventHandler);
  return proc;
}

OSStatus HandleWindowEvent(MacDialog& dialog, EventRef event) {
  WindowRef window = nullptr;
  const OSStatus status = GetEventParameter(event, kEventParamDirectObject, typeWindowRef, nullptr,
                                            sizeof window, nullptr, &window);
  if (status != noErr) return status;
  ZEKDialog* target = FindDialogByWindow(window);
  if (target == nullptr) return eventNotHandledErr;
  switch (GetEventKind(event)) {
    case kEventWindowClose:
      dialog.SendNotify(kCloseHitNotifier);
      return noErr;
    case kEventWindowZoom:
      dialog.SendNotify(kZoomHitNotifier);
      return noErr;
    case kEventWindowDrawContent:
      // The standard handler draws the controls after this.
      target->Redraw();
      return eventNotHandledErr;
    default:
      return eventNotHandledErr;
  }
}

}  // namespace

ItemCount InstallDialogWindowHandlers(MacDialog& dialog) {
  const DialogStyleTraits traits = GetDialogStyleTraits(dialog.GetDialogStyle(), false, false);
  const std::span<const EventTypeSpec> events = EventsOf(traits.handlers);
  WindowRef window = dialog.GetWindowRef();
  if (events.empty() || window == nullptr) return 0;
  EventTargetRef target = GetWindowEventTarget(window);
  InstallStandardEventHandler(target);
  InstallEventHandler(target, WindowHandlerProc(), events.size(), events.data(), &dialog, nullptr);
  return events.size();
}

OSStatus DialogWindowEventHandler(EventHandlerCallRef, EventRef event, void* userData) {
  return RunPlatformCallback<OSStatus>(eventNotHandledErr, [&]() -> OSStatus {
    auto* dialog = static_cast<MacDialog*>(userData);
    if (dialog == nullptr || event == nullptr) return eventNotHandledErr;
    if (GetEventClass(event) != kEventClassWindow) return eventNotHandledErr;
    return HandleWindowEvent(*dialog, event);
  });
}
