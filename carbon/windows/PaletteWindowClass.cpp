/*
 * Implements palette windows as a toolbox object class with one handler for its window events.
 * Registration gives the platform the event list and that handler; each event then runs with idle
 * events paused and the port and main device guarded, and is dispatched by kind. Initialisation
 * stores a definition block in the window, the place where a palette record can later be attached,
 * and disposal gives up the record before the block. Clicks end in a dialog notification, a
 * tracking loop or the next handler. Failed parameter access is thrown as an OSStatusException,
 * which the handler turns into the event's status.
 */
#include "carbon/windows/PaletteWindowClass.h"

#include <cstdint>
#include <iterator>
#include <new>
#include <optional>

#include <mac/MacMemory.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/windows/EventParameter.h"
#include "carbon/windows/GDeviceSaver.h"
#include "carbon/windows/IdleTimer.h"
#include "carbon/windows/ItemClickTracking.h"
#include "carbon/windows/MacRect.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/PaletteDefinitionData.h"
#include "carbon/windows/PaletteFrame.h"
#include "carbon/windows/PaletteGroupDrag.h"
#include "carbon/windows/PalettePlatformCallbacks.h"
#include "carbon/windows/PaletteTabClick.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PaletteWindowGeometry.h"
#include "carbon/windows/PortSaver.h"
#include "handles/PlatformCallbackBoundary.h"
#include "model/dialogs/ZEKDialog.h"
#include "model/dialogs/ZEKDialogList.h"
#include "model/dialogs/ZEKItem.h"
#include "model/dialogs/ZEKNotifier.h"
#include "model/dialogs/ZEKTracker.h"

namespace {

// The class's identifier, a reverse-domain name of our own.
CFStringRef PaletteWindowClassID() {
  return CFSTR("org.zekdialogs.window.palette");
}

// Keep this list in step with the switch in HandleWindowEvent: a kind missing here is not
// delivered to the handler, and one listed without a case answers eventNotHandledErr.
constexpr EventTypeSpec kPaletteEvents[] = {
    {kEventClassWindow, kEventWindowDrawFrame},
    {kEventClassWindow, kEventWindowDrawPart},
    {kEventClassWindow, kEventWindowGetRegion},
    {kEventClassWindow, kEventWindowHitTest},
    {kEventClassWindow, kEventWindowInit},
    {kEventClassWindow, kEventWindowDispose},
    {kEventClassWindow, kEventWindowClickStructureRgn},
    {kEventClassWindow, kEventWindowClose},
    {kEventClassWindow, kEventWindowZoom},
    {kEventClassWindow, kEventWindowClickDragRgn},
    {kEventClassWindow, kEventWindowGetClickActivation},
    {kEventClassWindow, kEventWindowClickResizeRgn},
};

// Hit-test answers the platform maps: the content, and the structure for menu button and tabs.
constexpr int16_t kReportedContent = 1;
constexpr int16_t kReportedStructure = 13;
// This is in the definition's own numbering. ClickStructure compares after adding
// kFindWindowPartOffset, where the same part is 510.
constexpr int16_t kLastTabPart = 508;
// FindWindow reports the definition's codes this much higher.
constexpr int16_t kFindWindowPartOffset = 2;
// Click activation: activate the window and handle the click.
constexpr UInt32 kActivateAndHandleClick = 3;

// Null means not registered. It is set only after a successful registration, so a failed one can
// be tried again.
ToolboxObjectClassRef registeredClass = nullptr;

// The byte count comes from the deduced type of value, so the argument's C++ type must match what
// the event type denotes. HitTest therefore keeps its part in an int16_t: a plain int would write
// four bytes instead of two.
template <typename Value>
void SetParameter(EventRef event, EventParamName name, EventParamType type, const Value& value) {
  ThrowIfOSStatus(SetEventParameter(event, name, type, sizeof(value), &value));
}

// Answers noErr even when the window has no dialog, which ends the event here: a close or zoom
// does not go on to later handlers, and acting on it is left to the notified dialog.
OSStatus NotifyDialog(WindowRef window, const char* type) {
  if (ZEKDialog* dialog = FindDialogOfWindow(window)) dialog->SendNotify(type);
  return noErr;
}

// The exact tab or menu button code is lost in the answer, since that whole range is reported as
// 13; 508, for example, becomes 13. ClickStructure repeats the hit test to get the exact part
// back.
OSStatus HitTest(EventRef event, WindowRef window, uint16_t variation) {
  const Point point = GetCheckedEventParameter<Point>(event, kEventParamMouseLocation, typeQDPoint);
  int16_t part = HitTestPaletteWindow(variation, window, point);
  if (part >= kPaletteMenuButtonPart && part <= kLastTabPart) part = kReportedStructure;
  // A point on no part is answered as content (1), so the platform does not get the definition's
  // own no-part code.
  if (part == kPaletteNoPart) part = kReportedContent;
  SetParameter(event, kEventParamWindowDefPart, typeWindowDefPartCode, part);
  return noErr;
}

// Gives the window its definition block, with no palette record yet, and answers its feature bits.
// A window left without the block can still be used, but CreatePaletteRecord then refuses to make
// a record for it.
OSStatus Initialize(EventRef event, WindowRef window, uint16_t variation) {
  // Without memory the window goes on without its data block.
  if (const Handle data = NewHandleClear(sizeof(PaletteDefinitionData));
      data != nullptr && *data != nullptr) {
    // Built in place inside the handle's memory. The dereferenced pointer is used only for this
    // construction, as a handle's block may move later.
    new (*data) PaletteDefinitionData{kPaletteDefinitionMagic,
                                      nullptr,
                                      &RedrawTabsProc,
                                      &GetTabGeometry,
                                      &DrawTabDropMark,
                                      Rect{},
                                      0};
    // Until the window holds the handle, this function owns it, so a failure has to dispose it
    // before the exception goes on to become the event's status.
    try {
      SetPaletteDefinitionHandle(window, data);
    } catch (...) {
      DisposeHandle(data);
      throw;
    }
  }
  UInt32 features = 0;
  GetPaletteWindowFeatures(variation, window, features);
  return SetEventParameter(event, kEventParamWindowFeatures, typeUInt32, sizeof(features),
                           &features);
}

// The record goes first because it is reached through the definition block; once the handle is
// gone, GetPaletteData could no longer find it.
OSStatus Dispose(WindowRef window) {
  if (PaletteWindowData* record = GetPaletteData(window)) {
    if (record->callbacks != nullptr && record->callbacks->disposePaletteRecordBlock != nullptr) {
      record->callbacks->disposePaletteRecordBlock(record);
      // Clears the block's pointer right after the disposal callback, so that a later lookup
      // cannot return the disposed record.
      AttachPaletteRecord(window, nullptr);
    }
  }
  if (const Handle data = GetPaletteDefinitionHandle(window)) {
    DisposeHandle(data);
    SetPaletteDefinitionHandle(window, nullptr);
  }
  return noErr;
}

UInt32 ClickCount(EventRef event) {
  return GetCheckedEventParameter<UInt32>(event, kEventParamClickCount, typeUInt32);
}

Point ClickPoint(EventRef event) {
  return GetCheckedEventParameter<Point>(event, kEventParamMouseLocation, typeQDPoint);
}

// Even counts are double clicks: of four quick clicks, the second and fourth answer true and the
// first and third false, which makes two double clicks.
bool IsDoubleClick(EventRef event) {
  return ClickCount(event) % 2 == 0;
}

// The tab row's clicks: a tab, or the palette menu button; other parts go on.
OSStatus ClickStructure(EventHandlerCallRef call, EventRef event, WindowRef window,
                        uint16_t variation) {
  const Point point = ClickPoint(event);
  // The part constants compared below use FindWindow's numbering, so the definition's code is
  // raised by 2 first.
  const auto part = static_cast<WindowPartCode>(HitTestPaletteWindow(variation, window, point) +
                                                kFindWindowPartOffset);
  if (part >= kFirstPaletteTabWindowPart && part <= kLastPaletteTabWindowPart) {
    // Tested before tracking starts, so the second click of a pair cycles the dialog and does not
    // enter TrackTabClick again.
    if (IsDoubleClick(event)) return NotifyDialog(window, kCycleNotifier);
    TrackTabClick(point, window, part);
    return noErr;
  }
  if (part == kPaletteMenuButtonWindowPart) {
    TrackPaletteMenuButton(window, point);
    return noErr;
  }
  return CallNextEventHandler(call, event);
}

// Floating palettes only; a tabbed palette takes its dock along.
OSStatus ClickDrag(EventHandlerCallRef call, EventRef event, WindowRef window) {
  const ZEKDialog* dialog = FindDialogOfWindow(window);
  if (dialog == nullptr || !dialog->GetStyleGroupFlag2()) return CallNextEventHandler(call, event);
  // Comes before the tabbed-style test, so a double click in the drag region zooms floating
  // palettes of either kind.
  if (IsDoubleClick(event)) return NotifyDialog(window, kZoomHitNotifier);
  if (!ZEKDialog::IsTabbedPaletteStyle(dialog->GetDialogStyle())) {
    return CallNextEventHandler(call, event);
  }
  OSStatus status = noErr;
  // The next handler's drag runs inside the callback, which lets the dock follow the window. Its
  // status comes out through the captured reference and stays noErr if the callback is not run.
  DragWithPaletteDock(window, [&] { status = CallNextEventHandler(call, event); });
  return status;
}

// The item under the grow box (the resize item) tracks the click.
OSStatus ClickResize(EventHandlerCallRef call, EventRef event, WindowRef window) {
  ZEKDialog* dialog = FindDialogOfWindow(window);
  if (dialog == nullptr) return CallNextEventHandler(call, event);
  const Point mouse = ClickPoint(event);
  // Two coordinate systems are in use: the converted point is in the dialog's local coordinates
  // for the item search, while TrackItemClick gets the original global mouse position.
  ZEKPoint point = ToZEKPoint(mouse);
  dialog->ScreenToLocalPoint(point);
  if (ZEKItem* item = dialog->FindItemAtPoint(point)) {
    TrackItemClick(*item, mouse, [item](ZEKTracker& tracker) { item->Track(&tracker); });
  }
  // The click counts as handled even when no item lies under it, so it does not reach the next
  // handler.
  return noErr;
}

OSStatus HandleWindowEvent(EventHandlerCallRef call, EventRef event) {
  const WindowRef window =
      GetCheckedEventParameter<WindowRef>(event, kEventParamDirectObject, typeWindowRef);
  // A window definition code is 16 times the definition's number plus the variation, so codes
  // 11616 to 11631 carry variations 0 to 15.
  const uint16_t variation = GetWindowVariationCode(window);
  switch (GetEventKind(event)) {
    case kEventWindowDrawFrame:
      // A hidden window is not drawn, but the event is still answered as handled.
      if (IsWindowVisible(window)) {
        DrawPaletteFrame(variation, window, kPaletteNoPart, kAllTabs, 0, 0);
      }
      return noErr;
    case kEventWindowDrawPart:
      if (IsWindowVisible(window)) {
        DrawPaletteFrame(variation, window,
                         GetCheckedEventParameter<int16_t>(event, kEventParamWindowDefPart,
                                                           typeWindowDefPartCode),
                         kAllTabs, 0, 0);
      }
      return noErr;
    case kEventWindowGetRegion:
      return GetPaletteWindowRegion(
          variation, window,
          GetCheckedEventParameter<RgnHandle>(event, kEventParamRgnHandle, typeQDRgnHandle),
          GetCheckedEventParameter<WindowRegionCode>(event, kEventParamWindowRegionCode,
                                                     typeWindowRegionCode));
    case kEventWindowHitTest:
      return HitTest(event, window, variation);
    case kEventWindowInit:
      return Initialize(event, window, variation);
    case kEventWindowDispose:
      return Dispose(window);
    case kEventWindowClose:
      return NotifyDialog(window, kCloseHitNotifier);
    case kEventWindowZoom:
      return NotifyDialog(window, kZoomHitNotifier);
    case kEventWindowGetClickActivation:
      SetParameter(event, kEventParamClickActivation, typeClickActivationResult,
                   kActivateAndHandleClick);
      return noErr;
    case kEventWindowClickDragRgn:
      return ClickDrag(call, event, window);
    case kEventWindowClickResizeRgn:
      return ClickResize(call, event, window);
    case kEventWindowClickStructureRgn:
      return ClickStructure(call, event, window, variation);
    default:
      return eventNotHandledErr;
  }
}

}  // namespace

OSStatus PaletteWindowEventHandler(EventHandlerCallRef call, EventRef event, void*) {
  return RunPlatformCallback<OSStatus>(eventNotHandledErr, [&]() -> OSStatus {
    // No null event runs inside the definition's work, tracking loops included.
    const IdleTimerPause pause;
    // Checked before anything is read from the event, since HandleWindowEvent compares only the
    // kind, and kinds are unique only within one event class.
    if (event == nullptr || GetEventClass(event) != kEventClassWindow) return eventNotHandledErr;
    // The guards are destroyed in reverse order: device, port, then the idle pause. The inner try
    // ends before them, so they are also undone when an event fails.
    PortSaver port;
    std::optional<GDeviceSaver> device;
    // Without a main device the optional stays empty and the current device is left alone.
    if (const GDHandle main = GetMainDevice()) device.emplace(main);
    try {
      return HandleWindowEvent(call, event);
    } catch (const OSStatusException& failure) {
      return failure.Code();
    }
  });
}

ToolboxObjectClassRef RegisterPaletteWindowClass() {
  if (registeredClass != nullptr) return registeredClass;
  // Made once for the process, as the platform keeps procedures beyond any one window.
  static const EventHandlerUPP handler = NewEventHandlerUPP(&PaletteWindowEventHandler);
  ToolboxObjectClassRef made = nullptr;
  if (RegisterToolboxObjectClass(PaletteWindowClassID(), nullptr, std::size(kPaletteEvents),
                                 kPaletteEvents, handler, nullptr, &made) == noErr) {
    // After a failure this stays null while the static handler is kept, so a later call registers
    // with the same procedure pointer instead of making another.
    registeredClass = made;
  }
  return registeredClass;
}

void UnregisterPaletteWindowClass() {
  if (registeredClass == nullptr) return;
  UnregisterToolboxObjectClass(registeredClass);
  // Clearing the reference is what makes the next RegisterPaletteWindowClass call register again.
  registeredClass = nullptr;
}
