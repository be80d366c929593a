// Script Manager: script variables, byte types of double-byte text, font scripts, keyboards,
// international resources and the application's text encoding.
#pragma once

#include "mac/MacTypes.h"

// Script codes of the scripts the stand-in knows.
inline constexpr ScriptCode smRoman = 0;
inline constexpr ScriptCode smJapanese = 1;
inline constexpr ScriptCode smTradChinese = 2;
inline constexpr ScriptCode smKorean = 3;
inline constexpr ScriptCode smSimpChinese = 25;

// Answers of CharacterByteType.
inline constexpr short smSingleByte = 0;
inline constexpr short smFirstByte = -1;
inline constexpr short smLastByte = 1;

// Selectors of GetScriptManagerVariable.
inline constexpr short smSysScript = 18;
inline constexpr short smKeyScript = 22;
inline constexpr short smKCHRCache = 38;  // the keyboard layout in use, as a pointer; 0 for none
inline constexpr short smRegionCode = 40;

// Selectors of GetScriptVariable.
inline constexpr short smScriptKeys = 32;           // the 'KCHR' ID of the script
inline constexpr short smScriptSmallFondSize = 82;  // (family << 16) | size
inline constexpr short smScriptAppFondSize = 86;    // (family << 16) | size

// KeyScript codes besides script codes.
inline constexpr short smKeyRoman = -17;
inline constexpr short smKeyDisableKybdSwitch = -12;
inline constexpr short smKeyEnableKybdSwitch = -7;

typedef char CharByteTable[256];

// The type of the byte at textOffset, scanning from the start of the text; only bytes 0 to
// textOffset are read. A lead byte starts a pair whatever follows it. Script 32767 stands for the
// system font's script.
short CharacterByteType(Ptr textBuf, short textOffset, ScriptCode script);
// Sets table[b] nonzero exactly for the script's lead bytes (none for single-byte scripts).
Boolean FillParseTable(CharByteTable table, ScriptCode script);
long GetScriptManagerVariable(short selector);
ScriptCode FontToScript(short fontNumber);
long GetScriptVariable(short script, short selector);
// smKeyRoman switches to Roman at any time; a script code switches only while switching is on.
void KeyScript(short code);
// ID 0 is the system's 'itl0': byte 0 the decimal separator, byte 1 the thousands separator.
// Null for other IDs, or when the system has none.
Handle GetIntlResource(short theID);
// The character of a key in 'KCHR' layout data (the smKCHRCache pointer or a layout resource's
// block) in the low byte, 0 when the key types nothing. Bits 0-6 of keycode are the virtual key,
// the high byte the event modifiers (Shift 0x0200 shifts). The layout has no dead keys, so the
// state is set to 0.
UInt32 KeyTranslate(const void* transData, UInt16 keycode, UInt32* state);

// Text encodings number as Core Foundation's string encodings do.
typedef UInt32 TextEncoding;
inline constexpr TextEncoding kTextEncodingMacRoman = 0;
// The encoding of the application's script: the system script's unless the world sets another
// (sim::SetApplicationTextEncoding), which need not be one Core Foundation knows.
TextEncoding GetApplicationTextEncoding();
