#pragma once

#include <mac/MacTypes.h>

// At most 255 bytes of the text (null is empty), never ending inside a double-byte character of
// the system script, length-prefixed.
void CopyWholeCharactersToPascal(const char* text, Str255 out);
