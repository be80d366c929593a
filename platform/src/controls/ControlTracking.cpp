// Parts, hit testing and tracking. Tracking samples the script's mouse one polling call at a time
// (WaitMouseUp, which consumes the mouse-up, then GetMouse in the window's content port) and runs
// the action once per sample while the mouse is in the part. Only a scroll bar's thumb drag
// changes the value; a popup button pops its menu up instead.
#include "controls/ControlTracking.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

#include "controls/ControlDrawing.h"
#include "controls/PopupButton.h"
#include "controls/RootControl.h"
#include "core/Arguments.h"
#include "events/EventParameters.h"
#include "events/Waits.h"
#include "mac/MacErrors.h"
#include "qd/RectMath.h"
#include "window/PortScope.h"
#include "window/WindowCoordinates.h"

namespace controls {

namespace {

// An action value with all bits set stands for the control's own action. ActionOf swaps it for
// control.action, while a null action means that nothing runs.
const auto kOwnAction = reinterpret_cast<ControlActionUPP>(static_cast<intptr_t>(-1));

// A scroll bar's track along its long side: where it starts, how long it is, and the thickness.
struct Track1D {
  bool vertical;
  int thickness;
  int start;
  int length;
};

// Takes a square as thick as the bar off each end for the arrows; a bar as wide as it is tall
// counts as vertical. Bounds with top 0, left 0, bottom 100 and right 16 give thickness 16, start
// 16 and length 68. A bar shorter than its two arrows gets length 0, and ThumbOf then gives no
// thumb.
Track1D TrackOf(const Rect& r) {
  const bool vertical = r.bottom - r.top >= r.right - r.left;
  const int thickness = vertical ? r.right - r.left : r.bottom - r.top;
  const int from = vertical ? r.top : r.left;
  const int to = vertical ? r.bottom : r.right;
  return {vertical, thickness, from + thickness, std::max(0, to - from - 2 * thickness)};
}

// A span [from, to) along the long side, full width across.
Rect Along(const Rect& r, const Track1D& track, int from, int to) {
  return track.vertical ? Rect{qd::Saturate16(from), r.left, qd::Saturate16(to), r.right}
                        : Rect{r.top, qd::Saturate16(from), r.bottom, qd::Saturate16(to)};
}

// The thumb splits the track: page up runs from the track's start to the thumb, page down from the
// thumb to the track's end. A page part is missing when the thumb touches that end, and without a
// thumb only the two arrows are left.
std::optional<Rect> ScrollBarPart(const OpaqueControlRef& c, ControlPartCode part) {
  const Rect& r = c.bounds;
  const Track1D track = TrackOf(r);
  const Rect thumb = ThumbOf(c);
  const int end = track.start + track.length;
  const int thumbFrom = track.vertical ? thumb.top : thumb.left;
  const int thumbTo = track.vertical ? thumb.bottom : thumb.right;
  switch (part) {
    case kControlUpButtonPart:
      return Along(r, track, track.start - track.thickness, track.start);
    case kControlDownButtonPart:
      return Along(r, track, end, end + track.thickness);
    case kControlIndicatorPart:
      if (qd::IsEmptyRect(thumb)) return std::nullopt;
      return thumb;
    case kControlPageUpPart:
      if (qd::IsEmptyRect(thumb) || thumbFrom <= track.start) return std::nullopt;
      return Along(r, track, track.start, thumbFrom);
    case kControlPageDownPart:
      if (qd::IsEmptyRect(thumb) || thumbTo >= end) return std::nullopt;
      return Along(r, track, thumbTo, end);
    default:
      return std::nullopt;
  }
}

std::optional<Rect> LittleArrowsPart(const Rect& r, ControlPartCode part) {
  // With an odd height the spare row goes to the lower arrow: top 0 and bottom 25 split at 12,
  // giving 12 rows above and 13 below.
  const SInt16 middle = qd::Saturate16((r.top + r.bottom) / 2);
  if (part == kControlUpButtonPart) return Rect{r.top, r.left, middle, r.right};
  if (part == kControlDownButtonPart) return Rect{middle, r.left, r.bottom, r.right};
  return std::nullopt;
}

// The parts of a kind in hit-testing order.
std::span<const ControlPartCode> PartsOf(OSType kind) {
  static constexpr ControlPartCode kButton[] = {kControlButtonPart};
  static constexpr ControlPartCode kMarked[] = {kControlCheckBoxPart};
  static constexpr ControlPartCode kScrollBar[] = {kControlUpButtonPart, kControlDownButtonPart,
                                                   kControlIndicatorPart, kControlPageUpPart,
                                                   kControlPageDownPart};
  static constexpr ControlPartCode kArrows[] = {kControlUpButtonPart, kControlDownButtonPart};
  static constexpr ControlPartCode kPopup[] = {kControlMenuPart};
  if (kind == kControlKindPushButton || kind == kControlKindBevelButton) return kButton;
  if (kind == kControlKindCheckBox || kind == kControlKindRadioButton) return kMarked;
  if (kind == kControlKindScrollBar) return kScrollBar;
  if (kind == kControlKindLittleArrows) return kArrows;
  if (kind == kControlKindPopupButton) return kPopup;
  // An empty span makes PartAt answer kControlNoPart, so Track returns at once for these kinds.
  return {};
}

// The front-most visible control under the point, as deep as the embedding goes.
OpaqueControlRef* Deepest(OpaqueControlRef& control, Point where) {
  for (auto child = control.children.rbegin(); child != control.children.rend(); ++child) {
    if (!(*child)->visible || !qd::Contains((*child)->bounds, where)) continue;
    OpaqueControlRef* inner = Deepest(**child, where);
    return inner != nullptr ? inner : *child;
  }
  return nullptr;
}

// Tracking calls this again for each sample, so with kOwnAction an action set on the control
// during tracking is used from the next sample on.
ActionUpp* ActionOf(const OpaqueControlRef& control, ControlActionUPP action) {
  if (action == kOwnAction) action = control.action;
  if (action == nullptr) return nullptr;
  return ActionUpp::Verify(action, "TrackControl");
}

// A click on an auto-toggling control: a check box goes from 0 to 1 and from anything else to 0,
// a radio button to 1.
void Toggle(OpaqueControlRef& control) {
  const bool on = control.kind == kControlKindRadioButton || control.value == 0;
  control.value = on ? kControlCheckBoxCheckedValue : kControlCheckBoxUncheckedValue;
  DrawIfShown(control);
}

// 'cntl' 1 from the control, up its chain.
void SendHit(OpaqueControlRef& control, ControlPartCode part, UInt32 modifiers) {
  ControlEvent hit(control, kEventControlHit);
  hit.Set(kEventParamControlPart, typeControlPartCode, part);
  hit.Set(kEventParamKeyModifiers, typeUInt32, modifiers);
  hit.Send();
}

// A live thumb drag: the thumb follows the mouse along the track, the value follows the thumb,
// and the action runs with the thumb part at every tick until the release, wherever the mouse is.
ControlPartCode DragThumb(OpaqueControlRef& control, Point start, ControlActionUPP action) {
  // Reached only through the indicator part, so the thumb is not empty and the range is above zero
  // at the press. Each position is measured from the thumb's place at the press plus the whole
  // mouse movement since, which keeps rounding from adding up over samples.
  const Track1D track = TrackOf(control.bounds);
  const Rect thumb = ThumbOf(control);
  const int thumbFrom = track.vertical ? thumb.top : thumb.left;
  const int thumbLength = track.vertical ? thumb.bottom - thumb.top : thumb.right - thumb.left;
  // ThumbOf keeps the thumb no longer than the track, so travel is not negative and the bounds
  // given to std::clamp below stay in order.
  const int travel = track.length - thumbLength;
  // Widened first, because the distance between two 32-bit limits may not fit in 32 bits.
  const int64_t range = int64_t{control.maximum} - control.minimum;
  // The sample that reports the release still goes through the whole body, so the final mouse
  // position sets the value and reaches the action too.
  for (bool down = true; down;) {
    Point global{};
    down = events::WaitMouseUpAt(global);
    // The control may be gone after the wait, and again after the action, so each is followed by a
    // check before the record is touched. A control lost on the way reports no part.
    if (!IsLive(&control)) return kControlNoPart;
    const Point where = window::LocalOf(*control.window, global);
    const int moved = track.vertical ? where.v - start.v : where.h - start.h;
    const int position = std::clamp(thumbFrom + moved, track.start, track.start + travel);
    // Adding half the divisor rounds to the nearest value. With travel 52 and range 100, a thumb 1
    // pixel along gives (2 * 1 * 100 + 52) / 104 = 2, where plain division would give 1. A thumb
    // that fills the track has no travel, and the value goes to the minimum.
    const int64_t offset =
        travel > 0 ? (2 * int64_t{position - track.start} * range + travel) / (2 * travel) : 0;
    control.value = static_cast<SInt32>(control.minimum + offset);
    DrawIfShown(control);
    if (ActionUpp* upp = ActionOf(control, action)) upp->proc()(&control, kControlIndicatorPart);
    if (!IsLive(&control)) return kControlNoPart;
  }
  HiliteControl(&control, kControlNoPart);
  return kControlIndicatorPart;
}

}  // namespace

Rect ThumbOf(const OpaqueControlRef& c) {
  if (c.kind != kControlKindScrollBar) return {};
  const Track1D track = TrackOf(c.bounds);
  // An empty or reversed range gives an empty rectangle, which ScrollBarPart takes as a sign to
  // offer neither a thumb nor page parts.
  const int64_t range = int64_t{c.maximum} - c.minimum;
  if (range <= 0 || track.length == 0) return {};
  // With a view size the thumb takes the share viewSize / (range + viewSize) of the track; without
  // one it starts as a square. On a track of 68 with range 100 and view size 100 it is 68 * 100 /
  // 200 = 34 long, and an offset of 50 puts it 50 * 34 / 100 = 17 past the start.
  int64_t length =
      c.viewSize > 0 ? track.length * int64_t{c.viewSize} / (range + c.viewSize) : track.thickness;
  // A thumb is at least as long as the bar is thick, unless the track itself is shorter than that.
  length = std::clamp<int64_t>(length, std::min(track.thickness, track.length), track.length);
  // A scroll bar's stored value may lie outside its limits, so it is clamped here for the thumb's
  // place only; the value itself stays as given.
  const int64_t offset = std::clamp<int64_t>(int64_t{c.value} - c.minimum, 0, range);
  const int64_t from = track.start + offset * (track.length - length) / range;
  return Along(c.bounds, track, static_cast<int>(from), static_cast<int>(from + length));
}

std::optional<Rect> PartRect(const OpaqueControlRef& control, ControlPartCode part) {
  if (control.kind == kControlKindScrollBar) return ScrollBarPart(control, part);
  if (control.kind == kControlKindLittleArrows) return LittleArrowsPart(control.bounds, part);
  // For the remaining kinds the one part covers the whole bounds, and a part the kind lacks gives
  // no rectangle.
  for (ControlPartCode known : PartsOf(control.kind)) {
    if (known == part) return control.bounds;
  }
  return std::nullopt;
}

ControlPartCode PartAt(const OpaqueControlRef& control, Point where) {
  if (!IsShown(control) || !IsEnabled(control)) return kControlNoPart;
  for (ControlPartCode part : PartsOf(control.kind)) {
    const std::optional<Rect> area = PartRect(control, part);
    if (area && qd::Contains(*area, where)) return part;
  }
  return kControlNoPart;
}

// Gives the part only if the mouse is released inside it. Neither the 'cntl' 1 event nor the
// toggling happens here; both belong to DefaultClick.
ControlPartCode Track(OpaqueControlRef& control, Point start, ControlActionUPP action) {
  const ControlPartCode part = PartAt(control, start);
  if (part == kControlNoPart) return kControlNoPart;
  window::PortScope scope(*control.window->contentPort);
  // The menu does its own tracking, so the action is not used for a popup button.
  if (control.kind == kControlKindPopupButton) return TrackPopupButton(control);
  HiliteControl(&control, part);
  if (control.kind == kControlKindScrollBar && part == kControlIndicatorPart) {
    return DragThumb(control, start, action);
  }
  // The press counts as the first sample inside the part, so the action runs once before the first
  // wait, even for the quickest click.
  bool inside = true;
  for (bool down = true; down;) {
    if (inside) {
      if (ActionUpp* upp = ActionOf(control, action)) upp->proc()(&control, part);
      if (!IsLive(&control)) return kControlNoPart;
    }
    Point global{};
    down = events::WaitMouseUpAt(global);
    if (!IsLive(&control)) return kControlNoPart;
    const Point where = window::LocalOf(*control.window, global);
    // The part is worked out afresh, so a control hidden or disabled by the action counts as left.
    // Paging also stops by itself: once the action has moved the thumb under the mouse, the point
    // is no longer in the page part.
    inside = PartAt(control, where) == part;
    HiliteControl(&control, inside && down ? part : kControlNoPart);
  }
  HiliteControl(&control, kControlNoPart);
  // This is the state at the release sample, so dragging out and letting go there gives 0, while
  // dragging out and back in still counts as a hit.
  return inside ? part : kControlNoPart;
}

// The event carries a global point and HandleControlClick takes a local one, hence the conversion.
// The answer is noErr even when the click ends without a part.
OSStatus DefaultClick(OpaqueControlRef& control, EventRef event) {
  const Point global =
      events::ParameterOr(event, kEventParamMouseLocation, typeQDPoint, Point{0, 0});
  const auto modifiers = events::ParameterOr<UInt32>(event, kEventParamKeyModifiers, typeUInt32, 0);
  const ControlPartCode part =
      HandleControlClick(&control, window::LocalOf(*control.window, global),
                         static_cast<EventModifiers>(modifiers), kOwnAction);
  // A release outside the part, or a control disposed of while it was tracked, ends the click
  // without a toggle or a 'cntl' 1.
  if (part == kControlNoPart || !IsLive(&control)) return noErr;
  // The value changes before the event goes out, so a handler of 'cntl' 1 already reads the new
  // one.
  if (control.autoToggle) Toggle(control);
  SendHit(control, part, modifiers);
  return noErr;
}

void Press(OpaqueControlRef& control, UInt32 modifiers) {
  for (const ControlPartCode hilite : {kControlButtonPart, kControlNoPart}) {
    HiliteControl(&control, hilite);
    // Each change of hilite may redraw, so the control is checked before the next step and before
    // the event.
    if (!IsLive(&control)) return;
  }
  SendHit(control, kControlButtonPart, modifiers);
}

void ClickContent(OpaqueWindowPtr& window, Point global, UInt32 modifiers) {
  ControlRef hit = nullptr;
  // A disabled control or a control without a part at the point stops the click here, so it gets
  // no 'cntl' 13.
  if (FindControl(window::LocalOf(window, global), &window, &hit) == kControlNoPart) return;
  ControlEvent click(*hit, kEventControlClick);
  // The point stays global in the event; DefaultClick converts it when it runs.
  click.Set(kEventParamMouseLocation, typeQDPoint, global);
  click.Set(kEventParamKeyModifiers, typeUInt32, modifiers);
  click.Send();
}

}  // namespace controls

ControlPartCode TestControl(ControlRef theControl, Point testPoint) {
  return controls::ReadControl(theControl, "TestControl", kControlNoPart,
                               [&](auto& c) { return controls::PartAt(c, testPoint); });
}

// A control that lies under the point but has no part there, such as a disabled one, comes back as
// null with part 0. FindControlUnderMouse still returns that control.
ControlPartCode FindControl(Point testPoint, WindowRef theWindow, ControlRef* theControl) {
  constexpr const char* kApi = "FindControl";
  OpaqueWindowPtr* window = window::VerifyWindow(theWindow, kApi);
  if (window == nullptr || !core::Given(theControl, kApi)) return kControlNoPart;
  OpaqueControlRef* found =
      window->rootControl == nullptr ? nullptr : controls::Deepest(*window->rootControl, testPoint);
  const ControlPartCode part =
      found == nullptr ? kControlNoPart : controls::PartAt(*found, testPoint);
  *theControl = part == kControlNoPart ? nullptr : found;
  return part;
}

// The part is optional and does not affect the result, so a disabled control is returned with part
// 0.
ControlRef FindControlUnderMouse(Point inWhere, WindowRef inWindow, ControlPartCode* outPart) {
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, "FindControlUnderMouse");
  OpaqueControlRef* found = window == nullptr || window->rootControl == nullptr
                                ? nullptr
                                : controls::Deepest(*window->rootControl, inWhere);
  if (outPart != nullptr) {
    *outPart = found == nullptr ? kControlNoPart : controls::PartAt(*found, inWhere);
  }
  return found;
}

// Goes straight to the tracking loop, so no 'cntl' 51 is sent and a handler for it has no say in
// this call.
ControlPartCode TrackControl(ControlRef theControl, Point startPoint, ControlActionUPP actionProc) {
  OpaqueControlRef* control = controls::VerifyControl(theControl, "TrackControl");
  return control == nullptr ? kControlNoPart : controls::Track(*control, startPoint, actionProc);
}

// 'cntl' 51 carries 'mloc' (local), 'kmod' and 'caup'; the part comes back in 'cprt'.
ControlPartCode HandleControlClick(ControlRef inControl, Point inWhere, EventModifiers inModifiers,
                                   ControlActionUPP inAction) {
  OpaqueControlRef* control = controls::VerifyControl(inControl, "HandleControlClick");
  if (control == nullptr) return kControlNoPart;
  controls::ControlEvent track(*control, kEventControlTrack);
  track.Set(kEventParamMouseLocation, typeQDPoint, inWhere);
  track.Set(kEventParamKeyModifiers, typeUInt32, UInt32{inModifiers});
  // The action travels unresolved, so the value DefaultClick passes for the control's own action
  // reaches the handler as it is.
  track.Set(kEventParamControlAction, typeControlActionUPP, inAction);
  track.Send();
  // The answer comes from the event and not from the status of Send, so whichever handler did the
  // tracking reports its part here. It is 0 if none was set.
  return track.Get(kEventParamControlPart, typeControlPartCode, kControlNoPart);
}

OSStatus HandleControlSetCursor(ControlRef control, Point localPoint, EventModifiers modifiers,
                                Boolean* outCursorWasSet) {
  OpaqueControlRef* record = controls::VerifyControl(control, "HandleControlSetCursor");
  if (record == nullptr) return errUnknownControl;
  controls::ControlEvent ask(*record, kEventControlSetCursor);
  ask.Set(kEventParamMouseLocation, typeQDPoint, localPoint);
  ask.Set(kEventParamKeyModifiers, typeUInt32, UInt32{modifiers});
  // The handler's status only decides outCursorWasSet. For a valid control the call itself returns
  // noErr, even when no handler set a cursor.
  const OSStatus answer = ask.Send();
  if (outCursorWasSet != nullptr) *outCursorWasSet = answer == noErr;
  return noErr;
}

ControlActionUPP NewControlActionUPP(ControlActionProcPtr userRoutine) {
  return reinterpret_cast<ControlActionUPP>(
      controls::ActionUpp::New(userRoutine, "NewControlActionUPP"));
}

void DisposeControlActionUPP(ControlActionUPP userUPP) {
  controls::ActionUpp::DisposeReference(userUPP, "DisposeControlActionUPP");
}
