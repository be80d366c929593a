// Values, titles, visibility, activity, hilite, reference, action and bounds. Values are kept as
// given, but a popup button's stay in its range; a change that shows redraws the control.
#include "controls/ControlDrawing.h"
#include "controls/ControlText.h"
#include "controls/PopupButton.h"
#include "core/Arguments.h"
#include "mac/MacErrors.h"
#include "qd/RectMath.h"

namespace controls {

namespace {

// Bits of the attributes sent with the bounds-changed event; a change that both moves and resizes
// carries 8 + 4 = 12.
constexpr UInt32 kBoundsPositionChanged = 8;
constexpr UInt32 kBoundsSizeChanged = 4;

// Changes the control and redraws it.
template <class Write>
void Change(ControlRef reference, const char* api, Write&& write) {
  OpaqueControlRef* control = VerifyControl(reference, api);
  if (control == nullptr) return;
  write(*control);
  DrawIfShown(*control);
}

// Keeps the low 16 bits and reads them as signed, so 70000 becomes 4464 and 40000 becomes -25536.
SInt32 Low16(SInt32 value) {
  return static_cast<SInt16>(static_cast<UInt16>(static_cast<UInt32>(value) & 0xFFFF));
}

// Children's bounds use the same coordinates as their parent's and are not relative to it, so a
// move has to shift the whole subtree by the same distance.
void OffsetTree(OpaqueControlRef& control, int dh, int dv) {
  control.bounds = qd::OffsetOf(control.bounds, dh, dv);
  for (OpaqueControlRef* child : control.children)
    OffsetTree(*child, dh, dv);
}

// Setting the state a control already has sends no event and draws nothing. Otherwise the flag
// changes first, so a handler of the event sees the new state.
OSStatus SetActive(ControlRef reference, bool active, const char* api) {
  OpaqueControlRef* control = VerifyControl(reference, api);
  if (control == nullptr) return errUnknownControl;
  if (control->active == active) return noErr;
  control->active = active;
  SendControlEvent(*control, active ? kEventControlActivate : kEventControlDeactivate);
  // The handler may have disposed of the control, so it is checked before the redraw.
  if (IsLive(control)) DrawIfShown(*control);
  return noErr;
}

void SetBounds(OpaqueControlRef& control, const Rect& bounds) {
  // Copied because control.bounds is overwritten below, while the child offsets and the event
  // still need the old rectangle.
  const Rect original = control.bounds;
  if (EqualRect(&original, &bounds)) return;
  // Marked once before and once after the change, so that both the place the control leaves and
  // the place it takes get updated.
  InvalidateArea(control);
  // Children follow the top left corner and keep their size, so a pure resize leaves them where
  // they are. They get no bounds-changed event of their own.
  for (OpaqueControlRef* child : control.children)
    OffsetTree(*child, bounds.left - original.left, bounds.top - original.top);
  control.bounds = bounds;
  InvalidateArea(control);
  ControlEvent event(control, kEventControlBoundsChanged);
  // Position means the top left corner and size the width and height. Going from top 0, bottom 20
  // to top 10, bottom 30 with the same sides moves the control without resizing it and gives 8.
  const UInt32 attributes =
      (bounds.left != original.left || bounds.top != original.top ? kBoundsPositionChanged : 0) |
      (bounds.right - bounds.left != original.right - original.left ||
               bounds.bottom - bounds.top != original.bottom - original.top
           ? kBoundsSizeChanged
           : 0);
  event.Set(kEventParamAttributes, typeUInt32, attributes);
  event.Set(kEventParamOriginalBounds, typeQDRectangle, original);
  event.Set(kEventParamCurrentBounds, typeQDRectangle, bounds);
  event.Send();
}

}  // namespace

}  // namespace controls

using controls::Change;
using controls::ReadControl;

// Values beyond 16 bits come back cut down by Low16; GetControl32BitValue gives the whole value.
SInt16 GetControlValue(ControlRef theControl) {
  return static_cast<SInt16>(ReadControl(theControl, "GetControlValue", SInt32{0},
                                         [](auto& c) { return controls::Low16(c.value); }));
}
void SetControlValue(ControlRef theControl, SInt16 newValue) {
  Change(theControl, "SetControlValue", [&](auto& c) {
    c.value = newValue;
    controls::KeepValueInRange(c);
  });
}
SInt32 GetControl32BitValue(ControlRef theControl) {
  return ReadControl(theControl, "GetControl32BitValue", SInt32{0},
                     [](auto& c) { return c.value; });
}
void SetControl32BitValue(ControlRef theControl, SInt32 newValue) {
  Change(theControl, "SetControl32BitValue", [&](auto& c) {
    c.value = newValue;
    // A popup button's value is limited at the moment it is set, so the order of calls matters.
    // With limits 1 to 3, setting 5 stores 3, and raising the maximum to 5 afterwards does not
    // bring the 5 back.
    controls::KeepValueInRange(c);
  });
}
SInt32 GetControl32BitMinimum(ControlRef theControl) {
  return ReadControl(theControl, "GetControl32BitMinimum", SInt32{0},
                     [](auto& c) { return c.minimum; });
}
void SetControl32BitMinimum(ControlRef theControl, SInt32 newMinimum) {
  Change(theControl, "SetControl32BitMinimum", [&](auto& c) {
    c.minimum = newMinimum;
    controls::KeepValueInRange(c);
  });
}
SInt32 GetControl32BitMaximum(ControlRef theControl) {
  return ReadControl(theControl, "GetControl32BitMaximum", SInt32{0},
                     [](auto& c) { return c.maximum; });
}
void SetControl32BitMaximum(ControlRef theControl, SInt32 newMaximum) {
  Change(theControl, "SetControl32BitMaximum", [&](auto& c) {
    c.maximum = newMaximum;
    // Moving a limit pulls a popup button's value along: with value 5, a new maximum of 3 makes
    // the value 3. Other kinds keep their value.
    controls::KeepValueInRange(c);
  });
}
SInt32 GetControlViewSize(ControlRef theControl) {
  return ReadControl(theControl, "GetControlViewSize", SInt32{0},
                     [](auto& c) { return c.viewSize; });
}
void SetControlViewSize(ControlRef theControl, SInt32 newViewSize) {
  // The value is not touched. ThumbOf takes zero or less as no view size and draws a square thumb
  // where the track has room.
  Change(theControl, "SetControlViewSize", [&](auto& c) { c.viewSize = newViewSize; });
}

OSStatus SetControlTitleWithCFString(ControlRef inControl, CFStringRef inString) {
  OpaqueControlRef* control = controls::VerifyControl(inControl, "SetControlTitleWithCFString");
  if (control == nullptr) return errUnknownControl;
  // The units are copied, so the caller keeps its string and may release it after the call. A null
  // string empties the title.
  control->title = controls::UnitsOf(inString);
  controls::DrawIfShown(*control);
  return noErr;
}

OSStatus CopyControlTitleAsCFString(ControlRef inControl, CFStringRef* outString) {
  constexpr const char* kApi = "CopyControlTitleAsCFString";
  OpaqueControlRef* control = controls::VerifyControl(inControl, kApi);
  if (control == nullptr) return errUnknownControl;
  if (!core::Given(outString, kApi)) return paramErr;
  // The caller owns the new string and has to release it. On a failure outString is left as it
  // was.
  CFStringRef copy = CFStringCreateWithCharacters(nullptr, control->title.data(),
                                                  static_cast<CFIndex>(control->title.size()));
  if (copy == nullptr) return memFullErr;
  *outString = copy;
  return noErr;
}

void SetControlTitle(ControlRef theControl, ConstStr255Param title) {
  // Pascal text is read as Mac Roman, and a null title clears the old one.
  Change(theControl, "SetControlTitle", [&](auto& c) { c.title = controls::UnitsOfPascal(title); });
}

// Hiding leaves the area to the window's next update; showing draws at once when asked.
OSStatus SetControlVisibility(ControlRef inControl, Boolean inIsVisible, Boolean inDoDraw) {
  OpaqueControlRef* control = controls::VerifyControl(inControl, "SetControlVisibility");
  if (control == nullptr) return errUnknownControl;
  const bool visible = inIsVisible != 0;
  if (control->visible == visible) return noErr;
  // The area is marked while the control still counts as visible, before the event's handlers can
  // run.
  if (!visible) controls::InvalidateArea(*control);
  control->visible = visible;
  controls::SendControlEvent(*control, kEventControlVisibilityChanged);
  // Only showing draws here, and only if the handlers of the event left the control alive.
  if (visible && inDoDraw != 0 && controls::IsLive(control)) controls::DrawIfShown(*control);
  return noErr;
}
void ShowControl(ControlRef inControl) {
  SetControlVisibility(inControl, true, true);
}
void HideControl(ControlRef inControl) {
  // The last argument has no effect when hiding.
  SetControlVisibility(inControl, false, true);
}
Boolean IsControlVisible(ControlRef inControl) {
  return ReadControl(inControl, "IsControlVisible", false, controls::IsShown);
}

OSStatus ActivateControl(ControlRef inControl) {
  return controls::SetActive(inControl, true, "ActivateControl");
}
OSStatus DeactivateControl(ControlRef inControl) {
  return controls::SetActive(inControl, false, "DeactivateControl");
}
Boolean IsControlActive(ControlRef inControl) {
  return ReadControl(inControl, "IsControlActive", false, controls::IsEnabled);
}

// Setting the same hilite again returns early, so the tracking loop can call this at every sample
// without redrawing each time.
void HiliteControl(ControlRef theControl, ControlPartCode hiliteState) {
  OpaqueControlRef* control = controls::VerifyControl(theControl, "HiliteControl");
  if (control == nullptr || control->hilite == hiliteState) return;
  control->hilite = hiliteState;
  controls::DrawIfShown(*control);
}
UInt16 GetControlHilite(ControlRef theControl) {
  return ReadControl(theControl, "GetControlHilite", UInt16{0}, [](auto& c) {
    // A disabled control reports kControlInactivePart whatever is stored. The stored hilite is
    // left alone and shows again once the control is enabled.
    return static_cast<UInt16>(controls::IsEnabled(c) ? c.hilite : kControlInactivePart);
  });
}

SRefCon GetControlReference(ControlRef theControl) {
  return ReadControl(theControl, "GetControlReference", SRefCon{nullptr},
                     [](auto& c) { return c.reference; });
}
void SetControlReference(ControlRef theControl, SRefCon data) {
  if (auto* control = controls::VerifyControl(theControl, "SetControlReference"))
    control->reference = data;
}
ControlActionUPP GetControlAction(ControlRef theControl) {
  return ReadControl(theControl, "GetControlAction", ControlActionUPP{nullptr},
                     [](auto& c) { return c.action; });
}
// Stored without a check or a redraw; ActionOf verifies it when tracking is about to run it.
void SetControlAction(ControlRef theControl, ControlActionUPP actionProc) {
  if (auto* control = controls::VerifyControl(theControl, "SetControlAction"))
    control->action = actionProc;
}

// Returns the caller's own pointer in every case, so the result alone does not tell whether the
// rectangle was filled in.
Rect* GetControlBounds(ControlRef control, Rect* bounds) {
  constexpr const char* kApi = "GetControlBounds";
  OpaqueControlRef* record = controls::VerifyControl(control, kApi);
  if (record == nullptr || !core::Given(bounds, kApi)) return bounds;
  *bounds = record->bounds;
  return bounds;
}

void SetControlBounds(ControlRef control, const Rect* bounds) {
  constexpr const char* kApi = "SetControlBounds";
  OpaqueControlRef* record = controls::VerifyControl(control, kApi);
  if (record != nullptr && core::Given(bounds, kApi)) controls::SetBounds(*record, *bounds);
}

void MoveControl(ControlRef theControl, SInt16 h, SInt16 v) {
  OpaqueControlRef* control = controls::VerifyControl(theControl, "MoveControl");
  if (control == nullptr) return;
  const Rect& r = control->bounds;
  // Shifts by the distance from the present corner, so the size stays and the children move along.
  controls::SetBounds(*control, qd::OffsetOf(r, h - r.left, v - r.top));
}

void SizeControl(ControlRef theControl, SInt16 w, SInt16 h) {
  OpaqueControlRef* control = controls::VerifyControl(theControl, "SizeControl");
  if (control == nullptr) return;
  const Rect& r = control->bounds;
  // The top left corner stays fixed. The far edges are held to 16 bits, so top 32000 with height
  // 1000 ends at 32767 and not at a wrapped negative number.
  controls::SetBounds(*control,
                      {r.top, r.left, qd::Saturate16(r.top + h), qd::Saturate16(r.left + w)});
}
