#pragma once

#include <cstdint>

// The dial's fixed-point arithmetic: angles as Fixed (16.16), sines, cosines and their products as
// Fract (2.30). Every conversion saturates and a NaN gives 0, so no input is undefined.
namespace ZEKDialGeometry {

// A Fixed offset from a centre.
struct FixedOffset {
  int32_t h;
  int32_t v;
};

double FixedToDouble(int32_t x);
double FractToDouble(int32_t x);
// Saturates at +-2.0; rounds half away from zero.
int32_t DoubleToFract(double d);
// x is an angle in radians as Fixed.
int32_t FractSin(int32_t x);
int32_t FractCos(int32_t x);
// With a Fixed a and a Fract b the product is Fixed.
int32_t FractMul(int32_t a, int32_t b);
int32_t FractMulNonZero(int32_t a, int32_t b);
float DegreesToRadians(float x);
// The Fixed offset of a point at the Fixed radius and angle (Fixed radians).
FixedOffset PolarOffset(int32_t radius, int32_t x);

}  // namespace ZEKDialGeometry
