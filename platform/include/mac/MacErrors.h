// Status codes, with the platform's values.
#pragma once

#include "mac/MacTypes.h"

// Zero is success and every other code here is negative; OSErr widens to OSStatus with its sign
// kept, so either type compares correctly.
inline constexpr OSErr noErr = 0;
inline constexpr OSErr eofErr = -39;
inline constexpr OSErr tmfoErr = -42;
inline constexpr OSErr fnfErr = -43;
inline constexpr OSErr paramErr = -50;
inline constexpr OSErr rfNumErr = -51;
inline constexpr OSErr noTypeErr = -102;
inline constexpr OSErr memFullErr = -108;
inline constexpr OSErr nilHandleErr = -109;
inline constexpr OSErr memWZErr = -111;
inline constexpr OSErr dirNFErr = -120;
// Also a normal outcome: ContextualMenuSelect returns it when the user dismisses the menu.
inline constexpr OSErr userCanceledErr = -128;
