// Geometry in floating-point coordinates.
#pragma once

typedef double CGFloat;

struct CGSize {
  CGFloat width;
  CGFloat height;
};
typedef CGSize HISize;
