// The Font Manager over the stand-in's one font model: family numbers and names, the default
// fonts and the low-memory font globals.
#pragma once

#include "mac/MacTypes.h"

typedef SInt16 FMFontFamily;
typedef UInt8 FMFontStyle;
typedef SInt16 FMFontSize;

inline constexpr OSStatus kFMInvalidFontFamilyErr = -981;

inline constexpr short systemFont = 0;
inline constexpr short applFont = 1;

// Names ignore ASCII case. An unknown name gives 0.
void GetFNum(ConstStr255Param name, short* familyID);
void GetFontName(short familyID, Str255 name);
FMFontFamily FMGetFontFamilyFromName(
    ConstStr255Param iName);  // kFMInvalidFontFamilyErr when unknown
short GetAppFont();
short GetSysFont();
short GetDefFontSize();

short LMGetSysFontFam();
void LMSetSysFontFam(short value);
short LMGetSysFontSize();
void LMSetSysFontSize(short value);
short LMGetApFontID();
void LMSetApFontID(short value);
Fixed LMGetLastSPExtra();
void LMSetLastSPExtra(Fixed value);
