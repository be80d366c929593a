// MLTE's two text encodings, for its data calls and the clipboard alike: 'utxt' is native-order
// UTF-16 (an odd last byte is no unit), 'TEXT' is 8-bit in the system script.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "mlte/TextObject.h"

namespace mlte {

// Nothing for any other type.
std::optional<Units> DecodeText(OSType type, std::string_view bytes);
std::optional<std::string> EncodeText(OSType type, std::span<const UniChar> units);

}  // namespace mlte
