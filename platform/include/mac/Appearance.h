// The Appearance Manager's state: theme drawing states, brushes, theme cursors and the theme's
// identifier and variant name.
#pragma once

#include "mac/Collections.h"
#include "mac/CoreFoundation.h"
#include "mac/MacTypes.h"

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
