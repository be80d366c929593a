// The Appearance Manager: theme drawing states, brushes, theme cursors, the theme's identifier and
// variant name; theme fonts and text over the stand-in's font model; window regions and title-bar
// widgets in one plain flat look.
#pragma once

#include "mac/Collections.h"
#include "mac/CoreFoundation.h"
#include "mac/MacTypes.h"
#include "mac/QuickDraw.h"

typedef SInt16 ThemeBrush;
typedef UInt32 ThemeCursor;
typedef struct OpaqueThemeDrawingState* ThemeDrawingState;

inline constexpr OSStatus appearanceProcessNotRegisteredErr = -30562;
inline constexpr OSStatus appearanceBadCursorIndexErr = -30565;

inline constexpr ThemeBrush kThemeBrushDialogBackgroundActive = 1;
inline constexpr ThemeBrush kThemeBrushModelessDialogBackgroundActive = 5;
inline constexpr ThemeBrush kThemeBrushBlack = -2;
inline constexpr ThemeBrush kThemeBrushWhite = -3;

inline constexpr ThemeCursor kThemeArrowCursor = 0;
inline constexpr ThemeCursor kThemeIBeamCursor = 4;
inline constexpr ThemeCursor kThemeCrossCursor = 5;
inline constexpr ThemeCursor kThemePlusCursor = 6;
inline constexpr ThemeCursor kThemeWatchCursor = 7;

// The identifiers CopyThemeIdentifier answers.
#define kThemeAppearanceAquaBlue CFSTR("sim.theme.appearance.blue")
#define kThemeAppearanceAquaGraphite CFSTR("sim.theme.appearance.graphite")

// The theme collection's variant name: a Pascal string, "Blue" or "Graphite".
inline constexpr CollectionTag kThemeVariantNameTag = FourCC("varn");

// Presence switches: system code tests them before calling, as with weak imports. A drawing state
// holds the current port's pen, back colour, pen and back patterns and text mode.
extern OSStatus (*GetThemeDrawingState)(ThemeDrawingState* outState);
extern OSStatus (*SetThemeDrawingState)(ThemeDrawingState inState, Boolean inDisposeNow);
extern OSStatus (*NormalizeThemeDrawingState)();

// The back colour, and the pen pattern of a brush (the fore colour is left alone; the black brush
// restores a solid pen), in the current port.
OSStatus SetThemeBackground(ThemeBrush inBrush, SInt16 inDepth, Boolean inIsColorDevice);
OSStatus SetThemePen(ThemeBrush inBrush, SInt16 inDepth, Boolean inIsColorDevice);
OSStatus SetThemeCursor(ThemeCursor inCursor);

// A new string the caller releases; fails without the Appearance Manager.
OSStatus CopyThemeIdentifier(CFStringRef* outIdentifier);
// Fills the collection with the current theme's items; fails without the Appearance Manager.
OSStatus GetTheme(Collection ioCollection);

typedef UInt16 ThemeFontID;
typedef UInt32 ThemeDrawState;
typedef UInt16 ThemeWindowType;
typedef UInt32 ThemeWindowAttributes;
typedef UInt16 WindowRegionCode;
typedef UInt16 ThemeTitleBarWidget;
typedef UInt32 ThemeMetric;

inline constexpr ThemeFontID kThemeSystemFont = 0;
inline constexpr ThemeFontID kThemeSmallSystemFont = 1;
inline constexpr ThemeFontID kThemeSmallEmphasizedSystemFont = 2;
inline constexpr ThemeFontID kThemeViewsFont = 3;
inline constexpr ThemeFontID kThemeEmphasizedSystemFont = 4;
inline constexpr ThemeFontID kThemeLabelFont = 7;
inline constexpr ThemeFontID kThemeCurrentPortFont = 200;

inline constexpr ThemeDrawState kThemeStateInactive = 0;
inline constexpr ThemeDrawState kThemeStateActive = 1;
inline constexpr ThemeDrawState kThemeStatePressed = 2;
inline constexpr ThemeDrawState kThemeStateRollover = 6;

// Justification of DrawThemeTextBox.
inline constexpr SInt16 teFlushDefault = 0;
inline constexpr SInt16 teCenter = 1;
inline constexpr SInt16 teFlushRight = -1;
inline constexpr SInt16 teFlushLeft = -2;

inline constexpr ThemeWindowType kThemeDocumentWindow = 0;
inline constexpr ThemeWindowType kThemeMovableDialogWindow = 2;
inline constexpr ThemeWindowType kThemeUtilityWindow = 8;
inline constexpr ThemeWindowType kThemeUtilitySideWindow = 9;

inline constexpr ThemeTitleBarWidget kThemeWidgetCloseBox = 0;
inline constexpr ThemeTitleBarWidget kThemeWidgetZoomBox = 1;
inline constexpr ThemeTitleBarWidget kThemeWidgetCollapseBox = 2;

inline constexpr ThemeMetric kThemeMetricScrollBarWidth = 0;
inline constexpr ThemeMetric kThemeMetricSmallScrollBarWidth = 1;
inline constexpr ThemeMetric kThemeMetricFocusRectOutset = 7;

struct ThemeWindowMetrics {
  UInt16 metricSize;
  SInt16 titleHeight;
  SInt16 titleWidth;
  SInt16 popupTabOffset;
  SInt16 popupTabWidth;
  UInt16 popupTabPosition;
};

// Fonts: the family name (a Pascal string), size and style of a theme font in a script; font 200
// and unknown fonts give paramErr. GetThemeFont can be made to fail (paramErr by default),
// leaving the outputs untouched. UseThemeFont makes it the current port's font.
OSStatus GetThemeFont(ThemeFontID inFontID, ScriptCode inScript, Str255 outFontName,
                      SInt16* outFontSize, Style* outStyle);
OSStatus UseThemeFont(ThemeFontID inFontID, ScriptCode inScript);

// Theme text, three presence switches. Font 200 means the current port's font. Dimensions: the
// widest line and lines x (ascent + descent), with the baseline at -descent; with wrap,
// ioBounds->h is the width.
extern OSStatus (*GetThemeTextDimensions)(CFStringRef inString, ThemeFontID inFontID,
                                          ThemeDrawState inState, Boolean inWrapToWidth,
                                          Point* ioBounds, SInt16* outBaseline);
// The first baseline is at top + ascent; lines below the box's bottom are not drawn.
extern OSStatus (*DrawThemeTextBox)(CFStringRef inString, ThemeFontID inFontID,
                                    ThemeDrawState inState, Boolean inWrapToWidth,
                                    const Rect* inBoundingBox, SInt16 inJust, void* inContext);
// Shortens a one-line text wider than the width to fit it with U+2026 at the end or in the
// middle; text that fits is left alone. outTruncated may be null.
extern OSStatus (*TruncateThemeText)(CFMutableStringRef inString, ThemeFontID inFontID,
                                     ThemeDrawState inState, SInt16 inPixelWidthLimit,
                                     TruncCode inTruncWhere, Boolean* outTruncated);

inline constexpr ThemeWindowAttributes kThemeWindowHasFullZoom = 24;
inline constexpr ThemeWindowAttributes kThemeWindowHasCloseBox = 32;
inline constexpr ThemeWindowAttributes kThemeWindowHasCollapseBox = 64;

// Draws a theme frame's title text: the title bar's bounds, the screen's depth, whether it is in
// colour, and the caller's data.
typedef void (*WindowTitleDrawingProcPtr)(const Rect* bounds, SInt16 depth, Boolean colorDevice,
                                          SRefCon userData);
typedef WindowTitleDrawingProcPtr WindowTitleDrawingUPP;

// The theme's frames around a content rectangle, in its coordinates, at the metrics' size s (the
// type's title height, 22 for types 0-7 and 16 for 8 and 9, without metrics or for size 0): a
// title bar s high above the content (left of it for type 9, the utility side window), a 1-px
// frame line outside both, and the widgets in fixed slots (close, collapse, zoom) as squares of
// side s - 5, centred across the bar, the first 4 px in from the content's edge, 6 px apart.
// Types other than 0-9 give paramErr.
OSStatus GetThemeWindowRegion(ThemeWindowType flavor, const Rect* contRect, ThemeDrawState state,
                              const ThemeWindowMetrics* metrics, ThemeWindowAttributes attributes,
                              WindowRegionCode winRegion, RgnHandle rgn);
OSStatus DrawThemeTitleBarWidget(ThemeWindowType flavor, const Rect* contRect, ThemeDrawState state,
                                 const ThemeWindowMetrics* metrics,
                                 ThemeWindowAttributes attributes, ThemeTitleBarWidget widget);
// The frame of those regions in the current port, logged with its arguments: the frame line, the
// title bar filled (lighter when inactive) and the widgets the attributes ask for (close 32, zoom
// 8 or 16, collapse 64) in the state given; the title procedure, when given, draws the title.
OSStatus DrawThemeWindowFrame(ThemeWindowType flavor, const Rect* contRect, ThemeDrawState state,
                              const ThemeWindowMetrics* metrics, ThemeWindowAttributes attributes,
                              WindowTitleDrawingUPP titleProc, SRefCon titleData);
OSStatus GetThemeMetric(ThemeMetric inMetric, SInt32* outMetric);

typedef UInt16 ThemeButtonKind;
typedef UInt16 ThemeButtonValue;
typedef UInt16 ThemeButtonAdornment;
inline constexpr ThemeButtonKind kThemeBevelButton = 3;
inline constexpr ThemeButtonValue kThemeButtonOff = 0;
inline constexpr ThemeButtonValue kThemeButtonOn = 1;
inline constexpr ThemeButtonAdornment kThemeAdornmentNone = 0;

struct ThemeButtonDrawInfo {
  ThemeDrawState state;
  ThemeButtonValue value;
  ThemeButtonAdornment adornment;
};
typedef void (*ThemeEraseUPP)(const Rect* bounds, UInt32 eraseData, SInt16 depth,
                              Boolean isColorDev);
typedef void (*ThemeButtonDrawUPP)(const Rect* bounds, ThemeButtonKind kind,
                                   const ThemeButtonDrawInfo* info, URefCon userData, SInt16 depth,
                                   Boolean isColorDev);

// Only the bevel button is drawn: a one-pixel frame over a face, white for state 1 (active),
// light grey (C0C0) for state 0 (inactive) and mid grey (8080) for state 2 (pressed); the erase
// and label procedures are not called. Every call is logged with its kind and state; other kinds
// and states give paramErr.
OSStatus DrawThemeButton(const Rect* inBounds, ThemeButtonKind inKind,
                         const ThemeButtonDrawInfo* inNewInfo,
                         const ThemeButtonDrawInfo* inPrevInfo, ThemeEraseUPP inEraseProc,
                         ThemeButtonDrawUPP inLabelProc, URefCon inUserData);

// Popup arrows: a filled triangle pointing the orientation's way, 5 pixels (size 1) or 7 pixels
// (size 0) across its base, centred in the bounds, black when active, 7F7F grey when inactive
// and 4040 grey when pressed; the erase procedure is not called. Each call is logged with its
// orientation, size and state; other values give paramErr.
typedef UInt16 ThemeArrowOrientation;
typedef UInt16 ThemePopupArrowSize;
inline constexpr ThemeArrowOrientation kThemeArrowLeft = 0;
inline constexpr ThemeArrowOrientation kThemeArrowDown = 1;
inline constexpr ThemeArrowOrientation kThemeArrowRight = 2;
inline constexpr ThemeArrowOrientation kThemeArrowUp = 3;
inline constexpr ThemePopupArrowSize kThemeArrow7pt = 0;
inline constexpr ThemePopupArrowSize kThemeArrow5pt = 1;
OSStatus DrawThemePopupArrow(const Rect* bounds, ThemeArrowOrientation orientation,
                             ThemePopupArrowSize size, ThemeDrawState state,
                             ThemeEraseUPP eraseProc, URefCon eraseData);
