// Creating controls: every call checks its window and arguments, can be made to fail, and makes a
// visible, active control in the window's root that draws at once when the window is visible.
#include <algorithm>
#include <iterator>

#include "controls/ControlDrawing.h"
#include "controls/ControlText.h"
#include "controls/PopupButton.h"
#include "controls/RootControl.h"
#include "core/Arguments.h"
#include "core/FaultList.h"
#include "mac/MacErrors.h"

namespace controls {

namespace {

// CreateLittleArrowsControl stores the increment under this tag, so code that wants the step must
// look it up by the same one.
constexpr ResType kLittleArrowsIncrementTag = FourCC("incr");

// The creation calls fill this by position: {0, 0, 1, 0} is value 0, minimum 0, maximum 1 and view
// size 0. Reordering the fields would silently change what those calls mean.
struct Values {
  SInt32 value = 0;
  SInt32 minimum = 0;
  SInt32 maximum = 0;
  SInt32 viewSize = 0;
};

// The checks and the fault every creation call starts with; null when the call goes no further,
// with the status in status.
OpaqueControlRef* Begin(sim::Api api, const char* name, WindowRef inWindow, const Rect* bounds,
                        OSType kind, OSStatus& status) {
  // The order of the checks decides the status when several arguments are bad: an invalid window
  // is reported ahead of null bounds.
  OpaqueWindowPtr* window = window::VerifyWindow(inWindow, name);
  if (window == nullptr) {
    status = errInvalidWindowRef;
    return nullptr;
  }
  if (!core::Given(bounds, name)) {
    status = paramErr;
    return nullptr;
  }
  // Asked only once the window and bounds have passed, and before MakeControl, so a call made to
  // fail adds no control to the window.
  if (const auto failure = core::InjectedFailure(api, memFullErr)) {
    status = *failure;
    return nullptr;
  }
  status = noErr;
  // A control is made only here, past all the checks, so a non-null result goes together with
  // noErr.
  return &MakeControl(*window, kind, *bounds);
}

// Stores the numbers as given: value is not pinned between minimum and maximum, and nothing is
// redrawn. Callers set the values first and draw afterwards.
void SetValues(OpaqueControlRef& control, const Values& values) {
  control.value = values.value;
  control.minimum = values.minimum;
  control.maximum = values.maximum;
  control.viewSize = values.viewSize;
}

// Creates the control, lets setup fill it in, draws it and hands it out.
template <class Setup>
OSStatus Create(sim::Api api, const char* name, WindowRef window, const Rect* bounds, OSType kind,
                ControlRef* outControl, Setup&& setup) {
  // Checked before anything is made, since a control with nowhere to return it would stay in the
  // window unknown to the caller. On the failure paths outControl is not written.
  if (!core::Given(outControl, name)) return paramErr;
  OSStatus status = noErr;
  OpaqueControlRef* control = Begin(api, name, window, bounds, kind, status);
  if (control == nullptr) return status;
  // Runs before the draw, so the first drawing already has the title, values and data. The setup
  // lambdas capture their caller's arguments by reference, which holds because setup is called
  // here and not kept.
  setup(*control);
  DrawIfShown(*control);
  *outControl = control;
  return noErr;
}

// Adds a title, a range and the auto-toggle flag to what Create does, for the kinds that need
// nothing more. autoToggle stays false unless the caller passes it.
OSStatus CreateTitled(sim::Api api, const char* name, WindowRef window, const Rect* bounds,
                      OSType kind, CFStringRef title, const Values& values, ControlRef* outControl,
                      bool autoToggle = false) {
  return Create(api, name, window, bounds, kind, outControl, [&](OpaqueControlRef& control) {
    control.title = UnitsOf(title);
    SetValues(control, values);
    control.autoToggle = autoToggle;
  });
}

// Pairs one procID with the control kind it stands for. Popup buttons are not in the table below
// because they take a whole run of IDs.
struct ProcKind {
  SInt16 procID;
  OSType kind;
};

constexpr ProcKind kProcKinds[] = {{pushButProc, kControlKindPushButton},
                                   {checkBoxProc, kControlKindCheckBox},
                                   {radioButProc, kControlKindRadioButton},
                                   {kControlScrollBarProc, kControlKindScrollBar},
                                   {kControlProgressBarProc, kControlKindProgressBar},
                                   {kControlChasingArrowsProc, kControlKindChasingArrows}};

// The base ID and the 15 after it all mean a popup button, which makes 16 IDs.
constexpr SInt16 kLastPopupButtonProc = kControlPopupButtonProc + 15;

// The kind of a procID; 0 for one NewControl does not know.
OSType KindOfProc(SInt16 procID) {
  // Base + 3 is a popup button, while base + 16 falls through to the table. Only the kind is
  // returned, so which of the 16 IDs was given is lost to the caller.
  if (procID >= kControlPopupButtonProc && procID <= kLastPopupButtonProc)
    return kControlKindPopupButton;
  const auto* known = std::find_if(std::begin(kProcKinds), std::end(kProcKinds),
                                   [procID](const ProcKind& k) { return k.procID == procID; });
  return known == std::end(kProcKinds) ? 0 : known->kind;
}

}  // namespace

}  // namespace controls

// Gives null for an unknown procID, a bad window, null bounds or an injected failure alike; the
// status from Begin is dropped. It calls Begin itself rather than Create, and so does its own
// setup and drawing.
ControlRef NewControl(WindowRef owningWindow, const Rect* boundsRect, ConstStr255Param controlTitle,
                      Boolean initiallyVisible, SInt16 initialValue, SInt16 minimumValue,
                      SInt16 maximumValue, SInt16 procID, SRefCon controlReference) {
  const OSType kind = controls::KindOfProc(procID);
  // An unknown procID ends the call before the window is looked at and before a fault can be
  // injected.
  if (kind == 0) return nullptr;
  OSStatus status = noErr;
  OpaqueControlRef* control =
      controls::Begin(sim::Api::NewControl, "NewControl", owningWindow, boundsRect, kind, status);
  if (control == nullptr) return nullptr;
  control->title = controls::UnitsOfPascal(controlTitle);
  // For a popup button minimumValue is passed ahead of initialValue and maximumValue is not used.
  // Other kinds take all three as their range, with view size 0.
  if (kind == kControlKindPopupButton) {
    controls::SetUpPopupButton(*control, minimumValue, initialValue);
  } else {
    controls::SetValues(*control, {initialValue, minimumValue, maximumValue, 0});
  }
  // Visibility is set before DrawIfShown, so a control made with initiallyVisible 0 is already
  // hidden when the draw is decided.
  control->visible = initiallyVisible != 0;
  control->reference = controlReference;
  controls::DrawIfShown(*control);
  return control;
}

OSStatus CreatePushButtonControl(WindowRef window, const Rect* boundsRect, CFStringRef title,
                                 ControlRef* outControl) {
  // The range 0 to 1 starts at 0, and autoToggle is left at its default of false.
  return controls::CreateTitled(sim::Api::CreatePushButtonControl, "CreatePushButtonControl",
                                window, boundsRect, kControlKindPushButton, title, {0, 0, 1, 0},
                                outControl);
}

OSStatus CreateCheckBoxControl(WindowRef window, const Rect* boundsRect, CFStringRef title,
                               SInt32 initialValue, Boolean autoToggle, ControlRef* outControl) {
  // The maximum is the mixed value, so that unchecked, checked and mixed all lie in the range.
  // Comparing with 0 turns any non-zero Boolean into true.
  return controls::CreateTitled(sim::Api::CreateCheckBoxControl, "CreateCheckBoxControl", window,
                                boundsRect, kControlKindCheckBox, title,
                                {initialValue, 0, kControlCheckBoxMixedValue, 0}, outControl,
                                autoToggle != 0);
}

OSStatus CreateRadioButtonControl(WindowRef window, const Rect* boundsRect, CFStringRef title,
                                  SInt32 initialValue, Boolean autoToggle, ControlRef* outControl) {
  // Takes the same range as a check box, mixed value included. This call only records autoToggle
  // and changes no other radio button.
  return controls::CreateTitled(sim::Api::CreateRadioButtonControl, "CreateRadioButtonControl",
                                window, boundsRect, kControlKindRadioButton, title,
                                {initialValue, 0, kControlCheckBoxMixedValue, 0}, outControl,
                                autoToggle != 0);
}

OSStatus CreateUserPaneControl(WindowRef window, const Rect* boundsRect, UInt32 features,
                               ControlRef* outControl) {
  // The bits matter after creation: when no handler answers a focus request,
  // StandardControlBehaviour gives focus to a pane only if kControlSupportsFocus is among them.
  return controls::Create(sim::Api::CreateUserPaneControl, "CreateUserPaneControl", window,
                          boundsRect, kControlKindUserPane, outControl,
                          [&](OpaqueControlRef& control) { control.features = features; });
}

OSStatus CreateStaticTextControl(WindowRef window, const Rect* boundsRect, CFStringRef text,
                                 const ControlFontStyleRec* style, ControlRef* outControl) {
  return controls::Create(sim::Api::CreateStaticTextControl, "CreateStaticTextControl", window,
                          boundsRect, kControlKindStaticText, outControl,
                          [&](OpaqueControlRef& control) {
                            control.title = controls::UnitsOf(text);
                            // The record is copied, so the caller's need not outlive the call. A
                            // null style leaves the font as MakeControl set it.
                            if (style != nullptr) control.font = *style;
                          });
}

// Primary and secondary group boxes look the same.
OSStatus CreateGroupBoxControl(WindowRef window, const Rect* boundsRect, CFStringRef title,
                               Boolean /*primary*/, ControlRef* outControl) {
  // The empty braces set value, minimum, maximum and view size all to 0.
  return controls::CreateTitled(sim::Api::CreateGroupBoxControl, "CreateGroupBoxControl", window,
                                boundsRect, kControlKindGroupBox, title, {}, outControl);
}

// The thickness and the menu are not kept: bevel menus come with popup menus.
OSStatus CreateBevelButtonControl(WindowRef window, const Rect* boundsRect, CFStringRef title,
                                  ControlBevelThickness /*thickness*/,
                                  ControlBevelButtonBehavior behavior,
                                  ControlButtonContentInfoPtr info, SInt16 /*menuID*/,
                                  ControlBevelButtonMenuBehavior /*menuBehavior*/,
                                  ControlBevelButtonMenuPlacement /*menuPlacement*/,
                                  ControlRef* outControl) {
  return controls::Create(sim::Api::CreateBevelButtonControl, "CreateBevelButtonControl", window,
                          boundsRect, kControlKindBevelButton, outControl,
                          [&](OpaqueControlRef& control) {
                            control.title = controls::UnitsOf(title);
                            // Only the maximum is set; value, minimum and view size stay as
                            // MakeControl left them.
                            control.maximum = 1;
                            controls::PutData(control, kControlBevelButtonBehaviorTag, behavior);
                            // Content is optional: without info no entry is written under the
                            // content tag, while the behaviour entry is written in both cases.
                            if (info != nullptr) {
                              controls::PutData(control, kControlBevelButtonContentTag, *info);
                            }
                          });
}

// Keeps its content under the same tag as a bevel button, so changing that tag touches both kinds.
// Null content still makes a picture control, just without the entry. dontTrack has no effect.
OSStatus CreatePictureControl(WindowRef window, const Rect* boundsRect,
                              const ControlButtonContentInfo* content, Boolean /*dontTrack*/,
                              ControlRef* outControl) {
  return controls::Create(sim::Api::CreatePictureControl, "CreatePictureControl", window,
                          boundsRect, kControlKindPicture, outControl,
                          [&](OpaqueControlRef& control) {
                            if (content != nullptr) {
                              controls::PutData(control, kControlBevelButtonContentTag, *content);
                            }
                          });
}

OSStatus CreateScrollBarControl(WindowRef window, const Rect* boundsRect, SInt32 value,
                                SInt32 minimum, SInt32 maximum, SInt32 viewSize,
                                Boolean /*liveTracking*/, ControlActionUPP liveTrackingProc,
                                ControlRef* outControl) {
  return controls::Create(sim::Api::CreateScrollBarControl, "CreateScrollBarControl", window,
                          boundsRect, kControlKindScrollBar, outControl,
                          [&](OpaqueControlRef& control) {
                            controls::SetValues(control, {value, minimum, maximum, viewSize});
                            // The proc becomes the control's action whatever liveTracking says, as
                            // that flag is not read.
                            control.action = liveTrackingProc;
                          });
}

OSStatus CreateProgressBarControl(WindowRef window, const Rect* boundsRect, SInt32 value,
                                  SInt32 minimum, SInt32 maximum, Boolean indeterminate,
                                  ControlRef* outControl) {
  return controls::Create(sim::Api::CreateProgressBarControl, "CreateProgressBarControl", window,
                          boundsRect, kControlKindProgressBar, outControl,
                          [&](OpaqueControlRef& control) {
                            controls::SetValues(control, {value, minimum, maximum, 0});
                            // Folds any non-zero value to 1, so the data kept is exactly 0 or 1:
                            // an argument of 255 is stored as 1.
                            const Boolean flag = indeterminate != 0;
                            controls::PutData(control, kControlProgressBarIndeterminateTag, flag);
                          });
}

OSStatus CreateChasingArrowsControl(WindowRef window, const Rect* boundsRect,
                                    ControlRef* outControl) {
  // The empty setup leaves the control as MakeControl made it; Create still does the checks, the
  // draw and the hand-out.
  return controls::Create(sim::Api::CreateChasingArrowsControl, "CreateChasingArrowsControl",
                          window, boundsRect, kControlKindChasingArrows, outControl,
                          [](OpaqueControlRef&) {});
}

OSStatus CreateLittleArrowsControl(WindowRef window, const Rect* boundsRect, SInt32 value,
                                   SInt32 minimum, SInt32 maximum, SInt32 increment,
                                   ControlRef* outControl) {
  return controls::Create(
      sim::Api::CreateLittleArrowsControl, "CreateLittleArrowsControl", window, boundsRect,
      kControlKindLittleArrows, outControl, [&](OpaqueControlRef& control) {
        controls::SetValues(control, {value, minimum, maximum, 0});
        // The increment is not one of the numbers SetValues writes, so it is kept as tagged data.
        controls::PutData(control, controls::kLittleArrowsIncrementTag, increment);
      });
}
