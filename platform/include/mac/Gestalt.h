// Gestalt: the world's table of system facts.
#pragma once

#include "mac/MacTypes.h"

inline constexpr OSType gestaltSystemVersion = FourCC("sysv");  // BCD, such as 0x1010
inline constexpr OSType gestaltAppearanceAttr = FourCC("appr");
inline constexpr OSType gestaltAppearanceVersion = FourCC("apvr");
inline constexpr OSType gestaltCarbonVersion = FourCC("cbon");
inline constexpr OSType gestaltQuickdrawVersion = FourCC("qd  ");

inline constexpr OSErr gestaltUndefSelectorErr = -5551;

// An unknown selector gives gestaltUndefSelectorErr and leaves the response alone.
OSErr Gestalt(OSType selector, SInt32* response);
