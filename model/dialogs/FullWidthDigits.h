#pragma once

#include <cstdint>

// Rewrites numeric text typed with the full-width digits and signs of a double-byte script
// (Japanese 1, traditional Chinese 2, Korean 3, simplified Chinese 25) as single bytes. Only a
// text of digits, '.', '+', '-', '*', '/' and their full-width forms converts; then it is
// replaced and the answer is true. Any other text, any other script, or a text of 255 bytes or
// more stays as it is (false).
bool NormaliseFullWidthNumber(char* text, int16_t script);
