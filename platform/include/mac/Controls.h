// The Control Manager: each window has a root control that embeds the others. A control keeps its
// kind, bounds (local to the window's content port), title, 32-bit value, minimum and maximum
// (stored as given, never clamped), visibility, activity, hilite, reference, action, data tags,
// properties and font style; it draws through 'cntl' 4 and tracks over the scripted mouse.
#pragma once

#include "mac/Accessibility.h"
#include "mac/CarbonEvents.h"
#include "mac/Events.h"
#include "mac/MacWindows.h"
#include "mac/Menus.h"

typedef SInt16 ControlPartCode;
typedef SInt16 ControlFocusPart;
typedef SInt16 ControlSize;
typedef UInt16 ControlBevelThickness;
typedef UInt16 ControlBevelButtonBehavior;
typedef UInt16 ControlBevelButtonMenuBehavior;
typedef UInt16 ControlBevelButtonMenuPlacement;
typedef SInt16 ControlContentType;
typedef struct OpaqueControlActionUPP* ControlActionUPP;
typedef void (*ControlActionProcPtr)(ControlRef theControl, ControlPartCode partCode);

inline constexpr OSStatus errDataNotSupported = -30583;
inline constexpr OSStatus errUnknownControl = -30584;
inline constexpr OSStatus errCouldntSetFocus = -30585;
inline constexpr OSStatus errInvalidPartCode = -30588;
inline constexpr OSStatus errControlIsNotEmbedder = -30590;
inline constexpr OSStatus errCantEmbedIntoSelf = -30591;
inline constexpr OSStatus errControlPropertyNotFound = -5603;

struct ControlKind {
  OSType signature;
  OSType kind;
};

inline constexpr OSType kControlKindSignatureApple = FourCC("appl");
inline constexpr OSType kControlKindPushButton = FourCC("push");
inline constexpr OSType kControlKindCheckBox = FourCC("cbox");
inline constexpr OSType kControlKindRadioButton = FourCC("rdio");
inline constexpr OSType kControlKindUserPane = FourCC("upan");
inline constexpr OSType kControlKindStaticText = FourCC("stxt");
inline constexpr OSType kControlKindGroupBox = FourCC("grpb");
inline constexpr OSType kControlKindBevelButton = FourCC("bevl");
inline constexpr OSType kControlKindPicture = FourCC("pict");
inline constexpr OSType kControlKindScrollBar = FourCC("sbar");
inline constexpr OSType kControlKindProgressBar = FourCC("prgb");
inline constexpr OSType kControlKindChasingArrows = FourCC("carw");
inline constexpr OSType kControlKindLittleArrows = FourCC("larr");
inline constexpr OSType kControlKindPopupButton = FourCC("popb");
inline constexpr OSType kControlKindRoot = FourCC("root");

// NewControl's procIDs; any other gives null.
inline constexpr SInt16 pushButProc = 0;
inline constexpr SInt16 checkBoxProc = 1;
inline constexpr SInt16 radioButProc = 2;
inline constexpr SInt16 kControlScrollBarProc = 16;
inline constexpr SInt16 kControlProgressBarProc = 80;
inline constexpr SInt16 kControlChasingArrowsProc = 112;
// 400 up to 415 make a popup button, all variants alike: the minimum given is its 'MENU' resource
// ID (read with GetMenu, and the control's to dispose), -12345 for none. It then has minimum 1,
// maximum its item count and the initial value within them, or 0, 0 and 0 without a menu.
inline constexpr SInt16 kControlPopupButtonProc = 400;
inline constexpr SInt16 kControlPopupFixedWidthVariant = 1;
inline constexpr SInt16 kControlPopupVariableWidthVariant = 2;
inline constexpr SInt16 kControlPopupUseAddResMenuVariant = 4;
inline constexpr SInt16 kControlPopupUseWFontVariant = 8;
inline constexpr SInt16 kControlPopupNoMenu = -12345;

// Parts.
inline constexpr ControlPartCode kControlNoPart = 0;
inline constexpr ControlPartCode kControlMenuPart = 2;
inline constexpr ControlPartCode kControlButtonPart = 10;
inline constexpr ControlPartCode kControlCheckBoxPart = 11;
inline constexpr ControlPartCode kControlRadioButtonPart = 11;
inline constexpr ControlPartCode kControlUpButtonPart = 20;
inline constexpr ControlPartCode kControlDownButtonPart = 21;
inline constexpr ControlPartCode kControlPageUpPart = 22;
inline constexpr ControlPartCode kControlPageDownPart = 23;
inline constexpr ControlPartCode kControlIndicatorPart = 129;
inline constexpr ControlPartCode kControlStructureMetaPart = -1;
inline constexpr ControlPartCode kControlContentMetaPart = -2;
inline constexpr ControlPartCode kControlInactivePart = 255;
inline constexpr ControlFocusPart kControlFocusNoPart = 0;
inline constexpr ControlFocusPart kControlFocusNextPart = -1;
inline constexpr ControlFocusPart kControlFocusPrevPart = -2;

// Check box and radio values; a mixed value reads back as it was set (2 or -1).
inline constexpr SInt32 kControlCheckBoxUncheckedValue = 0;
inline constexpr SInt32 kControlCheckBoxCheckedValue = 1;
inline constexpr SInt32 kControlCheckBoxMixedValue = 2;

// User pane features.
inline constexpr UInt32 kControlSupportsEmbedding = 2;
inline constexpr UInt32 kControlSupportsFocus = 4;
inline constexpr UInt32 kControlWantsIdle = 8;
inline constexpr UInt32 kControlWantsActivate = 16;
inline constexpr UInt32 kControlHandlesTracking = 32;
inline constexpr UInt32 kControlGetsFocusOnClick = 0x100;
inline constexpr UInt32 kControlSupportsLiveFeedback = 0x400;

// Bevel behaviour.
inline constexpr ControlBevelButtonBehavior kControlBehaviorPushbutton = 0;
inline constexpr ControlBevelButtonBehavior kControlBehaviorToggles = 0x100;
inline constexpr ControlBevelButtonBehavior kControlBehaviorSticky = 0x200;

// Data tags. Any tag is kept as bytes; 'font' is the control's font style.
inline constexpr ResType kControlPushButtonDefaultTag = FourCC("dflt");
inline constexpr ResType kControlSizeTag = FourCC("size");
inline constexpr ResType kControlFontStyleTag = FourCC("font");
inline constexpr ResType kControlStaticTextCFStringTag = FourCC("cfst");
inline constexpr ResType kControlProgressBarIndeterminateTag = FourCC("inde");
inline constexpr ResType kControlBevelButtonContentTag = FourCC("cont");
inline constexpr ResType kControlBevelButtonBehaviorTag = FourCC("bbeh");
inline constexpr ResType kControlKindTag = FourCC("kind");
inline constexpr ResType kControlUserPaneFeaturesTag = FourCC("feat");

inline constexpr ControlSize kControlSizeNormal = 0;
inline constexpr ControlSize kControlSizeSmall = 1;
inline constexpr ControlSize kControlSizeLarge = 2;
inline constexpr ControlSize kControlSizeMini = 3;

// Font style flags.
inline constexpr SInt16 kControlUseFontMask = 0x1;
inline constexpr SInt16 kControlUseFaceMask = 0x2;
inline constexpr SInt16 kControlUseSizeMask = 0x4;
inline constexpr SInt16 kControlUseForeColorMask = 0x8;
inline constexpr SInt16 kControlUseBackColorMask = 0x10;
inline constexpr SInt16 kControlUseModeMask = 0x20;
inline constexpr SInt16 kControlUseJustMask = 0x40;
inline constexpr SInt16 kControlUseThemeFontIDMask = 0x80;

struct ControlFontStyleRec {
  SInt16 flags;
  SInt16 font;  // a family, or a theme font with kControlUseThemeFontIDMask
  SInt16 size;
  SInt16 style;
  SInt16 mode;
  SInt16 just;
  RGBColor foreColor;
  RGBColor backColor;
};

inline constexpr ControlContentType kControlContentTextOnly = 0;
inline constexpr ControlContentType kControlContentPictRes = 2;
inline constexpr ControlContentType kControlContentIconSuiteRes = 1;

struct ControlButtonContentInfo {
  ControlContentType contentType;
  union {
    SInt16 resID;
    Handle ICONHandle;
  } u;
};
typedef ControlButtonContentInfo* ControlButtonContentInfoPtr;

// 'cntl' events and their parameters, each with the control as direct object ('ctrl'):
// 1 hit: 'cprt' and 'kmod'; 7 set focus part: 'cprt' in, the part taken (0: refused) back in
// 'cprt'; 13 click: 'mloc' (global) and 'kmod'; 51 track: 'mloc' (local), 'kmod' and 'caup', the
// part back in 'cprt'; 154 bounds changed: 'attr', 'orct' and 'crct'. The log line of a draw is
// "DrawControl control <serial> kind '<kind>' value <v> hilite <h> active <0|1> title \"<UTF-8>\"",
// for a popup button followed by " min <m> max <M>".
inline constexpr UInt32 kEventControlHit = 1;
inline constexpr UInt32 kEventControlDraw = 4;
inline constexpr UInt32 kEventControlSetFocusPart = 7;
inline constexpr UInt32 kEventControlActivate = 9;
inline constexpr UInt32 kEventControlDeactivate = 10;
inline constexpr UInt32 kEventControlSetCursor = 11;
inline constexpr UInt32 kEventControlClick = 13;
inline constexpr UInt32 kEventControlTrack = 51;
inline constexpr UInt32 kEventControlBoundsChanged = 154;
inline constexpr UInt32 kEventControlVisibilityChanged = 157;
inline constexpr UInt32 kEventControlOwningWindowChanged = 159;
inline constexpr EventParamName kEventParamControlPart = FourCC("cprt");
inline constexpr EventParamName kEventParamControlAction = FourCC("caup");
inline constexpr EventParamType typeControlRef = FourCC("ctrl");
inline constexpr EventParamType typeControlPartCode = FourCC("cprt");
inline constexpr EventParamType typeControlActionUPP = FourCC("caup");

// Action procedures are records that outlive the world, like every UPP.
ControlActionUPP NewControlActionUPP(ControlActionProcPtr userRoutine);
void DisposeControlActionUPP(ControlActionUPP userUPP);

// Creation. Every call can be made to fail; a window without a root control gets one first. A
// click on an auto-toggling check box turns 0 into 1 and anything else into 0, on an
// auto-toggling radio button into 1, before its hit goes out.
ControlRef NewControl(WindowRef owningWindow, const Rect* boundsRect, ConstStr255Param controlTitle,
                      Boolean initiallyVisible, SInt16 initialValue, SInt16 minimumValue,
                      SInt16 maximumValue, SInt16 procID, SRefCon controlReference);
OSStatus CreatePushButtonControl(WindowRef window, const Rect* boundsRect, CFStringRef title,
                                 ControlRef* outControl);
OSStatus CreateCheckBoxControl(WindowRef window, const Rect* boundsRect, CFStringRef title,
                               SInt32 initialValue, Boolean autoToggle, ControlRef* outControl);
OSStatus CreateRadioButtonControl(WindowRef window, const Rect* boundsRect, CFStringRef title,
                                  SInt32 initialValue, Boolean autoToggle, ControlRef* outControl);
OSStatus CreateUserPaneControl(WindowRef window, const Rect* boundsRect, UInt32 features,
                               ControlRef* outControl);
OSStatus CreateStaticTextControl(WindowRef window, const Rect* boundsRect, CFStringRef text,
                                 const ControlFontStyleRec* style, ControlRef* outControl);
OSStatus CreateGroupBoxControl(WindowRef window, const Rect* boundsRect, CFStringRef title,
                               Boolean primary, ControlRef* outControl);
OSStatus CreateBevelButtonControl(WindowRef window, const Rect* boundsRect, CFStringRef title,
                                  ControlBevelThickness thickness,
                                  ControlBevelButtonBehavior behavior,
                                  ControlButtonContentInfoPtr info, SInt16 menuID,
                                  ControlBevelButtonMenuBehavior menuBehavior,
                                  ControlBevelButtonMenuPlacement menuPlacement,
                                  ControlRef* outControl);
OSStatus CreatePictureControl(WindowRef window, const Rect* boundsRect,
                              const ControlButtonContentInfo* content, Boolean dontTrack,
                              ControlRef* outControl);
OSStatus CreateScrollBarControl(WindowRef window, const Rect* boundsRect, SInt32 value,
                                SInt32 minimum, SInt32 maximum, SInt32 viewSize,
                                Boolean liveTracking, ControlActionUPP liveTrackingProc,
                                ControlRef* outControl);
OSStatus CreateProgressBarControl(WindowRef window, const Rect* boundsRect, SInt32 value,
                                  SInt32 minimum, SInt32 maximum, Boolean indeterminate,
                                  ControlRef* outControl);
OSStatus CreateChasingArrowsControl(WindowRef window, const Rect* boundsRect,
                                    ControlRef* outControl);
OSStatus CreateLittleArrowsControl(WindowRef window, const Rect* boundsRect, SInt32 value,
                                   SInt32 minimum, SInt32 maximum, SInt32 increment,
                                   ControlRef* outControl);

// The hierarchy. Disposing a control disposes what it embeds, and a disposed default or cancel
// button is no longer its window's; disposing a window disposes its controls.
void DisposeControl(ControlRef theControl);
// Can be made to fail (errControlIsNotEmbedder by default), leaving the hierarchy as it was.
OSStatus EmbedControl(ControlRef inControl, ControlRef inContainer);
OSStatus GetSuperControl(ControlRef inControl, ControlRef* outParent);
OSStatus CountSubControls(ControlRef inControl, UInt16* outNumChildren);
// Children count from 1.
OSStatus GetIndexedSubControl(ControlRef inControl, UInt16 inIndex, ControlRef* outSubControl);
WindowRef GetControlOwner(ControlRef inControl);
EventTargetRef GetControlEventTarget(ControlRef inControl);
OSStatus GetControlKind(ControlRef inControl, ControlKind* outControlKind);
OSStatus SetControlCommandID(ControlRef inControl, UInt32 inCommandID);
OSStatus GetControlCommandID(ControlRef inControl, UInt32* outCommandID);

// Values are stored as given, but for a popup button's (below). The 16-bit calls read the low 16
// bits of the 32-bit value.
SInt16 GetControlValue(ControlRef theControl);
void SetControlValue(ControlRef theControl, SInt16 newValue);
SInt32 GetControl32BitValue(ControlRef theControl);
void SetControl32BitValue(ControlRef theControl, SInt32 newValue);
SInt32 GetControl32BitMinimum(ControlRef theControl);
void SetControl32BitMinimum(ControlRef theControl, SInt32 newMinimum);
SInt32 GetControl32BitMaximum(ControlRef theControl);
void SetControl32BitMaximum(ControlRef theControl, SInt32 newMaximum);
SInt32 GetControlViewSize(ControlRef theControl);
void SetControlViewSize(ControlRef theControl, SInt32 newViewSize);

// Titles. The copy is the caller's to release.
OSStatus SetControlTitleWithCFString(ControlRef inControl, CFStringRef inString);
OSStatus CopyControlTitleAsCFString(ControlRef inControl, CFStringRef* outString);
void SetControlTitle(ControlRef theControl, ConstStr255Param title);

// Visibility (of the control and its embedders), activity and hilite. GetControlHilite answers
// kControlInactivePart while the control is inactive.
void ShowControl(ControlRef inControl);
void HideControl(ControlRef inControl);
OSStatus SetControlVisibility(ControlRef inControl, Boolean inIsVisible, Boolean inDoDraw);
Boolean IsControlVisible(ControlRef inControl);
OSStatus ActivateControl(ControlRef inControl);
OSStatus DeactivateControl(ControlRef inControl);
Boolean IsControlActive(ControlRef inControl);
void HiliteControl(ControlRef theControl, ControlPartCode hiliteState);
UInt16 GetControlHilite(ControlRef theControl);

SRefCon GetControlReference(ControlRef theControl);
void SetControlReference(ControlRef theControl, SRefCon data);
ControlActionUPP GetControlAction(ControlRef theControl);
void SetControlAction(ControlRef theControl, ControlActionUPP actionProc);

// Data and properties of any size; a null buffer with GetControlData reports the size.
OSErr SetControlData(ControlRef inControl, ControlPartCode inPart, ResType inTagName, Size inSize,
                     const void* inData);
OSErr GetControlData(ControlRef inControl, ControlPartCode inPart, ResType inTagName,
                     Size inBufferSize, void* inBuffer, Size* outActualSize);
OSErr GetControlDataSize(ControlRef inControl, ControlPartCode inPart, ResType inTagName,
                         Size* outMaxSize);
OSErr SetControlFontStyle(ControlRef inControl, const ControlFontStyleRec* inStyle);
// SetControlProperty can be made to fail (memFullErr by default), keeping the old value; a
// missing property gives errControlPropertyNotFound.
OSStatus SetControlProperty(ControlRef control, OSType propertyCreator, OSType propertyTag,
                            UInt32 propertySize, const void* propertyData);
OSStatus GetControlProperty(ControlRef control, OSType propertyCreator, OSType propertyTag,
                            UInt32 bufferSize, UInt32* actualSize, void* propertyBuffer);
OSStatus GetControlPropertySize(ControlRef control, OSType propertyCreator, OSType propertyTag,
                                UInt32* size);
OSStatus RemoveControlProperty(ControlRef control, OSType propertyCreator, OSType propertyTag);

// True only for a live control; any other reference (null, disposed, foreign) answers false
// without a report and is never read.
Boolean IsValidControlHandle(ControlRef theControl);

// Bounds, local to the window's content port. Moving a control moves what it embeds; each change
// sends 'cntl' 154.
Rect* GetControlBounds(ControlRef control, Rect* bounds);
void SetControlBounds(ControlRef control, const Rect* bounds);
void MoveControl(ControlRef theControl, SInt16 h, SInt16 v);
void SizeControl(ControlRef theControl, SInt16 w, SInt16 h);
// A presence switch: the part's area; the structure of a default push button includes its 4 px
// ring.
extern OSStatus (*GetControlRegion)(ControlRef inControl, ControlPartCode inPart,
                                    RgnHandle outRegion);

// Drawing goes through 'cntl' 4; hidden controls and controls of hidden windows draw nothing.
void Draw1Control(ControlRef theControl);
void DrawControls(WindowRef theWindow);
void UpdateControls(WindowRef inWindow, RgnHandle inUpdateRegion);

// Hit testing and tracking, in the window's local coordinates. FindControl answers only active,
// visible controls with a part under the point. An action of (ControlActionUPP)-1 means the
// control's own. Tracking itself never changes a value.
ControlPartCode FindControl(Point testPoint, WindowRef theWindow, ControlRef* theControl);
ControlRef FindControlUnderMouse(Point inWhere, WindowRef inWindow, ControlPartCode* outPart);
ControlPartCode TestControl(ControlRef theControl, Point testPoint);
ControlPartCode TrackControl(ControlRef theControl, Point startPoint, ControlActionUPP actionProc);
ControlPartCode HandleControlClick(ControlRef inControl, Point inWhere, EventModifiers inModifiers,
                                   ControlActionUPP inAction);

// Sends 'cntl' 11 with 'mloc' (local) and 'kmod' to the control; outCursorWasSet (may be null)
// is true when a handler answered noErr. The stand-in's controls set no cursor themselves.
OSStatus HandleControlSetCursor(ControlRef control, Point localPoint, EventModifiers modifiers,
                                Boolean* outCursorWasSet);

// A per-window flag, off for a new window; the stand-in only keeps it.
OSStatus SetAutomaticControlDragTrackingEnabledForWindow(WindowRef inWindow, Boolean inTracks);
OSStatus IsAutomaticControlDragTrackingEnabledForWindow(WindowRef inWindow, Boolean* outTracks);

// Keyboard focus, one control and part per window.
OSStatus SetKeyboardFocus(WindowRef inWindow, ControlRef inControl, ControlFocusPart inPart);
OSStatus GetKeyboardFocus(WindowRef inWindow, ControlRef* outControl);
OSStatus ClearKeyboardFocus(WindowRef inWindow);
OSStatus AdvanceKeyboardFocus(WindowRef inWindow);

// Gives idle time to the window's user panes with kControlWantsIdle.
void IdleControls(WindowRef inWindow);

// A popup button's menu. Tracking its part 2 pops the menu up at the button's top left with the
// value's item as the pop-up item, through PopUpMenuSelect; an item of this menu chosen becomes
// the value and the part is answered, anything else answers 0. A popup button keeps its value
// within its minimum and maximum (the minimum when the maximum is below it). The
// control refers to the menu: setting another one leaves the old one to its caller, and a menu
// the control read from its resource is disposed with it. Other kinds ignore the set and answer
// null.
void SetControlPopupMenuHandle(ControlRef control, MenuRef popupMenu);
MenuRef GetControlPopupMenuHandle(ControlRef control);
