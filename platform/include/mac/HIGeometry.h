// Geometry in floating-point coordinates.
#pragma once

// Plain value types whose HI names alias the CG ones, so both interchange without conversion.
typedef double CGFloat;

struct CGSize {
  CGFloat width;
  CGFloat height;
};
typedef CGSize HISize;

struct CGPoint {
  CGFloat x;
  CGFloat y;
};
typedef CGPoint HIPoint;

struct CGRect {
  CGPoint origin;
  CGSize size;
};
typedef CGRect HIRect;

// Keeps a negative width or height as given.
inline CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height) {
  return CGRect{{x, y}, {width, height}};
}
