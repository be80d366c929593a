#pragma once

#include <cstddef>
#include <cstdint>

#include <kx/kx_abi.h>
#include <mac/MacTypes.h>

class ZEKContext;
class ZEKString;

// SysBeep (1).
void Beep();

// String index of a plug-in's 'STR#' list, read with that plug-in's resource file current; a
// negative list ID, or a null plug-in, names the dialog manager's own list with the positive
// number. The text is
// empty when the list or the string is missing or the ID or index is out of range.
void GetIndexedCString(KXPluginRef plugin, int32_t listID, int32_t index, ZEKString& out);

// The text as 8-bit text in size bytes with its terminator (UTF-16 text converted in its best
// script), without a trailing lead byte; empty when UTF-16 text cannot be converted because the
// host has no Unicode suite.
void GetCStringOrEmpty(const ZEKString& text, char* buffer, int32_t size);

// The keyboard's script: 1, 2, 3 or 25, else 0 (Roman).
int16_t GetKeyboardScript();
// 2 on a Japanese system while Roman input is not forced, else 1.
int16_t GetScriptFontSizeClass();

// The language code of the system's region: a string of the plug-in's list -4500, at most 33
// bytes and a terminator.
inline constexpr std::size_t kLanguageCodeSize = 34;
void GetLanguageCodeForRegion(KXPluginRef plugin, char (&code)[kLanguageCodeSize]);
// Makes the region's language code the context's.
void InitLanguageCodeFromRegion(ZEKContext& context);

// Copies at most count bytes of the zero-terminated source (all of it for count -1; any count
// below -1 counts as -1), never more than size - 1, and terminates. Size 0 or less copies
// nothing. Answers dest.
char* CopyCStringBounded(char* dest, const char* src, int32_t size, int32_t count);

// The Gestalt answer for the selector, 0 when Gestalt fails.
int32_t GetGestaltValue(OSType selector);

// Whether the key (virtual key code 0 to 127) is held now.
bool IsKeyDown(uint16_t virtualKey);
// Polls the event queue while the key is held; ends when it is released or a key-up arrives.
// Answers whether the key was held when the wait began.
bool WaitForKeyUp(uint16_t virtualKey);
