#pragma once

#include <cstdint>

// Units codes of numeric items: -1 and 0 none, 1 point, 2 inch, 3 millimetre, 4 centimetre,
// 5 pica, 6 percent, 7 degree, 8 Q, 9 base 16, 10 pixel, 11 time. Codes 101 to 110 are kinds
// that stand for the context's default units of that kind.
inline constexpr int32_t kTimeUnits = 11;

// A kind is replaced by the context's default units for it (0 without a context); every other
// code passes unchanged.
int32_t ResolveUnitsKind(int32_t units);
// Points, inches, millimetres, centimetres, picas, Q and pixels, after resolving.
bool IsLengthUnit(int32_t units);
