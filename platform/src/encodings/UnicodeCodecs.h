// UTF-8 and UTF-16 (native byte order) against UTF-16 text.
#pragma once

#include <string_view>

#include "encodings/Encodings.h"

namespace encodings::detail {

// Each ill-formed UTF-8 sequence (overlong, a surrogate, above U+10FFFF, cut short) becomes one
// U+FFFD.
Decoded DecodeUTF8(std::string_view bytes);
// A surrogate without its partner has no UTF-8 form.
Encoded EncodeUTF8(std::u16string_view text, char lossByte);

// A lone final byte becomes U+FFFD. Unpaired surrogates are kept as they are.
Decoded DecodeUTF16(std::string_view bytes);
Encoded EncodeUTF16(std::u16string_view text);

}  // namespace encodings::detail
