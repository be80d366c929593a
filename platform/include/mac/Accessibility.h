// Accessibility: the attribute names and roles the stand-in's controls answer with by default,
// and the errors of accessibility requests.
#pragma once

#include "mac/CoreFoundation.h"

typedef SInt32 AXError;

inline constexpr AXError kAXErrorSuccess = 0;
inline constexpr AXError kAXErrorFailure = -25200;
inline constexpr AXError kAXErrorIllegalArgument = -25201;
inline constexpr AXError kAXErrorAttributeUnsupported = -25205;

#define kAXRoleAttribute CFSTR("AXRole")
#define kAXRoleDescriptionAttribute CFSTR("AXRoleDescription")
#define kAXEnabledAttribute CFSTR("AXEnabled")

#define kAXButtonRole CFSTR("AXButton")
#define kAXCheckBoxRole CFSTR("AXCheckBox")
#define kAXRadioButtonRole CFSTR("AXRadioButton")
#define kAXStaticTextRole CFSTR("AXStaticText")
#define kAXGroupRole CFSTR("AXGroup")
#define kAXScrollBarRole CFSTR("AXScrollBar")
#define kAXIncrementorRole CFSTR("AXIncrementor")
#define kAXProgressIndicatorRole CFSTR("AXProgressIndicator")
#define kAXUnknownRole CFSTR("AXUnknown")
