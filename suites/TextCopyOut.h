// How a handle copies a model object's text into a plug-in's buffer, for dialogs, items and
// entries alike.
#pragma once

#include <cstdint>

#include "frame/ZEKString.h"

namespace ZEKSpace {

// Copies the text into the caller's buffer of length units, terminated within it; nothing for a
// length below 1. With the host's Unicode suite each form converts from the other, so a text
// held as UTF-16 (a translated key, say) still reads in 8 bits.
void CopyTextOut(const ZEKString& text, char* buffer, int32_t length);
void CopyTextOut(const ZEKString& text, char16_t* buffer, int32_t length);
// The text's length in the units it holds, capped to what an int32_t counts.
int32_t TextLengthOf(const ZEKString& text);
// Buffer sizes plug-ins give the entry suites count in 16 bits: only the low half of the
// argument is the size.
inline int32_t LowSize(int32_t size) {
  return static_cast<uint16_t>(static_cast<uint32_t>(size));
}

}  // namespace ZEKSpace
