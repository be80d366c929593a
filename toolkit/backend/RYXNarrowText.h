#pragma once

#include <cstdint>

#include "toolkit/core/ryx_WideString.h"

namespace ZEKSpace {

// 8-bit text of plug-ins and the toolkit's wide text: in the system script through the host's
// Unicode conversion when it has one, else as MacRoman. Characters without an 8-bit form become
// '?'.
RYX::WideString NarrowToWide(const char* text);
// Copies at most length - 1 bytes of the text's 8-bit form into buffer and terminates it; a null
// buffer or a length below 1 writes nothing.
void CopyWideToNarrow(const RYX::WideString& text, char* buffer, int32_t length);
// The same into a UTF-16 buffer of length units.
void CopyWideToUTF16(const RYX::WideString& text, char16_t* buffer, int32_t length) noexcept;

}  // namespace ZEKSpace
