// What each kind does with its events when no handler took them: the end of every control's own
// chain before its embedders.
#include "controls/ControlAccessibility.h"
#include "controls/ControlDrawing.h"
#include "controls/ControlTracking.h"
#include "events/EventParameters.h"
#include "mac/MacErrors.h"

namespace controls {

namespace {

// Only user panes with the focus feature take the focus unasked; a pane has one focus part.
ControlPartCode FocusAnswer(const OpaqueControlRef& control, ControlPartCode requested) {
  const bool takes =
      control.kind == kControlKindUserPane && (control.features & kControlSupportsFocus) != 0;
  if (!takes || requested == kControlFocusNoPart) return kControlFocusNoPart;
  return requested < 0 ? ControlPartCode{1} : requested;
}

OSStatus Answer(EventRef event, ControlPartCode part) {
  SetEventParameter(event, kEventParamControlPart, typeControlPartCode, sizeof part, &part);
  return noErr;
}

}  // namespace

OSStatus StandardControlBehaviour(void* owner, EventHandlerCallRef /*call*/, EventRef event) {
  auto* control = static_cast<OpaqueControlRef*>(owner);
  if (!IsLive(control)) return eventNotHandledErr;
  if (GetEventClass(event) == kEventClassAccessibility) {
    return AccessibilityDefault(*control, event);
  }
  if (GetEventClass(event) != kEventClassControl) return eventNotHandledErr;
  switch (GetEventKind(event)) {
    case kEventControlDraw:
      DrawLook(*control);
      return noErr;
    case kEventControlTrack: {
      const Point where =
          events::ParameterOr(event, kEventParamMouseLocation, typeQDPoint, Point{0, 0});
      const auto action = events::ParameterOr(event, kEventParamControlAction, typeControlActionUPP,
                                              ControlActionUPP{nullptr});
      return Answer(event, Track(*control, where, action));
    }
    case kEventControlClick:
      return DefaultClick(*control, event);
    case kEventControlSetFocusPart: {
      const auto requested = events::ParameterOr(event, kEventParamControlPart, typeControlPartCode,
                                                 kControlFocusNoPart);
      return Answer(event, FocusAnswer(*control, requested));
    }
    default:
      return eventNotHandledErr;
  }
}

}  // namespace controls
