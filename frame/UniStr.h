#pragma once

#include <cstddef>
#include <cstdint>

// Routines on zero-terminated UTF-16 strings. A null source reads as the empty string; a null
// destination is left alone.

// Units before the terminator.
std::size_t UniStrLen(const char16_t* text);
// Copies the source with its terminator; returns dest.
char16_t* UniStrCpy(char16_t* dest, const char16_t* src);
// Copies at most n units; when the source ends earlier the rest of the n units is zero-filled,
// and when it has n or more units no terminator is written. Returns dest.
char16_t* UniStrNCpy(char16_t* dest, const char16_t* src, int32_t n);
// Appends at most n units of the source and always terminates after them. Returns dest.
char16_t* UniStrNCat(char16_t* dest, const char16_t* src, int32_t n);
// The difference of the first unequal units, 0 when the strings are equal.
int32_t UniStrCmp(const char16_t* a, const char16_t* b);
