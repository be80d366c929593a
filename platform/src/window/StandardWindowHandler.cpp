/*
 * Supplies a window's default answers to window events, mouse-downs and key text. A mouse-down is
 * hit-tested, may activate the window, and is then sent out again as a click event for the part
 * that was hit. When that event reaches this handler in turn, WindowEventDefault drags, resizes,
 * closes or hands the click to the controls. Handlers run inside each send and may dispose the
 * window, so IsLive is asked at the steps that go on using it.
 */
#include "window/StandardWindowHandler.h"

#include "controls/ControlDrawing.h"
#include "controls/ControlTracking.h"
#include "controls/WindowButtons.h"
#include "events/EventParameters.h"
#include "qd/Raster.h"
#include "window/FrameTracking.h"
#include "window/WindowCoordinates.h"
#include "window/WindowEvents.h"
#include "window/WindowGeometry.h"

namespace window {

namespace {

// Separate bits of one answer, as MouseDown reads them: 1 selects the window and drops the click,
// 2 passes the click on to its part without selecting, 3 does both and 0 neither.
constexpr UInt32 kClickActivates = 1;
constexpr UInt32 kClickIsHandled = 2;

void EraseUpdateArea(OpaqueWindowPtr& window) {
  // While serving is set it takes the place of update. Intersecting with uncovered keeps the erase
  // off the windows in front.
  const MacRegion& area = window.serving ? *window.serving : window.update;
  qd::FillRegionUnclipped(*window.contentPort,
                          ToLocal(window, qd::Intersect(window.uncovered, area)),
                          window.background);
}

// What every click event carries.
struct Click {
  Point where;  // global
  UInt32 modifiers;
  UInt32 count;
};

// Missing parameters read as the point 0,0, no modifiers and a single click.
Click ClickOf(EventRef event) {
  return {events::ParameterOr(event, kEventParamMouseLocation, typeQDPoint, Point{0, 0}),
          events::ParameterOr<UInt32>(event, kEventParamKeyModifiers, typeUInt32, 0),
          events::ParameterOr<UInt32>(event, kEventParamClickCount, typeUInt32, 1)};
}

// Copies the click into a new event under the same parameter names, so ClickOf can read it back
// when the event arrives at WindowEventDefault.
class ClickEvent : public WindowEvent {
 public:
  ClickEvent(OpaqueWindowPtr& window, UInt32 kind, const Click& click) : WindowEvent(window, kind) {
    Set(kEventParamMouseLocation, typeQDPoint, click.where);
    Set(kEventParamKeyModifiers, typeUInt32, click.modifiers);
    Set(kEventParamClickCount, typeUInt32, click.count);
  }
};

// A click on an inactive floating window goes straight to its part; on another window it only
// activates.
UInt32 DefaultClickActivation(const OpaqueWindowPtr& window) {
  return IsFloating(window) ? kClickIsHandled : kClickActivates;
}

UInt32 AskClickActivation(OpaqueWindowPtr& window, const Click& click) {
  ClickEvent event(window, kEventWindowGetClickActivation, click);
  // The status is not needed: if no handler set the parameter, the default below applies.
  event.Send();
  return event.Get<UInt32>(kEventParamClickActivation, typeClickActivationResult,
                           DefaultClickActivation(window));
}

// The part's click event; close and zoom go out only when released over the box.
void ClickPart(OpaqueWindowPtr& window, WindowPartCode part, const Click& click) {
  switch (part) {
    case inContent:
      ClickEvent(window, kEventWindowClickContentRgn, click).Send();
      return;
    case inDrag:
      ClickEvent(window, kEventWindowClickDragRgn, click).Send();
      return;
    case inGrow:
      ClickEvent(window, kEventWindowClickResizeRgn, click).Send();
      return;
    case inGoAway:
      // Tracking lasts until the button is released and gives false if a sample finds the window
      // gone, so no close event is sent then.
      if (TrackGoAway(&window, click.where)) ClickEvent(window, kEventWindowClose, click).Send();
      return;
    case inZoomIn:
    case inZoomOut:
      if (TrackBox(&window, click.where, part)) ClickEvent(window, kEventWindowZoom, click).Send();
      return;
    default:  // the structure, and a custom definition's own parts
      ClickEvent(window, kEventWindowClickStructureRgn, click).Send();
      return;
  }
}

OSStatus MouseDown(OpaqueWindowPtr& window, EventRef event) {
  const Click click = ClickOf(event);
  WindowRef hit = nullptr;
  const WindowPartCode part = FindWindow(click.where, &hit);
  // The hit is null over the menu bar or desktop, and another window may cover this one at the
  // point; these clicks and the collapse box are left unhandled.
  if (hit != &window || part == inCollapseBox) return eventNotHandledErr;
  if (!window.active) {
    const UInt32 activation = AskClickActivation(window, click);
    // The question just asked ran handlers, so the window may no longer exist.
    if ((activation & kClickActivates) != 0 && IsLive(&window)) SelectWindow(&window);
    // The click was used up by the activation, so it counts as handled though no part receives it.
    if ((activation & kClickIsHandled) == 0) return noErr;
  }
  if (IsLive(&window)) ClickPart(window, part, click);
  return noErr;
}

OSStatus WindowEventDefault(OpaqueWindowPtr& window, EventRef event) {
  switch (GetEventKind(event)) {
    case kEventWindowUpdate:
      BeginUpdate(&window);
      // Erased before the content is drawn, so a handler that draws and passes the event on to
      // the controls keeps what it drew.
      EraseUpdateArea(window);
      // Sent as an event of its own so that a handler can draw the content; if it gets back here,
      // the controls are drawn.
      SendWindowEvent(window, kEventWindowDrawContent);
      // Closes the BeginUpdate above, unless drawing disposed the window.
      if (IsLive(&window)) EndUpdate(&window);
      return noErr;
    case kEventWindowDrawContent:
      controls::DrawWindowControls(window);
      return noErr;
    case kEventWindowGetClickActivation: {
      // Answers by writing into the event, where AskClickActivation reads it once the send
      // returns.
      const UInt32 activation = DefaultClickActivation(window);
      SetEventParameter(event, kEventParamClickActivation, typeClickActivationResult,
                        sizeof activation, &activation);
      return noErr;
    }
    case kEventWindowClickContentRgn: {
      const Click click = ClickOf(event);
      controls::ClickContent(window, click.where, click.modifiers);
      return noErr;
    }
    case kEventWindowClickDragRgn:
      // The null limit makes DragWindow keep the mouse within the gray region.
      DragWindow(&window, ClickOf(event).where, nullptr);
      return noErr;
    case kEventWindowClickResizeRgn:
      ResizeTrack(window, ClickOf(event).where);
      return noErr;
    case kEventWindowClose:
      // The window must not be used after this; MouseDown touches nothing of it once ClickPart
      // returns.
      DisposeWindow(&window);
      return noErr;
    default:
      return eventNotHandledErr;
  }
}

}  // namespace

OSStatus StandardWindowBehaviour(void* owner, EventHandlerCallRef /*call*/, EventRef event) {
  auto* window = static_cast<OpaqueWindowPtr*>(owner);
  // The owner pointer may outlast its window, so it is checked before it is dereferenced.
  if (!IsLive(window)) return eventNotHandledErr;
  const UInt32 eventClass = GetEventClass(event);
  if (eventClass == kEventClassWindow) return WindowEventDefault(*window, event);
  if (eventClass == kEventClassMouse && GetEventKind(event) == kEventMouseDown) {
    return MouseDown(*window, event);
  }
  if (eventClass == kEventClassTextInput &&
      GetEventKind(event) == kEventTextInputUnicodeForKeyEvent) {
    return controls::PressButtonForKey(*window, event);
  }
  return eventNotHandledErr;
}

}  // namespace window
