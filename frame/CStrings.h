#pragma once

#include <cstdint>

class ZEKString;

// The text as 8-bit text in size bytes with its terminator (UTF-16 text converted in its best
// script), without a trailing lead byte; empty when UTF-16 text cannot be converted because the
// host has no Unicode suite.
void GetCStringOrEmpty(const ZEKString& text, char* buffer, int32_t size);

// Copies at most count bytes of the zero-terminated source (all of it for count -1; any count
// below -1 counts as -1), never more than size - 1, and terminates. Size 0 or less copies
// nothing. Answers dest.
char* CopyCStringBounded(char* dest, const char* src, int32_t size, int32_t count);
