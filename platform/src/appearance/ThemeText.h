// The theme text calls behind their presence switches, for the stand-in's own drawing, which
// works whatever a test made absent.
#pragma once

#include "mac/Appearance.h"

namespace appearance {

OSStatus TextDimensions(CFStringRef inString, ThemeFontID inFontID, ThemeDrawState inState,
                        Boolean inWrapToWidth, Point* ioBounds, SInt16* outBaseline);
OSStatus DrawTextBox(CFStringRef inString, ThemeFontID inFontID, ThemeDrawState inState,
                     Boolean inWrapToWidth, const Rect* inBoundingBox, SInt16 inJust,
                     void* inContext);
OSStatus TruncateText(CFMutableStringRef inString, ThemeFontID inFontID, ThemeDrawState inState,
                      SInt16 inPixelWidthLimit, TruncCode inTruncWhere, Boolean* outTruncated);

}  // namespace appearance
