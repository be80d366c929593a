// Script Manager: script variables, byte types of double-byte text, font scripts.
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
inline constexpr short smRegionCode = 40;

typedef char CharByteTable[256];

// The type of the byte at textOffset, scanning from the start of the text; only bytes 0 to
// textOffset are read. A lead byte starts a pair whatever follows it. Script 32767 stands for the
// system font's script.
short CharacterByteType(Ptr textBuf, short textOffset, ScriptCode script);
// Sets table[b] nonzero exactly for the script's lead bytes (none for single-byte scripts).
Boolean FillParseTable(CharByteTable table, ScriptCode script);
long GetScriptManagerVariable(short selector);
ScriptCode FontToScript(short fontNumber);
