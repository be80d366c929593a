#pragma once

#include <cstdint>

class ZEKString;

// Units codes of numeric items: -1 and 0 none, 1 point, 2 inch, 3 millimetre, 4 centimetre,
// 5 pica, 6 percent, 7 degree, 8 Q, 9 base 16, 10 pixel, 11 time. Codes 101 to 110 are kinds
// that stand for the context's default units of that kind.
inline constexpr int32_t kPointUnits = 1;
inline constexpr int32_t kPicaUnits = 5;
inline constexpr int32_t kPercentUnits = 6;
inline constexpr int32_t kDegreeUnits = 7;
inline constexpr int32_t kHexUnits = 9;
inline constexpr int32_t kTimeUnits = 11;

// A kind is replaced by the context's default units for it (0 without a context); every other
// code passes unchanged.
int32_t ResolveUnitsKind(int32_t units);
// Points, inches, millimetres, centimetres, picas, Q and pixels, after resolving.
bool IsLengthUnit(int32_t units);

// Values of length items are kept in points. Both directions use their own single-precision
// constants, so a round trip need not give back the exact float. Percent converts to a fraction.
float ConvertToPoints(float value, int32_t units);
// Points to inches, millimetres, centimetres or Q; every other code passes unchanged.
float ConvertFromPoints(float value, int32_t units);

// The text shown after values of the (resolved) units, from the dialog manager's string lists;
// for picas the separator between picas and points. Empty for units without a text.
void GetUnitText(int32_t units, ZEKString& out);
