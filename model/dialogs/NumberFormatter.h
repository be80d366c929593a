#pragma once

// Numeric text as the items show it. ZEKItem::FormatValueWithUnits is the formatter itself.

// Replaces every '.' of the zero-terminated 8-bit text by the context's decimal separator,
// except the bytes of double-byte characters of the keyboard's script. Null does nothing.
void ReplaceDecimalPoint(char* text);
