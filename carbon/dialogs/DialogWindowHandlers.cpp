/*
 * Receives the Carbon events of dialog windows and turns them into notifiers, redraws or classic
 * event records for DispatchEventRecord. InstallDialogWindowHandlers chooses the events by dialog
 * style and registers the dialog as user data; DialogWindowEventHandler then splits the events by
 * class. The snapping and rollover handlers are separate and take a window as user data instead:
 * one shifts the proposed bounds during a drag, the other lights the title-bar widgets under the
 * mouse. The lit window and the snapping procedure are kept in MacPlatformState.
 */
#include "carbon/dialogs/DialogWindowHandlers.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <mac/Appearance.h>
#include <mac/Events.h>
#include <mac/MacErrors.h>
#include <mac/MacWindows.h>
#include <mac/QuickDraw.h>

#include "carbon/dialogs/CallbackDiagnostics.h"
#include "carbon/dialogs/DialogContext.h"
#include "carbon/dialogs/DialogStyle.h"
#include "carbon/dialogs/EventDispatch.h"
#include "carbon/dialogs/MacDialog.h"
#include "carbon/dialogs/PaletteDragSnap.h"
#include "carbon/items/TextItemProcessState.h"
#include "carbon/windows/MacPlatform.h"
#include "carbon/windows/MacPlatformState.h"
#include "carbon/windows/OSStatusException.h"
#include "carbon/windows/PaletteWindowData.h"
#include "carbon/windows/PortSaver.h"
#include "carbon/windows/RegionHolder.h"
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

// The spans refer to the constant arrays above, so they stay valid after the return. An empty span
// makes InstallDialogWindowHandlers install nothing.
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

// noErr ends the handling of the event, while eventNotHandledErr passes it on to the next handler.
OSStatus Answer(bool handled) {
  return handled ? noErr : eventNotHandledErr;
}

// Event time in ticks, modulo 2^32 as the tick count wraps.
uint32_t TicksOf(EventTime time) {
  // Event times are in seconds and a tick is a sixtieth of one, so 2.5 seconds give 150.
  const double ticks = std::floor(time * 60.0);
  // Written as a negated test so that NaN, which fails every comparison, gives 0 as negative times
  // do.
  if (!(ticks >= 0.0)) return 0;
  // The remainder is taken while the value is still a double, since converting one that is out of
  // range would be undefined: 4294967300 ticks become 4.
  return static_cast<uint32_t>(static_cast<uint64_t>(std::fmod(ticks, 4294967296.0)));
}

// A click in the content or the resize area is a classic mouse-down at the global point.
OSStatus DispatchClick(EventRef event) {
  Point where{};
  const OSStatus status = GetEventParameter(event, kEventParamMouseLocation, typeQDPoint, nullptr,
                                            sizeof where, nullptr, &where);
  if (status != noErr) return status;
  const EventRecord record{mouseDown, 0, TicksOf(GetEventTime(event)), where,
                           static_cast<UInt16>(GetCurrentEventKeyModifiers())};
  return Answer(DispatchEventRecord(record));
}

// Two dialogs are involved: dialog is the one the handler was installed for and gets the
// notifiers, target is the one found for the event's window and gets the drawing. If no dialog is
// found for the window, even a close or zoom goes unhandled.
OSStatus HandleWindowEvent(MacDialog& dialog, EventRef event) {
  WindowRef window = nullptr;
  const OSStatus status = GetEventParameter(event, kEventParamDirectObject, typeWindowRef, nullptr,
                                            sizeof window, nullptr, &window);
  if (status != noErr) return status;
  ZEKDialog* target = FindDialogByWindow(window);
  if (target == nullptr) return eventNotHandledErr;
  switch (GetEventKind(event)) {
    case kEventWindowClose:
      // The click is only announced. Answering noErr keeps the standard handler from closing the
      // window itself, so what happens next is up to whoever gets the notifier.
      dialog.SendNotify(kCloseHitNotifier);
      return noErr;
    case kEventWindowZoom:
      dialog.SendNotify(kZoomHitNotifier);
      return noErr;
    case kEventWindowDrawContent:
      // The standard handler draws the controls after this.
      if (auto* platformDialog = dynamic_cast<MacDialog*>(target)) {
        platformDialog->DrawContent();
      } else {
        target->Redraw();
      }
      return eventNotHandledErr;
    case kEventWindowClickResizeRgn:
    case kEventWindowClickContentRgn:
      return DispatchClick(event);
    default:
      return eventNotHandledErr;
  }
}

// Virtual keys stop at 127; anything beyond is no key.
uint8_t KeyByteOf(UInt32 keyCode) {
  return keyCode < 128 ? static_cast<uint8_t>(keyCode) : 0;
}

// The typed characters, read at the size the event reports; empty when there are none or the
// read failed (its status is answered).
OSStatus ReadCharacters(EventRef keyEvent, std::vector<uint8_t>& characters) {
  // The first call passes no buffer and asks for the size alone; the second fetches the bytes into
  // a vector of that size.
  UInt32 size = 0;
  OSStatus status =
      GetEventParameter(keyEvent, kEventParamKeyMacCharCodes, typeChar, nullptr, 0, &size, nullptr);
  if (status != noErr || size == 0) return status;
  characters.resize(size);
  status = GetEventParameter(keyEvent, kEventParamKeyMacCharCodes, typeChar, nullptr, size, &size,
                             characters.data());
  characters.resize(status == noErr ? size : 0);
  return status;
}

// One key code per character; a parameter with fewer cannot be read as that.
OSStatus ReadKeyCodes(EventRef keyEvent, std::vector<UInt32>& codes) {
  // The caller sizes codes to the number of characters beforehand: three characters ask for 12
  // bytes, and fewer returned bytes count as a failure.
  const auto wanted = static_cast<UInt32>(codes.size() * sizeof(UInt32));
  UInt32 size = 0;
  const OSStatus status = GetEventParameter(keyEvent, kEventParamKeyCode, typeUInt32, nullptr,
                                            wanted, &size, codes.data());
  if (status != noErr) return status;
  return size < wanted ? errAECoercionFail : noErr;
}

// Each character a key record of its own, until the first one nobody handles.
OSStatus DispatchCharacters(EventRecord record, const std::vector<uint8_t>& characters,
                            const std::vector<UInt32>* codes) {
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const uintptr_t keyByte = codes != nullptr ? KeyByteOf((*codes)[i]) : 0;
    // The character goes in the low byte and the key code in the next: character 0x62 with key
    // code 0x0B gives 0x0B62. Without codes the key byte is 0.
    record.message = characters[i] | (keyByte << 8);
    // Characters before this one have been dispatched already, although the event as a whole is
    // answered as not handled.
    if (!DispatchEventRecord(record)) return eventNotHandledErr;
  }
  return noErr;
}

// Text for a key: the raw key event's characters, each dispatched with its key code.
OSStatus HandleTextEvent(EventRef event) {
  // A focused MLTE edit's handler has dispatched it already and hands it on to the engine.
  if (event == TextItems().engineBoundEvent) return eventNotHandledErr;
  EventRef keyEvent = nullptr;
  const OSStatus status =
      GetEventParameter(event, kEventParamTextInputSendKeyboardEvent, typeEventRef, nullptr,
                        sizeof keyEvent, nullptr, &keyEvent);
  if (status != noErr) return status;
  std::vector<uint8_t> characters;
  // A failed read is not returned at once, because the key event may still convert to a record
  // that can be dispatched without its characters.
  const OSStatus readStatus = ReadCharacters(keyEvent, characters);
  const bool read = !characters.empty();
  EventRecord record{};
  if (ConvertEventRefToEventRecord(keyEvent, &record)) {
    if (!read) {
      if (DispatchEventRecord(record)) return noErr;
      // The read error is reported only when nobody took the converted record.
      return readStatus != noErr ? readStatus : eventNotHandledErr;
    }
    // Sized before the call, since ReadKeyCodes derives the number of bytes it wants from it.
    std::vector<UInt32> codes(characters.size());
    if (const OSStatus codeStatus = ReadKeyCodes(keyEvent, codes); codeStatus != noErr) {
      return codeStatus;
    }
    return DispatchCharacters(record, characters, &codes);
  }
  // The key event could not be converted. With characters at hand a key-down record is built from
  // the current mouse position, tick count and modifiers; without them there is nothing to
  // dispatch.
  if (!read) return eventNotHandledErr;
  Point mouse{};
  GetGlobalMouse(&mouse);
  const EventRecord built{keyDown, 0, TickCount(), mouse,
                          static_cast<UInt16>(GetCurrentKeyModifiers())};
  return DispatchCharacters(built, characters, nullptr);
}

// Mouse events: the standard handler first, except for the platform's own floating windows.
OSStatus HandleMouseEvent(const MacDialog& dialog, EventHandlerCallRef call, EventRef event) {
  const bool platformFloating =
      dialog.GetStyleGroupFlag2() &&
      (DialogContext::Options() & DialogContext::kPlatformFloatingOption) != 0;
  if (!platformFloating) {
    // Any answer other than eventNotHandledErr, errors included, ends the handling here, so a
    // click taken by the standard handler is not dispatched a second time.
    const OSStatus next = CallNextEventHandler(call, event);
    if (next != eventNotHandledErr) return next;
  }
  EventRecord record{};
  return Answer(ConvertEventRefToEventRecord(event, &record) && DispatchEventRecord(record));
}

// Attribute bit of a bounds change the user makes by dragging.
constexpr UInt32 kUserDragBoundsChange = 1;

// Runs for each bounds change proposed while the window is dragged. Writing the shifted rectangle
// back into the event is what makes the window snap, because the Window Manager takes the bounds
// from there afterwards.
void HandleBoundsChanging(WindowRef window, EventRef event) {
  UInt32 attributes = 0;
  ThrowIfOSStatus(GetEventParameter(event, kEventParamAttributes, typeUInt32, nullptr,
                                    sizeof attributes, nullptr, &attributes));
  // Moves and resizes made by the program carry no such bit and keep their exact bounds.
  if ((attributes & kUserDragBoundsChange) == 0) return;
  Rect bounds{};
  ThrowIfOSStatus(GetEventParameter(event, kEventParamCurrentBounds, typeQDRectangle, nullptr,
                                    sizeof bounds, nullptr, &bounds));
  // The proposed content bounds as the structure they carry.
  Rect structure{};
  Rect port{};
  ThrowIfOSStatus(GetWindowBounds(window, kWindowStructureRgn, &structure));
  ThrowIfOSStatus(GetWindowBounds(window, kWindowGlobalPortRgn, &port));
  // Adds the current frame margin to each edge: a proposed top of 100, with the structure at 80
  // and the port at 96, gives 100 + 80 - 96 = 84.
  const Rect proposed{static_cast<int16_t>(bounds.top + structure.top - port.top),
                      static_cast<int16_t>(bounds.left + structure.left - port.left),
                      static_cast<int16_t>(bounds.bottom + structure.bottom - port.bottom),
                      static_cast<int16_t>(bounds.right + structure.right - port.right)};
  const std::optional<Point> offset = ComputeWindowSnap(window, proposed);
  if (!offset) return;
  // The snap was computed for the structure, but the event holds content bounds. Both move by the
  // same offset, so it can be applied to them directly.
  OffsetRect(&bounds, offset->h, offset->v);
  ThrowIfOSStatus(
      SetEventParameter(event, kEventParamCurrentBounds, typeQDRectangle, sizeof bounds, &bounds));
}

// The window whose title-bar widgets show the rollover look, one for the process.
WindowRef& HotWindow() {
  // Returned by reference, so HandleRollover can store the newly lit window through it.
  return MacPlatformState::Current().rolloverWindow;
}

constexpr ThemeWindowAttributes kWidgetThemeAttributes = 56;
constexpr UInt16 kWidgetMetricSize = 12;

// Draws into the current port, which has to be the window's structure port; HandleRollover sees to
// that before the call.
void DrawRolloverWidgets(const ZEKDialog& dialog, WindowRef window, WindowAttributes attributes) {
  Rect content{};
  Rect structure{};
  ThrowIfOSStatus(GetWindowBounds(window, kWindowContentRgn, &content));
  ThrowIfOSStatus(GetWindowBounds(window, kWindowStructureRgn, &structure));
  // Turns global bounds into coordinates relative to the structure: with the structure at left
  // 200, top 100 and the content at left 200, top 116, the content starts at 0, 16.
  OffsetRect(&content, -structure.left, -structure.top);
  const int32_t style = dialog.GetDialogStyle();
  const ThemeWindowType type =
      style == 11 || style == 12 ? kThemeUtilitySideWindow : kThemeUtilityWindow;
  const ThemeWindowMetrics metrics{kWidgetMetricSize, 0, 0, 0, 0, 0};
  if ((attributes & kWindowCloseBoxAttribute) != 0) {
    DrawThemeTitleBarWidget(type, &content, kThemeStateRollover, &metrics, kWidgetThemeAttributes,
                            kThemeWidgetCloseBox);
  }
  if ((attributes & kWindowFullZoomAttribute) != 0) {
    DrawThemeTitleBarWidget(type, &content, kThemeStateRollover, &metrics, kWidgetThemeAttributes,
                            kThemeWidgetZoomBox);
  }
}

void HandleRollover(WindowRef window, EventRef event) {
  // A palette whose title bar is hidden has no widgets to light.
  if (const PaletteWindowData* record = GetPaletteData(window);
      record != nullptr && record->titleBarShown == 0) {
    return;
  }
  const ZEKDialog* dialog = FindDialogByWindow(window);
  if (dialog == nullptr || !dialog->IsVisible() || ZEKContext::Get() == nullptr) return;
  WindowRef& hot = HotWindow();
  // One window is recorded as lit at a time, so when the mouse is over a different one the earlier
  // window is reshaped before this one is looked at.
  if (hot != nullptr && hot != window) ReshapeCustomWindow(hot);
  Point mouse{};
  ThrowIfOSStatus(GetEventParameter(event, kEventParamMouseLocation, typeQDPoint, nullptr,
                                    sizeof mouse, nullptr, &mouse));
  // The widgets light up just while the mouse is in the drag area, which also settles the vertical
  // position for the horizontal test further down.
  if (FindWindow(mouse, nullptr) != inDrag) {
    if (hot == window) ReshapeCustomWindow(window);
    return;
  }
  CGrafPtr structurePort = GetWindowStructurePortCompat(window);
  if (structurePort == nullptr) return;
  const PortSaver port(structurePort);
  WindowAttributes attributes = 0;
  ThrowIfOSStatus(GetWindowAttributes(window, &attributes));
  // One widget's region decides for the whole group: the zoom box if the window has one, else the
  // close box. 0 stands for a window with neither, which is not lit.
  const WindowRegionCode widget = (attributes & kWindowFullZoomAttribute) != 0 ? kWindowZoomBoxRgn
                                  : (attributes & kWindowCloseBoxAttribute) != 0
                                      ? kWindowCloseBoxRgn
                                      : 0;
  Rect widgetBounds{};
  if (widget != 0) {
    const RegionHolder region;
    ThrowIfOSStatus(GetWindowRegion(window, widget, region.Get()));
    GetRegionBounds(region.Get(), &widgetBounds);
  }
  // With a right edge of 40, a mouse at 35 lights the widgets and one at 41 does not. Both widgets
  // are drawn together, whichever of them the mouse is over.
  if (widget != 0 && mouse.h <= widgetBounds.right) {
    DrawRolloverWidgets(*dialog, window, attributes);
    hot = window;
  } else if (hot == window) {
    // The mouse has moved past the widgets of the lit window: its frame is reshaped and the record
    // cleared, so later moves do not repeat this.
    ReshapeCustomWindow(window);
    hot = nullptr;
  }
}

}  // namespace

// Returns how many events were registered, or 0 for a style without handlers or a dialog without a
// window. The dialog is registered as a raw pointer and no handler reference is kept, so the
// dialog has to outlive the window's event target.
ItemCount InstallDialogWindowHandlers(MacDialog& dialog) {
  const std::span<const EventTypeSpec> events =
      EventsOf(GetDialogHandlerTable(dialog.GetDialogStyle()));
  WindowRef window = dialog.GetWindowRef();
  if (events.empty() || window == nullptr) return 0;
  EventTargetRef target = GetWindowEventTarget(window);
  InstallStandardEventHandler(target);
  // Installed after the standard handler because Carbon calls the latest handler first; the dialog
  // thus sees an event before the standard behaviour does.
  InstallEventHandler(target, WindowHandlerProc(), events.size(), events.data(), &dialog, nullptr);
  return events.size();
}

OSStatus DialogWindowEventHandler(EventHandlerCallRef call, EventRef event, void* userData) {
  return RunRecordedCallback<OSStatus>(
      "DialogWindowEventHandler", eventNotHandledErr, [&]() -> OSStatus {
        // Matches the MacDialog pointer that InstallDialogWindowHandlers registered; another type
        // of user data would break this cast.
        auto* dialog = static_cast<MacDialog*>(userData);
        if (dialog == nullptr || event == nullptr) return eventNotHandledErr;
        switch (GetEventClass(event)) {
          case kEventClassWindow:
            return HandleWindowEvent(*dialog, event);
          case kEventClassTextInput:
            return GetEventKind(event) == kEventTextInputUnicodeForKeyEvent ? HandleTextEvent(event)
                                                                            : eventNotHandledErr;
          // Mouse events end up here, being the one other class in the registered tables.
          default:
            return HandleMouseEvent(*dialog, call, event);
        }
      });
}

// The user data is the window itself, as SnappingScope installs it, not a dialog as in the handler
// above.
OSStatus WindowSnappingHandler(EventHandlerCallRef, EventRef event, void* userData) {
  return RunRecordedCallback<OSStatus>("WindowSnappingHandler", noErr, [&]() -> OSStatus {
    if (userData != nullptr && event != nullptr) {
      HandleBoundsChanging(static_cast<WindowRef>(userData), event);
    }
    return noErr;
  });
}

OSStatus TitleWidgetRolloverHandler(EventHandlerCallRef, EventRef event, void* userData) {
  return RunRecordedCallback<OSStatus>("TitleWidgetRolloverHandler", noErr, [&]() -> OSStatus {
    if (userData != nullptr && event != nullptr) {
      HandleRollover(static_cast<WindowRef>(userData), event);
    }
    return noErr;
  });
}

// Gives null while there is no context, in which case SnappingScope installs nothing. The
// procedure is made on first use and then shared through the platform state.
EventHandlerUPP SnappingHandlerProc() {
  ZEKContext* context = ZEKContext::Get();
  if (context == nullptr) return nullptr;
  EventHandlerUPP& proc = MacPlatformState::Current().snappingHandlerProc;
  if (proc == nullptr) proc = NewEventHandlerUPP(&WindowSnappingHandler);
  return proc;
}

// Needs no context, unlike the snapping procedure: it is created once, on the first call, and kept
// for the life of the process.
EventHandlerUPP RolloverHandlerProc() {
  static const EventHandlerUPP proc = NewEventHandlerUPP(&TitleWidgetRolloverHandler);
  return proc;
}
